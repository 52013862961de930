/*
 * Holds the main window's state as plain data and runs the commands that change it: start-up and
 * closing, menu dispatch, opening and saving .p files, the steps after a read or a close, and the
 * preset list in Combo1. Each change to the menus, caption, counters or Combo1 goes through
 * ShellChanged, which bumps ShellRevision so the window layer knows to refresh. All screen work
 * goes through the UiPort reference. StartUp runs first: it loads the settings, sets up the
 * graphics, the journal and the snapshot store, then fills and selects the presets. A successful
 * read ends in AfterRead, which enables the model commands, and CloseFile disables them again.
 */
#include "app/MainWindowState.h"

#include "model/ErrorCodes.h"
#include "model/NumberText.h"
#include "model/PFile.h"
#include "settings/PresetDialog.h"
#include "views/Render3D.h"

namespace vexlor {

// Pads the minor version to at least two digits with leading zeros: 7 gives "07", while 29 or 123
// stays as it is.
std::string MinorVersionText() {
    std::string text = std::to_string(VEXLOR_VERSION_MINOR);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

// With no path, the caption ends in the program's full description; otherwise it ends in the file
// name that CutFileName takes from the path.
std::string MainCaption(const std::string& path) {
    const std::string title = "Vexlor 0." + MinorVersionText();
    if (path.empty()) return title + " - Tamrix' FF7 .p File Modeller and Converter";
    return title + " - " + CutFileName(path);
}

std::string UpdatesLabelText() {
    return "Check for Updates here:\r\n"
           "http://www.greywater-studio.example/vexlor\r\n"
           "http://ff7-modding.example/vexlor\r\n"
           "tamrix@greywater-studio.example";
}

std::string MakerNoticeText() { return "Vexlor is freeware by Tamrix, Greywater Studio. Not for sale."; }

// The About box's title carries the same padded version as the caption, followed by the body lines
// and the text of its one button.
AboutBox AboutBoxContent() {
    return {"About Vexlor 0." + MinorVersionText() + "...",
            {"Vexlor - Tamrix' FF7 .p File Modeller and Converter", "by Tamrix, Greywater Studio",
             "Thanks to everybody on Ostrel's Forum for the research on the .p format, the testing and the ideas."},
            "&Okay"};
}

// Seeds the menu map from the menu table and skips separators, so only named table items can later
// be queried or changed. The caption starts without a path.
MainWindowState::MainWindowState(UiPort& ui) : ui_(ui) {
    for (const MenuEntry& e : MainMenuTable())
        if (e.kind != MenuEntryKind::Separator) menu_[e.name] = {e.enabledAtStart, e.checkedAtStart};
    Caption = MainCaption();
}

// A name missing from the map counts as disabled, so MenuClick refuses any name the table lacks.
bool MainWindowState::MenuEnabled(const std::string& name) const {
    const auto it = menu_.find(name);
    return it != menu_.end() && it->second.enabled;
}

bool MainWindowState::MenuChecked(const std::string& name) const {
    const auto it = menu_.find(name);
    return it != menu_.end() && it->second.checked;
}

// Unknown names are ignored. Setting a value it already has does not bump ShellRevision, so
// repeated calls cause no refresh.
void MainWindowState::SetMenuEnabled(const std::string& name, bool enabled) {
    const auto it = menu_.find(name);
    if (it == menu_.end() || it->second.enabled == enabled) return;
    it->second.enabled = enabled;
    ShellChanged();
}

void MainWindowState::SetMenuChecked(const std::string& name, bool checked) {
    const auto it = menu_.find(name);
    if (it == menu_.end() || it->second.checked == checked) return;
    it->second.checked = checked;
    ShellChanged();
}

// The preset chosen in Combo1, looked up by its list index through PresetAt.
const ViewPreset* MainWindowState::SelectedPreset() const { return PresetAt(Presets, Combo1.ListIndex); }

// Keeps TimerRunning in step with the port's redraw timer; MainWindowClosing reads it to decide
// whether the timer must be stopped.
void MainWindowState::SetTimer(bool running) {
    TimerRunning = running;
    ui_.SetRedrawTimer(running);
}

void MainWindowState::SetCaption(const std::string& caption) {
    Caption = caption;
    ShellChanged();
}

// The colours label reuses the vertex count text, so both labels always show the same number.
void MainWindowState::SetCounters() {
    const std::string vertices = PlainText(VertexCount(model));
    Label10 = "Vertexes: " + vertices;
    Label12 = "Polygons: " + PlainText(model.PolyCount);
    Label13 = "Colours: " + vertices;
    ShellChanged();
}

// ---- Start and end ------------------------------------------------------------------------

bool MainWindowState::StartUp() {
    SetCaption(MainCaption());
    lblUpdates = UpdatesLabelText();
    // A failed store check closes the window and stops before LoadSettings and the graphics set-up
    // run.
    if (!CheckStoreVersion()) {
        ui_.CloseMainWindow();
        return false;
    }
    LoadSettings();

    // The graphics take the loaded view settings and the "mnuMatrix" check mark, so LoadSettings
    // must run before this line.
    Graphics = SetupGraphics(View, MenuChecked("mnuMatrix"));
    GraphicsReady = true;
    ui_.SetupGraphics(Graphics);
    // The journal and a first, one-entry snapshot store are made with the graphics, once
    // the settings have given their sizes.
    CreateJournal(Journal);
    CreateSnapshotStore(Snapshots, 1);

    SetupListColumns();
    // Built-in presets go in before Combo1 is filled. Selecting index 0 then runs CmdReset through
    // Combo1Click.
    InitBuiltInPresets(Presets);
    FillCombo1();
    Combo1Click(0);
    ShowFirstTab();
    return true;
}

void MainWindowState::MainWindowClosing() {
    // Closed makes a second call do nothing. Once set, it also makes MenuClick refuse every item
    // and AddSettings drop a dialog's result.
    if (Closed) return;
    Closed = true;
    // ReleaseGraphics skips its work when the graphics were never set up, as after a start-up that
    // stopped early.
    ReleaseGraphics();
    if (TimerRunning) SetTimer(false);
    SaveSettings();
    ui_.CloseOtherWindows();
}

void MainWindowState::ReleaseGraphics() {
    if (!GraphicsReady) return;
    GraphicsReady = false;
    ui_.ReleaseGraphics();
}


// ---- Menu commands --------------------------------------------------------------------------

bool MainWindowState::MenuClick(const std::string& name) {
    // Lookup order is the colour-button items, then the Select None items, then the command table.
    // A name found in none of them returns false even when it is enabled.
    if (Closed || !MenuEnabled(name)) return false;
    // Items that only press a colour button.
    static const std::map<std::string, std::string> kColorItems = {
        {"mnu2DBack", "cmd2Db"},   {"mnu2DLine", "cmd2Dl"},   {"mnu2DSel", "cmd2Ds"},    {"mnu3DBack", "cmd3Db"},
        {"mnuAxis", "cmd3Da"},     {"mnuFrntBack", "cmd2Db"}, {"mnuSideBack", "cmd2Db"}, {"mnuTopBack", "cmd2Db"},
        {"mnuFrntLine", "cmd2Dl"}, {"mnuSideLine", "cmd2Dl"}, {"mnuTopLine", "cmd2Dl"},  {"mnuPolyBack", "cmd3Db"},
        {"mnuPolyAxis", "cmd3Da"},
    };
    // Several items press the same button: all three flat views' background items press cmd2Db.
    if (const auto it = kColorItems.find(name); it != kColorItems.end()) {
        ColorButtonClick(it->second);
        return true;
    }
    static const std::map<std::string, PoolList> kSelectNoneItems = {
        {"mnuListSelNone", PoolList::Vertex},
        {"mnuListSelNone2", PoolList::VertexColor},
        {"mnuListSelNone3", PoolList::Polygon},
        {"mnuListSelNone4", PoolList::PolygonColor},
    };
    if (const auto it = kSelectNoneItems.find(name); it != kSelectNoneItems.end()) {
        ListSelectNone(it->second);
        return true;
    }
    using Command = void (MainWindowState::*)();
    // Pointers to member functions let one lookup run any parameterless command on this object.
    static const std::map<std::string, Command> kCommands = {
        {"mnuOpenP", &MainWindowState::OpenP},
        {"mnuSaveP", &MainWindowState::SaveP},
        {"mnuSaveNewP", &MainWindowState::SaveNewP},
        {"mnuCloseFile", &MainWindowState::CloseFile},
        {"mnuQuit", &MainWindowState::Quit},
        {"mnuAbout", &MainWindowState::About},
        {"mnuMatrix", &MainWindowState::MatrixClick},
        {"mnuAddSett", &MainWindowState::AddSettings},
        {"mnuDelSett", &MainWindowState::DeleteSettings},
        {"mnuUndo", &MainWindowState::Undo},
        {"mnuRedo", &MainWindowState::Redo},
        {"mnuAddVert", &MainWindowState::AddVertex},
        {"mnuAddPoly", &MainWindowState::AddPolygon},
        {"mnuDelVert", &MainWindowState::DeleteVertex},
        {"mnuDelPoly", &MainWindowState::DeletePolygon},
        {"mnuColorPatch", &MainWindowState::ColorPatchMenu},
        {"mnuColorPatchPoly", &MainWindowState::ColorPatchPolyMenu},
        {"mnuVCPtoPCP", &MainWindowState::VertexToPolygonColors},
        {"mnuRecalcPoly", &MainWindowState::RecalcPolygons},
        {"mnuRecalcBBox", &MainWindowState::RecalcBBox},
        {"mnuUndoBase", &MainWindowState::SetUndoBase},
        {"mnuCPUndoBase", &MainWindowState::SetCPUndoBase},
        {"mnuRestetColors", &MainWindowState::ResetColors},
        {"mnu3DSAxis", &MainWindowState::ShowAxisMenuClick},
        {"mnuPolyShowAxis", &MainWindowState::PolyShowAxisClick},
        {"mnuPolyReset", &MainWindowState::PolyReset},
        {"mnuRealFront", &MainWindowState::CmdRealView},
        {"mnuFrntReset", &MainWindowState::FrontReset},
        {"mnuSideReset", &MainWindowState::SideReset},
        {"mnuTopReset", &MainWindowState::TopReset},
        {"mnuImportASM", &MainWindowState::ImportASM},
        {"mnuExportRaw", &MainWindowState::ExportRaw},
        {"mnuExport3DF", &MainWindowState::Export3DF},
        {"mnuExportLWO", &MainWindowState::ExportLWO},
        {"mnuImportGltf", &MainWindowState::ImportGltf},
        {"mnuExportGltf", &MainWindowState::ExportGltf},
        {"mnuPtoRAW", &MainWindowState::PtoRAW},
    };
    const auto it = kCommands.find(name);
    if (it == kCommands.end()) return false;
    (this->*(it->second))();
    return true;
}

void MainWindowState::OpenP() {
    // The model stays while a dialog waits to fill or patch it.
    if (waiting_) return;
    // The filter "*.p*" also lists files whose extension only begins with "p".
    FileDialogSpec spec;
    spec.title = "Open FF7 .p File";
    spec.filter = "FF7 .p Files (*.p*)|*.p*|All Files (*.*)|*.*";
    spec.fileMustExist = true;
    spec.hideReadOnly = true;
    const std::string path = ui_.OpenFileDialog(spec);
    // An empty path means the dialog was cancelled, and the model stays as it is.
    if (path.empty()) return;
    OpenPFile(path);
}

void MainWindowState::OpenPFile(const std::string& path) {
    // The path is stored before the read, so FinishRead and the caption built in AfterRead see it.
    model.FilePath = path;
    FinishRead(ReadP(path, model), ReadKind::PFile);
}

void MainWindowState::SaveP() {
    // Needs a path the model was read from or saved to; without one the command does nothing.
    if (model.FilePath.empty()) return;
    if (ui_.ShowMessage(SaveOverQuestion(model)) != MessageAnswer::Yes) return;
    // Another program may have written the file since it was read; its work would be lost.
    if (FileChangedOnDisk(model) && ui_.ShowMessage(FileChangedQuestion(model)) != MessageAnswer::Yes) return;
    const CommandOutcome saved = SaveOverP(model);
    // The disk stamp is refreshed only after a successful write, so the next FileChangedOnDisk
    // check compares against this save.
    if (saved.ok) model.DiskStamp = StampOf(model.FilePath);
    if (saved.message) ui_.ShowMessage(*saved.message);
}

void MainWindowState::SaveNewP() {
    FileDialogSpec spec;
    spec.title = "Open FF7 .p File";
    spec.filter = "FF7 .p Files (*.p)|*.p|All Files (*.*)|*.*";
    // The command writes new files, so the dialog must accept a name that does not exist yet.
    spec.fileMustExist = false;
    spec.hideReadOnly = true;
    // The dialog itself asks before an existing file is replaced.
    spec.overwritePrompt = true;
    const std::string path = ui_.SaveFileDialog(spec);
    if (path.empty()) return;

    // The path becomes the target of "Save FF7 .p File" only once the file is written, so a
    // failed save never leaves it naming a file that does not hold the model.
    const CommandOutcome saved = vexlor::SaveNewP(model, path);
    if (saved.ok) {
        model.FilePath = path;
        model.DiskStamp = StampOf(path);
    }
    if (saved.message) ui_.ShowMessage(*saved.message);
}

void MainWindowState::AfterRead(ReadKind kind) {
    // The read kind picks which caller argument ListMyDay gets. If the lists cannot be filled, a
    // subscript-out-of-range message is shown, the file is closed and the remaining steps are
    // skipped.
    if (!ListMyDay(ListMyDayArgument(kind == ReadKind::PFile ? "mnuOpenP" : "mnuImportASM"))) {
        ui_.ShowMessage(UnknownErrorMessage(kErrSubscriptOutOfRange));
        CloseFile();
        return;
    }
    CmdReset();
    SetTimer(true);
    SwitchOffSorting();
    SetCounters();
    SetCaption(MainCaption(model.FilePath));
    // These commands need a loaded model. CloseFile disables the same set plus mnuRecalcPoly and
    // mnuExportLWO, which are enabled below only under conditions.
    for (const char* name : {"mnuAddVert", "mnuAddPoly", "mnuDelVert", "mnuDelPoly", "mnuSaveNewP", "mnuExportRaw",
                             "mnuColorPatch", "mnuSaveP", "mnuExport3DF", "mnuColorPatchPoly", "mnuVCPtoPCP",
                             "mnuRecalcBBox", "mnuExportGltf"})
        SetMenuEnabled(name, true);
    // LWO export is offered only for a model read from a .p file, not for an import.
    if (kind == ReadKind::PFile) SetMenuEnabled("mnuExportLWO", true);

    OptionsEnabled.optColor[1] = true;
    // The small view needs vertices and the edge view needs edges. When either is missing, the
    // selection falls back to Big: numverts 0 with numlines 5 still forces Big.
    const bool small = model.numverts > 0;
    OptionsEnabled.optModel[1] = small;
    if (!small) Options.optModel = ModelView::Big;
    const bool edges = model.numlines > 0;
    OptionsEnabled.optModel[2] = edges;
    SetMenuEnabled("mnuRecalcPoly", edges);
    if (!edges) Options.optModel = ModelView::Big;
    ShellChanged();

    ClearSelection(model);
}

void MainWindowState::CloseFile() {
    ClearModel(model);
    // The undo state for the closed model is cleared before the views are painted empty.
    ResetUndoForClose();
    // Flat views get the 2D background colour and the 3D view its own. drawn_.ForgetAll then
    // leaves no view counted as drawn from the old model.
    Draw(ViewArea::Front, BackgroundFrame(Colors.Clr2Db));
    Draw(ViewArea::Side, BackgroundFrame(Colors.Clr2Db));
    Draw(ViewArea::Top, BackgroundFrame(Colors.Clr2Db));
    Draw(ViewArea::Output, BackgroundFrame(Colors.Clr3Db));
    drawn_.ForgetAll();
    ClearModelLists();
    SetTimer(false);
    for (const char* name : {"mnuAddVert", "mnuAddPoly", "mnuDelVert", "mnuDelPoly", "mnuRecalcPoly", "mnuRecalcBBox",
                             "mnuSaveP", "mnuSaveNewP", "mnuExportRaw", "mnuExport3DF", "mnuExportLWO", "mnuColorPatch",
                             "mnuColorPatchPoly", "mnuVCPtoPCP", "mnuExportGltf"})
        SetMenuEnabled(name, false);
    SetCaption(MainCaption());
}

void MainWindowState::Quit() { ui_.CloseMainWindow(); }

void MainWindowState::About() { ui_.ShowAbout(AboutBoxContent()); }

// Only flips the check mark; StartUp passes that mark to SetupGraphics.
void MainWindowState::MatrixClick() { SetMenuChecked("mnuMatrix", !MenuChecked("mnuMatrix")); }

// ---- Presets ----------------------------------------------------------------------------------

void MainWindowState::FillCombo1() {
    Combo1.Items.clear();
    for (const ViewPreset& p : Presets.Entries) Combo1.Items.push_back(p.Name);
    // Refilling drops the selection, and callers pick one with Combo1Click afterwards.
    Combo1.ListIndex = -1;
    ShellChanged();
}

void MainWindowState::Combo1Click(int32_t index) {
    // Out-of-range indices, including -1, leave everything unchanged.
    if (index < 0 || static_cast<size_t>(index) >= Combo1.Items.size()) return;
    Combo1.ListIndex = index;
    ShellChanged();
    CmdReset();
    // Indices 0 and 1 cannot be deleted; DeleteSettings refuses k <= 1 as well.
    SetMenuEnabled("mnuDelSett", index > 1);
}

void MainWindowState::AddSettings() {
    // One dialog wait at a time: the menu stays usable while the dialog waits.
    if (waiting_) return;
    // The call passes false, so the saves and exports stay usable. The commands are unblocked
    // right after the wait, before its result is checked.
    BlockCommands(false);
    const char separator = DecimalSeparator;
    const std::optional<PresetDialogTexts> texts = ui_.WaitAddSettings(
        [separator](const PresetDialogTexts& t) { return ValidatePresetTexts(t, separator); });
    UnblockCommands();
    // A cancelled dialog, or a window closed during the wait, adds nothing.
    if (!texts || Closed) return;

    const std::optional<ViewPreset> preset = PresetFromTexts(*texts, separator);
    if (!preset) {
        // The dialog let through a text that is no number: refuse it here as well.
        if (const auto message = ValidatePresetTexts(*texts, separator)) ui_.ShowMessage(*message);
        return;
    }
    Presets.Entries.push_back(*preset);
    Combo1.Items.push_back(preset->Name);
    ShellChanged();
    // Selecting the new last entry runs CmdReset with it.
    Combo1Click(static_cast<int32_t>(Combo1.Items.size()) - 1);
}

void MainWindowState::DeleteSettings() {
    const int32_t k = Combo1.ListIndex;
    const int32_t count = static_cast<int32_t>(Combo1.Items.size());
    // k <= 1 refuses the first two entries and -1 (no selection). k >= count refuses an index
    // beyond the list.
    if (k <= 1 || k >= count || !RemoveUserPreset(Presets, k)) {
        ui_.ShowMessage({"Error!", "An Error occured while trying to remove the settings!", MessageIcon::Error,
                         MessageButtons::Ok});
        return;
    }
    // Removing the last entry only drops it from the combo. Any other removal shifts the later
    // entries, so the combo is rebuilt from the table.
    if (k == count - 1) {
        Combo1.Items.pop_back();
        Combo1.ListIndex = -1;
        ShellChanged();
    } else {
        FillCombo1();
    }
    // The selection then returns to the first preset, which also runs CmdReset.
    Combo1Click(0);
}

}  // namespace vexlor
