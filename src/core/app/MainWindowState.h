// frmMain as plain data: the one Model, the view variables, the presets, the menu and
// option states, the caption and counters, and the commands that change them. It speaks to
// the screen only through UiPort. The window layer forwards every event here and shows
// what the state holds (see app/README.md).
#pragma once

#include "app/MenuTable.h"
#include "editing/ColorPatch.h"
#include "editing/ColorSnapshots.h"
#include "editing/EntryEditor.h"
#include "editing/PoolList.h"
#include "editing/PoolRows.h"
#include "editing/UndoJournal.h"
#include "ports/UiPort.h"
#include "model/Model.h"
#include "model/PFile.h"
#include "settings/PresetTable.h"
#include "settings/RegistryStore.h"
#include "views/FrameInputs.h"
#include "views/Graphics.h"
#include "views/RedrawTick.h"
#include "views/ViewColors.h"
#include "views/ViewState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vexlor {

struct DeleteOutcome;  // editing/AddDelete.h

// "Vexlor 0.29 - Tamrix' FF7 .p File Modeller and Converter" with no path; with a path
// "Vexlor 0.29 - " + CutFileName(path).
std::string MainCaption(const std::string& path = std::string());
// The minor version as at least two digits ("29").
std::string MinorVersionText();

// The texts the window shows that no command changes.
std::string UpdatesLabelText();  // lblUpdates
std::string MakerNoticeText();   // the disabled label under the 3D colours
AboutBox AboutBoxContent();

// The window's fixed client size in pixels.
constexpr int kMainWindowWidth = 754;
constexpr int kMainWindowHeight = 642;

// What filled the model: a .p read or an assembler-listing import.
enum class ReadKind { PFile, Import };

struct MenuItemState {
    bool enabled = true;
    bool checked = false;
};

// The drop-down list Combo1: its entries' texts and the selected index (-1: none).
struct ComboState {
    std::vector<std::string> Items;
    int32_t ListIndex = -1;
};

// The enabled state of the option buttons; which one is selected is in DisplayOptions.
struct OptionEnabled {
    std::array<bool, 3> optModel{true, false, false};  // "Big Model", "Small Model", "Edge Model  ( WireFrame )"
    std::array<bool, 2> optColor{true, false};         // "Vertex-Colors", "Polygon-Colors"
};

class MainWindowState {
public:
    explicit MainWindowState(UiPort& ui);

    // ---- State the window shows ------------------------------------------------------
    Model model;
    ViewState View;
    ViewColors Colors;
    DisplayOptions Options;
    OptionEnabled OptionsEnabled;
    PresetTable Presets;
    ComboState Combo1;
    std::string Caption;
    std::string Label10 = "Vertexes: -";
    std::string Label13 = "Colours: -";
    std::string Label12 = "Polygons: -";
    std::string lblUpdates;
    bool TimerRunning = false;
    // What SetupGraphics decided; valid once GraphicsReady is set.
    GraphicsSetup Graphics;
    bool GraphicsReady = false;  // from SetupGraphics until ReleaseGraphics
    bool Closed = false;         // the main window has run its closing steps

    // The six pool lists ListView1 .. ListView6 (by PoolListSlot), the texts of the six
    // bounding-box fields txtMaxX .. txtMinZ, and the key of the tab on show.
    std::array<PoolListState, 6> Lists;
    std::array<std::string, 6> BBoxText;
    uint64_t BBoxRevision = 0;  // grows when ListMyDay writes the fields
    std::string TabKey;
    // The row last clicked with the left button in ListView1 to ListView4, or last opened
    // for editing; the undo journal writes previous values into it.
    PoolListRow CurrentRow;

    // The entries of the selected rows of the vertex and polygon lists, which the redraw
    // tick drags: copies of Lists' SelectedEntry for ListView1 and ListView3.
    SelectedListRows SelectedListRow;

    // The undo journal and the colour snapshot store, with the undo slots a single-entry
    // push saves from: View.DragOrigin's three places, UndoPolygon and UndoColor.
    UndoJournal Journal;
    ColorSnapshots Snapshots;
    PolygonRecord UndoPolygon;
    ColorEntry UndoColor;

    // The entry editor diaMani's members.
    DiaMani Mani;

    // The colour patch dialog's state while it waits (diaCP or diaCP2).
    DiaCP Patch;

    // The user's decimal separator, for every text typed as a number.
    char DecimalSeparator = '.';

    // Grows by one whenever the menus, options, caption, counters or Combo1 change, so the
    // window layer can refresh them only when needed.
    uint64_t ShellRevision = 0;

