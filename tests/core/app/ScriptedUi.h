// A UiPort for tests: records every request in order and answers from queues, so a whole
// command flow with its boxes, dialogs, draws and timer calls runs in a plain unit test.
#pragma once

#include "app/MainWindowState.h"
#include "ports/UiPort.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexlor::test {

class ScriptedUi : public UiPort {
public:
    struct Draw {
        ViewArea area;
        DrawList frame;
    };
    struct Popup {
        PopupMenu menu;
        int x;
        int y;
    };
    // One showing of the add-settings dialog: the texts submitted with "&Add Settings..."
    // one after the other; when every one was refused the dialog ends with "&Chancel".
    struct AddSettingsScript {
        std::vector<PresetDialogTexts> submits;
    };
    // One showing of an add dialog: the texts submitted with its add button one after the
    // other; when every one was refused the dialog ends with "&Chancel".
    struct AddDialogScript {
        std::vector<std::vector<std::string>> submits;
    };
    // One showing of a colour patch dialog: first the preview updates, then `passes` passes
    // of the wait (preview drawn when `preview`), then the "&Patch" presses in order; when
    // every one was refused the dialog ends with its cancel button.
    struct ColorPatchScript {
        std::vector<ColorPatchSettings> updates;
        int passes = 0;
        bool preview = false;
        std::vector<ColorPatchSettings> submits;
    };

    // Answers, taken from the front. An empty queue answers Ok / "" / cancel.
    std::deque<MessageAnswer> messageAnswers;
    std::deque<std::string> openAnswers;
    std::deque<std::string> saveAnswers;
    std::deque<std::optional<uint32_t>> colorAnswers;
    std::deque<AddSettingsScript> addSettingsScripts;
    std::deque<std::string> inputAnswers;
    std::deque<AddDialogScript> addDialogScripts;
    std::deque<ColorPatchScript> colorPatchScripts;
    // Runs inside the add-settings wait, as the main window's events would.
    std::function<void()> whileWaiting;
    // The window whose close handling "&Quit" runs.
    MainWindowState* window = nullptr;

    // Records.
    std::vector<std::string> log;  // every call by name, in order
    std::vector<MessageBox> messages;
    std::vector<FileDialogSpec> openSpecs;
    std::vector<FileDialogSpec> saveSpecs;
    std::vector<uint32_t> colorInitials;
    std::vector<Draw> draws;
    std::vector<bool> timerCalls;
    std::vector<Popup> popups;
    std::vector<GraphicsSetup> setups;
    std::vector<AboutBox> abouts;
    std::vector<std::optional<MessageBox>> validations;
    std::vector<InputBoxSpec> inputs;
    std::vector<EntryEditorView> editors;  // every showing of the entry editor
    std::vector<EntryEditorTexts> editorTexts;
    int editorCloses = 0;
    std::vector<AddDialogView> addDialogs;        // every showing of an add dialog
    std::vector<ColorPatchView> colorPatches;     // every showing of a colour patch dialog
    std::vector<DrawList> previewFrames;          // the preview frames the passes drew
    int releaseCalls = 0;
    int closeMainCalls = 0;
    int closeOtherCalls = 0;
    int waits = 0;
    int converterShows = 0;

