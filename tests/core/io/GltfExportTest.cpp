// glTF export: the mesh, its colours, its indices and the file forms.
#include "io/GltfConventions.h"
#include "io/GltfExport.h"
#include "io/GltfTestSupport.h"
#include "io/IoTestSupport.h"

#include <cmath>
#include <limits>

namespace vexlor::test {
namespace {

// Four vertices, two polygons, distinct colours.
Model SmallModel() {
    // Counts(4, 0, 0, 0, 2) gives four vertices and two polygons. The path's file name, without
    // its ending, becomes the node and mesh name "rtaa".
    PFileBuilder b = PFileBuilder::Counts(4, 0, 0, 0, 2);
    Model m = LoadedModel(b.Fill());
    m.FilePath = "/models/rtaa.p";
    return m;
}

// `vertices` vertices in a row and one polygon on the last three.
Model ModelWithVertices(int32_t vertices) {
    // Built by hand rather than through PFileBuilder, so any vertex count can be asked for, up to
    // and past the 16-bit index range.
    Model m;
    m.VertexPool.resize(static_cast<size_t>(vertices));
    for (int32_t i = 0; i < vertices; ++i) m.VertexPool[static_cast<size_t>(i)] = {static_cast<float>(i), 0, 0};
    m.VertexColorPool.resize(static_cast<size_t>(vertices));
    m.additional = vertices;
    PolygonRecord p;
    p.vert1 = -3;  // names no vertex: the origin
    p.vert2 = 1;
    p.vert3 = 2;
    m.PolygonPool.push_back(p);
    m.PolygonColorPool.push_back({});
    // One polygon: numpolys and PolyCount are both 1, and its colour is all zero.
    m.numpolys = m.PolyCount = 1;
    return m;
}

// Expects exactly one mesh with one primitive and returns it. at() throws, and so fails the test,
// if either is missing.
const tinygltf::Primitive& OnlyPrimitive(const tinygltf::Model& g) {
    EXPECT_EQ(g.meshes.size(), 1u);
    EXPECT_EQ(g.meshes.at(0).primitives.size(), 1u);
    return g.meshes.at(0).primitives.at(0);
}

// Each position must equal ToGltfAxes of its vertex. The accessor's minValues and maxValues must
// be the per-axis extremes of the turned positions, gathered as doubles to match their type.
TEST(GltfExport, WritesTheVerticesTurnedWithTheirLinearColoursAndThePolygonsAsIndices) {
    const Model m = SmallModel();
    const tinygltf::Model g = ParsedGltf(ExportedBytes(m));
    const tinygltf::Primitive& p = OnlyPrimitive(g);
    EXPECT_EQ(p.mode, TINYGLTF_MODE_TRIANGLES);

    const tinygltf::Accessor& position = g.accessors.at(static_cast<size_t>(p.attributes.at("POSITION")));
    ASSERT_EQ(position.count, 4u);
    const std::vector<float> xyz = AccessorValues<float>(g, p.attributes.at("POSITION"));
    // The start values lie outside the coordinates used, so every bound comes from a vertex.
    std::vector<double> min(3, 1e30), max(3, -1e30);
    for (size_t v = 0; v < 4; ++v) {
        const auto expected = ToGltfAxes(m.VertexPool[v]);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(xyz[v * 3 + k], expected[k]);
            min[k] = std::min(min[k], double{expected[k]});
            max[k] = std::max(max[k], double{expected[k]});
        }
    }
    EXPECT_EQ(position.minValues, min);
    EXPECT_EQ(position.maxValues, max);

    // Colours are float VEC4 values, converted per vertex with ToLinearColor.
    const tinygltf::Accessor& colour = g.accessors.at(static_cast<size_t>(p.attributes.at("COLOR_0")));
    EXPECT_EQ(colour.type, TINYGLTF_TYPE_VEC4);
    EXPECT_EQ(colour.componentType, TINYGLTF_COMPONENT_TYPE_FLOAT);
    const std::vector<float> rgba = AccessorValues<float>(g, p.attributes.at("COLOR_0"));
    for (size_t v = 0; v < 4; ++v) {
        const auto expected = ToLinearColor(m.VertexColorPool[v]);
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(rgba[v * 4 + k], expected[k]);
    }