    bool MenuEnabled(const std::string& name) const;
    bool MenuChecked(const std::string& name) const;
    void SetMenuEnabled(const std::string& name, bool enabled);
    void SetMenuChecked(const std::string& name, bool checked);
    const ViewPreset* SelectedPreset() const;

    // ---- Start and end ---------------------------------------------------------------
    // The opening of the main window: caption, update label, CheckStoreVersion (may close
    // the window and stop), LoadSettings, SetupGraphics, list columns, InitBuiltInPresets
    // (selecting the first presses "&Reset to Standard", which draws all views), the first
    // tab. Returns false when the start-up stopped and the window is closing.
    bool StartUp();
    // The close handling of the main window, by "&Quit" or the close box: ReleaseGraphics,
    // SaveSettings, stop the timer, close every other window. Runs once.
    void MainWindowClosing();
    // The settings store StartUp reads and the close handling writes. Until this is called
    // the window keeps its settings in memory only, starting from an empty store.
    void UseStore(RegistryStore& store) { store_ = &store; }

    // ---- Menu commands ---------------------------------------------------------------
    // Runs the command of a menu or pop-up item by its control name; false for a name with
    // no command (or one disabled in the table of states).
    bool MenuClick(const std::string& name);

    void OpenP();      // "Open FF7 .&p File"
    void SaveP();      // "Save FF7 .&p File"
    void SaveNewP();   // "Save As &New FF7 .p File"
    void CloseFile();  // "&Close File"; also what every failed read runs
    void Quit();       // "&Quit"
    void About();      // "&About"
    void MatrixClick();  // "Set &Up Projection Matrix": toggles its check mark only
    void AddSettings();     // "Add &Settings"
    void DeleteSettings();  // "&Delete Settings"
    void ImportASM();       // "&Import Fennimar ASM"
    void ExportRaw();       // "Export As &RAW"
    void Export3DF();       // "Export As &3DF"
    void ExportLWO();       // "Export As &LWO 5.6"
    void ImportGltf();      // "Import &glTF..."
    void ExportGltf();      // "Export As &glTF..."
    void PtoRAW();          // ".&p to RAW"

    // Opens a file named on the command line or dropped on the window as its menu command
    // would: .glb and .gltf through the glTF import, .asm through the listing import, any
    // other name as a .p file. A failure shows the message the menu's command shows.
    void OpenFile(const std::string& path);

    // The window steps after a successful read; called by the readers.
    void AfterRead(ReadKind kind);

    // ---- Undo journal -------------------------------------------------------------------
    // Records the selected entry's previous value (kind 1, 2, 3, 5 or 6) from the undo
    // slots given, enables "&Undo" and shows the saved values in the entry's list rows.
    // Returns those rows.
    std::vector<PoolRowRef> PushUndo(int32_t kind, const Vertex& vertexA, const PolygonRecord& polygon, const ColorEntry& color,
                  const Vertex& vertexB, const Vertex& vertexC);
    // Saves a whole colour pool (kind 7, 8 or 9) before a command rewrites it.
    void PushColorSnapshot(int32_t kind);
    void Undo();           // "&Undo", and the entry editor's "&Chancel"
    void Redo();           // "&Redo": applies the oldest undone record again
    void SetUndoBase();    // "Set Und&o Base"
    void SetCPUndoBase();  // "Set Color Patch Undo Base"

    // ---- Adding and deleting (MainWindowEdits.cpp) ------------------------------------------
    void AddVertex();      // "&Add New Vertex"
    void AddPolygon();     // "Add &New Polygon"
    // diaAddVert / diaAddPoly: wait for the user to fill entry `number`, then write it. True
    // when the entry was written; the room for it is the caller's.
    bool AddVert(int32_t number);
    bool AddPoly(int32_t number);
    void DeleteVertex();   // "&Delete Vertex"
    void DeletePolygon();  // "Delete &Polygon"

    // ---- Recalculation (MainWindowEdits.cpp) --------------------------------------------------
    void VertexToPolygonColors();  // "Verte&x-C-to-Poly-C"
    void RecalcPolygons();         // "&Recalc Poly Pool from Edges"
    void RecalcBBox();             // "&Recalc BBox from Vertex Pool"

    // ---- Colour patches (MainWindowPatch.cpp) -------------------------------------------------
    void ColorPatchMenu();      // "&Color Patch - VC-Pool"
    void ColorPatchPolyMenu();  // "Color Patch - PC P&ool"
    // diaCP / diaCP2 offering `colors` entries: what the dialog held at an accepted "&Patch",
    // or nullopt for its cancel button.
    std::optional<ColorPatchSettings> ColorPatch(int32_t colors);
    std::optional<ColorPatchSettings> ColorPatchPoly(int32_t colors);

