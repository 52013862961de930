// The screen as the core sees it: message boxes, file and colour dialogs, the wait of the
// add-settings dialog, drawing into the four views, the redraw timer and the views' pop-up
// menus. Tests replace the dialogs' answers through the hooks, so no test ever blocks on
// a real modal box.
#pragma once

#include "ports/UiPort.h"
#include "editing/DiaAdd.h"
#include "editing/DiaCP.h"
#include "editing/DiaMani.h"
#include "settings/DiaSettings.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <string>

class QEventLoop;
class QMenu;
class QTimer;
class QWidget;

namespace vexlor::gui {

class GlView;

class QtUiPort : public QObject, public UiPort {
    Q_OBJECT
public:
    // `views` in the order of ViewArea: Front, Side, Top, Output. `popups` in the order
    // of PopupMenu, each with the control it opens over. `onTick` runs at every tick.
    QtUiPort(QWidget* mainWindow, std::array<GlView*, 4> views, std::array<QMenu*, 8> popups,
             std::array<QWidget*, 8> popupOwners, std::function<void()> onTick);
    ~QtUiPort() override;

    MessageAnswer ShowMessage(const MessageBox& box) override;
    std::string OpenFileDialog(const FileDialogSpec& spec) override;
    std::string SaveFileDialog(const FileDialogSpec& spec) override;
    std::optional<uint32_t> ColorDialog(uint32_t initial) override;
    std::optional<PresetDialogTexts> WaitAddSettings(
        const std::function<std::optional<MessageBox>(const PresetDialogTexts&)>& validate) override;
    void DrawView(ViewArea area, const DrawList& frame) override;
    void SetRedrawTimer(bool running) override;
    void ShowPopupMenu(PopupMenu menu, int x, int y) override;
    void SetupGraphics(const GraphicsSetup& setup) override;
    void ReleaseGraphics() override;
    void CloseMainWindow() override;
    void CloseOtherWindows() override;
    void ShowAbout(const AboutBox& box) override;
    std::string InputBox(const InputBoxSpec& spec) override;
    void ShowEntryEditor(const EntryEditorView& view) override;
    void SetEntryEditorTexts(const EntryEditorTexts& texts) override;
    void CloseEntryEditor() override;
    void ShowPtoRaw() override;
    void RunFileWork(const std::function<void()>& work) override;
    std::optional<std::vector<std::string>> WaitAddDialog(
        const AddDialogView& view,
        const std::function<std::optional<MessageBox>(const std::vector<std::string>&)>& validate) override;
    std::optional<ColorPatchSettings> WaitColorPatch(const ColorPatchView& view,
                                                     const ColorPatchHandlers& handlers) override;

    // Ends a running add-settings wait as "&Chancel" (the main window is closing).
    void CancelWaits();

    bool TimerRunning() const;
    int TimerInterval() const;
    // The add-settings dialog while a wait runs, else nullptr.
    DiaSettings* SettingsDialog() const { return dialog_; }
    // The entry editor once it has been shown, else nullptr.
    DiaMani* EntryEditor() const { return editor_; }
    // The converter window while it is open, else nullptr.
    QWidget* Converter() const { return converter_; }
    // The add dialog and the colour patch dialog while their waits run, else nullptr.
    DiaAdd* AddDialog() const { return addDialog_; }
    DiaCP* ColorPatchDialog() const { return patchDialog_; }
    // Runs when a dialog wait begins, so the window can show the commands it blocks.
    std::function<void()> onWaitStart;

    // Test hooks: when set, they answer instead of the real dialogs and menus.
    std::function<MessageAnswer(const MessageBox&)> messageHook;
    std::function<std::string(const FileDialogSpec&, bool save)> fileDialogHook;
    std::function<std::optional<uint32_t>(uint32_t initial)> colorDialogHook;
    std::function<void(PopupMenu, int x, int y)> popupHook;
    std::function<std::string(const InputBoxSpec&)> inputHook;

    // How often the redraw timer ticks while a model is open.
    static constexpr int kRedrawIntervalMs = 16;
    // How often a colour patch dialog's preview takes a pass: a timer, never a busy loop.
    static constexpr int kPreviewIntervalMs = 16;

signals:
    // The entry editor's buttons; its texts are in EntryEditor()->Texts().
    void EntryEditorChangePressed();
    void EntryEditorChancelPressed();
    void EntryEditorPalettePressed();

private:
    std::string FileDialog(const FileDialogSpec& spec, bool save);

    QWidget* mainWindow_;
    std::array<GlView*, 4> views_;
    std::array<QMenu*, 8> popups_;
    std::array<QWidget*, 8> popupOwners_;
    QPointer<QWidget> about_;
    QTimer* timer_;
    QPointer<DiaSettings> dialog_;
    QPointer<DiaMani> editor_;
    QEventLoop* waitLoop_ = nullptr;
    QPointer<QWidget> converter_;
    QPointer<DiaAdd> addDialog_;
    QPointer<DiaCP> patchDialog_;
    QEventLoop* addLoop_ = nullptr;
    QEventLoop* patchLoop_ = nullptr;
};

// A modal message box over `parent` with the box's title, text, icon and buttons.
MessageAnswer ShowMessageBox(QWidget* parent, const MessageBox& box);

// "Desc|pattern|Desc|pattern" as Qt's filter list: "Desc (pattern)" each; a pattern with
// several parts separated by ";" becomes several space-separated patterns.
QStringList TranslateFilter(const std::string& filter);

}  // namespace vexlor::gui
