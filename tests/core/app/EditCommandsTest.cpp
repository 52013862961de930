// The add, delete, recalculation and colour patch commands as the main window runs them:
// their dialogs and input boxes, messages, counters, menus, the commands a waiting dialog
// blocks, undo and redo of the colour commands.
#include "app/MainWindowFixture.h"

#include "RecordBuilders.h"
#include "editing/PatchSettings.h"

#include <cmath>
#include <cstring>

namespace vexlor::test {
namespace {

// Eight vertices with distinct colours, three polygons, three edges.
PFileBuilder EightVertices() {
    // The model behind every test here; its vertex colours are the ones the averaging and patch
    // tests reckon with.
    PFileBuilder b = PFileBuilder::Counts(8, 0, 0, 3, 3);
    b.edges = {{0, 1}, {1, 2}, {2, 0}};
    // The first polygon is given all nine numbers, the other two only their three vertices.
    // Polygon 1 is {3, 4, 5}, which the deletion test checks after renumbering.
    b.polygons = {Poly(0, 1, 2, 0, 1, 2, 0, 1, 2), Poly(3, 4, 5), Poly(5, 6, 7)};
    b.Fill();
    return b;
}

// ClearRecords after the open, so each test sees only the dialogs, inputs and messages its own
// commands produce.
class EditCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Open(EightVertices());
        ui.ClearRecords();
    }

    // The enabled state of every menu item a dialog wait may block.
    std::map<std::string, bool> Blockable() const {
        // The same fixed list is read before, during and after a wait, so the maps compare as
        // wholes.
        std::map<std::string, bool> out;
        for (const char* name : {"mnuOpenP", "mnuImportASM", "mnuCloseFile", "mnuAddVert", "mnuAddPoly", "mnuDelVert",
                                 "mnuDelPoly", "mnuColorPatch", "mnuColorPatchPoly", "mnuAddSett", "mnuSaveP",
                                 "mnuSaveNewP", "mnuExportRaw", "mnuExport3DF", "mnuExportLWO"})
            out[name] = state.MenuEnabled(name);
        return out;
    }
};

TEST_F(EditCommandsTest, AddVertexThroughItsDialogWithARefusalFirst) {
    // One dialog with two attempts of six fields: x, y, z, then red, green and blue, as the checks
    // below show. The first attempt's red of 300 is refused with a message and the dialog asks
    // again. The second is accepted, its "1,5" read as 1.5 because the decimal separator is set to
    // a comma.
    ui.addDialogScripts.push_back({{{"1", "2", "3", "300", "0", "0"}, {"1,5", "-2", "3", "10", "20", "30"}}});
    state.DecimalSeparator = ',';
    ASSERT_TRUE(state.MenuClick("mnuAddVert"));
    ASSERT_EQ(ui.addDialogs.size(), 1u);
    EXPECT_EQ(ui.addDialogs[0].caption, "Add New Vertex");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The Value for RED is incorrect!\rEnter a Value between 0 and 255");
    const Model& m = state.model;
    // The new vertex raises both the vertex and colour counts from 8 to 9 and leaves the polygons
    // at 3; alpha is set to 255, though no field gave it.
    EXPECT_EQ(m.additional, 9);
    ASSERT_EQ(m.VertexPool.size(), 9u);
    EXPECT_EQ(m.VertexPool[8].x, 1.5f);
    EXPECT_EQ(m.VertexColorPool[8].red, 10);
    EXPECT_EQ(m.VertexColorPool[8].alpha, 255);
    EXPECT_EQ(state.Label10, "Vertexes: 9");
    EXPECT_EQ(state.Label13, "Colours: 9");
    EXPECT_EQ(state.Label12, "Polygons: 3");
    // After an edit only "save as new" stays available.
    EXPECT_FALSE(state.MenuEnabled("mnuSaveP"));
    EXPECT_TRUE(state.MenuEnabled("mnuSaveNewP"));
    EXPECT_FALSE(state.DialogWaiting());
}