    // A dialog (add, colour patch, add settings) is waiting; meanwhile the commands that
    // would change the counts or replace the model are disabled.
    bool DialogWaiting() const { return waiting_; }

    // ---- Entry editor diaMani ---------------------------------------------------------------
    // A double-click on ListView1 .. ListView4: records the selected entry, rewrites its row
    // and opens the editor on it. `listInd` is the selected row's 1-based position in the
    // list, 0 when the list has no selected row.
    void OpenEntryEditor(PoolList list, int32_t listInd);
    // Opens the editor with Mani.Teg already set, unless one is open already.
    void DiaShow(int32_t listInd, int32_t number, float value1, float value2, float value3, float value4);
    void DiaManiChange(const EntryEditorTexts& texts);   // "Ch&ange"
    void DiaManiChancel();                               // "&Chancel"
    void DiaManiPalette(const EntryEditorTexts& texts);  // "&Palette"

    // ---- Controls ---------------------------------------------------------------------
    void Combo1Click(int32_t index);  // selection of Combo1 changed (by the user or code)
    void CmdReset();                  // "&Reset to Standard"
    void CmdRealView();               // "'Real' Front View"
    void PolyReset();                 // pop-up "Reset to Standard" of the 3D view
    void FrontReset();                // pop-up "Reset to Standard" of the flat views
    void SideReset();
    void TopReset();
    void Check1Click(bool checked);   // "Show Axis" check box
    void ShowAxisMenuClick();         // "&Show Axis" in "&3D Settings"
    void PolyShowAxisClick();         // "Show Axis" of the 3D pop-up
    void BBoxClick(bool checked);     // "Show Bounding Box"
    void SelectModelView(ModelView view);      // optModel click
    void SelectColorOption(ColorOption option);  // optColor click
    void ResetColors();               // "Reset &Colors to Standard"
    // A colour button (cmd2Db, cmd2Dl, cmd2Ds, cmd3Db, cmd3Da, cmd3Ds) or its swatch.
    void ColorButtonClick(const std::string& button);

    // ---- Pool lists --------------------------------------------------------------------
    PoolListState& List(PoolList list) { return Lists[PoolListSlot(list)]; }
    const PoolListState& List(PoolList list) const { return Lists[PoolListSlot(list)]; }

    // Clears and refills the lists named by `what` (see ListMyDayRefills): 0 all six and
    // the bounding-box fields, 1 to 6 that list, 7 the fields; anything else nothing.
    // Commands that change many entries call it with their argument (kListMyDayCallers).
    // False when a list could not be filled.
    bool ListMyDay(int32_t what);
    // A single-entry change (entry editor, undo, the end of a drag): the entry's row of
    // `list` shows the entry anew.
    void RewriteListRow(PoolList list, int32_t entry);
    // A cell of a row, by the entry the row shows, from the model as it is now.
    std::string ListCell(PoolList list, int32_t entry, int32_t column) const;

    void ListColumnClick(PoolList list, int32_t column);  // a column header clicked
    // The list control's selected row moved (click or key); -1: no selected row.
    void ListSelectRow(PoolList list, int32_t row);
    // A mouse button released over a list (mask 1 left, 2 right, 4 middle; x, y in the
    // list's pixels): left with a model open selects the row's entry, right opens the
    // list's pop-up menu. Only ListView1 to ListView4 answer.
    void ListMouseUp(PoolList list, int button, int shift, float x, float y);
    // A double-click on a row: where the entry editor will open.
    void ListDoubleClick(PoolList list, int32_t row);
    // "&Select None" of a list's pop-up menu.
    void ListSelectNone(PoolList list);
    // A tab of TabS chosen, by its key: its control is shown, the other six hidden.
    void TabSClick(const std::string& key);
    // The change handler of a bounding-box field (0 txtMaxX .. 5 txtMinZ).
    void BBoxFieldChange(int32_t field, const std::string& text);

    // ---- 3D view mouse -------------------------------------------------------------------
    void PicOutputMouseDown(int button, int shift, float x, float y);
    void PicOutputMouseMove(int buttons, int shift, float x, float y);
    void PicOutputMouseUp(int button, int shift, float x, float y);
    void PicOutputLostFocus();

