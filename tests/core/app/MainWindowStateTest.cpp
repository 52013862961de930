/*
 * Tests the main window state outside its lists: start-up, reading .p files, closing, saving,
 * quitting, and the view and colour menus. MainWindowFixture's SetUp starts the window and clears
 * the ScriptedUi records, so each test's log, messages and draws begin after start-up; tests that
 * must see start-up itself build their own ScriptedUi and MainWindowState with a plain TEST.
 * Dialogs answer from queues filled beforehand (openAnswers, messageAnswers, saveAnswers,
 * colorAnswers), and an empty open, save or colour queue acts as a cancel. Many checks compare
 * ui.log with an exact sequence, so the order of setup, draws and timer calls is part of what is
 * tested.
 */
#include "app/MainWindowFixture.h"

#include "model/PFile.h"

#include <map>
#include <set>

namespace vexlor::test {
namespace {

// Every item and its enabled state when no model has been opened yet.
const std::map<std::string, bool> kEnabledAtStart = {
    {"mnuOpenP", true},        {"mnuOpenVexlor", false},   {"mnuSaveP", false},       {"mnuSaveNewP", false},
    {"mnuReSaveP", false},     {"mnuSaveVexlor", false},   {"mnuSaveNewVexlor", false}, {"mnuImportASM", true},
    {"mnuExportRaw", false},   {"mnuExport3DF", false},    {"mnuExportLWO", false},   {"mnuExportFF7", false},
    {"mnuCloseFile", true},    {"mnuQuit", true},          {"mnuUndo", false},        {"mnuRedo", false},
    {"mnuAddVert", false},     {"mnuAddPoly", false},      {"mnuDelVert", false},     {"mnuDelPoly", false},
    {"mnuColorPatch", false},  {"mnuColorPatchPoly", false}, {"mnuVCPtoPCP", false},  {"mnuRecalcPoly", false},
    {"mnuRecalcBBox", false},  {"mnu2DBack", true},        {"mnu2DLine", true},       {"mnu2DSel", true},
    {"mnu3DBack", true},       {"mnuAxis", true},          {"mnu3DSAxis", true},      {"mnuAddSett", true},
    {"mnuDelSett", false},     {"mnuRestetColors", true},  {"mnuMatrix", true},       {"mnuUndoBase", true},
    {"mnuCPUndoBase", true},   {"mnuPtoRAW", true},        {"mnuPtoASCII", false},    {"mnuRAWtoP", false},
    {"mnuHRCtoRAW", false},    {"mnuAbout", true},        {"mnuImportGltf", true},   {"mnuExportGltf", false},
};

// The items a read enables; "Export As &LWO 5.6" only after a .p read.
const std::vector<std::string> kEnabledByEveryRead = {
    "mnuAddVert",   "mnuAddPoly",        "mnuDelVert",  "mnuDelPoly",    "mnuSaveNewP", "mnuExportRaw",
    "mnuColorPatch", "mnuSaveP",         "mnuExport3DF", "mnuColorPatchPoly", "mnuVCPtoPCP", "mnuRecalcBBox",
    "mnuExportGltf"};

// Close disables these; besides the items every read enables, the list also covers mnuRecalcPoly
// and mnuExportLWO, which a read enables only for some files.
const std::vector<std::string> kDisabledByClose = {
    "mnuAddVert",   "mnuAddPoly",   "mnuDelVert",   "mnuDelPoly",    "mnuRecalcPoly",     "mnuRecalcBBox", "mnuSaveP",
    "mnuSaveNewP",  "mnuExportRaw", "mnuExport3DF", "mnuExportLWO",  "mnuColorPatch",     "mnuColorPatchPoly",
    "mnuVCPtoPCP",  "mnuExportGltf"};

using MainWindowTest = MainWindowFixture;

// A plain TEST, because the fixture's SetUp would clear the setup and draw records this test
// reads.
TEST(MainWindowStart, CaptionMenusCountersAndGraphicsAfterStartUp) {
    ScriptedUi ui;
    MainWindowState state(ui);
    ASSERT_TRUE(state.StartUp());

    EXPECT_EQ(state.Caption, "Vexlor 0.29 - Tamrix' FF7 .p File Modeller and Converter");
    // rfind from position 0 returning 0 checks that lblUpdates starts with this text.
    EXPECT_EQ(state.lblUpdates.rfind("Check for Updates here:\r\n", 0), 0u);
    // Every item in kEnabledAtStart must have exactly the listed state while no model is open.
    for (const auto& [name, enabled] : kEnabledAtStart) EXPECT_EQ(state.MenuEnabled(name), enabled) << name;
    EXPECT_TRUE(state.MenuChecked("mnuMatrix"));
    EXPECT_TRUE(state.MenuChecked("mnu3DSAxis"));
    EXPECT_TRUE(state.MenuChecked("mnuPolyShowAxis"));
    EXPECT_EQ(state.Label10, "Vertexes: -");
    EXPECT_EQ(state.Label13, "Colours: -");
    EXPECT_EQ(state.Label12, "Polygons: -");
    // No timer runs, or is even requested, before a read.
    EXPECT_FALSE(state.TimerRunning);
    EXPECT_TRUE(ui.timerCalls.empty());

    // Options: big model and vertex colours, only those selectable before a read.
    EXPECT_EQ(state.Options.optModel, ModelView::Big);
    EXPECT_EQ(state.Options.optColor, ColorOption::Vertex);
    EXPECT_TRUE(state.Options.Check1);
    EXPECT_FALSE(state.Options.chkBBox);

    // Graphics: the perspective projection, set up once, before the first preset draws.
    ASSERT_EQ(ui.setups.size(), 1u);
    EXPECT_TRUE(ui.setups[0].usePerspective);
    EXPECT_DOUBLE_EQ(ui.setups[0].fovy, 45.0);
    EXPECT_DOUBLE_EQ(ui.setups[0].aspect, 268.0 / 257.0);
    EXPECT_DOUBLE_EQ(ui.setups[0].zNear, 0.001);
    EXPECT_DOUBLE_EQ(ui.setups[0].zFar, 1000.0);
    EXPECT_DOUBLE_EQ(ui.setups[0].eye[2], 1.5);
    // RotationSign is -1 with the perspective projection; with the projection unchecked at
    // start-up it is 1.
    EXPECT_EQ(state.View.RotationSign, -1);

    // The presets: both built-ins listed, the first selected and applied to all four views.
    EXPECT_EQ(state.Combo1.Items, (std::vector<std::string>{"Battle (Standard)", "Field"}));
    EXPECT_EQ(state.Combo1.ListIndex, 0);
    EXPECT_FLOAT_EQ(state.View.Zoom, 0.013f);
    EXPECT_FLOAT_EQ(state.View.TopZoom, 0.013f);
    // Setup comes before any draw, and the four views draw in the order Front, Side, Top, Output.
    const std::vector<std::string> expected = {"setup graphics", "draw Front", "draw Side", "draw Top", "draw Output"};
    EXPECT_EQ(ui.log, expected);
}

// Without StartUp, rendering, resizing and the axis check box reach no draw, as the graphics are
// not set up.
TEST(MainWindowStart, NothingIsDrawnBeforeTheGraphicsAreSetUp) {
    ScriptedUi ui;
    MainWindowState state(ui);
    state.Render();
    state.Resize();
    state.Check1Click(false);
    EXPECT_TRUE(ui.draws.empty());
}

TEST_F(MainWindowTest, OpeningAPFileEnablesTheModelCommands) {
    // Open queues the path as the dialog's answer, so the dialog spec and the read both come from
    // one OpenP call.
    const std::string path = Open(SmallFile());

    ASSERT_EQ(ui.openSpecs.size(), 1u);
    const FileDialogSpec& spec = ui.openSpecs[0];
    EXPECT_EQ(spec.title, "Open FF7 .p File");
    // The open filter matches *.p*, unlike the *.p of the save-as dialog.
    EXPECT_EQ(spec.filter, "FF7 .p Files (*.p*)|*.p*|All Files (*.*)|*.*");
    EXPECT_EQ(spec.fileName, "");
    EXPECT_TRUE(spec.fileMustExist);
    EXPECT_TRUE(spec.hideReadOnly);
    EXPECT_TRUE(ui.messages.empty());

    EXPECT_EQ(state.model.FilePath, path);
    EXPECT_EQ(state.Caption, "Vexlor 0.29 - model.p");
    // Vertexes and Colours both show 12, the first count given to Counts, and Polygons shows the
    // 10 polygons.
    EXPECT_EQ(state.Label10, "Vertexes: 12");
    EXPECT_EQ(state.Label13, "Colours: 12");
    EXPECT_EQ(state.Label12, "Polygons: 10");
    for (const std::string& name : kEnabledByEveryRead) EXPECT_TRUE(state.MenuEnabled(name)) << name;
    EXPECT_TRUE(state.MenuEnabled("mnuExportLWO"));
    EXPECT_TRUE(state.MenuEnabled("mnuRecalcPoly"));
    EXPECT_FALSE(state.MenuEnabled("mnuUndo"));
    EXPECT_TRUE(state.OptionsEnabled.optColor[1]);
    EXPECT_TRUE(state.OptionsEnabled.optModel[1]);
    EXPECT_TRUE(state.OptionsEnabled.optModel[2]);
    // The read starts the timer once and leaves the undo history empty: no selected vertex, and
    // journal and snapshot tops at -1.
    EXPECT_TRUE(state.TimerRunning);
    EXPECT_EQ(ui.timerCalls, std::vector<bool>{true});
    EXPECT_EQ(state.model.SelectedVertex, -1);
    EXPECT_EQ(state.Journal.JournalTop, -1);
    EXPECT_EQ(state.Snapshots.SnapshotTop, -1);
}

TEST_F(MainWindowTest, CaptionNamesTheFileAfterTheLastBackslash) {
    // MainCaption keeps what follows the last backslash; with no argument it gives the title shown
    // before any read.
    EXPECT_EQ(MainCaption("C:\\data\\model.p"), "Vexlor 0.29 - model.p");
    EXPECT_EQ(MainCaption(), "Vexlor 0.29 - Tamrix' FF7 .p File Modeller and Converter");
}

TEST_F(MainWindowTest, ReadWithoutSecondVertexGroupOrEdgesLeavesOnlyBigModel) {
    // All three model views are enabled and Edge is selected before the read; a file with no
    // second vertex group and no edges leaves only index 0 enabled, falls back to Big, and later
    // selections of a disabled view are ignored.
    state.OptionsEnabled.optModel = {true, true, true};
    state.SelectModelView(ModelView::Edge);
    PFileBuilder file = PFileBuilder::Counts(6, 0, 0, 0, 4);
    file.Fill();
    Open(file);

    EXPECT_TRUE(state.OptionsEnabled.optModel[0]);
    EXPECT_FALSE(state.OptionsEnabled.optModel[1]);
    EXPECT_FALSE(state.OptionsEnabled.optModel[2]);
    EXPECT_EQ(state.Options.optModel, ModelView::Big);
    EXPECT_FALSE(state.MenuEnabled("mnuRecalcPoly"));
    state.SelectModelView(ModelView::Small);
    EXPECT_EQ(state.Options.optModel, ModelView::Big);
}

TEST_F(MainWindowTest, ImportLikeReadLeavesLwoExportAsItWas) {
    // AfterRead is called directly on counts set by hand, with no file; as an import it enables
    // every read's items but leaves mnuExportLWO disabled, as it was at start, and mnuRecalcPoly
    // off.
    state.model.additional = 5;
    state.model.numverts = 0;
    state.model.numlines = 0;
    state.model.numpolys = 2;
    state.model.PolyCount = 2;
    state.model.FilePath = "/data/dump.asm";
    state.AfterRead(ReadKind::Import);

    for (const std::string& name : kEnabledByEveryRead) EXPECT_TRUE(state.MenuEnabled(name)) << name;
    EXPECT_FALSE(state.MenuEnabled("mnuExportLWO"));
    EXPECT_FALSE(state.MenuEnabled("mnuRecalcPoly"));
    EXPECT_FALSE(state.OptionsEnabled.optModel[1]);
    EXPECT_FALSE(state.OptionsEnabled.optModel[2]);
    EXPECT_TRUE(state.OptionsEnabled.optColor[1]);
    // Here the caption takes the name after the last '/', and the vertex label shows additional
    // (5), not numverts.
    EXPECT_EQ(state.Caption, "Vexlor 0.29 - dump.asm");
    EXPECT_EQ(state.Label10, "Vertexes: 5");
    EXPECT_EQ(state.Label12, "Polygons: 2");
    EXPECT_TRUE(state.TimerRunning);
}

TEST_F(MainWindowTest, ImportAfterAPReadKeepsLwoExportEnabled) {
    Open(SmallFile());
    // LWO export, enabled by the .p read, stays enabled through an import.
    state.AfterRead(ReadKind::Import);
    EXPECT_TRUE(state.MenuEnabled("mnuExportLWO"));
}

TEST_F(MainWindowTest, AfterReadRunsItsStepsInOrder) {
    Open(SmallFile());
    // Reset to Standard draws the four views, then the timer starts.
    const std::vector<std::string> expected = {"open dialog", "draw Front", "draw Side", "draw Top", "draw Output",
                                               "timer on"};
    // SetUp cleared the start-up records, so the log begins with this test's dialog.
    EXPECT_EQ(ui.log, expected);
}

TEST_F(MainWindowTest, CloseFileEmptiesTheModelAndClearsTheViews) {
    PFileBuilder file = PFileBuilder::Counts(12, 4, 0, 300, 10);
    file.Fill();
    Open(file);
    // Distinct background swatches are set so that each view's clear colour can be traced below.
    state.Colors.Clr2Db = 0x00102030;
    state.Colors.Clr3Db = 0x00405060;
    ui.ClearRecords();

    ASSERT_TRUE(state.MenuClick("mnuCloseFile"));

    EXPECT_TRUE(state.model.VertexPool.empty());
    EXPECT_TRUE(state.model.FilePath.empty());
    EXPECT_EQ(state.model.EdgePool.size(), 300u);  // the edge list goes on showing them
    EXPECT_EQ(state.Label10, "Vertexes: 12");       // counters stay
    EXPECT_EQ(state.Label12, "Polygons: 10");
    EXPECT_EQ(state.Caption, MainCaption());
    for (const std::string& name : kDisabledByClose) EXPECT_FALSE(state.MenuEnabled(name)) << name;
    EXPECT_TRUE(state.OptionsEnabled.optModel[1]);  // options stay as they were
    EXPECT_FALSE(state.TimerRunning);
    EXPECT_EQ(state.Journal.JournalTop, -1);
    EXPECT_EQ(state.Snapshots.SnapshotTop, -1);

    // Close redraws the four views, then stops the timer.
    const std::vector<std::string> expected = {"draw Front", "draw Side", "draw Top", "draw Output", "timer off"};
    EXPECT_EQ(ui.log, expected);
    // Each view is drawn with no batches and no model-view matrix, cleared with Clr3Db for Output
    // and Clr2Db for the other three.
    for (const ScriptedUi::Draw& d : ui.draws) {
        EXPECT_TRUE(d.frame.batches.empty());
        EXPECT_TRUE(d.frame.modelView.empty());
        EXPECT_EQ(d.frame.clearColor, ToDrawColor(d.area == ViewArea::Output ? 0x00405060u : 0x00102030u));
    }
}

TEST_F(MainWindowTest, FailedReadClosesTheOpenModel) {
    Open(SmallFile());
    ui.ClearRecords();
    PFileBuilder damaged = PFileBuilder::Counts(4, 0, 4, 0, 2);  // value3 >= additional
    damaged.Fill();
    Open(damaged, "damaged.p");

    // A failed read shows exactly one message and then closes the model that was open: path,
    // counts and pools empty, save items off, and the timer stopped last.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], CrashTestMessage());
    EXPECT_TRUE(state.model.FilePath.empty());
    EXPECT_EQ(state.model.additional, 0);
    EXPECT_TRUE(state.model.PolygonPool.empty());
    EXPECT_EQ(state.Caption, MainCaption());
    EXPECT_FALSE(state.MenuEnabled("mnuSaveP"));
    EXPECT_FALSE(state.MenuEnabled("mnuSaveNewP"));
    EXPECT_FALSE(state.TimerRunning);
    EXPECT_EQ(ui.log.back(), "timer off");
}

TEST_F(MainWindowTest, MissingFileShowsTheUnknownErrorAndLeavesNoModel) {
    // dir.File only builds the path and writes nothing, so the read fails with the error icon and
    // leaves no model.
    ui.openAnswers.push_back(dir.File("missing.p"));
    state.OpenP();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Unknown Error!");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(state.model.FilePath.empty());
    EXPECT_FALSE(state.MenuEnabled("mnuSaveP"));
}

TEST_F(MainWindowTest, CancelledOpenChangesNothing) {
    Open(SmallFile());
    ui.ClearRecords();
    state.OpenP();  // no answer queued: cancelled
    // Only the dialog runs; the open model and its timer stay as they were.
    EXPECT_EQ(ui.log, std::vector<std::string>{"open dialog"});
    EXPECT_EQ(state.model.additional, 12);
    EXPECT_TRUE(state.TimerRunning);
}

TEST_F(MainWindowTest, SaveAsksFirstAndWritesOnlyOnYes) {
    const std::string path = Open(SmallFile());
    state.model.VertexPool[0].x = 99.0f;

    // The first answer, No, must leave the file's bytes as the builder wrote them, despite the
    // changed vertex.
    ui.messageAnswers.push_back(MessageAnswer::No);
    ASSERT_TRUE(state.MenuClick("mnuSaveP"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Sure?");
    EXPECT_EQ(ui.messages[0].text, "Do you really want to save this model to 'model.p' ?");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ReadFile(path), SmallFile().Bytes());

    // Yes writes the change, which a new ReadP of the file then shows.
    ui.messageAnswers.push_back(MessageAnswer::Yes);
    state.SaveP();
    EXPECT_EQ(ui.messages.size(), 2u);  // no message on success
    Model reread;
    ASSERT_TRUE(ReadP(path, reread).ok);
    EXPECT_FLOAT_EQ(reread.VertexPool[0].x, 99.0f);
}

TEST_F(MainWindowTest, SaveFailureShowsTheWriteError) {
    Open(SmallFile());
    state.model.FilePath = dir.File("no-such-folder/model.p");
    // The file is not where it was read from, so the save asks again before writing.
    ui.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    state.SaveP();
    // Three messages in order: Sure?, File Changed!, then the write error, whose text starts with
    // the error-code prefix.
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[1].title, "File Changed!");
    EXPECT_EQ(ui.messages[2].title, "Error!");
    EXPECT_EQ(ui.messages[2].icon, MessageIcon::Error);
    EXPECT_EQ(ui.messages[2].text.rfind("An Error has occured!\rError Code: ", 0), 0u);
}

TEST_F(MainWindowTest, SaveAsksBeforeWritingOverAFileAnotherProgramChanged) {
    const std::string path = Open(SmallFile());
    state.model.VertexPool[0].x = 99.0f;
    // Another program writes its own version of the file by rename, as editors do.
    PFileBuilder other = SmallFile();
    other.vertices[0] = {5.0f, 6.0f, 7.0f};
    const std::string theirs = other.Bytes();
    dir.Write("other.p", theirs);
    // rename replaces the file at the model's path with the other version.
    ASSERT_EQ(::rename(dir.File("other.p").c_str(), path.c_str()), 0);

    // Yes to Sure? and No to File Changed!, so the model is not written.
    ui.messageAnswers = {MessageAnswer::Yes, MessageAnswer::No};
    state.SaveP();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].title, "File Changed!");
    EXPECT_EQ(ui.messages[1].text,
              "The file 'model.p' has been changed on disk since it was read.\r\n"
              "Do you want to overwrite it with this model?");
    EXPECT_EQ(ui.messages[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ReadFile(path), theirs) << "No keeps the other program's file";

    // Yes writes; the saved file is then the one on disk, so the next save asks only "Sure?".
    ui.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    state.SaveP();
    EXPECT_EQ(ui.messages.size(), 4u);
    ui.messageAnswers = {MessageAnswer::Yes};
    state.SaveP();
    EXPECT_EQ(ui.messages.size(), 5u);
    EXPECT_EQ(ui.messages[4].title, "Sure?");
    Model reread;
    ASSERT_TRUE(ReadP(path, reread).ok);
    EXPECT_FLOAT_EQ(reread.VertexPool[0].x, 99.0f);
}

TEST_F(MainWindowTest, SaveAsNewWritesTheFileAndMakesItTheSaveTarget) {
    const std::string first = Open(SmallFile());
    const std::string target = dir.File("copy.p");
    ui.saveAnswers.push_back(target);
    ASSERT_TRUE(state.MenuClick("mnuSaveNewP"));

    // The save dialog reuses the open dialog's title, uses a *.p filter without the trailing star,
    // and asks before overwriting.
    ASSERT_EQ(ui.saveSpecs.size(), 1u);
    EXPECT_EQ(ui.saveSpecs[0].title, "Open FF7 .p File");
    EXPECT_EQ(ui.saveSpecs[0].filter, "FF7 .p Files (*.p)|*.p|All Files (*.*)|*.*");
    EXPECT_EQ(ui.saveSpecs[0].fileName, "");
    EXPECT_TRUE(ui.saveSpecs[0].hideReadOnly);
    EXPECT_TRUE(ui.saveSpecs[0].overwritePrompt);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Success!");
    EXPECT_EQ(ui.messages[0].text, "The model has been succesfully saved to:\r\n'" + target + "'");
    // A successful save-as makes the new path the save target, while the caption keeps the name
    // that was read.
    EXPECT_EQ(state.model.FilePath, target);
    EXPECT_EQ(state.Caption, "Vexlor 0.29 - model.p");  // the caption keeps the file that was read
    Model reread;
    EXPECT_TRUE(ReadP(target, reread).ok);
    (void)first;
}

TEST_F(MainWindowTest, FailedSaveAsNewKeepsTheOldSaveTarget) {
    const std::string first = Open(SmallFile());
    // A write into a missing folder shows Error!, and FilePath stays the file that was read.
    ui.saveAnswers.push_back(dir.File("no-such-folder/copy.p"));
    state.SaveNewP();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Error!");
    EXPECT_EQ(state.model.FilePath, first);
}

TEST_F(MainWindowTest, CancelledSaveAsNewDoesNothing) {
    const std::string first = Open(SmallFile());
    // No save answer is queued, so the dialog is cancelled: no message and no new target.
    state.SaveNewP();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(state.model.FilePath, first);
}

TEST_F(MainWindowTest, QuitRunsTheClosingStepsOnce) {
    Open(SmallFile());
    ui.ClearRecords();
    ASSERT_TRUE(state.MenuClick("mnuQuit"));
    // Quit runs these four steps in this order and sets Closed.
    const std::vector<std::string> expected = {"close main window", "release graphics", "timer off",
                                               "close other windows"};
    EXPECT_EQ(ui.log, expected);
    EXPECT_TRUE(state.Closed);

    // Nothing is drawn, ticked or run afterwards.
    ui.ClearRecords();
    // Once Closed is set, closing again, ticking and resizing log nothing, and MenuClick refuses
    // even an enabled item.
    state.MainWindowClosing();
    state.RedrawTick();
    state.Resize();
    EXPECT_FALSE(state.MenuClick("mnuOpenP"));
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(MainWindowTest, AboutShowsTheBoxWithTheVersion) {
    // The about box carries the version in its title and its own OK caption.
    ASSERT_TRUE(state.MenuClick("mnuAbout"));
    ASSERT_EQ(ui.abouts.size(), 1u);
    EXPECT_EQ(ui.abouts[0].title, "About Vexlor 0.29...");
    EXPECT_EQ(ui.abouts[0].okButton, "&Okay");
}

TEST_F(MainWindowTest, ProjectionMenuOnlyTogglesItsCheckMark) {
    // Unchecking mnuMatrix neither changes RotationSign nor logs a setup or draw; the projection
    // is chosen only at StartUp, as the next test shows.
    ASSERT_TRUE(state.MenuClick("mnuMatrix"));
    EXPECT_FALSE(state.MenuChecked("mnuMatrix"));
    EXPECT_EQ(state.View.RotationSign, -1);
    EXPECT_TRUE(ui.log.empty());
    state.MenuClick("mnuMatrix");
    EXPECT_TRUE(state.MenuChecked("mnuMatrix"));
}

TEST(MainWindowStart, ProjectionUncheckedAtStartGivesTheOrthographicView) {
    ScriptedUi ui;
    MainWindowState state(ui);
    state.SetMenuChecked("mnuMatrix", false);  // as the stored settings may leave it
    ASSERT_TRUE(state.StartUp());
    ASSERT_EQ(ui.setups.size(), 1u);
    // An unchecked projection at start-up sets up the orthographic view with RotationSign 1.
    EXPECT_FALSE(ui.setups[0].usePerspective);
    EXPECT_EQ(state.View.RotationSign, 1);
}

TEST_F(MainWindowTest, ShowAxisControlsKeepOneState) {
    // mnu3DSAxis, mnuPolyShowAxis and the check box all follow Options.Check1: a change through
    // any one of them sets both menu checks, and switching it off redraws Output once with a
    // single batch.
    ASSERT_TRUE(state.MenuClick("mnu3DSAxis"));
    EXPECT_FALSE(state.Options.Check1);
    EXPECT_FALSE(state.MenuChecked("mnu3DSAxis"));
    EXPECT_FALSE(state.MenuChecked("mnuPolyShowAxis"));
    ASSERT_EQ(ui.draws.size(), 1u);
    EXPECT_EQ(ui.draws[0].area, ViewArea::Output);
    EXPECT_EQ(ui.draws[0].frame.batches.size(), 1u);  // the model only: no axes

    state.MenuClick("mnuPolyShowAxis");
    EXPECT_TRUE(state.Options.Check1);
    EXPECT_TRUE(state.MenuChecked("mnu3DSAxis"));
    EXPECT_TRUE(state.MenuChecked("mnuPolyShowAxis"));

    state.Check1Click(false);
    EXPECT_FALSE(state.MenuChecked("mnu3DSAxis"));
    EXPECT_FALSE(state.MenuChecked("mnuPolyShowAxis"));
}

TEST_F(MainWindowTest, CancelledColourPickersSetWhiteOrDarkBlue) {
    struct Case {
        const char* item;
        // A pointer to the swatch member lets one loop set and check each colour.
        uint32_t ViewColors::*swatch;
        uint32_t initial;
        ViewArea redrawn;
    };
    const Case cases[] = {
        {"mnu3DBack", &ViewColors::Clr3Db, 0x00FFFFFF, ViewArea::Output},
        {"mnuAxis", &ViewColors::Clr3Da, 0x00FFFFFF, ViewArea::Output},
        {"mnu2DBack", &ViewColors::Clr2Db, 0x00FFFFFF, ViewArea::Front},
        {"mnu2DLine", &ViewColors::Clr2Dl, 0x00FFFFFF, ViewArea::Front},
        {"mnu2DSel", &ViewColors::Clr2Ds, 0x00800000, ViewArea::Front},
    };
    // With no colour answer queued each picker is cancelled, and the swatch takes the picker's
    // initial value rather than its previous 0x00123456; each item then redraws the area listed.
    for (const Case& c : cases) {
        ui.ClearRecords();
        state.Colors.*c.swatch = 0x00123456;
        ASSERT_TRUE(state.MenuClick(c.item)) << c.item;
        EXPECT_EQ(ui.colorInitials, std::vector<uint32_t>{c.initial}) << c.item;
        EXPECT_EQ(state.Colors.*c.swatch, c.initial) << c.item;
        ASSERT_FALSE(ui.draws.empty());
        EXPECT_EQ(ui.draws[0].area, c.redrawn) << c.item;
    }
    ui.ClearRecords();
    // A queued answer is taken as the new colour; cmd3Ds opens with the same initial as mnu2DSel.
    ui.colorAnswers.push_back(0x0000FF00u);
    state.ColorButtonClick("cmd3Ds");
    EXPECT_EQ(ui.colorInitials, std::vector<uint32_t>{0x00800000u});
    EXPECT_EQ(state.Colors.Clr3Ds, 0x0000FF00u);
}

TEST_F(MainWindowTest, ResetColorsRedrawsNothing) {
    state.Colors.Clr3Da = 1;
    state.Colors.Clr2Ds = 2;
    // Reset sets the swatches back to their defaults without drawing anything.
    ASSERT_TRUE(state.MenuClick("mnuRestetColors"));
    EXPECT_EQ(state.Colors.Clr3Da, 0x000000FFu);
    EXPECT_EQ(state.Colors.Clr2Ds, 0x00FF0000u);
    EXPECT_TRUE(ui.draws.empty());
}

TEST_F(MainWindowTest, DisabledOrUnknownItemsRunNothing) {
    // MenuClick returns false and logs nothing for an item that is disabled without a model or
    // that has no entry.
    EXPECT_FALSE(state.MenuClick("mnuSaveP"));
    EXPECT_FALSE(state.MenuClick("mnuOpenVexlor"));
    EXPECT_FALSE(state.MenuClick("mnuNothing"));
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(MainWindowTest, ResizeDrawsTheFourViewsInOrder) {
    // Resize redraws all four views in the same order as start-up.
    state.Resize();
    const std::vector<std::string> expected = {"draw Front", "draw Side", "draw Top", "draw Output"};
    EXPECT_EQ(ui.log, expected);
}

TEST_F(MainWindowTest, ShellRevisionGrowsWithVisibleChanges) {
    const uint64_t before = state.ShellRevision;
    // A tick without a model leaves ShellRevision unchanged; a read raises it.
    state.RedrawTick();
    EXPECT_EQ(state.ShellRevision, before);
    Open(SmallFile());
    EXPECT_GT(state.ShellRevision, before);
}

}  // namespace
}  // namespace vexlor::test
