// Everything the core asks of the screen. The desktop program implements it with Qt
// widgets; the tests implement it with a script that records every request and answers
// from a queue. Core commands never show anything any other way.
#pragma once

#include "ports/MessageBox.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexlor {

// What a view is drawn from and how the graphics are set up belong to the views; the
// port only hands them on.
struct DrawList;
struct GraphicsSetup;

enum class MessageAnswer { Ok, Cancel, Yes, No };

// A file dialog as the program configures it. `filter` is written the classic way,
// "Description (*.p*)|*.p*|All Files (*.*)|*.*"; the window layer translates it.
struct FileDialogSpec {
    std::string title;
    std::string filter;
    std::string fileName;        // the initial name; empty in every dialog of the program
    int filterIndex = 1;         // 1-based, the filter selected at first
    bool fileMustExist = false;  // accept only an existing file
    bool hideReadOnly = true;
    bool overwritePrompt = false;  // ask before overwriting an existing file
};

// The four drawing areas of the main window.
enum class ViewArea { Front, Side, Top, Output };

// The pop-up menus the views and lists open on a right click (mnuFrnt, mnuSide, mnuTop,
// mnuPoly, mnuList1 .. mnuList4).
enum class PopupMenu { Front, Side, Top, Polygon, List1, List2, List3, List4 };

// The About box frmAbout: shown without blocking the main window, white text on black,
// an "&Okay" button that closes it.
struct AboutBox {
    std::string title;               // "About Vexlor 0.29..."
    std::vector<std::string> lines;  // product, maker, thanks
    std::string okButton;            // "&Okay"
};

// The texts of the add-settings dialog: the name, then the twenty preset fields in the
// order of ViewPreset.
struct PresetDialogTexts {
    std::string name;
    std::array<std::string, 20> fields;
};

// An input box: a title, a prompt (line breaks as the program writes them) and the text the
// answer field starts with.
struct InputBoxSpec {
    std::string title;
    std::string prompt;
    std::string defaultText;
};

// The four value fields of the entry editor diaMani, txtVal1 .. txtVal4.
using EntryEditorTexts = std::array<std::string, 4>;

// The entry editor diaMani as the core lays it out for one pool. Sizes in twips, as the
// dialog's controls are placed.
struct EntryEditorView {
    std::string caption;                     // the dialog's title
    std::string frameCaption;                // framMain
    std::string numberLabel;                 // lblNumber
    std::string number;                      // lblNum
    std::array<std::string, 4> valueLabels;  // lblVal1 .. lblVal4
    EntryEditorTexts texts;                  // txtVal1 .. txtVal4
    bool colors = false;                     // lblVal4, txtVal4, picColor and cmdPalette shown
    uint32_t swatch = 0;                     // picColor, 0x00BBGGRR
    int height = 0;                          // the dialog
    int frameHeight = 0;                     // framMain
    // The characters the value fields take when typed ('\b' for Backspace); every other
    // typed character is discarded. Keys that type nothing (Delete, arrows) always work.
    std::string typable;
};

// One control of a small fixed dialog, placed in twips as the dialog has always had it.
enum class DialogControlKind { Button, Frame, Label, Text };
struct DialogControl {
    DialogControlKind kind = DialogControlKind::Text;
    std::string name;   // control name ("cmdAdd", "Frame1", "txtValX"); "" for a plain label
    std::string text;   // caption of a button, frame or label; initial text of a text box
    std::string frame;  // the frame's name when the control sits in a frame, else ""
    int left = 0;       // within the frame or the dialog
    int top = 0;
    int width = 0;
    int height = 0;
    bool enabled = true;
    bool readOnly = false;
    bool rightAligned = false;
    // A text box's typable characters ('\b' for Backspace); every other typed character
    // is discarded. Keys that type nothing (Delete, arrows) always work.
    std::string typable;
};

// An add dialog (diaAddVert, diaAddPoly): its window and controls, and which text boxes it
// hands back. Buttons named "cmdAdd" and "cmdChancel" add and cancel.
struct AddDialogView {
    std::string name;     // "diaAddVert"
    std::string caption;  // "Add New Vertex"
    int width = 0;        // the window, twips
    int height = 0;
    std::vector<DialogControl> controls;
    std::vector<std::string> fields;  // the text boxes handed back, in this order
};

// What a colour patch dialog (diaCP, diaCP2) holds when "&Patch" or a preview update reads it.
struct ColorPatchSettings {
    int32_t From = 0;  // UpDown1: the first entry of the range
    int32_t To = 0;    // UpDown2: the last entry
    std::array<bool, 3> Plus{true, true, true};            // red, green, blue: "+" selected
    std::array<std::string, 3> Amounts{"0", "0", "0"};     // txtRed, txtGreen, txtBlue
    bool Preview = false;                                  // chkPreview
};

// The limits of the two range spinners; each one, once moved, keeps the other on its side.
struct PatchSpinners {
    int32_t From = 0, FromMin = 0, FromMax = 0;
    int32_t To = 0, ToMin = 0, ToMax = 0;
};

// A colour patch dialog as the core lays it out.
struct ColorPatchView {
    std::string name;           // "diaCP", "diaCP2"
    std::string caption;        // "Vexlor Color Patch - Vertex-Color-Pool"
    std::string cancelCaption;  // "&Cancel" / "&Chancel"
    int width = 0;              // the window, twips
    int height = 0;
    PatchSpinners spinners;     // at their start: range 0 to n - 1
    std::string typable;        // what the amount boxes take
};