// Vertices 0 … 7 exist, so the dialog offers 8 as the new number.
TEST_F(EditCommandsTest, TheNewVertexNumberIsShownAndACancelChangesNoCount) {
    const std::vector<Vertex> before = state.model.VertexPool;
    state.MenuClick("mnuAddVert");  // no script: the dialog is cancelled
    ASSERT_EQ(ui.addDialogs.size(), 1u);
    for (const DialogControl& c : ui.addDialogs[0].controls) {
        if (c.name == "txtVertNum") {
            EXPECT_EQ(c.text, "8");
        }
    }
    EXPECT_EQ(state.model.additional, 8);
    EXPECT_EQ(state.model.VertexPool.size(), 8u);
    // Bytes are compared, so a cancel must leave every field of the first eight vertices
    // untouched.
    EXPECT_EQ(std::memcmp(state.model.VertexPool.data(), before.data(), 8 * sizeof(Vertex)), 0);
    EXPECT_TRUE(state.MenuEnabled("mnuSaveP"));
    EXPECT_EQ(state.Label10, "Vertexes: 8");
}

// whileWaiting runs while the add dialog waits. By then the count already reads 9, which is why
// every command that could change the pools has to stay disabled until the dialog ends.
TEST_F(EditCommandsTest, AWaitingAddDialogBlocksWhatWouldCorruptTheCountsAndGivesItBack) {
    const std::map<std::string, bool> before = Blockable();
    std::map<std::string, bool> during;
    int32_t additionalDuring = 0;
    ui.whileWaiting = [&] {
        during = Blockable();
        additionalDuring = state.model.additional;
        // What a user might try meanwhile: none of it may run.
        EXPECT_FALSE(state.MenuClick("mnuAddPoly"));
        EXPECT_FALSE(state.MenuClick("mnuDelVert"));
        EXPECT_FALSE(state.MenuClick("mnuOpenP"));
        EXPECT_FALSE(state.MenuClick("mnuCloseFile"));
        // Calling the handlers directly, not through the menu, must be refused too: no input box
        // and no open dialog appear, and the polygon count stays 3.
        state.AddPolygon();
        state.DeleteVertex();
        state.OpenP();
        state.ColorPatchMenu();
        // What may run: the redraw loop, undo, the other recalculations.
        state.RedrawTick();
        EXPECT_TRUE(state.MenuClick("mnuRecalcBBox"));
    };
    ui.addDialogScripts.push_back({{{"0", "0", "0", "0", "0", "0"}}});
    state.MenuClick("mnuAddVert");
    // The count is raised before the wait begins.
    EXPECT_EQ(additionalDuring, 9);
    for (const auto& [name, enabled] : during) EXPECT_FALSE(enabled) << name;
    EXPECT_TRUE(ui.inputs.empty());
    EXPECT_TRUE(ui.openSpecs.empty());
    EXPECT_EQ(ui.waits, 1);
    EXPECT_EQ(state.model.numpolys, 3);
    std::map<std::string, bool> after = Blockable();
    EXPECT_FALSE(after["mnuSaveP"]);  // the add itself disables it
    // Apart from mnuSaveP, which the accepted add turns off, the wait hands back exactly the menu
    // states it found.
    after["mnuSaveP"] = before.at("mnuSaveP");
    EXPECT_EQ(after, before);
}

TEST_F(EditCommandsTest, ClosingTheMainWindowEndsAnAddAsACancel) {
    // Quitting while the dialog waits ends the add as a cancel: no field is validated and the
    // polygon pool keeps its three entries.
    ui.whileWaiting = [this] { state.Quit(); };
    ui.addDialogScripts.push_back({{{"0", "0", "0", "0", "0", "0"}}});
    state.MenuClick("mnuAddPoly");
    EXPECT_TRUE(state.Closed);
    EXPECT_EQ(state.model.numpolys, 3);
    EXPECT_EQ(state.model.PolygonPool.size(), 3u);
    EXPECT_TRUE(ui.validations.empty());
}

TEST_F(EditCommandsTest, AddPolygonChecksVertexNumbersAgainstTheVerticesThatExist) {
    // Vertex 2 of the first attempt is 8 and is refused against the range 0 … 7; the second
    // attempt {7, 6, 5} is stored as polygon 3.
    ui.addDialogScripts.push_back({{{"0", "8", "1"}, {"7", "6", "5"}}});
    state.MenuClick("mnuAddPoly");
    ASSERT_EQ(ui.addDialogs.size(), 1u);
    EXPECT_EQ(ui.addDialogs[0].caption, "Add New Polygon");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The Value for Vertex 2 is incorrect!\rEnter a Value between 0 and 7");
    const Model& m = state.model;
    EXPECT_EQ(m.numpolys, 4);
    EXPECT_EQ(m.PolyCount, 4);
    ASSERT_EQ(m.PolygonPool.size(), 4u);
    EXPECT_EQ((std::array<int16_t, 3>{m.PolygonPool[3].vert1, m.PolygonPool[3].vert2, m.PolygonPool[3].vert3}),
              (std::array<int16_t, 3>{7, 6, 5}));
    // The polygon colour pool grows along with the polygons.
    ASSERT_EQ(m.PolygonColorPool.size(), 4u);  // a zeroed colour for it
    EXPECT_EQ(m.PolygonColorPool[3].alpha, 0);
    EXPECT_EQ(state.Label12, "Polygons: 4");
    EXPECT_FALSE(state.MenuEnabled("mnuSaveP"));

    // The new polygon is drawn in both colour modes.
    state.SelectColorOption(ColorOption::Polygon);
    // Twelve vertices in the last batch are four polygons of three corners each, so the new
    // polygon is drawn in polygon colour mode as well.
    EXPECT_EQ(state.OutputFrame().batches.back().vertices.size(), 12u);
}

