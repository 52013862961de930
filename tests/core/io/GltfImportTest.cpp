// glTF import: the round trip from .p to glTF and back, what an import builds, and the
// files it refuses.
#include "io/GltfExport.h"
#include "io/GltfImport.h"
#include "io/GltfTestSupport.h"
#include "io/IoTestSupport.h"

#include <set>

namespace vexlor::test {
namespace {

// Imports from bytes, passing an empty second argument and the name model.glb. On failure the
// message text is attached to the expectation, and the model is returned either way.
Model Imported(const std::string& bytes) {
    Model m;
    const CommandOutcome r = ImportGltfFrom(bytes, "", "model.glb", m);
    EXPECT_TRUE(r.ok) << (r.message ? r.message->text : std::string());
    return m;
}

// The .p models the round trip is tried on, as the reader reads them.
std::vector<Model> RoundTripModels() {
    // Five models from 3 to 32767 vertices. models[3], with 300 vertices, is then given colours
    // and coordinates at the extremes.
    std::vector<Model> models;
    // The last is the largest model of the benchmarks (bench/BenchModels.h).
    for (PFileBuilder b : {PFileBuilder::Counts(3, 0, 0, 0, 1), PFileBuilder::Counts(12, 4, 0, 9, 10),
                           PFileBuilder::Counts(14, 0, 10, 0, 8), PFileBuilder::Counts(300, 0, 0, 20, 299),
                           PFileBuilder::Counts(32767, 0, 0, 30000, 32768)})
        models.push_back(LoadedModel(b.Fill()));
    // Colours at the ends of the range, and coordinates of every size.
    Model& m = models[3];
    // All-zero and all-255 colours test both ends of the byte range through the linear conversion
    // and back.
    m.VertexColorPool[0] = {0, 0, 0, 0};
    m.VertexColorPool[1] = {255, 255, 255, 255};
    // A tiny negative value, one near the float maximum and one with many digits must all come
    // back exactly equal.
    m.VertexPool[2] = {-1e-7f, 3.4e38f, 123456.789f};
    return models;
}

// The colour the export gives vertex v: a vertex past the colour pool is black.
ColorEntry EntryOrZeroColour(const Model& m, size_t v) {
    // Vertex colours past the end of the pool compare as the zero colour.
    return v < m.VertexColorPool.size() ? m.VertexColorPool[v] : ColorEntry{};
}

// Compares what a round trip must keep: positions exactly, vertex colours as bytes, and the
// corners of the first PolyCount polygons. Edges, polygon colours and the header are rebuilt by
// the import and are tested separately.
void ExpectSameModel(const Model& original, const Model& back) {
    const size_t vertices = original.VertexPool.size();
    ASSERT_EQ(back.VertexPool.size(), vertices);
    for (size_t v = 0; v < vertices; ++v) {
        EXPECT_EQ(back.VertexPool[v].x, original.VertexPool[v].x) << v;
        EXPECT_EQ(back.VertexPool[v].y, original.VertexPool[v].y) << v;
        EXPECT_EQ(back.VertexPool[v].z, original.VertexPool[v].z) << v;
        const ColorEntry a = EntryOrZeroColour(original, v), b = back.VertexColorPool.at(v);
        EXPECT_EQ((std::array<int, 4>{a.red, a.green, a.blue, a.alpha}),
                  (std::array<int, 4>{b.red, b.green, b.blue, b.alpha}))
            << v;
    }
    // The imported pool holds exactly PolyCount polygons, which for the value3 = 10 model is fewer
    // than numpolys.
    ASSERT_EQ(back.PolyCount, original.PolyCount);
    ASSERT_EQ(back.PolygonPool.size(), static_cast<size_t>(original.PolyCount));
    for (size_t i = 0; i < back.PolygonPool.size(); ++i) {
        EXPECT_EQ(back.PolygonPool[i].vert1, original.PolygonPool[i].vert1) << i;
        EXPECT_EQ(back.PolygonPool[i].vert2, original.PolygonPool[i].vert2) << i;
        EXPECT_EQ(back.PolygonPool[i].vert3, original.PolygonPool[i].vert3) << i;
    }
}

// Every model goes through both containers. SCOPED_TRACE tags each failure with the vertex count.
TEST(GltfImport, ARoundTripKeepsVerticesPolygonsAndVertexColours) {
    for (const Model& original : RoundTripModels())
        for (GltfContainer container : {GltfContainer::Binary, GltfContainer::Json}) {
            SCOPED_TRACE(std::to_string(original.VertexPool.size()) + " vertices");
            ExpectSameModel(original, Imported(ExportedBytes(original, container)));
        }
}

// The source has 12 plus 4 vertices. The import counts all 16 as additional, with numverts and
// value3 zero, sizes UnknownPool to match and gives the default header.
TEST(GltfImport, BuildsPolygonColoursEdgesBoxAndHeaderAsANewModel) {
    const Model m = Imported(ExportedBytes(LoadedModel(PFileBuilder::Counts(12, 4, 0, 9, 10).Fill())));
    EXPECT_EQ(m.additional, 16);
    EXPECT_EQ(m.numverts, 0);
    EXPECT_EQ(m.value3, 0);
    EXPECT_EQ(m.numpolys, 10);
    EXPECT_EQ(m.UnknownPool.size(), 16u);
    EXPECT_EQ(m.PolygonColorPool.size(), 10u);
    const PHeader header = DefaultHeader(m);
    // memcmp compares the header as raw bytes, padding included.
    EXPECT_EQ(std::memcmp(&m.Header, &header, sizeof header), 0);

    // Each polygon's colour is its corners' average, and each side is one edge.
    std::set<std::pair<int, int>> sides;
    for (size_t i = 0; i < m.PolygonPool.size(); ++i) {
        const PolygonRecord& p = m.PolygonPool[i];
        const ColorEntry a = m.VertexColorPool[static_cast<size_t>(p.vert1)],
                         b = m.VertexColorPool[static_cast<size_t>(p.vert2)],
                         c = m.VertexColorPool[static_cast<size_t>(p.vert3)];
        // Integer division rounds the mean down, as AverageColor does.
        EXPECT_EQ(m.PolygonColorPool[i].red, (a.red + b.red + c.red) / 3);
        EXPECT_EQ(m.PolygonColorPool[i].alpha, (a.alpha + b.alpha + c.alpha) / 3);
        EXPECT_EQ(p.cvert1, p.vert1);
        // Edge 1 joins Vert 3 and Vert 1, Edge 2 Vert 1 and Vert 2, Edge 3 Vert 2 and Vert 3.
        const int16_t ends[3][2] = {{p.vert3, p.vert1}, {p.vert1, p.vert2}, {p.vert2, p.vert3}};
        const int16_t edges[3] = {p.edge1, p.edge2, p.edge3};
        for (int k = 0; k < 3; ++k) {
            // at() fails the test if an edge index lies outside the pool.
            const EdgeRecord& e = m.EdgePool.at(static_cast<size_t>(edges[k]));
            // Edges have no direction, so minmax treats (3,1) and (1,3) as the same side.
            EXPECT_EQ(std::minmax(e.vert1, e.vert2), std::minmax(ends[k][0], ends[k][1]));
            sides.insert(std::minmax<int>(ends[k][0], ends[k][1]));
        }
    }
    // A side shared by two polygons is stored once, so the pool has one edge per distinct side and
    // numlines equals that count.
    EXPECT_EQ(m.EdgePool.size(), sides.size());
    EXPECT_EQ(m.numlines, static_cast<int32_t>(sides.size()));

    // Two of the six bounds are checked against the extremes recomputed from the imported
    // vertices.
    float minX = 1e30f, maxZ = -1e30f;
    for (const Vertex& v : m.VertexPool) {
        minX = std::min(minX, v.x);
        maxZ = std::max(maxZ, v.z);
    }
    EXPECT_EQ(m.BoundingBox.minX, minX);
    EXPECT_EQ(m.BoundingBox.maxZ, maxZ);
}

TEST(GltfImport, EdgesPastTheReachOfAPolygonsEdgeFieldsStayInTheListButAreNamedByNone) {
    // 32768 polygons on 32767 vertices give more than 32768 distinct sides. The int16_t edge
    // fields can only name indices 0 to 32767. Sides beyond that stay in EdgePool, and the fields
    // that would name them hold -1. No field goes below -1.
    const Model m = Imported(ExportedBytes(LoadedModel(PFileBuilder::Counts(32767, 0, 0, 0, 32768).Fill())));
    ASSERT_GT(m.EdgePool.size(), 32768u);
    int unnamed = 0;
    for (const PolygonRecord& p : m.PolygonPool)
        for (int16_t e : {p.edge1, p.edge2, p.edge3}) {
            if (e == -1) ++unnamed;
            EXPECT_GE(e, -1);
        }
    // Every side beyond the first 32768 edges is one that no field can name.
    EXPECT_GT(unnamed, 0);
    // The first polygon's sides become edges 0, 1 and 2, in order.
    const PolygonRecord& first = m.PolygonPool[0];
    EXPECT_EQ(first.edge1, 0);
    EXPECT_EQ(first.edge2, 1);
    EXPECT_EQ(first.edge3, 2);
}

// Three vertices of one triangle, as floats.
const std::vector<float> kTriangle = {0, 0, 0, 1, 0, 0, 0, 1, 0};

// Each case hand-writes a one-triangle glTF with a different colour source. A normalised byte 128
// is a linear half, which becomes sRGB 188, while the byte alpha 64 stays 64. A short of 65535 is
// linear 1, or 255. The float 0.2158605 is the linear value of sRGB 128. Without COLOR_0 the
// baseColorFactor is used, so alpha 0.5 gives 128. With neither, the vertex is grey 128 with alpha
// 255.
TEST(GltfImport, TakesColoursOfEveryFormElseTheBaseColourElseGreyAndAppliesNodeTransforms) {
    const std::string positions = RawBytes(kTriangle);
    const std::string view = R"({"buffer":0,"byteLength":36})";
    const std::string position = R"({"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"})";
    struct Case {
        std::string name, colourBytes, colourAccessor, material;
        std::array<int, 4> expected;  // red, green, blue, alpha of vertex 1
    };
    const std::vector<uint8_t> bytesRgba = {0, 0, 0, 0, 255, 128, 0, 64, 0, 0, 0, 0};
    const std::vector<uint16_t> shortsRgb = {0, 0, 0, 65535, 0, 0, 0, 0, 0};
    const std::vector<float> floatsRgb = {0, 0, 0, 0.2158605f, 1, 0, 0, 0, 0};
    const Case cases[] = {
        {"normalised bytes", RawBytes(bytesRgba), R"({"bufferView":1,"componentType":5121,"normalized":true,"count":3,"type":"VEC4"})",
         "", {255, 188, 0, 64}},  // a linear half is sRGB 188
        {"normalised shorts", RawBytes(shortsRgb), R"({"bufferView":1,"componentType":5123,"normalized":true,"count":3,"type":"VEC3"})",
         "", {255, 0, 0, 255}},
        {"floats", RawBytes(floatsRgb), R"({"bufferView":1,"componentType":5126,"count":3,"type":"VEC3"})", "",
         {128, 255, 0, 255}},
        {"base colour", "", "", R"(,"materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,0,0.2158605,0.5]}}])",
         {255, 0, 128, 128}},
        {"grey", "", "", "", {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only cases with a colour accessor get COLOR_0 and a second buffer view starting at byte
        // 36, right after the positions.
        const bool coloured = !c.colourAccessor.empty();
        std::string primitive = R"({"attributes":{"POSITION":0)" + std::string(coloured ? R"(,"COLOR_0":1)" : "") + "}" +
                                (c.material.empty() ? "" : R"(,"material":0)") + "}";
        const std::string views =
            view + (coloured ? R"(,{"buffer":0,"byteOffset":36,"byteLength":)" + std::to_string(c.colourBytes.size()) + "}" : "");
        std::string gltf = HandMadeGltf(positions + c.colourBytes, views, position + (coloured ? "," + c.colourAccessor : ""),
                                        primitive, -1, c.material);
        // The node moves the triangle by 10 along glTF's Y, which is the model's -z.
        gltf.replace(gltf.find(R"({"mesh":0})"), 10, R"({"mesh":0,"translation":[0,10,0]})");
        const Model m = Imported(gltf);
        ASSERT_EQ(m.VertexColorPool.size(), 3u);
        const ColorEntry v = m.VertexColorPool[1];
        EXPECT_EQ((std::array<int, 4>{v.red, v.green, v.blue, v.alpha}), c.expected);
        // glTF (1,0,0) moved to (1,10,0) becomes model x 1 and z -10, so the node's translation
        // has been applied.
        EXPECT_EQ(m.VertexPool[1].x, 1.0f);
        EXPECT_EQ(m.VertexPool[1].z, -10.0f);
    }
}