// What a colour patch dialog calls while it waits.
struct ColorPatchHandlers {
    // "&Patch": a refusal to show (the dialog stays open), or nullopt to accept.
    std::function<std::optional<MessageBox>(const ColorPatchSettings&)> patch;
    // A range, sign or amount changed: the preview's colours are worked out again.
    std::function<void(const ColorPatchSettings&)> update;
    // One pass of the wait, at a steady rate: the preview frame to show when `preview` is
    // on (nullptr when there is nothing to draw), and the turn advanced.
    std::function<const DrawList*(bool preview)> pass;
};

class UiPort {
public:
    virtual ~UiPort() = default;

    // A message box; returns the button chosen (Ok for a box with only "OK").
    virtual MessageAnswer ShowMessage(const MessageBox& box) = 0;

    // Returns the chosen path, or an empty text when the dialog was cancelled.
    virtual std::string OpenFileDialog(const FileDialogSpec& spec) = 0;
    virtual std::string SaveFileDialog(const FileDialogSpec& spec) = 0;

    // A colour dialog starting at `initial` (0x00BBGGRR); nullopt when cancelled.
    virtual std::optional<uint32_t> ColorDialog(uint32_t initial) = 0;

    // Shows the add-settings dialog without blocking the main window and waits until
    // one of its buttons is pressed. On "&Add Settings..." the texts go to `validate`;
    // a message it returns is shown and the dialog stays open. Returns the accepted
    // texts, or nullopt for "&Chancel" (and when the main window closes meanwhile).
    virtual std::optional<PresetDialogTexts> WaitAddSettings(
        const std::function<std::optional<MessageBox>(const PresetDialogTexts&)>& validate) = 0;

    // Draws one frame into a view now (the drawing bracket is the window layer's).
    virtual void DrawView(ViewArea area, const DrawList& frame) = 0;

    // Starts or stops the redraw timer.
    virtual void SetRedrawTimer(bool running) = 0;

    // Opens a view's pop-up menu at a point of that view, for use with the right button;
    // its default (bold) entry is marked in the menu table (app/MenuTable.h).
    virtual void ShowPopupMenu(PopupMenu menu, int x, int y) = 0;

    // The rest have defaults so that a port need only implement what it uses.

    // Once at start: the 3D context's fixed state and projection (views/Graphics.h).
    virtual void SetupGraphics(const GraphicsSetup& setup) { (void)setup; }

    // Once at close, before the settings are saved: nothing is drawn afterwards.
    virtual void ReleaseGraphics() {}

    // Closes the main window ("&Quit"); its close handling then calls
    // MainWindowState::MainWindowClosing.
    virtual void CloseMainWindow() {}

    // Closes every other window of the program (dialogs, About box, converter); a dialog
    // wait in progress ends as a cancel.
    virtual void CloseOtherWindows() {}

    // Shows the About box without blocking the main window.
    virtual void ShowAbout(const AboutBox& box) { (void)box; }

    // A modal input box; returns what the user typed, or an empty text for Cancel.
    virtual std::string InputBox(const InputBoxSpec& spec) {
        (void)spec;
        return std::string();
    }

    // Shows an add dialog without blocking the main window, centred, and waits until it
    // is accepted or cancelled. On "cmdAdd" the texts of `view.fields` go to `validate`; a
    // message it returns is shown and the dialog stays open. Returns the accepted texts, or
    // nullopt for "&Chancel", the close box, and the main window closing meanwhile. The
    // dialog is gone when the wait returns.
    virtual std::optional<std::vector<std::string>> WaitAddDialog(
        const AddDialogView& view, const std::function<std::optional<MessageBox>(const std::vector<std::string>&)>& validate) {
        (void)view;
        (void)validate;
        return std::nullopt;
    }

    // Shows a colour patch dialog without blocking the main window, centred, and waits until
    // "&Patch" is accepted or the cancel button pressed (or the main window closes). The
    // preview is drawn by `handlers.pass` from a timer, never a busy loop. Returns what the
    // dialog held when "&Patch" was accepted, or nullopt. The dialog is gone when it returns.
    virtual std::optional<ColorPatchSettings> WaitColorPatch(const ColorPatchView& view,
                                                             const ColorPatchHandlers& handlers) {
        (void)view;
        (void)handlers;
        return std::nullopt;
    }

    // Shows the entry editor, centred and not modal, laid out as `view` says. Its buttons
    // call MainWindowState::DiaManiChange, DiaManiChancel and DiaManiPalette with the texts
    // the fields hold.
    virtual void ShowEntryEditor(const EntryEditorView& view) { (void)view; }
    // Puts new texts into the open editor's fields.
    virtual void SetEntryEditorTexts(const EntryEditorTexts& texts) { (void)texts; }
    virtual void CloseEntryEditor() {}

    // Opens the .p-to-RAW converter window frmPtoRAW without blocking the main window, or
    // brings it forward when it is open already.
    virtual void ShowPtoRaw() {}

    // Runs file work that may take long (a slow network folder) and returns when it is
    // done. The screen keeps repainting and shows a busy cursor when it lasts longer than
    // about half a second; no input reaches the windows meanwhile.
    virtual void RunFileWork(const std::function<void()>& work) { work(); }
};

}  // namespace vexlor
