/*
 * Puts the core's user-interface requests onto Qt widgets owned by the main window. Message, file,
 * colour and input requests open modal Qt dialogs, unless a test hook is set, in which case the
 * hook answers instead. The add-settings, add and colour patch waits each show a non-modal dialog
 * and run a nested QEventLoop on the caller's stack until the user accepts valid input or cancels.
 * CancelWaits and the destructor quit any of these loops that are still running. The views, pop-up
 * menus and their owners are held in fixed arrays indexed by the core's enums, and one QTimer
 * drives the redraw tick.
 */
#include "app/QtUiPort.h"

#include "app/FileWork.h"
#include "app/FrmAbout.h"
#include "converters/FrmPtoRAW.h"
#include "settings/DiaSettings.h"
#include "settings/PresetDialog.h"
#include "views/GlView.h"

#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

namespace vexlor::gui {

namespace {

// Any icon without a Qt counterpart maps to no icon.
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Exclamation: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Ok, and any value not listed, gives a single Ok button.
QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// Any button other than Yes, No or Cancel counts as Ok.
MessageAnswer FromQtButton(int button) {
    switch (button) {
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        default: break;
    }
    return MessageAnswer::Ok;
}

// Colour numbers are 0x00BBGGRR.
QColor ToQColor(uint32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }
// The inverse of ToQColor, with the top byte always zero: red 0x99, green 0x66 and blue 0x33 give
// 0x00336699.
uint32_t FromQColor(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) | (static_cast<uint32_t>(c.blue()) << 16);
}

// Shows a dialog without blocking the main window, runs `loop` until one of the dialog's
// buttons (or a cancelled wait) ends it, and takes the dialog away.
void ShowAndWait(QDialog* dialog, QEventLoop& loop, const std::function<void()>& started) {
    // Show, raise and activate bring the dialog in front of the main window before the loop starts
    // blocking the caller.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    // `started` runs after the dialog is visible but before the loop blocks.
    if (started) started();
    loop.exec();
    dialog->hide();
    // deleteLater rather than delete, because the dialog's own signal may still be on the stack
    // that ended the loop.
    dialog->deleteLater();
}

}  // namespace

// Example: "Models (*.p)|*.p;*.P|All (*.*)|*.*" gives "Models (*.p *.P)" and "All (*)". The
// description's own trailing parenthesis is removed and rebuilt from the real patterns.
QStringList TranslateFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList result;
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    // Pairs are read two at a time; a last description with no pattern after it is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            // "*.*" means every file, also those without a dot in the name.
            patterns << (p.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : p.trimmed());
        }
        result << description + QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")");
    }
    return result;
}

// The port is a child of the main window and the timer a child of the port, so both are freed with
// the window.
QtUiPort::QtUiPort(QWidget* mainWindow, std::array<GlView*, 4> views, std::array<QMenu*, 8> popups,
                   std::array<QWidget*, 8> popupOwners, std::function<void()> onTick)
    : QObject(mainWindow),
      mainWindow_(mainWindow),
      views_(views),
      popups_(popups),
      popupOwners_(popupOwners),
      timer_(new QTimer(this)) {
    // The timer is only set up here; it starts when SetRedrawTimer(true) is called.
    timer_->setInterval(kRedrawIntervalMs);
    connect(timer_, &QTimer::timeout, this, [onTick = std::move(onTick)] { onTick(); });
}

// Quitting the loops lets any wait still on the stack return without an answer.
QtUiPort::~QtUiPort() { CancelWaits(); }

// exec blocks until a button is pressed, and its result is mapped back to the core's answer.
MessageAnswer ShowMessageBox(QWidget* parent, const MessageBox& box) {
    QMessageBox dialog(ToQtIcon(box.icon), QString::fromStdString(box.title),
                       QString::fromStdString(TextWithNewlines(box.text)), ToQtButtons(box.buttons), parent);
    return FromQtButton(dialog.exec());
}

MessageAnswer QtUiPort::ShowMessage(const MessageBox& box) {
    if (messageHook) return messageHook(box);
    return ShowMessageBox(mainWindow_, box);
}

