// diaMani, the entry editor: one vertex, polygon or colour entry in up to four fields. It
// shows what the core lays out, discards typed characters the core does not allow, and
// reports its buttons; the core checks, writes and closes.
#pragma once

#include "ports/UiPort.h"

#include <QDialog>

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vexlor::gui {

class ColorSwatch;

class DiaMani : public QDialog {
    Q_OBJECT
public:
    explicit DiaMani(QWidget* parent);

    // Lays the dialog out as `view` says and shows it, centred when it was hidden.
    void ShowView(const EntryEditorView& view);
    void SetTexts(const EntryEditorTexts& texts);
    EntryEditorTexts Texts() const;

signals:
    void ChangePressed();   // "Ch&ange"
    void ChancelPressed();  // "&Chancel"
    void PalettePressed();  // "&Palette"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QGroupBox* framMain_ = nullptr;
    QLabel* lblNumber_ = nullptr;
    QLabel* lblNum_ = nullptr;
    ColorSwatch* picColor_ = nullptr;
    std::array<QLabel*, 4> lblVal_{};
    std::array<QLineEdit*, 4> txtVal_{};
    QPushButton* cmdPalette_ = nullptr;
    std::string typable_;
};

}  // namespace vexlor::gui
