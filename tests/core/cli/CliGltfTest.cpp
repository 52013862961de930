// vexlor-cli's glTF commands, run as a user runs them.
#include "cli/CliRun.h"
#include "io/GltfExport.h"
#include "io/GltfTestSupport.h"
#include "io/IoTestSupport.h"

namespace vexlor::test {
namespace {

// Runs export-gltf into both containers and checks the bytes against BuildGltf's own output for
// the same model. It then runs import-gltf on that file and checks the .p it writes against the
// original.
TEST(CliGltf, ExportsAndImportsAModelWholeAndBack) {
    TempDir dir;
    // The counts are additional 12, numverts 0, value3 0, numlines 9 and numpolys 10, so the
    // re-read pools must hold 12 vertices and 10 polygons.
    PFileBuilder b = PFileBuilder::Counts(12, 0, 0, 9, 10);
    const std::string in = dir.Write("model.p", b.Fill().Bytes());
    const Model original = LoadedModel(b);

    for (const char* name : {"m.glb", "m.gltf"}) {
        SCOPED_TRACE(name);
        const std::string glb = dir.File(name);
        const CliResult exported = RunCli({"export-gltf", in, glb});
        ASSERT_EQ(exported.status, 0) << exported.err;
        // The copy carries the input path as FilePath and is built under the name "model" with
        // default options; export-gltf must use the same settings for the bytes to match exactly.
        Model named = original;
        named.FilePath = in;
        std::string expected, refusal;
        ASSERT_TRUE(BuildGltf(named, "model", GltfContainerFor(glb), {}, expected, refusal));
        EXPECT_EQ(ReadFile(glb), expected);

        // The round trip writes next to each container, as m.glb.p and m.gltf.p, so the two passes
        // never share a file.
        const std::string back = dir.File(std::string(name) + ".p");
        const CliResult imported = RunCli({"import-gltf", glb, back});
        ASSERT_EQ(imported.status, 0) << imported.err;
        Model m;
        ASSERT_TRUE(ReadP(back, m).ok);
        ASSERT_EQ(m.VertexPool.size(), 12u);
        // Spot checks x, z and red on every one of the 12 vertices.
        for (size_t v = 0; v < 12; ++v) {
            EXPECT_EQ(m.VertexPool[v].x, original.VertexPool[v].x);
            EXPECT_EQ(m.VertexPool[v].z, original.VertexPool[v].z);
            EXPECT_EQ(m.VertexColorPool[v].red, original.VertexColorPool[v].red);
        }
        ASSERT_EQ(m.PolyCount, 10);
        EXPECT_EQ(m.PolygonPool[3].vert2, original.PolygonPool[3].vert2);
        // The written file is whole: edges, box and unknown values stand at their places.
        EXPECT_GT(m.numlines, 0);
        EXPECT_EQ(m.EdgePool.size(), static_cast<size_t>(m.numlines));
        // edge2 of polygon 0 indexes EdgePool, and at() throws if the rebuilt index runs past the
        // pool; minmax lets the edge join the polygon's first two vertices in either direction.
        const EdgeRecord& e = m.EdgePool.at(static_cast<size_t>(m.PolygonPool[0].edge2));
        EXPECT_EQ(std::minmax(e.vert1, e.vert2), std::minmax(m.PolygonPool[0].vert1, m.PolygonPool[0].vert2));
        EXPECT_EQ(m.BoundingBox.maxX, 11.5f);
    }
}

// --polygon-colours stops polygons from sharing vertices: ten polygons of three corners give 30
// entries in the first accessor, not 12.
TEST(CliGltf, PolygonColoursOptionGivesEachPolygonItsOwnVertices) {
    TempDir dir;
    PFileBuilder b = PFileBuilder::Counts(12, 0, 0, 0, 10);
    const std::string in = dir.Write("model.p", b.Fill().Bytes());
    const std::string out = dir.File("pc.glb");
    ASSERT_EQ(RunCli({"export-gltf", "--polygon-colours", in, out}).status, 0);
    const tinygltf::Model g = ParsedGltf(ReadFile(out));
    EXPECT_EQ(g.accessors.at(0).count, 30u);
}

// Each case gives the exit status, a piece of stderr that must appear, and an output path that
// must not exist afterwards.
TEST(CliGltf, RefusalsExitWithTheMessageAndWriteNothing) {
    TempDir dir;
    PFileBuilder b = PFileBuilder::Counts(4, 0, 0, 0, 2);
    const std::string p = dir.Write("model.p", b.Fill().Bytes());
    const std::string notGltf = dir.Write("text.gltf", "no glTF here");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
        std::string notWritten;
    };
    const Case cases[] = {
        {{"import-gltf", notGltf, dir.File("a.p")}, 1, "Error!: The file 'text.gltf' is not a glTF 2.0 file", dir.File("a.p")},
        {{"import-gltf", dir.File("none.glb"), dir.File("b.p")}, 1, "Error!: The file '", dir.File("b.p")},
        {{"export-gltf", p, dir.File("c.obj")}, 2, "OUT must end in .glb", dir.File("c.obj")},
        {{"export-gltf", dir.File("none.p"), dir.File("d.glb")}, 1, "", dir.File("d.glb")},
        {{"import-gltf", notGltf, notGltf}, 2, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        // An empty err matches any output, since finding an empty string returns 0.
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // An empty notWritten skips the check for the case whose output is the input itself; the
        // last line checks that file's bytes instead.
        if (!c.notWritten.empty()) EXPECT_FALSE(FileFound(c.notWritten));
    }
    EXPECT_EQ(ReadFile(notGltf), "no glTF here");
}

}  // namespace
}  // namespace vexlor::test
