// The add dialogs diaAddVert and diaAddPoly, built from the core's table of controls. They
// discard typed characters a field does not take and report their buttons; the core checks
// the texts and writes the entry.
#pragma once

#include "ports/UiPort.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QLineEdit;

namespace vexlor::gui {

class DiaAdd : public QDialog {
    Q_OBJECT
public:
    DiaAdd(const AddDialogView& view, QWidget* parent);

    // The texts of the fields the view hands back, in its order.
    std::vector<std::string> Texts() const;

signals:
    void AddPressed();      // "&Add Vertex" / "&Add Polygon"
    void ChancelPressed();  // "&Chancel", Escape, or the close box

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<QLineEdit*> fields_;
    std::map<QObject*, std::string> typable_;
};

// Geometry in pixels of a place given in twips.
QRect TwipsRect(int left, int top, int width, int height);

// Whether a key typed into a field that takes only `typable` must be discarded: a character
// it does not take; keys that type nothing, and the focus keys, always pass.
bool DiscardTypedKey(const QKeyEvent& key, const std::string& typable);

}  // namespace vexlor::gui
