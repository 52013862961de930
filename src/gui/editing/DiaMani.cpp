/*
 * Builds the one entry editor used for every kind of entry. The constructor lays out the fixed
 * controls once and hides the colour parts. ShowView then relabels the dialog, sizes it to the
 * view's frame height, shows the fourth field, swatch and Palette button only for colour entries,
 * takes the view's typable set and shows the dialog, centring it only when it was hidden. SetTexts
 * and Texts write and read the four fields as a fixed array. One typable set filters all four
 * fields, and Escape and close requests are swallowed, so only the buttons act.
 */
#include "editing/DiaMani.h"

#include "editing/DiaAdd.h"

#include "views/ColorSwatch.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace vexlor::gui {

namespace {

// The controls stand where the dialog has always had them, in twips.
constexpr int kTwipsPerPixel = 15;
// 4695 twips make a fixed client width of 313 pixels.
constexpr int kClientWidth = 4695;
// The four rows stand 360 twips (24 pixels) apart.
constexpr int kValueTops[4] = {600, 960, 1320, 1680};

QRect Twips(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

// Every button sits in one column at left 3240, 1335 twips wide (216 and 89 pixels); only the top
// differs.
QPushButton* Button(const char* name, const char* caption, int top, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(Twips(3240, top, 1335, 375));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

DiaMani::DiaMani(QWidget* parent) : QDialog(parent) {
    setObjectName("diaMani");
    // A window with a title and no close box; the main window stays usable behind it. Not a
    // Qt tool window: that would let the main window's menu keys compete with the buttons'
    // access keys ("&About" would make Alt+A ambiguous).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    // The frame gets its title and size only in ShowView, which reads them from the view.
    framMain_ = new QGroupBox(this);
    framMain_->setObjectName("framMain");
    lblNumber_ = new QLabel(framMain_);
    lblNumber_->setObjectName("lblNumber");
    lblNumber_->setGeometry(Twips(120, 240, 975, 255));
    lblNum_ = new QLabel(framMain_);
    lblNum_->setObjectName("lblNum");
    lblNum_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblNum_->setGeometry(Twips(1080, 240, 615, 255));
    picColor_ = new ColorSwatch(framMain_);
    picColor_->setObjectName("picColor");
    picColor_->setGeometry(Twips(1800, 240, 735, 255));
    for (int i = 0; i < 4; ++i) {
        lblVal_[i] = new QLabel(framMain_);
        lblVal_[i]->setObjectName(QStringLiteral("lblVal%1").arg(i + 1));
        lblVal_[i]->setGeometry(Twips(120, kValueTops[i], 855, 255));
        txtVal_[i] = new QLineEdit(framMain_);
        txtVal_[i]->setObjectName(QStringLiteral("txtVal%1").arg(i + 1));
        txtVal_[i]->setGeometry(Twips(1080, kValueTops[i], 1935, 285));
        // All four fields share the one filter and the one typable set.
        txtVal_[i]->installEventFilter(this);
    }

    connect(Button("cmdChange", "Ch&ange", 120, this), &QPushButton::clicked, this, &DiaMani::ChangePressed);
    connect(Button("cmdChancel", "&Chancel", 600, this), &QPushButton::clicked, this, &DiaMani::ChancelPressed);
    // Kept as a member because ShowView shows or hides it for each view.
    cmdPalette_ = Button("cmdPalette", "&Palette", 1080, this);
    connect(cmdPalette_, &QPushButton::clicked, this, &DiaMani::PalettePressed);
    // Colour parts stay hidden until a view with colours arrives.
    cmdPalette_->hide();
    picColor_->hide();
}

void DiaMani::ShowView(const EntryEditorView& view) {
    setWindowTitle(QString::fromStdString(view.caption));
    framMain_->setTitle(QString::fromStdString(view.frameCaption));
    framMain_->setGeometry(Twips(0, 0, 3135, view.frameHeight));
    // The height follows the frame: a frameHeight of 2160 twips gives a 313 by 144 pixel dialog.
    setFixedSize(kClientWidth / kTwipsPerPixel, view.frameHeight / kTwipsPerPixel);
    lblNumber_->setText(QString::fromStdString(view.numberLabel));
    lblNum_->setText(QString::fromStdString(view.number));
    for (size_t i = 0; i < 4; ++i) lblVal_[i]->setText(QString::fromStdString(view.valueLabels[i]));
    SetTexts(view.texts);
    // The fourth row, the swatch and the Palette button appear only for colour entries.
    lblVal_[3]->setVisible(view.colors);
    txtVal_[3]->setVisible(view.colors);
    picColor_->setVisible(view.colors);
    cmdPalette_->setVisible(view.colors);
    // The swatch is set even when hidden, so it is current once a colour view shows it.
    picColor_->SetColor(view.swatch);
    // Replaced with each view; the old set no longer filters anything.
    typable_ = view.typable;

    // Centred only when it was hidden, so a dialog the user moved stays where it is across views.
    if (!isVisible()) {
        if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
        show();
    }
    // Brought to the front on every call, also when it was already open behind the main window.
    raise();
    activateWindow();
}

void DiaMani::SetTexts(const EntryEditorTexts& texts) {
    for (size_t i = 0; i < 4; ++i) txtVal_[i]->setText(QString::fromStdString(texts[i]));
}

EntryEditorTexts DiaMani::Texts() const {
    EntryEditorTexts texts;
    for (size_t i = 0; i < 4; ++i) texts[i] = txtVal_[i]->text().toStdString();
    return texts;
}

bool DiaMani::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    // Unlike the add dialogs, there is no per-field set: every field takes the same characters.
    return DiscardTypedKey(*static_cast<QKeyEvent*>(event), typable_);
}

void DiaMani::reject() {
    // Escape does nothing: only "&Chancel" leaves without a change.
}

void DiaMani::closeEvent(QCloseEvent* event) {
    // The dialog has no close box; the core closes it.
    event->ignore();
}

}  // namespace vexlor::gui