    // ---- Flat view mouse (area Front, Side or Top) --------------------------------------
    void FlatViewMouseDown(ViewArea area, int button, int shift, float x, float y);
    void FlatViewMouseMove(ViewArea area, int buttons, int shift, float x, float y);
    void FlatViewMouseUp(ViewArea area, int button, int shift, float x, float y);
    void FlatViewLostFocus(ViewArea area);

    // ---- Drawing ---------------------------------------------------------------------
    // Timer1: apply the pending steps, then draw Front, Side, Top, 3D, each only when
    // something its frame is drawn from has changed since it was last drawn.
    void RedrawTick();
    void Resize();      // the window was resized or restored: draw all four views
    // Each draws its view now, changed or not.
    void Render();      // the 3D view
    void DrawFront();
    void DrawSide();
    void DrawTop();

    // The frames those would draw now, for the window layer's own repaints.
    DrawList OutputFrame() const;
    DrawList FlatFrame(ViewArea area) const;

private:
    void ShellChanged() { ++ShellRevision; }
    void SetTimer(bool running);
    void SetCaption(const std::string& caption);
    void SetCounters();
    void FillCombo1();
    void Draw(ViewArea area, const DrawList& frame);
    void DrawNow(ViewArea area);
    // Builds the view's frame from the state last compared and hands it over.
    void BuildAndDraw(ViewArea area);

    // The settings store (MainWindowSettings.cpp).
    bool CheckStoreVersion();
    void LoadSettings();
    void SaveSettings();

    // The pool lists' part of start-up, after-read and close.
    void SetupListColumns();
    void ShowFirstTab();
    void RewriteListRows(const std::vector<PoolRowRef>& rows);
    void ClearModelLists();
    void SwitchOffSorting();
    void ListRowsChanged(PoolList list);
    void SyncSelectedListRows();
    void WriteBoundingBoxFields();
    void ResetUndoForRead();
    void ResetUndoForClose();
    void ReleaseGraphics();
    // Asks for an undo base in an input box; the new highest slot or level, or nullopt.
    std::optional<int16_t> AskUndoBase(const std::string& title, const std::string& prompt, int16_t base, int16_t limit);
    // The end of a flat-view drag: records it (kind 1 or 3; 0 records nothing).
    void PushDragUndo(int kind);
    // What every read ends with: the after-read steps, or the message and "&Close File";
    // then the journal and colour snapshots start anew.
    void FinishRead(const CommandOutcome& read, ReadKind kind);
    // Reads the .p file at `path` as "Open FF7 .&p File" does once a name is chosen.
    void OpenPFile(const std::string& path);
    // Imports the glTF file at `path` as "Import &glTF..." does once a name is chosen.
    void OpenGltf(const std::string& path);
    // The save dialog of an export; the chosen path, or "" for none.
    std::string AskExportPath(const std::string& title, const std::string& filter);
    // Writes an export to `path` with `write` through the port's file work, unless `path` is
    // the file the model was read from; then shows what came of it.
    void RunExport(const std::string& path, const std::function<CommandOutcome()>& write);
    // Nothing undone can be redone any more: a change the journal does not record has
    // moved entries under the undone records.
    void ForgetRedo();
    // Around a dialog wait: disables the commands that would change the counts or replace
    // the model (with `writes`, also the saves and exports, which would write the half-made
    // entry of an add), and gives them back their states afterwards.
    void BlockCommands(bool writes);
    void UnblockCommands();
    // "&Delete Vertex" and "Delete &Polygon": ask, delete or refuse, then the counters,
    // the lists and "Save FF7 .&p File".
    void DeleteEntry(const InputBoxSpec& question, DeleteOutcome (*remove)(Model&, const std::string&, char));
    std::optional<ColorPatchSettings> WaitColorPatch(PatchPool pool, int32_t colors);
    void ApplyColorPatch(PatchPool pool, const ColorPatchSettings& settings);

    UiPort& ui_;
    std::map<std::string, MenuItemState> menu_;
    // The last frame of each view (by ViewArea), rebuilt in place so the redraw loop reuses
    // its buffers.
    std::array<DrawList, 4> frames_;
    // What those frames were drawn from.
    FrameInputs drawn_;
    bool waiting_ = false;
    std::vector<std::pair<std::string, bool>> blocked_;  // the commands a wait disabled, with their states
    DrawList previewFrame_;  // the colour patch preview's frame, rebuilt in place
    MemoryRegistryStore ownStore_;
    RegistryStore* store_ = &ownStore_;
    // Set once LoadSettings has read the store; a start-up stopped before it writes nothing.
    bool settingsLoaded_ = false;
};

}  // namespace vexlor
