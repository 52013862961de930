// "Add new Settings": the text boxes of a new view preset, built from the core's table of
// boxes. The dialog only collects the texts; the core decides what they mean and whether
// they are accepted.
#pragma once

#include "ports/UiPort.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace vexlor::gui {

class DiaSettings : public QDialog {
    Q_OBJECT
public:
    explicit DiaSettings(QWidget* parent);

    // txtName, then the twenty number boxes in the order of the preset's fields.
    PresetDialogTexts Texts() const;

signals:
    void AddPressed();      // "&Add Settings..."
    void ChancelPressed();  // "&Chancel", Escape, or the window system closing it

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* txtName_ = nullptr;
    std::array<QLineEdit*, 20> fields_{};
};

}  // namespace vexlor::gui