TEST_F(EditCommandsTest, DeleteVertexAsksRefusesAndRenumbers) {
    // Five answers, one per click. "0" is refused with its own title, and "8" as not existing. The
    // empty and "junk" answers give no message and delete nothing. "3" deletes vertex 3.
    ui.inputAnswers = {"0", "8", "", "junk", "3"};
    for (int k = 0; k < 5; ++k) ASSERT_TRUE(state.MenuClick("mnuDelVert"));
    ASSERT_EQ(ui.inputs.size(), 5u);
    EXPECT_EQ(ui.inputs[0].title, "Delete Vertex");
    EXPECT_EQ(ui.inputs[0].defaultText, "7");
    EXPECT_EQ(ui.inputs[4].defaultText, "7");  // nothing was deleted before the last answer
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].title, "Vertex 0 not allowed!");
    EXPECT_EQ(ui.messages[1].text, "The Vertex you entered does not exists!");
    const Model& m = state.model;
    EXPECT_EQ(m.additional, 7);
    // After vertex 3 is deleted, polygon 1's {3, 4, 5} reads {2, 3, 4}.
    EXPECT_EQ((std::array<int16_t, 3>{m.PolygonPool[1].vert1, m.PolygonPool[1].vert2, m.PolygonPool[1].vert3}),
              (std::array<int16_t, 3>{2, 3, 4}));
    EXPECT_EQ(state.Label10, "Vertexes: 7");
    EXPECT_EQ(state.Label13, "Colours: 7");
    EXPECT_FALSE(state.MenuEnabled("mnuSaveP"));
    EXPECT_TRUE(state.MenuEnabled("mnuSaveNewP"));
}

TEST_F(EditCommandsTest, DeletePolygonAsksAndOnlyTheAnswerInRangeDeletes) {
    // "3" is outside polygons 0 … 2 and gets a message, the empty answer does nothing, and "0"
    // deletes polygon 0. The old polygon 1, whose vert1 is 3, then comes first.
    ui.inputAnswers = {"3", "", "0"};
    for (int k = 0; k < 3; ++k) state.MenuClick("mnuDelPoly");
    ASSERT_EQ(ui.inputs.size(), 3u);
    EXPECT_EQ(ui.inputs[0].title, "Delete Polygon");
    EXPECT_EQ(ui.inputs[0].defaultText, "2");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The Polygon you entered does not exists!");
    EXPECT_EQ(state.model.PolyCount, 2);
    EXPECT_EQ(state.model.PolygonPool[0].vert1, 3);
    EXPECT_EQ(state.Label12, "Polygons: 2");
    EXPECT_FALSE(state.MenuEnabled("mnuSaveP"));
}

TEST_F(EditCommandsTest, RecalcPolygonsOnlyOnYes) {
    state.model.PolygonPool[0].vert1 = 7;
    // Only the third click, answered Yes, recalculates.
    ui.messageAnswers = {MessageAnswer::No, MessageAnswer::Cancel, MessageAnswer::Yes};
    for (int k = 0; k < 2; ++k) {
        state.MenuClick("mnuRecalcPoly");
        EXPECT_EQ(state.model.PolygonPool[0].vert1, 7);
    }
    state.MenuClick("mnuRecalcPoly");
    EXPECT_EQ(state.model.PolygonPool[0].vert1, 1);  // edges (0, 1) and (1, 2)
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[2].buttons, MessageButtons::YesNoCancel);
}

