// The main window's import and export commands: their dialogs, messages and menu states.
#include "app/MainWindowFixture.h"

#include "io/AsmImport.h"
#include "io/GltfExport.h"
#include "io/IoTestSupport.h"
#include "io/LwoExport.h"
#include "io/RawExport.h"
#include "io/ThreeDFExport.h"

#include <functional>

namespace vexlor::test {
namespace {

using ImportExportTest = MainWindowFixture;

// A dump whose counts differ from SmallFile(), so the import visibly replaces the model.
PFileBuilder DumpFile() {
    // Five vertices and four polygons against SmallFile()'s 16 and 10, with no lines, which keeps
    // mnuRecalcPoly disabled after the import.
    PFileBuilder b = PFileBuilder::Counts(5, 3, 0, 0, 4);
    b.Fill();
    return b;
}

TEST_F(ImportExportTest, ImportBuildsTheModelAndKeepsLwoAsItWas) {
    PFileBuilder b = DumpFile();
    // AsmDump writes the listing and its side files, apart from any named in the second argument,
    // as the failure cases use.
    AsmDump dump(b);
    ui.openAnswers.push_back(dump.listing);
    state.MenuClick("mnuImportASM");

    ASSERT_EQ(ui.openSpecs.size(), 1u);
    const FileDialogSpec& spec = ui.openSpecs[0];
    EXPECT_EQ(spec.title, "Open Fennimar ASM assembler File...");
    EXPECT_EQ(spec.filter, "Fennimar ASM (*.asm)|*.asm|All Files (*.*)|*.*");
    EXPECT_EQ(spec.fileName, "");
    EXPECT_TRUE(spec.fileMustExist);
    EXPECT_TRUE(spec.hideReadOnly);

    EXPECT_TRUE(ui.messages.empty());
    // The model's path becomes the listing, and the caption shows its file name.
    EXPECT_EQ(state.model.FilePath, dump.listing);
    EXPECT_EQ(state.Caption, "Vexlor 0.29 - scene.asm");
    EXPECT_EQ(state.Label10, "Vertexes: 5");
    EXPECT_EQ(state.Label13, "Colours: 5");
    EXPECT_EQ(state.Label12, "Polygons: 4");
    EXPECT_TRUE(state.TimerRunning);
    for (const char* name : {"mnuAddVert", "mnuAddPoly", "mnuDelVert", "mnuDelPoly", "mnuSaveNewP", "mnuExportRaw",
                             "mnuColorPatch", "mnuSaveP", "mnuExport3DF", "mnuColorPatchPoly", "mnuVCPtoPCP",
                             "mnuRecalcBBox"})
        EXPECT_TRUE(state.MenuEnabled(name)) << name;
    EXPECT_FALSE(state.MenuEnabled("mnuExportLWO"));
    EXPECT_FALSE(state.MenuEnabled("mnuRecalcPoly"));  // numlines is 0
    EXPECT_EQ(state.Journal.JournalTop, -1);
    EXPECT_EQ(state.Snapshots.SnapshotTop, -1);
    ASSERT_FALSE(state.Snapshots.Levels.empty());
    // Snapshot level 0 is sized from the imported model: five vertices, four polygons, plus one.
    EXPECT_EQ(state.Snapshots.Levels[0].size(), 5u + 4u + 1u);

    // A .p read enables the LWO export, and a later import leaves it enabled.
    Open(SmallFile());
    ASSERT_TRUE(state.MenuEnabled("mnuExportLWO"));
    ui.openAnswers.push_back(dump.listing);
    state.MenuClick("mnuImportASM");
    EXPECT_TRUE(state.MenuEnabled("mnuExportLWO"));
    EXPECT_EQ(state.Caption, "Vexlor 0.29 - scene.asm");
}

TEST_F(ImportExportTest, AFailedImportClosesTheOpenModel) {
    struct Case {
        const char* what;
        std::set<std::string> leaveOut;
        int32_t value3;
        MessageBox message;
    };
    // One case leaves out two side files and is reported for edges.bin; the other sets value3 to
    // 5, which the import refuses with the crash-test message.
    const Case cases[] = {
        {"side file missing", {"edges.bin", "poly.bin"}, 0, SideFileMissingMessage("edges.bin")},
        {"crash test", {}, 5, CrashTestMessage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(SmallFile());
        ui.ClearRecords();
        PFileBuilder b = DumpFile();
        b.value3 = c.value3;
        AsmDump dump(b, c.leaveOut);
        ui.openAnswers.push_back(dump.listing);
        state.MenuClick("mnuImportASM");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], c.message);
        // A failed import closes the model that was open, so the caption, export menu and timer
        // are back to their no-model state.
        EXPECT_EQ(state.Caption, "Vexlor 0.29 - Tamrix' FF7 .p File Modeller and Converter");
        EXPECT_FALSE(state.MenuEnabled("mnuExportRaw"));
        EXPECT_FALSE(state.TimerRunning);
    }
}

TEST_F(ImportExportTest, ACancelledDialogDoesNothing) {
    Open(SmallFile());
    const Model before = state.model;
    ui.ClearRecords();
    // No answers are queued, so each of the four dialogs is cancelled.
    for (const char* item : {"mnuImportASM", "mnuExportRaw", "mnuExport3DF", "mnuExportLWO"}) {
        state.MenuClick(item);
        EXPECT_TRUE(ui.messages.empty()) << item;
    }
    // Each cancelled command shows only its dialog, with no file work and no message.
    EXPECT_EQ(ui.log, (std::vector<std::string>{"open dialog", "save dialog", "save dialog", "save dialog"}));
    EXPECT_EQ(state.model.FilePath, before.FilePath);
    EXPECT_EQ(state.model.VertexPool.size(), before.VertexPool.size());
}

TEST_F(ImportExportTest, ExportsWriteWhatTheCoreWritesAndSaySo) {
    struct Case {
        const char* item;
        const char* title;
        const char* filter;
        const char* name;
        std::function<std::string(const Model&, const std::string&)> expected;
        std::function<MessageBox(const std::string&)> success;
    };
    // Each case pairs a menu item with its dialog title and filter, a function giving the bytes
    // the core would write for the chosen path, and the success message for that path.
    const Case cases[] = {
        {"mnuExportRaw", "Export Model to RAW", "RAW Files (*.raw)|*.raw|All Files (*.*)|*.*", "out.raw", RawText,
         ExportedMessage},
        {"mnuExport3DF", "Export Model to 3DF", "3DF Files (*.3df)|*.3df|All Files (*.*)|*.*", "out.3df",
         [](const Model& m, const std::string&) { return ThreeDFText(m); }, ExportedMessage},
        {"mnuExportLWO", "Export Model to LightWave LWO 5.6", "LightWave LWO 5.6 (*.lwo)|*.lwo|All Files (*.*)|*.*",
         "out.lwo",
         [](const Model& m, const std::string&) {
             std::string bytes;
             EXPECT_TRUE(LwoBytes(m, bytes));
             return bytes;
         },
         [](const std::string&) { return LwoExportedMessage(); }},
        {"mnuExportGltf", "Export Model to glTF",
         "glTF Binary (*.glb)|*.glb|glTF JSON (*.gltf)|*.gltf|All Files (*.*)|*.*", "out.glb",
         [](const Model& m, const std::string& path) {
             std::string bytes, refusal;
             // The glTF model name and its container, binary or JSON, both follow from the chosen
             // path, here out.glb.
             EXPECT_TRUE(BuildGltf(m, GltfModelName(m, path), GltfContainerFor(path), {}, bytes, refusal));
             return bytes;
         },
         ExportedMessage},
    };
    Open(SmallFile());
    const std::string caption = state.Caption;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ui.ClearRecords();
        const std::string path = dir.File(c.name);
        ui.saveAnswers.push_back(path);
        state.MenuClick(c.item);

        ASSERT_EQ(ui.saveSpecs.size(), 1u);
        const FileDialogSpec& spec = ui.saveSpecs[0];
        EXPECT_EQ(spec.title, c.title);
        EXPECT_EQ(spec.filter, c.filter);
        EXPECT_EQ(spec.fileName, "");
        EXPECT_EQ(spec.filterIndex, 1);
        // A new name must be possible, and an existing file is not replaced unasked.
        EXPECT_FALSE(spec.fileMustExist);
        EXPECT_TRUE(spec.overwritePrompt);
        EXPECT_TRUE(spec.hideReadOnly);

        // The log order is the dialog, then the write, then the message.
        EXPECT_EQ(ui.log, (std::vector<std::string>{"save dialog", "file work", "message"}));
        EXPECT_EQ(ui.messages[0], c.success(path));
        EXPECT_EQ(ReadFile(path), c.expected(state.model, path));
        // An export changes neither the caption nor the model's own path, which stays the opened
        // model.p.
        EXPECT_EQ(state.Caption, caption);
        EXPECT_EQ(state.model.FilePath, dir.File("model.p"));
    }
}

