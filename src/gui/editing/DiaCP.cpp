/*
 * Builds the colour patch dialog with a fixed layout in twips: a colour range held in spinners_
 * and stepped by two UpDown controls into read-only boxes, three channel frames each with a +/-
 * pair and an amount box, the Patch and cancel buttons, and a preview GlView behind a check box.
 * Every spinner step, sign click, amount edit and key press in an amount box emits Changed. The
 * owner then reads Settings() and can hand frames back through ShowPreview, which draws them only
 * while the preview box is checked. Cancel, Escape and a close request only emit ChancelPressed.
 */
#include "editing/DiaCP.h"

#include "editing/ColorPatch.h"
#include "editing/DiaAdd.h"
#include "editing/UpDown.h"
#include "views/GlView.h"
#include "views/Render3D.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace vexlor::gui {

namespace {

QGroupBox* Frame(const char* caption, const char* name, QWidget* parent, QRect place) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    return frame;
}

// A line edit with its object name and place; the caller sets alignment and filtering.
QLineEdit* Box(const char* name, const char* text, QWidget* parent, QRect place) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

}  // namespace

// One typable set, taken from the view, applies to all three amount boxes.
DiaCP::DiaCP(const ColorPatchView& view, QWidget* parent)
    : QDialog(parent), spinners_(view.spinners), typable_(view.typable) {
    setObjectName(QString::fromStdString(view.name));
    setWindowTitle(QString::fromStdString(view.caption));
    // A fixed window with a title and no close box; the main window goes on working behind.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    // 1695 by 615 twips is a 113 by 41 pixel frame.
    QGroupBox* color = Frame("Color", "FrameColor", this, TwipsRect(0, 0, 1695, 615));
    txtFromColor_ = Box("txtFromColor", "000", color, TwipsRect(120, 240, 375, 285));
    upDown1_ = new UpDown(color);
    upDown1_->setObjectName("UpDown1");
    upDown1_->setGeometry(TwipsRect(480, 240, 240, 255));
    auto* to = new QLabel(" to", color);
    to->setGeometry(TwipsRect(720, 285, 240, 210));
    txtToColor_ = Box("txtToColor", "000", color, TwipsRect(960, 240, 375, 285));
    upDown2_ = new UpDown(color);
    upDown2_->setObjectName("UpDown2");
    upDown2_->setGeometry(TwipsRect(1320, 240, 240, 255));
    // Read-only, so only the spinners change them; ShowSpinners' rewrites still reach Changed
    // through textChanged.
    for (QLineEdit* locked : {txtFromColor_, txtToColor_}) {
        locked->setReadOnly(true);
        connect(locked, &QLineEdit::textChanged, this, &DiaCP::Changed);
    }
    // The step's delta moves From; the pair MoveFromSpinner returns replaces both values, so To
    // may change with it.
    connect(upDown1_, &UpDown::Stepped, this, [this](int delta) {
        spinners_ = MoveFromSpinner(spinners_, spinners_.From + delta);
        ShowSpinners();
        emit Changed();
    });
    // The same for the upper end, through MoveToSpinner.
    connect(upDown2_, &UpDown::Stepped, this, [this](int delta) {
        spinners_ = MoveToSpinner(spinners_, spinners_.To + delta);
        ShowSpinners();
        emit Changed();
    });
    // Until a spinner moves, the first box keeps its "000" and the last shows n - 1.
    txtToColor_->setText(QString::number(spinners_.To));

    // Red sits above Green on the left; Blue sits to the right of Green, under the Patch and
    // cancel buttons.
    const struct {
        const char* caption;
        const char* frame;
        const char* option;
        const char* box;
        QRect place;
    } channels[3] = {{"Red", "FrameRed", "Option1", "txtRed", TwipsRect(120, 600, 1575, 615)},
                     {"Green", "FrameGreen", "Option2", "txtGreen", TwipsRect(120, 1200, 1575, 615)},
                     {"Blue", "FrameBlue", "Option3", "txtBlue", TwipsRect(1800, 1200, 1575, 615)}};
    for (size_t k = 0; k < 3; ++k) {
        QGroupBox* frame = Frame(channels[k].caption, channels[k].frame, this, channels[k].place);
        auto* plus = new QRadioButton("+", frame);
        // The + and - buttons are named "Option1(0)" and "Option1(1)" for Red, and likewise for
        // the others.
        plus->setObjectName(QStringLiteral("%1(0)").arg(channels[k].option));
        plus->setGeometry(TwipsRect(120, 240, 450, 255));
        // Both buttons share the frame as parent, so Qt keeps exactly one of them checked; +
        // starts checked.
        plus->setChecked(true);
        auto* minus = new QRadioButton("-", frame);
        minus->setObjectName(QStringLiteral("%1(1)").arg(channels[k].option));
        minus->setGeometry(TwipsRect(570, 240, 450, 255));
        amounts_[k] = Box(channels[k].box, "0", frame, TwipsRect(1020, 240, 435, 285));
        amounts_[k]->setAlignment(Qt::AlignRight);
        // eventFilter does not look at which object it watches, so any object it is installed on
        // is treated as an amount box.
        amounts_[k]->installEventFilter(this);
        // Only + is kept; a channel's sign is read as whether + is checked.
        plus_[k] = plus;
        // clicked fires on user clicks only, not when the other button of the pair unchecks this
        // one.
        for (QRadioButton* option : {plus, minus}) connect(option, &QRadioButton::clicked, this, &DiaCP::Changed);
        connect(amounts_[k], &QLineEdit::textChanged, this, &DiaCP::Changed);
    }

    auto* patch = new QPushButton("&Patch", this);
    patch->setObjectName("cmdPatch");
    patch->setGeometry(TwipsRect(1800, 120, 1575, 495));
    // Without auto-default, Enter in an amount box does not press a button that last had focus.
    patch->setAutoDefault(false);
    connect(patch, &QPushButton::clicked, this, &DiaCP::PatchPressed);
    // The caption comes from the view, so the two dialogs can name cancel differently.
    auto* cancel = new QPushButton(QString::fromStdString(view.cancelCaption), this);
    cancel->setObjectName("cmdChancel");
    cancel->setGeometry(TwipsRect(1800, 720, 1575, 495));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &DiaCP::ChancelPressed);

    // A square of 1815 twips, 121 pixels.
    QGroupBox* preview = Frame("", "FramePreview", this, TwipsRect(3480, 0, 1815, 1815));
    chkPreview_ = new QCheckBox("Preview", preview);
    chkPreview_->setObjectName("chkPreview");
    chkPreview_->setGeometry(TwipsRect(120, 0, 1575, 255));
    picPreview_ = new GlView(GlView::Kind::Flat, preview);
    picPreview_->setObjectName("picPreview");
    picPreview_->setGeometry(TwipsRect(120, 240, 1575, 1455));
    connect(chkPreview_, &QCheckBox::toggled, this, &DiaCP::PreviewToggled);
    // The check box starts unchecked and toggled fires only on a change, so the preview is erased
    // here once by hand.
    PreviewToggled(false);

    // 5295 by 1830 twips is a fixed 353 by 122 pixels.
    setFixedSize(TwipsRect(0, 0, 5295, 1830).size());
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void DiaCP::ShowSpinners() {
    // Once moved, the boxes show plain decimal digits.
    txtFromColor_->setText(QString::number(spinners_.From));
    txtToColor_->setText(QString::number(spinners_.To));
}

