/*
 * Turns a Model into glTF 2.0 bytes through tinygltf. One of two builders makes a Mesh of
 * glTF-axis positions, linear colours and triangle indices, and FirstUnwritableVertex checks it.
 * AddMesh then lays the three arrays one after another in a single buffer, with a view and an
 * accessor for each. BuildGltf wraps the result in one node and one scene and serialises it as
 * JSON or binary. Mesh, material, node and scene all carry the name taken from the model's file
 * path or the target path.
 */
#include "io/GltfExport.h"

#include "io/ExportFile.h"
#include "io/GltfConventions.h"
#include "io/RawExport.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

namespace vexlor {
namespace {

// The bufferView targets glTF uses for vertex attribute data and for index data.
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;
// glTF reserves the largest value of an index type for primitive restart.
constexpr int64_t kMaxShortIndexVertices = 65535;

std::string Lower(std::string s) {
    // Each char goes to tolower as an unsigned char, because a negative value other than EOF is
    // undefined for it.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool EndsWith(const std::string& s, const std::string& ending) {
    return s.size() >= ending.size() && s.compare(s.size() - ending.size(), ending.size(), ending) == 0;
}

// Drops the folders, split at either slash, and the last ending. A dot at the very start is kept:
// "a/b/cube.p" gives "cube", "x\\.p" gives ".p".
std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// The vertices and triangles the file will hold, before they are laid out in a buffer.
struct Mesh {
    // positions and colours run in parallel, one entry per glTF vertex; indices holds three
    // entries per triangle.
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 4>> colours;
    std::vector<uint32_t> indices;
};

void AddVertex(Mesh& mesh, const Vertex& v, const ColorEntry& c) {
    mesh.positions.push_back(ToGltfAxes(v));
    mesh.colours.push_back(ToLinearColor(c));
}

// VertexPool entry i becomes glTF vertex i, so polygon vertex numbers pass through unchanged. The
// extra reserved slot is for the possible origin vertex.
Mesh SharedVertexMesh(const Model& model) {
    Mesh mesh;
    const int64_t vertices = static_cast<int64_t>(model.VertexPool.size());
    const int64_t polygons = RecordsToWrite(model.PolyCount);
    mesh.positions.reserve(static_cast<size_t>(vertices) + 1);
    mesh.colours.reserve(static_cast<size_t>(vertices) + 1);
    for (int64_t v = 0; v < vertices; ++v)
        AddVertex(mesh, model.VertexPool[static_cast<size_t>(v)], EntryOrZero(model.VertexColorPool, v));
    // Corners that name no vertex share one extra vertex at the origin, added only when needed.
    int64_t origin = -1;
    mesh.indices.reserve(static_cast<size_t>(polygons) * 3);
    for (int64_t i = 0; i < polygons; ++i) {
        const PolygonRecord p = EntryOrZero(model.PolygonPool, i);
        for (int64_t corner : {int64_t{p.vert1}, int64_t{p.vert2}, int64_t{p.vert3}}) {
            // With 10 vertices, a corner of 12 or -1 becomes index 10, the origin vertex, which is
            // added once and reused by every later stray corner.
            if (corner < 0 || corner >= vertices) {
                if (origin < 0) {
                    origin = static_cast<int64_t>(mesh.positions.size());
                    AddVertex(mesh, Vertex{}, ColorEntry{});
                }
                corner = origin;
            }
            mesh.indices.push_back(static_cast<uint32_t>(corner));
        }
    }
    return mesh;
}

// Each polygon gets three fresh vertices in its own colour, so index k always equals position k.
// Vertex numbers go through EntryOrZero, so out-of-range ones take its value.
Mesh PolygonColourMesh(const Model& model) {
    Mesh mesh;
    const int64_t polygons = RecordsToWrite(model.PolyCount);
    mesh.positions.reserve(static_cast<size_t>(polygons) * 3);
    mesh.colours.reserve(static_cast<size_t>(polygons) * 3);
    mesh.indices.reserve(static_cast<size_t>(polygons) * 3);
    for (int64_t i = 0; i < polygons; ++i) {
        const PolygonRecord p = EntryOrZero(model.PolygonPool, i);
        const ColorEntry colour = EntryOrZero(model.PolygonColorPool, i);
        for (int16_t corner : {p.vert1, p.vert2, p.vert3}) {
            mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()));
            AddVertex(mesh, EntryOrZero(model.VertexPool, corner), colour);
        }
    }
    return mesh;
}