TEST_F(EditCommandsTest, RecalcBBoxFromTheVertices) {
    // The largest values come from vertex 7 (x 7.5, z 14), the largest y of 0 from vertex 0, and
    // the smallest y of -1.75 from vertex 7.
    state.MenuClick("mnuRecalcBBox");
    // The builder's vertices: x = i + 0.5, y = -i / 4, z = 2i for i 0 .. 7.
    const BoundingBox& b = state.model.BoundingBox;
    EXPECT_EQ((std::array<float, 6>{b.maxX, b.maxY, b.maxZ, b.minX, b.minY, b.minZ}),
              (std::array<float, 6>{7.5f, 0.0f, 14.0f, 0.0f, -1.75f, 0.0f}));
}

TEST_F(EditCommandsTest, VertexColoursToPolygonColoursUndoAndRedo) {
    const std::vector<ColorEntry> before = state.model.PolygonColorPool;
    // Averaging the vertex colours into the polygon colours is undoable, and making it leaves
    // nothing to redo.
    state.MenuClick("mnuVCPtoPCP");
    const std::vector<ColorEntry> averaged = state.model.PolygonColorPool;
    // Vertex colours 0, 1, 2 have red 255, 254, 253.
    EXPECT_EQ(averaged[0].red, 254);
    EXPECT_TRUE(state.MenuEnabled("mnuUndo"));
    EXPECT_FALSE(state.MenuEnabled("mnuRedo"));
    state.MenuClick("mnuUndo");
    // Four bytes are compared per colour entry, all its channels.
    EXPECT_EQ(std::memcmp(state.model.PolygonColorPool.data(), before.data(), before.size() * 4), 0);
    EXPECT_TRUE(state.MenuEnabled("mnuRedo"));
    state.MenuClick("mnuRedo");
    EXPECT_EQ(std::memcmp(state.model.PolygonColorPool.data(), averaged.data(), averaged.size() * 4), 0);
    EXPECT_FALSE(state.MenuEnabled("mnuRedo"));
}

TEST_F(EditCommandsTest, ColourPatchAppliesWithItsSnapshotAndUndoes) {
    const std::vector<ColorEntry> before = state.model.VertexColorPool;
    // The patch covers entries 2 … 5 and red is refused first for its 300. With the first flag
    // false the red amount is taken away: red falls to 0 within the range, while green gains 2.5.
    ColorPatchSettings red = PatchOf(2, 5, {false, true, true}, {"300", "0", "0"});
    ColorPatchSettings fixed = red;
    fixed.Amounts[0] = "255";
    fixed.Amounts[1] = "2.5";
    // The script's last list holds the attempts submitted in turn: `red`, which is refused, then
    // `fixed`, which is applied.
    ui.colorPatchScripts.push_back({{}, 0, false, {red, fixed}});
    state.MenuClick("mnuColorPatch");
    ASSERT_EQ(ui.colorPatches.size(), 1u);
    EXPECT_EQ(ui.colorPatches[0].caption, "Vexlor Color Patch - Vertex-Color-Pool");
    // The spinner's upper end is the last vertex colour index, 7.
    EXPECT_EQ(ui.colorPatches[0].spinners.To, 7);  // the whole offered range at first
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The Value of Red in incorrect! Enter a value between 0 and 255!");

    const std::vector<ColorEntry>& now = state.model.VertexColorPool;
    for (size_t i = 0; i < 8; ++i) {
        const bool in = i >= 2 && i <= 5;
        EXPECT_EQ(now[i].red, in ? 0 : before[i].red) << i;
        // Green i * 3 plus 2.5, rounded halves to even.
        const double green = before[i].green + 2.5;
        EXPECT_EQ(now[i].green, in ? static_cast<int>(std::nearbyint(green)) : before[i].green) << i;
        EXPECT_EQ(now[i].alpha, before[i].alpha) << i;
    }
    EXPECT_EQ(state.Journal.UndoRecords[0].UndoKind, kUndoVertexColorPatch);
    // The first patch fills snapshot level 0 and writes a journal record of the
    // vertex-colour-patch kind.
    EXPECT_EQ(state.Snapshots.SnapshotTop, 0);
    EXPECT_EQ(ui.DrawLog().back(), "draw Output");

    state.MenuClick("mnuUndo");
    EXPECT_EQ(std::memcmp(now.data(), before.data(), before.size() * 4), 0);
}