    MessageAnswer ShowMessage(const MessageBox& box) override {
        log.push_back("message");
        messages.push_back(box);
        return Take(messageAnswers, MessageAnswer::Ok);
    }
    std::string OpenFileDialog(const FileDialogSpec& spec) override {
        log.push_back("open dialog");
        openSpecs.push_back(spec);
        return Take(openAnswers, std::string());
    }
    std::string SaveFileDialog(const FileDialogSpec& spec) override {
        log.push_back("save dialog");
        saveSpecs.push_back(spec);
        return Take(saveAnswers, std::string());
    }
    std::optional<uint32_t> ColorDialog(uint32_t initial) override {
        log.push_back("color dialog");
        colorInitials.push_back(initial);
        return Take(colorAnswers, std::optional<uint32_t>());
    }
    std::optional<PresetDialogTexts> WaitAddSettings(
        const std::function<std::optional<MessageBox>(const PresetDialogTexts&)>& validate) override {
        log.push_back("add settings wait");
        ++waits;
        cancelled_ = false;
        if (whileWaiting) whileWaiting();
        if (cancelled_) return std::nullopt;
        AddSettingsScript script = Take(addSettingsScripts, AddSettingsScript{});
        for (const PresetDialogTexts& texts : script.submits) {
            const std::optional<MessageBox> refusal = validate(texts);
            validations.push_back(refusal);
            if (!refusal) return texts;
            ShowMessage(*refusal);
        }
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> WaitAddDialog(
        const AddDialogView& view,
        const std::function<std::optional<MessageBox>(const std::vector<std::string>&)>& validate) override {
        log.push_back("add dialog wait");
        addDialogs.push_back(view);
        ++waits;
        cancelled_ = false;
        if (whileWaiting) whileWaiting();
        if (cancelled_) return std::nullopt;
        AddDialogScript script = Take(addDialogScripts, AddDialogScript{});
        for (const std::vector<std::string>& texts : script.submits) {
            const std::optional<MessageBox> refusal = validate(texts);
            validations.push_back(refusal);
            if (!refusal) return texts;
            ShowMessage(*refusal);
        }
        return std::nullopt;
    }
    std::optional<ColorPatchSettings> WaitColorPatch(const ColorPatchView& view,
                                                     const ColorPatchHandlers& handlers) override {
        log.push_back("color patch wait");
        colorPatches.push_back(view);
        ++waits;
        cancelled_ = false;
        if (whileWaiting) whileWaiting();
        if (cancelled_) return std::nullopt;
        ColorPatchScript script = Take(colorPatchScripts, ColorPatchScript{});
        for (const ColorPatchSettings& s : script.updates) handlers.update(s);
        for (int i = 0; i < script.passes; ++i)
            if (const DrawList* frame = handlers.pass(script.preview)) previewFrames.push_back(*frame);
        for (const ColorPatchSettings& s : script.submits) {
            const std::optional<MessageBox> refusal = handlers.patch(s);
            validations.push_back(refusal);
            if (!refusal) return s;
            ShowMessage(*refusal);
        }
        return std::nullopt;
    }
    void DrawView(ViewArea area, const DrawList& frame) override {
        log.push_back(std::string("draw ") + AreaName(area));
        draws.push_back({area, frame});
    }
    void SetRedrawTimer(bool running) override {
        log.push_back(running ? "timer on" : "timer off");
        timerCalls.push_back(running);
    }
    void ShowPopupMenu(PopupMenu menu, int x, int y) override {
        log.push_back("popup");
        popups.push_back({menu, x, y});
    }
    void SetupGraphics(const GraphicsSetup& setup) override {
        log.push_back("setup graphics");
        setups.push_back(setup);
    }
    void ReleaseGraphics() override {
        log.push_back("release graphics");
        ++releaseCalls;
    }
    void CloseMainWindow() override {
        log.push_back("close main window");
        ++closeMainCalls;
        if (window) window->MainWindowClosing();
    }
    void CloseOtherWindows() override {
        log.push_back("close other windows");
        ++closeOtherCalls;
        cancelled_ = true;  // a waiting dialog ends as a cancel
    }
    void ShowAbout(const AboutBox& box) override {
        log.push_back("about");
        abouts.push_back(box);
    }

    std::string InputBox(const InputBoxSpec& spec) override {
        log.push_back("input box");
        inputs.push_back(spec);
        return Take(inputAnswers, std::string());
    }
    void ShowEntryEditor(const EntryEditorView& view) override {
        log.push_back("show entry editor");
        editors.push_back(view);
    }
    void SetEntryEditorTexts(const EntryEditorTexts& texts) override {
        log.push_back("entry editor texts");
        editorTexts.push_back(texts);
    }
    void CloseEntryEditor() override {
        log.push_back("close entry editor");
        ++editorCloses;
    }
    void ShowPtoRaw() override {
        log.push_back("show converter");
        ++converterShows;
    }
    void RunFileWork(const std::function<void()>& work) override {
        log.push_back("file work");
        work();
    }

    static const char* AreaName(ViewArea area) {
        switch (area) {
            case ViewArea::Front: return "Front";
            case ViewArea::Side: return "Side";
            case ViewArea::Top: return "Top";
            default: return "Output";
        }
    }

    // Forgets what was recorded so far (answers stay queued).
    void ClearRecords() {
        log.clear();
        messages.clear();
        openSpecs.clear();
        saveSpecs.clear();
        colorInitials.clear();
        draws.clear();
        timerCalls.clear();
        popups.clear();
        setups.clear();
        abouts.clear();
        validations.clear();
        inputs.clear();
        editors.clear();
        editorTexts.clear();
        editorCloses = 0;
        addDialogs.clear();
        colorPatches.clear();
        previewFrames.clear();
    }

    // The draw log entries only, e.g. {"draw Front", "draw Side", ...}.
    std::vector<std::string> DrawLog() const {
        std::vector<std::string> out;
        for (const std::string& s : log)
            if (s.rfind("draw ", 0) == 0) out.push_back(s);
        return out;
    }

private:
    template <typename T>
    static T Take(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T v = std::move(queue.front());
        queue.pop_front();
        return v;
    }

    bool cancelled_ = false;
};

}  // namespace vexlor::test