// The first vertex with a coordinate that is not a finite number, or -1.
int64_t FirstUnwritableVertex(const Mesh& mesh) {
    for (size_t i = 0; i < mesh.positions.size(); ++i)
        for (float f : mesh.positions[i])
            if (!std::isfinite(f)) return static_cast<int64_t>(i);
    return -1;
}

template <typename T>
size_t AppendBlock(std::vector<unsigned char>& data, const T* items, size_t count) {
    const size_t at = data.size();
    data.resize(at + count * sizeof(T));
    if (count) std::memcpy(data.data() + at, items, count * sizeof(T));
    return at;
}

// Every view points into buffer 0, the one buffer AddMesh adds.
int AddView(tinygltf::Model& gltf, size_t offset, size_t length, int target) {
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = length;
    view.target = target;
    gltf.bufferViews.push_back(view);
    return static_cast<int>(gltf.bufferViews.size() - 1);
}

int AddAccessor(tinygltf::Model& gltf, int view, int componentType, int type, size_t count) {
    tinygltf::Accessor a;
    a.bufferView = view;
    a.componentType = componentType;
    a.type = type;
    a.count = count;
    gltf.accessors.push_back(a);
    return static_cast<int>(gltf.accessors.size() - 1);
}

// An unlit, two-sided material that lets the vertex colours show as Vexlor draws them:
// the views light nothing and cull nothing.
tinygltf::Material UnlitMaterial(const std::string& name) {
    tinygltf::Material m;
    m.name = name;
    m.doubleSided = true;
    m.pbrMetallicRoughness.baseColorFactor = {1.0, 1.0, 1.0, 1.0};
    m.pbrMetallicRoughness.metallicFactor = 0.0;
    m.pbrMetallicRoughness.roughnessFactor = 1.0;
    // The extension is switched on by its presence as an empty object.
    m.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
    return m;
}

void AddMesh(tinygltf::Model& gltf, const Mesh& mesh, const std::string& name) {
    tinygltf::Buffer buffer;
    std::vector<unsigned char>& data = buffer.data;
    // Short indices apply up to 65535 vertices, where the largest index is 65534 and stays below
    // the restart value; 65536 vertices switch to 32-bit.
    const bool shortIndices = static_cast<int64_t>(mesh.positions.size()) <= kMaxShortIndexVertices;
    // 12 bytes per position and 16 per colour, plus the indices.
    data.reserve(mesh.positions.size() * (12 + 16) + mesh.indices.size() * (shortIndices ? 2 : 4) + 4);

    // The order must stay positions, colours, indices. Each view's length is the gap to the next
    // block's start, and the 12- and 16-byte items keep every block start a multiple of 4.
    const size_t positionsAt = AppendBlock(data, mesh.positions.data(), mesh.positions.size());
    const size_t coloursAt = AppendBlock(data, mesh.colours.data(), mesh.colours.size());
    size_t indicesAt = 0;
    if (shortIndices) {
        // The narrowing copy keeps every value, since each index is below positions.size(), which
        // is at most 65535 here.
        std::vector<uint16_t> shorts(mesh.indices.begin(), mesh.indices.end());
        indicesAt = AppendBlock(data, shorts.data(), shorts.size());
    } else {
        indicesAt = AppendBlock(data, mesh.indices.data(), mesh.indices.size());
    }
    const size_t indexBytes = data.size() - indicesAt;

    const int positions = AddAccessor(
        gltf, AddView(gltf, positionsAt, coloursAt - positionsAt, kArrayBuffer), TINYGLTF_COMPONENT_TYPE_FLOAT,
        TINYGLTF_TYPE_VEC3, mesh.positions.size());
    // Per-axis bounds of all positions, which the POSITION accessor carries. BuildGltf calls this
    // only with triangles, so positions is never empty and the start values are always replaced.
    std::vector<double> min(3, std::numeric_limits<double>::max()), max(3, std::numeric_limits<double>::lowest());
    for (const auto& p : mesh.positions)
        for (size_t k = 0; k < 3; ++k) {
            min[k] = std::min(min[k], static_cast<double>(p[k]));
            max[k] = std::max(max[k], static_cast<double>(p[k]));
        }
    gltf.accessors[static_cast<size_t>(positions)].minValues = min;
    gltf.accessors[static_cast<size_t>(positions)].maxValues = max;
    const int colours =
        AddAccessor(gltf, AddView(gltf, coloursAt, indicesAt - coloursAt, kArrayBuffer),
                    TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, mesh.colours.size());
    const int indices = AddAccessor(
        gltf, AddView(gltf, indicesAt, indexBytes, kElementArrayBuffer),
        shortIndices ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
        TINYGLTF_TYPE_SCALAR, mesh.indices.size());
    gltf.buffers.push_back(std::move(buffer));

    // Material 0 and mesh 0 are hard-wired below because each file holds exactly one of each.
    gltf.materials.push_back(UnlitMaterial(name));
    gltf.extensionsUsed.push_back("KHR_materials_unlit");

    tinygltf::Primitive primitive;
    primitive.attributes["POSITION"] = positions;
    primitive.attributes["COLOR_0"] = colours;
    primitive.indices = indices;
    primitive.material = 0;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh gltfMesh;
    gltfMesh.name = name;
    gltfMesh.primitives.push_back(primitive);
    gltf.meshes.push_back(gltfMesh);
}

}  // namespace