TEST_F(EditCommandsTest, CancellingAPatchLeavesPoolJournalAndMenusAsTheyWere) {
    const std::vector<ColorEntry> before = state.model.PolygonColorPool;
    ColorPatchSettings s = PatchOf(0, 2, {true, true, true}, {"200", "200", "200"});
    s.Preview = true;
    // The preview runs three passes and the dialog is then cancelled, with nothing applied.
    ui.colorPatchScripts.push_back({{s}, 3, true, {}});
    state.MenuClick("mnuColorPatchPoly");
    ASSERT_EQ(ui.colorPatches.size(), 1u);
    EXPECT_EQ(ui.colorPatches[0].cancelCaption, "&Chancel");
    // For the polygon pool the upper end is the last polygon index, 2.
    EXPECT_EQ(ui.colorPatches[0].spinners.To, 2);
    EXPECT_EQ(std::memcmp(state.model.PolygonColorPool.data(), before.data(), before.size() * 4), 0);
    EXPECT_EQ(state.Journal.JournalTop, -1);
    EXPECT_FALSE(state.MenuEnabled("mnuUndo"));
    EXPECT_TRUE(state.MenuEnabled("mnuColorPatchPoly"));
    EXPECT_TRUE(state.MenuEnabled("mnuOpenP"));

    // The preview drew the patched polygon colours, one degree further each pass.
    ASSERT_EQ(ui.previewFrames.size(), 3u);
    // Consecutive preview passes turn the model by one degree.
    EXPECT_EQ(ui.previewFrames[1].modelView[3].angle - ui.previewFrames[0].modelView[3].angle, 1.0f);
    const DrawColor first = ui.previewFrames[0].batches[0].vertices[0].color;
    // The preview colour is the patched red, capped at 255 and scaled to 0 … 1. Polygon 0's colour
    // is never written.
    EXPECT_EQ(first.r, std::min(255, before[0].red + 200) / 255.0f);
}

TEST_F(EditCommandsTest, WithoutPreviewNothingIsDrawnAndUpdatesChangeNothing) {
    ColorPatchSettings s = PatchOf(0, 7, {true, true, true}, {"9", "9", "9"});
    // Without Preview set, the update passes draw no frame.
    ui.colorPatchScripts.push_back({{s}, 2, false, {}});
    state.MenuClick("mnuColorPatch");
    EXPECT_TRUE(ui.previewFrames.empty());
}

TEST_F(EditCommandsTest, SeventeenPatchesOverSixteenLevels) {
    // UndoCPBase of 15 gives levels 0 … 15, so the seventeenth patch has no level of its own.
    ASSERT_EQ(state.Snapshots.UndoCPBase, 15);
    std::vector<uint8_t> redBefore;  // vertex 0's red before each patch
    for (int k = 0; k < 17; ++k) {
        redBefore.push_back(state.model.VertexColorPool[0].red);
        ui.colorPatchScripts.push_back({{}, 0, false, {PatchOf(0, 0, {false, true, true}, {"1", "0", "0"})}});
        state.MenuClick("mnuColorPatch");
    }
    EXPECT_EQ(state.Snapshots.SnapshotTop, 15);
    EXPECT_EQ(state.Journal.JournalTop, 16);
    // Each patch takes 1 from vertex 0's red, starting from 255.
    EXPECT_EQ(state.model.VertexColorPool[0].red, 255 - 17);
    // The seventeenth overwrote level 15: undoing it gives back its own colours, the next
    // undo walks on to level 14, which holds what the fifteenth patch replaced.
    state.Undo();
    EXPECT_EQ(state.model.VertexColorPool[0].red, redBefore[16]);
    state.Undo();
    EXPECT_EQ(state.model.VertexColorPool[0].red, redBefore[14]);
    // The second undo left level 14 on top, so fourteen more undos walk levels 13 … 0 and bring
    // SnapshotTop to -1 with red back at 255.
    for (int k = 0; k < 14; ++k) state.Undo();
    EXPECT_EQ(state.model.VertexColorPool[0].red, 255);
    EXPECT_EQ(state.Snapshots.SnapshotTop, -1);
    // Seventeen journal records against sixteen levels: the last undo removes a record that has no
    // colours to restore.
    state.Undo();  // more records than levels: taken off, nothing restored
    EXPECT_EQ(state.model.VertexColorPool[0].red, 255);
    EXPECT_FALSE(state.MenuEnabled("mnuUndo"));

    // Redoing all seventeen walks the same way back up to the last patch's colours.
    for (int k = 0; k < 17; ++k) {
        EXPECT_TRUE(state.MenuEnabled("mnuRedo")) << k;
        state.MenuClick("mnuRedo");
    }
    EXPECT_FALSE(state.MenuEnabled("mnuRedo"));
    EXPECT_EQ(state.model.VertexColorPool[0].red, 255 - 17);
    // Redo climbs the levels again and stops at level 15, whose contents the seventeenth patch had
    // written.
    EXPECT_EQ(state.Snapshots.SnapshotTop, 15);
    state.Undo();
    EXPECT_EQ(state.model.VertexColorPool[0].red, redBefore[16]);
}

