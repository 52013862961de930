// The colour patch dialogs diaCP and diaCP2: the range of entries with its two spinners,
// a sign and an amount per channel, and the preview that turns the model in the patched
// colours. The dialog shows what the core decides (the spinners' limits, what the amount
// boxes take, the preview's frames) and reports its buttons.
#pragma once

#include "ports/UiPort.h"

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vexlor::gui {

class GlView;
class UpDown;

class DiaCP : public QDialog {
    Q_OBJECT
public:
    DiaCP(const ColorPatchView& view, QWidget* parent);

    // What the dialog holds now.
    ColorPatchSettings Settings() const;
    bool PreviewOn() const;
    void ShowPreview(const DrawList& frame);
    GlView* Preview() const { return picPreview_; }

signals:
    void PatchPressed();    // "&Patch"
    void ChancelPressed();  // the cancel button, Escape, or the window system closing it
    // A range, sign or amount changed (also a discarded key press in an amount box).
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowSpinners();
    void PreviewToggled(bool on);

    PatchSpinners spinners_;
    QLineEdit* txtFromColor_ = nullptr;
    QLineEdit* txtToColor_ = nullptr;
    UpDown* upDown1_ = nullptr;
    UpDown* upDown2_ = nullptr;
    std::array<QRadioButton*, 3> plus_{};
    std::array<QLineEdit*, 3> amounts_{};
    QCheckBox* chkPreview_ = nullptr;
    GlView* picPreview_ = nullptr;
    std::string typable_;
};

}  // namespace vexlor::gui