GltfContainer GltfContainerFor(const std::string& path) {
    return EndsWith(Lower(path), ".gltf") ? GltfContainer::Json : GltfContainer::Binary;
}

bool HasGltfEnding(const std::string& path) {
    const std::string lower = Lower(path);
    return EndsWith(lower, ".gltf") || EndsWith(lower, ".glb");
}

std::string GltfModelName(const Model& model, const std::string& fallback) {
    const std::string name = BaseName(model.FilePath);
    return name.empty() ? BaseName(fallback) : name;
}

bool BuildGltf(const Model& model, const std::string& name, GltfContainer container,
               const GltfExportOptions& options, std::string& bytes, std::string& refusal) {
    // The shared form keeps one vertex per pool entry; the polygon-colour form triples every
    // polygon.
    const Mesh mesh = options.polygonColours ? PolygonColourMesh(model) : SharedVertexMesh(model);
    if (const int64_t bad = FirstUnwritableVertex(mesh); bad >= 0) {
        // bad indexes the Mesh's positions, which in the polygon-colour form are corners, not pool
        // vertices, so the text names the kind.
        refusal = "a vertex has a coordinate that is not a finite number (" +
                  std::string(options.polygonColours ? "corner " : "vertex ") + std::to_string(bad) +
                  "), which glTF cannot hold";
        return false;
    }
    // A binary file counts its length in 32 bits.
    const uint64_t payload = mesh.positions.size() * 28ull + mesh.indices.size() * 4ull;
    if (payload > (1ull << 31)) return false;

    tinygltf::Model gltf;
    gltf.asset.version = "2.0";
    gltf.asset.generator = "Vexlor 0." + std::to_string(VEXLOR_VERSION_MINOR);
    tinygltf::Node node;
    node.name = name;
    // A model without polygons has nothing a mesh could draw: the file holds the bare node.
    if (!mesh.indices.empty()) {
        AddMesh(gltf, mesh, name);
        // Index of the only mesh AddMesh adds.
        node.mesh = 0;
    }
    gltf.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.name = name;
    // The scene's only node is node 0, and that scene is the default.
    scene.nodes.push_back(0);
    gltf.scenes.push_back(scene);
    gltf.defaultScene = 0;

    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    const bool binary = container == GltfContainer::Binary;
    // Only the JSON form is pretty-printed; the binary flag picks the .glb container.
    if (!writer.WriteGltfSceneToStream(&gltf, out, /*prettyPrint=*/!binary, binary)) {
        refusal = "the glTF writer failed";
        return false;
    }
    bytes = out.str();
    return true;
}

CommandOutcome ExportGltf(const Model& model, const std::string& path, const GltfExportOptions& options) {
    // The name is fixed before the builder runs, so the model's file path decides it and path
    // serves only as the fallback.
    const std::string name = GltfModelName(model, path);
    return BuildAndWriteExport(
        path,
        [&](std::string& bytes, std::string& refusal) {
            return BuildGltf(model, name, GltfContainerFor(path), options, bytes, refusal);
        },
        ExportedMessage(path));
}

}  // namespace vexlor