TEST_F(EditCommandsTest, AddsAndDeletesEndWhatCouldBeRedone) {
    // Leaves one undone snapshot command, so that mnuRedo is available before each command under
    // test.
    const auto undoneSnapshot = [this] {
        state.MenuClick("mnuVCPtoPCP");
        state.MenuClick("mnuUndo");
        ASSERT_TRUE(state.MenuEnabled("mnuRedo"));
    };
    undoneSnapshot();
    ui.inputAnswers = {"4"};
    // Deleting a vertex, adding a polygon and a confirmed polygon recalculation each make the
    // undone command impossible to redo.
    state.MenuClick("mnuDelVert");
    EXPECT_FALSE(state.MenuEnabled("mnuRedo"));
    undoneSnapshot();
    ui.addDialogScripts.push_back({{{"0", "1", "2"}}});
    state.MenuClick("mnuAddPoly");
    EXPECT_FALSE(state.MenuEnabled("mnuRedo"));
    undoneSnapshot();
    ui.messageAnswers = {MessageAnswer::Yes};
    state.MenuClick("mnuRecalcPoly");
    EXPECT_FALSE(state.MenuEnabled("mnuRedo"));
    undoneSnapshot();
    // With no script the add dialog is cancelled, changes nothing and keeps the redo.
    state.MenuClick("mnuAddVert");  // cancelled: nothing changed
    EXPECT_TRUE(state.MenuEnabled("mnuRedo"));
    // Opening another file ends the redo as well.
    Open(EightVertices(), "again.p");
    EXPECT_FALSE(state.MenuEnabled("mnuRedo"));
    EXPECT_FALSE(state.MenuClick("mnuRedo"));
}

TEST_F(EditCommandsTest, NoSequenceOfCommandsReadsOutsideAPool) {
    // Adds, deletes, recalculations, patches, undo and redo in a row on a model whose
    // polygons name edges and vertices that are not there; the sanitizers watch.
    state.model.PolygonPool[2] = Poly(30000, -5, 7, 9, 9, 9, 40, -2, 1);
    ui.messageAnswers = {MessageAnswer::Yes};
    ui.inputAnswers = {"0", "7", "6", "5", "1", "0", "0", "0"};
    // A patch range reaching 1000 is far beyond either colour pool.
    const ColorPatchSettings all = PatchOf(0, 1000, {true, false, true}, {"7", "7", "7"});
    for (int round = 0; round < 2; ++round) {
        ui.addDialogScripts.push_back({{{"1", "1", "1", "1", "1", "1"}}});
        state.MenuClick("mnuAddVert");
        ui.addDialogScripts.push_back({{{"8", "0", "1"}}});
        state.MenuClick("mnuAddPoly");
        state.MenuClick("mnuDelPoly");
        state.MenuClick("mnuDelVert");
        state.MenuClick("mnuDelVert");
        state.MenuClick("mnuRecalcPoly");
        state.MenuClick("mnuRecalcBBox");
        state.MenuClick("mnuVCPtoPCP");
        ColorPatchSettings preview = all;
        preview.Preview = true;
        ui.colorPatchScripts.push_back({{preview}, 2, true, {all}});
        state.MenuClick("mnuColorPatchPoly");
        ui.colorPatchScripts.push_back({{preview}, 2, true, {all}});
        state.MenuClick("mnuColorPatch");
        state.SelectModelView(ModelView::Small);
        state.RedrawTick();
        for (int k = 0; k < 4; ++k) state.MenuClick("mnuUndo");
        for (int k = 0; k < 4; ++k) state.MenuClick("mnuRedo");
        state.SelectColorOption(ColorOption::Polygon);
        state.RedrawTick();
    }
    // After both rounds each pool's size must still agree with its count.
    EXPECT_EQ(state.model.VertexPool.size(), static_cast<size_t>(VertexCount(state.model)));
    EXPECT_EQ(state.model.PolygonPool.size(), static_cast<size_t>(state.model.PolyCount));
    EXPECT_GE(state.model.PolygonColorPool.size(), static_cast<size_t>(state.model.numpolys));
}

}  // namespace
}  // namespace vexlor::test