    // Four vertices fit unsigned short indices. Each polygon gives its corners in the order vert1,
    // vert2, vert3.
    EXPECT_EQ(g.accessors.at(static_cast<size_t>(p.indices)).componentType, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    std::vector<uint16_t> expectedIndices;
    for (const PolygonRecord& r : m.PolygonPool)
        for (int16_t v : {r.vert1, r.vert2, r.vert3}) expectedIndices.push_back(static_cast<uint16_t>(v));
    EXPECT_EQ(AccessorValues<uint16_t>(g, p.indices), expectedIndices);
}

// The name comes from the model's file path. A model without a path falls back to the output
// file's name, so "/out/x.glb" gives "x".
TEST(GltfExport, NamesVexlorTheModelAndAnUnlitTwoSidedMaterial) {
    const tinygltf::Model g = ParsedGltf(ExportedBytes(SmallModel()));
    EXPECT_EQ(g.asset.version, "2.0");
    EXPECT_EQ(g.asset.generator, "Vexlor 0.29");
    ASSERT_EQ(g.nodes.size(), 1u);
    EXPECT_EQ(g.nodes[0].name, "rtaa");
    EXPECT_EQ(g.meshes.at(0).name, "rtaa");
    EXPECT_EQ(g.defaultScene, 0);
    ASSERT_EQ(g.materials.size(), 1u);
    EXPECT_TRUE(g.materials[0].doubleSided);
    EXPECT_TRUE(g.materials[0].extensions.count("KHR_materials_unlit"));
    EXPECT_EQ(g.extensionsUsed, std::vector<std::string>{"KHR_materials_unlit"});
    EXPECT_EQ(OnlyPrimitive(g).material, 0);
    EXPECT_EQ(GltfModelName(SmallModel(), "/out/x.glb"), "rtaa");
    EXPECT_EQ(GltfModelName(Model{}, "/out/x.glb"), "x");
}

// Both containers carry the same buffer bytes. The GLB begins with "glTF" and its length is a
// multiple of four. The JSON embeds the buffer as a base64 data URI. Endings match regardless of
// case, and an unknown ending or a bare "gltf" falls back to Binary with HasGltfEnding false.
TEST(GltfExport, TheEndingChoosesBinaryOrJsonWithItsBufferEmbedded) {
    const Model m = SmallModel();
    const std::string glb = ExportedBytes(m, GltfContainer::Binary);
    const std::string json = ExportedBytes(m, GltfContainer::Json);
    EXPECT_EQ(glb.compare(0, 4, "glTF"), 0);
    EXPECT_EQ(glb.size() % 4, 0u);
    EXPECT_EQ(json.front(), '{');
    EXPECT_NE(json.find("data:application/octet-stream;base64,"), std::string::npos);
    EXPECT_EQ(ParsedGltf(json).buffers.at(0).data, ParsedGltf(glb).buffers.at(0).data);

    struct Case {
        const char* path;
        GltfContainer container;
        bool known;
    };
    const Case cases[] = {{"a.glb", GltfContainer::Binary, true},  {"a.GLTF", GltfContainer::Json, true},
                          {"a.gltf", GltfContainer::Json, true},   {"a.GlB", GltfContainer::Binary, true},
                          {"a.p", GltfContainer::Binary, false},   {"gltf", GltfContainer::Binary, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(GltfContainerFor(c.path), c.container) << c.path;
        EXPECT_EQ(HasGltfEnding(c.path), c.known) << c.path;
    }
}

// One more position than vertices is written: the origin, at index `vertices`, which stands for
// corner -3. With 65534 vertices that index is 65534, still short. With 65535 vertices it is
// 65535, and the indices switch to unsigned int.
TEST(GltfExport, IndicesAreShortWhileTheyFitAndACornerOutsideThePoolStandsAtTheOrigin) {
    struct Case {
        int32_t vertices;  // one more is written: the origin for the corner that names none
        int componentType;
    };
    const Case cases[] = {{3, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT},
                          {65534, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT},
                          {65535, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT}};
    for (const Case& c : cases) {
        const tinygltf::Model g = ParsedGltf(ExportedBytes(ModelWithVertices(c.vertices)));
        const tinygltf::Primitive& p = OnlyPrimitive(g);
        const tinygltf::Accessor& indices = g.accessors.at(static_cast<size_t>(p.indices));
        EXPECT_EQ(indices.componentType, c.componentType) << c.vertices;
        // The corner that names no vertex is vert1, so the first index is the origin's.
        const auto origin = static_cast<uint32_t>(c.vertices);
        const std::vector<uint32_t> expected = {origin, 1, 2};
        if (c.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
            EXPECT_EQ(AccessorValues<uint32_t>(g, p.indices), expected);
        } else {
            const std::vector<uint16_t> shorts = AccessorValues<uint16_t>(g, p.indices);
            EXPECT_EQ(std::vector<uint32_t>(shorts.begin(), shorts.end()), expected);
        }
        const std::vector<float> xyz = AccessorValues<float>(g, p.attributes.at("POSITION"));
        // The vertices plus the origin, three floats each.
        ASSERT_EQ(xyz.size(), (origin + 1) * 3u);
        EXPECT_EQ(xyz[origin * 3], 0.0f);
        EXPECT_EQ(xyz[origin * 3 + 1], 0.0f);
        EXPECT_EQ(xyz[origin * 3 + 2], 0.0f);
    }
}

TEST(GltfExport, PolygonColoursGiveEachPolygonThreeVerticesOfItsOwnColour) {
    // value3 = 10 leaves PolyCount = numpolys - 4: the export walks PolyCount polygons.
    PFileBuilder b = PFileBuilder::Counts(14, 0, 10, 0, 8);
    // With polygon colours each polygon gets three vertices of its own. Four polygons give 12
    // positions, or 36 floats, and vertex i*3+k is corner k of polygon i, carrying polygon i's
    // colour.
    Model m = LoadedModel(b.Fill());
    ASSERT_EQ(m.PolyCount, 4);
    GltfExportOptions options;
    options.polygonColours = true;
    const tinygltf::Model g = ParsedGltf(ExportedBytes(m, GltfContainer::Binary, options));
    const tinygltf::Primitive& p = OnlyPrimitive(g);
    const std::vector<float> xyz = AccessorValues<float>(g, p.attributes.at("POSITION"));
    const std::vector<float> rgba = AccessorValues<float>(g, p.attributes.at("COLOR_0"));
    ASSERT_EQ(xyz.size(), 4u * 3 * 3);
    for (size_t i = 0; i < 4; ++i) {
        const PolygonRecord& r = m.PolygonPool[i];
        const int16_t corners[3] = {r.vert1, r.vert2, r.vert3};
        for (size_t k = 0; k < 3; ++k) {
            const size_t v = i * 3 + k;
            const auto at = ToGltfAxes(m.VertexPool[static_cast<size_t>(corners[k])]);
            EXPECT_EQ((std::array<float, 3>{xyz[v * 3], xyz[v * 3 + 1], xyz[v * 3 + 2]}), at);
            const auto colour = ToLinearColor(m.PolygonColorPool[i]);
            EXPECT_EQ((std::array<float, 4>{rgba[v * 4], rgba[v * 4 + 1], rgba[v * 4 + 2], rgba[v * 4 + 3]}), colour);
        }
    }
}

// With no polygons there is no mesh and no buffer, only a node whose mesh is -1.
TEST(GltfExport, AModelWithoutPolygonsIsABareNode) {
    Model m;
    m.VertexPool.resize(3);
    m.additional = 3;
    const tinygltf::Model g = ParsedGltf(ExportedBytes(m));
    EXPECT_TRUE(g.meshes.empty());
    EXPECT_TRUE(g.buffers.empty());
    ASSERT_EQ(g.nodes.size(), 1u);
    EXPECT_EQ(g.nodes[0].mesh, -1);
}

// NaN and infinity in vertex 2's y each fail the export. The message names vertex 2, and no output
// file is created.
TEST(GltfExport, ACoordinateThatIsNoNumberIsRefusedAndNothingIsWritten) {
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Model m = SmallModel();
        m.VertexPool[2].y = bad;
        TempDir dir;
        const std::string out = dir.File("out.glb");
        const CommandOutcome r = ExportGltf(m, out);
        EXPECT_FALSE(r.ok);
        ASSERT_TRUE(r.message);
        EXPECT_EQ(r.message->title, "Error!");
        EXPECT_NE(r.message->text.find("vertex 2"), std::string::npos) << r.message->text;
        EXPECT_FALSE(FileFound(out));
    }
}

// A .gltf ending writes the JSON form, byte for byte what ExportedBytes gives for Json.
TEST(GltfExport, WritesTheFileAndSaysSo) {
    TempDir dir;
    const std::string out = dir.File("m.gltf");
    const CommandOutcome r = ExportGltf(SmallModel(), out);
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message->title, "Success!");
    EXPECT_EQ(r.message->text, "The model has successfully been exported to " + out);
    EXPECT_EQ(ReadFile(out), ExportedBytes(SmallModel(), GltfContainer::Json));
}

}  // namespace
}  // namespace vexlor::test
