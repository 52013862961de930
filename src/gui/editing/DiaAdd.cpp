/*
 * Builds the add dialogs at run time from the view's list of controls: each control is placed by
 * converting its twips to pixels and is put inside a frame named earlier in the list, or on the
 * dialog itself. Every text field gets this dialog as event filter, which drops key presses that
 * DiscardTypedKey rejects against that field's own set of typable characters. Texts() reads back
 * the fields the view names, in the view's order. The buttons, Escape and the close box only emit
 * signals; the dialog never closes itself.
 */
#include "editing/DiaAdd.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace vexlor::gui {

namespace {

// At 96 pixels per inch an inch of 1440 twips is 96 pixels, so 15 twips make one pixel.
constexpr int kTwipsPerPixel = 15;

}  // namespace

// Integer division truncates: (120, 240, 375, 285) twips become (8, 16, 25, 19) pixels.
QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

bool DiscardTypedKey(const QKeyEvent& key, const std::string& typable) {
    // Delete and the focus keys are never discarded, whatever the field takes.
    if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return false;
    // Backspace passes only when the typable set holds '\b'; otherwise it is discarded.
    if (key.key() == Qt::Key_Backspace) return typable.find('\b') == std::string::npos;
    // Editing keys with Ctrl (select all, copy, undo) type nothing; what they paste is
    // checked like any other text when the dialog's button is pressed.
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    // One rejected character discards the whole press; keys with empty text (arrows, Shift) skip
    // the loop and pass.
    for (const QChar c : key.text()) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) continue;  // control characters type nothing
        // Characters beyond ASCII are always discarded, because the typable set holds single bytes
        // only.
        if (c.unicode() >= 0x80 || typable.find(static_cast<char>(c.unicode())) == std::string::npos) return true;
    }
    return false;
}

DiaAdd::DiaAdd(const AddDialogView& view, QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromStdString(view.name));
    setWindowTitle(QString::fromStdString(view.caption));
    // A fixed window with a title and a close box, without minimise and maximise buttons.
    // Not a Qt tool window: the main window's menu keys would compete with the buttons'
    // access keys ("&About" against "&Add Vertex").
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    // Frames by name, so later controls can find the frame they sit in.
    std::map<std::string, QWidget*> frames;
    // The union of the top-level controls' geometry; controls inside a frame lie within it and are
    // left out.
    QRect used;
    for (const DialogControl& c : view.controls) {
        const auto frame = frames.find(c.frame);
        // A frame name not seen yet, or an empty one, puts the control on the dialog.
        QWidget* parentWidget = frame == frames.end() ? static_cast<QWidget*>(this) : frame->second;
        QWidget* widget = nullptr;
        const QString text = QString::fromStdString(c.text);
        switch (c.kind) {
            case DialogControlKind::Button: {
                auto* button = new QPushButton(text, parentWidget);
                button->setAutoDefault(false);
                // Only these two names are wired; any other button does nothing.
                if (c.name == "cmdAdd") connect(button, &QPushButton::clicked, this, &DiaAdd::AddPressed);
                if (c.name == "cmdChancel") connect(button, &QPushButton::clicked, this, &DiaAdd::ChancelPressed);
                widget = button;
                break;
            }
            case DialogControlKind::Frame:
                widget = new QGroupBox(text, parentWidget);
                frames[c.name] = widget;
                break;
            case DialogControlKind::Label:
                widget = new QLabel(text, parentWidget);
                break;
            case DialogControlKind::Text: {
                auto* edit = new QLineEdit(text, parentWidget);
                if (c.rightAligned) edit->setAlignment(Qt::AlignRight);
                edit->setReadOnly(c.readOnly);
                // Keyed by the edit itself, so eventFilter can find the set of the field that got
                // the key.
                typable_[edit] = c.typable;
                edit->installEventFilter(this);
                widget = edit;
                break;
            }
        }
        widget->setObjectName(QString::fromStdString(c.name));
        widget->setEnabled(c.enabled);
        widget->setGeometry(TwipsRect(c.left, c.top, c.width, c.height));
        if (parentWidget == this) used = used.united(widget->geometry());
    }
    // A name that matches no line edit leaves a null entry; Texts() gives an empty string there,
    // so positions keep their order.
    for (const std::string& name : view.fields)
        fields_.push_back(findChild<QLineEdit*>(QString::fromStdString(name)));

    // QRect::right() is left + width - 1, so +2 leaves one spare pixel: a control at x 8, width
    // 100 ends at 107 and the dialog is 109 wide.
    setFixedSize(used.right() + 2, used.bottom() + 2);
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

std::vector<std::string> DiaAdd::Texts() const {
    std::vector<std::string> texts;
    for (const QLineEdit* field : fields_) texts.push_back(field ? field->text().toStdString() : std::string());
    return texts;
}

bool DiaAdd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto typable = typable_.find(watched);
    // Keys for widgets without a typable set go through untouched.
    if (typable == typable_.end()) return false;
    return DiscardTypedKey(*static_cast<QKeyEvent*>(event), typable->second);
}

// Escape only reports; the dialog stays open until its owner closes it.
void DiaAdd::reject() { emit ChancelPressed(); }

void DiaAdd::closeEvent(QCloseEvent* event) {
    // The close box cancels; whoever waits for the dialog decides when it goes away.
    event->ignore();
    emit ChancelPressed();
}

}  // namespace vexlor::gui