// Shared by the open and save dialogs. The result is the first selected path, or an empty string
// when the user cancels or selects nothing.
std::string QtUiPort::FileDialog(const FileDialogSpec& spec, bool save) {
    if (fileDialogHook) return fileDialogHook(spec, save);
    QFileDialog dialog(mainWindow_, QString::fromStdString(spec.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = TranslateFilter(spec.filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1; zero or an index past the list keeps the dialog's first filter.
    if (spec.filterIndex >= 1 && spec.filterIndex <= filters.size()) dialog.selectNameFilter(filters[spec.filterIndex - 1]);
    if (!spec.fileName.empty()) dialog.selectFile(QString::fromStdString(spec.fileName));
    if (save) {
        // A save dialog always lets the user name a new file; asking before overwriting
        // is the dialog's own choice.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile lets a save name a file that does not exist yet.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !spec.overwritePrompt);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Without fileMustExist, an open dialog also accepts a name that does not exist.
        dialog.setFileMode(spec.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::string();
    return dialog.selectedFiles().first().toStdString();
}

std::string QtUiPort::OpenFileDialog(const FileDialogSpec& spec) { return FileDialog(spec, false); }

std::string QtUiPort::SaveFileDialog(const FileDialogSpec& spec) { return FileDialog(spec, true); }

std::optional<uint32_t> QtUiPort::ColorDialog(uint32_t initial) {
    if (colorDialogHook) return colorDialogHook(initial);
    QColorDialog dialog(ToQColor(initial), mainWindow_);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // A cancelled dialog gives no colour, so the caller keeps the old one.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FromQColor(dialog.selectedColor());
}

// Blocks the core's call in a nested event loop while the main window stays live. The result is
// the accepted texts, or nothing on Chancel, on CancelWaits or when a wait is already running.
std::optional<PresetDialogTexts> QtUiPort::WaitAddSettings(
    const std::function<std::optional<MessageBox>(const PresetDialogTexts&)>& validate) {
    if (waitLoop_) {
        // One dialog at a time: a second "Add Settings" only brings the waiting one forward.
        if (dialog_) dialog_->activateWindow();
        return std::nullopt;
    }
    DiaSettings* dialog = new DiaSettings(mainWindow_);
    dialog_ = dialog;
    QEventLoop loop;
    // Non-null while the loop runs. This is what marks a wait as running for a second call and for
    // CancelWaits.
    waitLoop_ = &loop;
    std::optional<PresetDialogTexts> accepted;
    // The lambda captures `loop`, `accepted` and `dialog` by reference. This is valid because the
    // loop, and so every call of the lambda, ends inside this function.
    connect(dialog, &DiaSettings::AddPressed, &loop, [&] {
        const PresetDialogTexts texts = dialog->Texts();
        if (const std::optional<MessageBox> refusal = validate(texts)) {
            ShowMessage(*refusal);
            return;  // the dialog stays open with what the user typed
        }
        accepted = texts;
        loop.quit();
    });
    connect(dialog, &DiaSettings::ChancelPressed, &loop, &QEventLoop::quit);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    loop.exec();
    // Both are cleared before returning so that the next Add Settings can start a new wait.
    waitLoop_ = nullptr;
    dialog_ = nullptr;
    dialog->hide();
    dialog->deleteLater();
    return accepted;
}

// Quits whichever of the three waits is running. Each of them then returns nothing unless its
// answer was already accepted.
void QtUiPort::CancelWaits() {
    for (QEventLoop* loop : {waitLoop_, addLoop_, patchLoop_})
        if (loop) loop->quit();
}

// Works like WaitAddSettings, but a second call returns nothing at once without bringing the open
// dialog forward. `onWaitStart` runs once the dialog is shown.
std::optional<std::vector<std::string>> QtUiPort::WaitAddDialog(
    const AddDialogView& view, const std::function<std::optional<MessageBox>(const std::vector<std::string>&)>& validate) {
    // The core runs one dialog wait at a time; a second one here would only hold the first.
    if (addLoop_) return std::nullopt;
    auto* dialog = new DiaAdd(view, mainWindow_);
    addDialog_ = dialog;
    QEventLoop loop;
    addLoop_ = &loop;
    std::optional<std::vector<std::string>> accepted;
    connect(dialog, &DiaAdd::AddPressed, &loop, [&] {
        const std::vector<std::string> texts = dialog->Texts();
        if (const std::optional<MessageBox> refusal = validate(texts)) {
            ShowMessage(*refusal);
            return;  // the dialog stays open with what the user typed
        }
        accepted = texts;
        loop.quit();
    });
    connect(dialog, &DiaAdd::ChancelPressed, &loop, &QEventLoop::quit);
    ShowAndWait(dialog, loop, onWaitStart);
    addLoop_ = nullptr;
    addDialog_ = nullptr;
    return accepted;
}

// The colour patch wait: every change calls handlers.update, and Patch is accepted only when
// handlers.patch returns no refusal message.
std::optional<ColorPatchSettings> QtUiPort::WaitColorPatch(const ColorPatchView& view,
                                                           const ColorPatchHandlers& handlers) {
    if (patchLoop_) return std::nullopt;
    auto* dialog = new DiaCP(view, mainWindow_);
    patchDialog_ = dialog;
    QEventLoop loop;
    patchLoop_ = &loop;
    std::optional<ColorPatchSettings> accepted;
    connect(dialog, &DiaCP::PatchPressed, &loop, [&] {
        const ColorPatchSettings settings = dialog->Settings();
        if (const std::optional<MessageBox> refusal = handlers.patch(settings)) {
            ShowMessage(*refusal);
            // A refused patch keeps the dialog open with the current settings.
            return;
        }
        accepted = settings;
        loop.quit();
    });
    connect(dialog, &DiaCP::ChancelPressed, &loop, &QEventLoop::quit);
    connect(dialog, &DiaCP::Changed, &loop, [&] { handlers.update(dialog->Settings()); });
    // The preview turns at the timer's pace while the event loop sleeps in between, so
    // the main window's redraw loop goes on and the processor is not kept busy.
    QTimer passes;
    passes.setInterval(kPreviewIntervalMs);
    connect(&passes, &QTimer::timeout, &loop, [&] {
        // A pass may give no frame; the preview is then left as it is.
        if (const DrawList* frame = handlers.pass(dialog->PreviewOn())) dialog->ShowPreview(*frame);
    });
    passes.start();
    ShowAndWait(dialog, loop, onWaitStart);
    // Stopped before the locals its lambda refers to go out of scope.
    passes.stop();
    patchLoop_ = nullptr;
    patchDialog_ = nullptr;
    return accepted;
}

// The enum value is the array index, so with Front, Side, Top, Output the Output view is index 3.
// An index past the array or an empty slot draws nothing.
void QtUiPort::DrawView(ViewArea area, const DrawList& frame) {
    const auto index = static_cast<size_t>(area);
    if (index < views_.size() && views_[index]) views_[index]->ShowFrame(frame);
}

void QtUiPort::SetRedrawTimer(bool running) {
    if (running)
        timer_->start();
    else
        timer_->stop();
}

bool QtUiPort::TimerRunning() const { return timer_->isActive(); }

int QtUiPort::TimerInterval() const { return timer_->interval(); }

// x and y are relative to the menu's owner control and are mapped to screen coordinates; exec
// blocks until the menu closes.
void QtUiPort::ShowPopupMenu(PopupMenu menu, int x, int y) {
    if (popupHook) {
        popupHook(menu, x, y);
        return;
    }
    const auto index = static_cast<size_t>(menu);
    // A missing menu or owner makes the request do nothing.
    if (index >= popups_.size() || !popups_[index] || !popupOwners_[index]) return;
    popups_[index]->exec(popupOwners_[index]->mapToGlobal(QPoint(x, y)));
}

void QtUiPort::SetupGraphics(const GraphicsSetup& setup) {
    // Only the Output view takes the graphics setup.
    if (GlView* output = views_[static_cast<size_t>(ViewArea::Output)]) output->SetGraphics(setup);
}

void QtUiPort::ReleaseGraphics() {
    // The timer stops first so that no tick draws into views that are being released.
    timer_->stop();
    for (GlView* view : views_)
        if (view) view->Release();
}

void QtUiPort::CloseMainWindow() { mainWindow_->close(); }

// The editor is only hidden, so the same instance is reused by the next ShowEntryEditor. The about
// box and converter are closed, and the converter deletes itself on close.
void QtUiPort::CloseOtherWindows() {
    CancelWaits();
    if (about_) about_->close();
    if (editor_) editor_->hide();
    if (converter_) converter_->close();
}

void QtUiPort::ShowAbout(const AboutBox& box) {
    // One about box at a time. The QPointer becomes null once the box is destroyed, and a new box
    // is made then.
    if (about_) {
        about_->raise();
        about_->activateWindow();
        return;
    }
    auto* about = new FrmAbout(box, mainWindow_);
    about_ = about;
    about->show();
}

std::string QtUiPort::InputBox(const InputBoxSpec& spec) {
    if (inputHook) return inputHook(spec);
    QInputDialog dialog(mainWindow_);
    dialog.setWindowTitle(QString::fromStdString(spec.title));
    dialog.setLabelText(QString::fromStdString(TextWithNewlines(spec.prompt)));
    dialog.setTextValue(QString::fromStdString(spec.defaultText));
    // Cancel gives an empty string, the same result as an accepted empty entry.
    if (dialog.exec() != QDialog::Accepted) return std::string();
    return dialog.textValue().toStdString();
}

void QtUiPort::ShowEntryEditor(const EntryEditorView& view) {
    // The editor is made and connected only once. Its buttons are forwarded as this port's
    // signals, so listeners connect to the port and not to the dialog.
    if (!editor_) {
        editor_ = new DiaMani(mainWindow_);
        connect(editor_, &DiaMani::ChangePressed, this, &QtUiPort::EntryEditorChangePressed);
        connect(editor_, &DiaMani::ChancelPressed, this, &QtUiPort::EntryEditorChancelPressed);
        connect(editor_, &DiaMani::PalettePressed, this, &QtUiPort::EntryEditorPalettePressed);
    }
    editor_->ShowView(view);
}

void QtUiPort::SetEntryEditorTexts(const EntryEditorTexts& texts) {
    if (editor_) editor_->SetTexts(texts);
}

void QtUiPort::CloseEntryEditor() {
    if (editor_) editor_->hide();
}

void QtUiPort::ShowPtoRaw() {
    // A new converter is made on the first call and again after a close has deleted the old one;
    // later calls only bring it forward.
    if (!converter_) {
        converter_ = new FrmPtoRAWWindow(mainWindow_);
        converter_->show();
    }
    converter_->raise();
    converter_->activateWindow();
}

void QtUiPort::RunFileWork(const std::function<void()>& work) {
    // A tick could move a dragged vertex while the work reads the model; the views still
    // repaint from the frames they hold.
    const bool ticking = timer_->isActive();
    timer_->stop();
    gui::RunFileWork(work);
    if (ticking) timer_->start();
}

}  // namespace vexlor::gui