void DiaCP::PreviewToggled(bool on) {
    // Disabled while off, so it takes no input.
    picPreview_->setEnabled(on);
    if (!on) {
        // Erased to the dialog's own background.
        const QColor c = palette().color(QPalette::Window);
        // The colour is packed with red in the low byte and blue in bits 16 to 23: pure red (255,
        // 0, 0) becomes 0x0000FF.
        picPreview_->ShowFrame(BackgroundFrame(static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
                                               (static_cast<uint32_t>(c.blue()) << 16)));
    }
}

ColorPatchSettings DiaCP::Settings() const {
    ColorPatchSettings s;
    s.From = spinners_.From;
    s.To = spinners_.To;
    for (size_t k = 0; k < 3; ++k) {
        s.Plus[k] = plus_[k]->isChecked();
        // The raw text goes out unchecked; what it means is decided by the receiver of the
        // settings.
        s.Amounts[k] = amounts_[k]->text().toStdString();
    }
    s.Preview = chkPreview_->isChecked();
    return s;
}

bool DiaCP::PreviewOn() const { return chkPreview_->isChecked(); }

void DiaCP::ShowPreview(const DrawList& frame) {
    // Frames that arrive while the preview is off are dropped, so the erased background stays.
    if (PreviewOn()) picPreview_->ShowFrame(frame);
}

bool DiaCP::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    // The filter runs before the box handles the key, so this Changed sees the old text; a key the
    // box takes causes a second Changed through textChanged.
    const bool discard = DiscardTypedKey(*static_cast<QKeyEvent*>(event), typable_);
    // Every key press works the preview out again, whether the key was taken or not.
    emit Changed();
    return discard;
}

// Escape only reports; the owner decides whether the dialog goes.
void DiaCP::reject() { emit ChancelPressed(); }

void DiaCP::closeEvent(QCloseEvent* event) {
    // A close request from the window system is turned into the cancel signal, and the window
    // stays.
    event->ignore();
    emit ChancelPressed();
}

}  // namespace vexlor::gui