// Each file is wrong in one way. The import must fail with an error box that names the file and
// contains the case's phrase, and it must leave the loaded model it was given empty.
TEST(GltfImport, RefusesWhatIsNoUsableGltfAndLeavesTheModelEmpty) {
    const std::string positions = RawBytes(kTriangle);
    const std::string view = R"({"buffer":0,"byteLength":36})";
    const std::string position = R"({"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"})";
    const std::string triangles = R"({"attributes":{"POSITION":0}})";
    const std::vector<uint16_t> badIndices = {0, 1, 5, 0};
    struct Case {
        std::string name, file, expected;
    };
    // Without indices every three positions form a triangle, so 40000 vertices report 13333
    // polygons. 120000 byte indices make 40000 polygons over 3 vertices. The index accessor covers
    // only 0, 1 and 5, and 5 is outside 3 vertices. Four VEC3 floats need 48 bytes, but the view
    // has 36.
    const Case cases[] = {
        {"not glTF", "this is a text file", "is not a glTF 2.0 file Vexlor can read"},
        {"JSON without an asset", "{}", "is not a glTF 2.0 file Vexlor can read"},
        {"broken binary", "glTF\x02\0\0\0\x10\0\0\0", "is not a glTF 2.0 file Vexlor can read"},
        {"wrong byte length", HandMadeGltf(positions, view, position, triangles, 100),
         "is not a glTF 2.0 file Vexlor can read"},
        {"missing buffer",
         R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":36,"uri":"missing.bin"}]})",
         "missing.bin', which could not be read"},
        {"lines only", HandMadeGltf(positions, view, position, R"({"attributes":{"POSITION":0},"mode":1})"),
         "holds no triangles"},
        {"too many vertices",
         HandMadeGltf(positions, view, R"({"componentType":5126,"count":40000,"type":"VEC3"})", triangles),
         "has 40000 vertices and 13333 polygons; a .p file holds at most 32768 vertices and 32768 polygons"},
        {"too many polygons",
         HandMadeGltf(positions + std::string(120000, '\0'), view + R"(,{"buffer":0,"byteOffset":36,"byteLength":120000})",
                      position + R"(,{"bufferView":1,"componentType":5121,"count":120000,"type":"SCALAR"})",
                      R"({"attributes":{"POSITION":0},"indices":1})"),
         "has 3 vertices and 40000 polygons"},
        {"index outside its accessor",
         HandMadeGltf(positions + RawBytes(badIndices), view + R"(,{"buffer":0,"byteOffset":36,"byteLength":8})",
                      position + R"(,{"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"})",
                      R"({"attributes":{"POSITION":0},"indices":1})"),
         "the index 5 lies outside its POSITION accessor of 3 vertices"},
        {"accessor past its buffer",
         HandMadeGltf(positions, view, R"({"bufferView":0,"componentType":5126,"count":4,"type":"VEC3"})", triangles),
         "POSITION accessor 0 reaches past the end of its buffer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model starts loaded, so an empty model afterwards shows the failed import cleared
        // it.
        Model m = LoadedModel(PFileBuilder::Counts(4, 0, 0, 0, 2).Fill());
        const CommandOutcome r = ImportGltfFrom(c.file, "", "bad.gltf", m);
        EXPECT_FALSE(r.ok);
        ASSERT_TRUE(r.message);
        EXPECT_EQ(r.message->title, "Error!");
        EXPECT_EQ(r.message->icon, MessageIcon::Error);
        EXPECT_NE(r.message->text.find("'bad.gltf'"), std::string::npos) << r.message->text;
        EXPECT_NE(r.message->text.find(c.expected), std::string::npos) << c.name << ": " << r.message->text;
        EXPECT_TRUE(m.VertexPool.empty());
        EXPECT_EQ(m.PolyCount, 0);
    }
}

// A .gltf file is read together with the .bin named by its uri, and three positions without
// indices make one polygon. Then, importing a file that does not exist fails and clears the
// FilePath set by the first import.
TEST(GltfImport, ReadsAFileWithItsExternalBufferAndNamesTheFileItCameFrom) {
    TempDir dir;
    dir.Write("tri.bin", RawBytes(kTriangle));
    const std::string path = dir.Write(
        "tri.gltf", R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
                    R"("buffers":[{"byteLength":36,"uri":"tri.bin"}],"bufferViews":[{"buffer":0,"byteLength":36}],)"
                    R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}],)"
                    R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}]})");
    Model m;
    const CommandOutcome r = ImportGltf(path, m);
    ASSERT_TRUE(r.ok) << (r.message ? r.message->text : "");
    EXPECT_EQ(m.FilePath, path);
    EXPECT_EQ(m.VertexPool.size(), 3u);
    EXPECT_EQ(m.PolyCount, 1);

    const CommandOutcome missing = ImportGltf(dir.File("none.glb"), m);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(m.FilePath.empty());
}

}  // namespace
}  // namespace vexlor::test