// Choosing the model's own file as the export target is refused with a message, and the file keeps
// its bytes.
TEST_F(ImportExportTest, AnExportNeverReplacesTheFileTheModelCameFrom) {
    const std::string path = Open(SmallFile());
    const std::string bytes = ReadFile(path);
    ui.ClearRecords();
    ui.saveAnswers.push_back(path);
    state.MenuClick("mnuExportRaw");
    EXPECT_EQ(ui.messages, (std::vector<MessageBox>{OutputIsInputMessage(path)}));
    EXPECT_EQ(ReadFile(path), bytes);
}

TEST_F(ImportExportTest, AnExportThatCannotBeWrittenSaysSo) {
    Open(SmallFile());
    ui.ClearRecords();
    // The folder does not exist, so the write fails and the "Error!" message names the path it
    // tried.
    const std::string path = dir.File("no-such-folder/out.3df");
    ui.saveAnswers.push_back(path);
    state.MenuClick("mnuExport3DF");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Error!");
    EXPECT_NE(ui.messages[0].text.find(path), std::string::npos);
}

// The converter menu item only shows the converter window, counted once.
TEST_F(ImportExportTest, TheConverterMenuOpensItsWindow) {
    EXPECT_TRUE(state.MenuClick("mnuPtoRAW"));
    EXPECT_EQ(ui.converterShows, 1);
}

}  // namespace
}  // namespace vexlor::test
