// The main window's glTF commands, and files opened from the command line or by a drop.
#include "app/MainWindowFixture.h"

#include "io/GltfExport.h"
#include "io/GltfImport.h"
#include "io/IoTestSupport.h"

namespace vexlor::test {
namespace {

// WriteGlb builds its file from a freshly loaded SmallFile() model, not from the window's current
// state, so it works before any file is open.
class GltfCommandsTest : public MainWindowFixture {
protected:
    // A .glb file of SmallFile()'s model, written into the fixture's folder.
    std::string WriteGlb(const std::string& name = "model.glb") {
        std::string bytes, refusal;
        // The refusal text is not read here; a failed build is reported by the EXPECT while the
        // file is still written with whatever bytes were produced.
        EXPECT_TRUE(BuildGltf(LoadedModel(SmallFile()), "model", GltfContainer::Binary, {}, bytes, refusal));
        return dir.Write(name, bytes);
    }
};

// For each colour option the export must equal a BuildGltf with polygonColours set to match that
// option, compared byte for byte.
TEST_F(GltfCommandsTest, TheExportFollowsThePolygonColourOption) {
    Open(SmallFile());
    for (ColorOption option : {ColorOption::Vertex, ColorOption::Polygon}) {
        state.SelectColorOption(option);
        const std::string path = dir.File(option == ColorOption::Polygon ? "pc.glb" : "vc.glb");
        ui.saveAnswers.push_back(path);
        state.MenuClick("mnuExportGltf");
        GltfExportOptions options;
        options.polygonColours = option == ColorOption::Polygon;
        std::string expected, refusal;
        ASSERT_TRUE(BuildGltf(state.model, "model", GltfContainer::Binary, options, expected, refusal));
        EXPECT_EQ(ReadFile(path), expected);
    }
}

// The imported model keeps the glTF file as its path, so the plain save that writes .p records is
// disabled.
TEST_F(GltfCommandsTest, ImportOpensANewModelThatOnlySaveAsNewWrites) {
    const std::string glb = WriteGlb();
    ui.openAnswers.push_back(glb);
    state.MenuClick("mnuImportGltf");

    ASSERT_EQ(ui.openSpecs.size(), 1u);
    EXPECT_EQ(ui.openSpecs[0].title, "Import glTF File...");
    EXPECT_EQ(ui.openSpecs[0].filter, "glTF Files (*.glb;*.gltf)|*.glb;*.gltf|All Files (*.*)|*.*");
    EXPECT_TRUE(ui.openSpecs[0].fileMustExist);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(state.Caption, "Vexlor 0.29 - model.glb");
    // The counts of SmallFile() come back through the glTF round trip: 16 vertices and 10
    // polygons.
    EXPECT_EQ(state.Label10, "Vertexes: 16");
    EXPECT_EQ(state.Label12, "Polygons: 10");
    EXPECT_TRUE(state.TimerRunning);
    // .p records must never be written over the glTF file.
    EXPECT_FALSE(state.MenuEnabled("mnuSaveP"));
    for (const char* name : {"mnuSaveNewP", "mnuExportRaw", "mnuExportGltf", "mnuRecalcPoly"})
        EXPECT_TRUE(state.MenuEnabled(name)) << name;

    const std::string saved = dir.File("saved.p");
    ui.saveAnswers.push_back(saved);
    state.MenuClick("mnuSaveNewP");
    Model back;
    // "Save as new" writes real .p records that ReadP reads back with the same polygon count.
    ASSERT_TRUE(ReadP(saved, back).ok);
    EXPECT_EQ(back.PolyCount, 10);
}

TEST_F(GltfCommandsTest, OpenFileTakesEachKindOfFileAsItsMenuCommandDoes) {
    const std::string p = dir.Write("model.p", SmallFile().Bytes());
    const std::string glb = WriteGlb();
    const std::string upper = WriteGlb("MODEL.GLB");
    struct Case {
        std::string path;
        std::string caption;
    };
    const Case cases[] = {{p, "Vexlor 0.29 - model.p"}, {glb, "Vexlor 0.29 - model.glb"},
                          {upper, "Vexlor 0.29 - MODEL.GLB"}};
    for (const Case& c : cases) {
        ui.ClearRecords();
        state.OpenFile(c.path);
        EXPECT_TRUE(ui.messages.empty()) << c.path;
        EXPECT_EQ(state.Caption, c.caption);
        EXPECT_EQ(state.Label12, "Polygons: 10");
        EXPECT_EQ(state.MenuEnabled("mnuSaveP"), c.path == p);
    }
}

// Each failure starts from an open model, first through OpenFile and then through the matching
// menu command. The two messages must be equal, and the failure closes the model: the caption is
// back to the main caption and the glTF export is disabled.
TEST_F(GltfCommandsTest, AFailedOpenShowsTheMenuCommandsMessageAndClosesTheModel) {
    const std::string badGltf = dir.Write("bad.gltf", "not glTF");
    const std::string badP = dir.Write("bad.p", "short");
    for (const std::string& path : {badGltf, badP, dir.File("missing.p")}) {
        SCOPED_TRACE(path);
        Open(SmallFile());
        ui.ClearRecords();
        state.OpenFile(path);
        ASSERT_EQ(ui.messages.size(), 1u);
        const MessageBox fromDrop = ui.messages[0];
        EXPECT_EQ(state.Caption, MainCaption());
        EXPECT_FALSE(state.MenuEnabled("mnuExportGltf"));

        ui.ClearRecords();
        ui.openAnswers.push_back(path);
        // bad.gltf goes through the glTF import; bad.p and the missing file go through the .p
        // open.
        state.MenuClick(path == badGltf ? "mnuImportGltf" : "mnuOpenP");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], fromDrop);
    }
}

}  // namespace
}  // namespace vexlor::test
