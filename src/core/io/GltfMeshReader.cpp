/*
 * Gathers the triangles of a glTF scene into a GltfMesh. It walks the node tree from the scene's
 * roots, multiplying each parent's world matrix by the child's local one, and records every
 * primitive of every mesh node it reaches. ReadSceneTriangles then checks each triangle
 * primitive's accessors against their views and buffers and totals the vertex and polygon counts.
 * Only when every primitive passes and the totals fit a .p file does it read positions
 * (transformed, then turned into the model's axes) and colours. Each primitive's vertices are
 * appended after those already in the mesh, and its triangle indices are shifted by that same
 * offset.
 */
#include "io/GltfMeshReader.h"

#include "io/GltfConventions.h"
#include "io/GltfImport.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>

namespace vexlor {
namespace {

// Column-major, as glTF writes its matrices.
using Matrix = std::array<double, 16>;

// Column-major identity, the starting world matrix of every root node.
constexpr Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// Deeper node trees than this are taken for a loop.
constexpr int kMaxNodeDepth = 256;

// c = a * b with column-major storage: the entry at (row, col) lies at col * 4 + row. Called as
// Multiply(parent, local), so the node's own transform acts on a point before its parent's does.
Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix c{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[static_cast<size_t>(k * 4 + row)] * b[static_cast<size_t>(col * 4 + k)];
            c[static_cast<size_t>(col * 4 + row)] = sum;
        }
    return c;
}

// The node's own transform: its matrix, or translation * rotation * scale.
Matrix LocalMatrix(const tinygltf::Node& node) {
    // A full 16-number matrix wins; translation, rotation and scale are then ignored even when
    // present.
    if (node.matrix.size() == 16) {
        Matrix m{};
        std::copy(node.matrix.begin(), node.matrix.end(), m.begin());
        return m;
    }
    Matrix m = kIdentity;
    // Unit quaternion (x, y, z, w) written out as a rotation matrix, column by column. The
    // identity quaternion (0, 0, 0, 1) gives the identity.
    if (node.rotation.size() == 4) {
        const double x = node.rotation[0], y = node.rotation[1], z = node.rotation[2], w = node.rotation[3];
        m = {1 - 2 * (y * y + z * z), 2 * (x * y + z * w),     2 * (x * z - y * w),     0,
             2 * (x * y - z * w),     1 - 2 * (x * x + z * z), 2 * (y * z + x * w),     0,
             2 * (x * z + y * w),     2 * (y * z - x * w),     1 - 2 * (x * x + y * y), 0,
             0,                       0,                       0,                       1};
    }
    // Scaling column col by scale[col] gives rotation * scale, so the scale acts first.
    if (node.scale.size() == 3)
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) m[static_cast<size_t>(col * 4 + row)] *= node.scale[static_cast<size_t>(col)];
    // Column 3 holds the translation, which makes the result translation * rotation * scale.
    if (node.translation.size() == 3)
        for (int row = 0; row < 3; ++row) m[static_cast<size_t>(12 + row)] = node.translation[static_cast<size_t>(row)];
    return m;
}

// Applies m to the point with w = 1 and drops the fourth row. With the identity rotation and
// translation (1, 2, 3), the point (0, 0, 0) becomes (1, 2, 3).
std::array<float, 3> Transform(const Matrix& m, const float* p) {
    std::array<float, 3> out{};
    for (size_t row = 0; row < 3; ++row)
        out[row] = static_cast<float>(m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row]);
    return out;
}

// One primitive as the scene places it. `primitive` points into the tinygltf model, so that model
// must outlive these records. `meshName` and `primitiveIndex` serve only in refusal messages.
struct Placed {
    const tinygltf::Primitive* primitive;
    std::string meshName;
    size_t primitiveIndex;
    Matrix world;
};

// Nodes with an invalid index, or deeper than kMaxNodeDepth, are dropped without a refusal. A node
// listed under two parents is visited twice and placed twice, each time with its own world matrix.
void CollectNode(const tinygltf::Model& g, int index, const Matrix& parent, int depth, std::vector<Placed>& out) {
    if (index < 0 || static_cast<size_t>(index) >= g.nodes.size() || depth > kMaxNodeDepth) return;
    const tinygltf::Node& node = g.nodes[static_cast<size_t>(index)];
    const Matrix world = Multiply(parent, LocalMatrix(node));
    // A mesh index out of range only skips this node's mesh; the node's children are still
    // visited.
    if (node.mesh >= 0 && static_cast<size_t>(node.mesh) < g.meshes.size()) {
        const tinygltf::Mesh& mesh = g.meshes[static_cast<size_t>(node.mesh)];
        // A named mesh appears quoted ("'Cube'"), an unnamed one by its index ("2").
        const std::string name = mesh.name.empty() ? std::to_string(node.mesh) : "'" + mesh.name + "'";
        for (size_t p = 0; p < mesh.primitives.size(); ++p) out.push_back({&mesh.primitives[p], name, p, world});
    }
    for (int child : node.children) CollectNode(g, child, world, depth + 1, out);
}

// With no scenes, the roots are the nodes that no node lists as a child. If node 0 holds child 1
// and node 2 holds nothing, the roots are 0 and 2. When every node is someone's child, no root is
// returned and nothing is collected.
std::vector<int> SceneRoots(const tinygltf::Model& g) {
    if (!g.scenes.empty()) {
        // An out-of-range or absent defaultScene falls back to scene 0.
        const size_t scene = g.defaultScene >= 0 && static_cast<size_t>(g.defaultScene) < g.scenes.size()
                                 ? static_cast<size_t>(g.defaultScene)
                                 : 0;
        return g.scenes[scene].nodes;
    }
    std::vector<bool> isChild(g.nodes.size(), false);
    for (const auto& n : g.nodes)
        for (int c : n.children)
            if (c >= 0 && static_cast<size_t>(c) < isChild.size()) isChild[static_cast<size_t>(c)] = true;
    std::vector<int> roots;
    for (size_t i = 0; i < g.nodes.size(); ++i)
        if (!isChild[i]) roots.push_back(static_cast<int>(i));
    return roots;
}

bool IsTriangles(const tinygltf::Primitive& p) {
    // An absent mode means triangles.
    return p.mode == TINYGLTF_MODE_TRIANGLES || p.mode == -1;
}

// The accessor index of the named attribute, or -1 when the primitive lacks it.
int Attribute(const tinygltf::Primitive& p, const char* name) {
    const auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
}

// Where an accessor's elements lie, checked against its view and buffer.
struct Elements {
    // Set only when the accessor has a buffer view. Without one, Component returns 0 for every
    // element.
    const unsigned char* base = nullptr;  // null: every element is zero
    // Bytes from one element to the next: the element size unless the view gives a byteStride.
    size_t stride = 0;
    size_t count = 0;
    int componentType = 0;
    int components = 0;
    bool normalized = false;
};

// Fills `out` and returns true, or sets `refusal` to a message starting "accessor N" that the
// caller prefixes with where the accessor is used. Sparse accessors and unknown component or
// element types are refused.
bool LocateElements(const tinygltf::Model& g, int index, Elements& out, std::string& refusal) {
    const std::string name = "accessor " + std::to_string(index);
    if (index < 0 || static_cast<size_t>(index) >= g.accessors.size()) {
        refusal = name + " does not exist";
        return false;
    }
    const tinygltf::Accessor& a = g.accessors[static_cast<size_t>(index)];
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    out.components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    if (componentSize <= 0 || out.components <= 0) {
        refusal = name + " has a type Vexlor does not know";
        return false;
    }
    if (a.sparse.isSparse) {
        refusal = name + " is sparse, which Vexlor does not read";
        return false;
    }
    out.count = a.count;
    out.componentType = a.componentType;
    out.normalized = a.normalized;
    const uint64_t elementSize = static_cast<uint64_t>(componentSize) * static_cast<uint64_t>(out.components);
    out.stride = static_cast<size_t>(elementSize);
    // No buffer view: count and type are set, `base` stays null, and every element reads as zero.
    if (a.bufferView < 0) return true;
    if (static_cast<size_t>(a.bufferView) >= g.bufferViews.size()) {
        refusal = name + " names a buffer view that does not exist";
        return false;
    }
    const tinygltf::BufferView& view = g.bufferViews[static_cast<size_t>(a.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= g.buffers.size()) {
        refusal = name + " names a buffer that does not exist";
        return false;
    }
    const std::vector<unsigned char>& data = g.buffers[static_cast<size_t>(view.buffer)].data;
    if (view.byteStride) out.stride = view.byteStride;
    // Every figure here is below 2^32 in a file Vexlor reads, so the sums cannot wrap.
    const uint64_t viewEnd = uint64_t{view.byteOffset} + view.byteLength;
    // The last element must end inside the view. With count 3, stride 12, a 12-byte element and
    // byteOffset 0, that needs 36 bytes. A zero count needs none.
    const uint64_t needed =
        out.count == 0 ? 0 : uint64_t{a.byteOffset} + uint64_t{out.stride} * (out.count - 1) + elementSize;
    if (viewEnd > data.size() || needed > view.byteLength || out.count > UINT32_MAX || out.stride > UINT32_MAX) {
        refusal = name + " reaches past the end of its buffer";
        return false;
    }
    out.base = data.data() + view.byteOffset + a.byteOffset;
    return true;
}

// Reads one component as a double. Bounds were settled in LocateElements, so no check is made
// here.
double Component(const Elements& e, size_t element, int component) {
    if (!e.base) return 0;
    // memcpy is used below because buffer data need not be aligned for the component type.
    const unsigned char* at =
        e.base + element * e.stride +
        static_cast<size_t>(component) * static_cast<size_t>(tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(e.componentType)));
    switch (e.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float f;
            std::memcpy(&f, at, sizeof f);
            return f;
        }
        // Normalized unsigned values map to 0..1, e.g. a byte 255 becomes 1.0.
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return e.normalized ? *at / 255.0 : *at;
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const auto v = static_cast<int8_t>(*at);
            // Normalized signed values are clamped at -1, so the byte -128 gives -1.0 rather than
            // about -1.008.
            return e.normalized ? std::max(v / 127.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t v;
            std::memcpy(&v, at, sizeof v);
            return e.normalized ? v / 65535.0 : v;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t v;
            std::memcpy(&v, at, sizeof v);
            return e.normalized ? std::max(v / 32767.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t v;
            std::memcpy(&v, at, sizeof v);
            // Unsigned ints are read as whole numbers, as indices need them.
            return v;
        }
        // Component types not handled above read as 0.
        default: return 0;
    }
}

// The colour every vertex of a primitive without COLOR_0 takes.
ColorEntry PrimitiveColour(const tinygltf::Model& g, const tinygltf::Primitive& p) {
    // Uses the material's baseColorFactor (four numbers, passed through FromLinearColor) when
    // present, else mid-grey 128, 128, 128 with full alpha.
    if (p.material >= 0 && static_cast<size_t>(p.material) < g.materials.size()) {
        const std::vector<double>& f = g.materials[static_cast<size_t>(p.material)].pbrMetallicRoughness.baseColorFactor;
        if (f.size() == 4)
            return FromLinearColor({static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                                    static_cast<float>(f[3])});
    }
    ColorEntry grey;
    grey.red = grey.green = grey.blue = 128;
    grey.alpha = 255;
    return grey;
}

// The primitive's POSITION, COLOR_0 and index accessors, located and checked.
struct PrimitiveData {
    // Every location in here was checked by LocatePrimitive before ReadPrimitive reads any of it.
    Elements positions, colours, indices;
    bool hasColours = false, hasIndices = false;
    // Corners in use: the index count, or without indices the vertex count, rounded down to whole
    // triangles. Eight indices give six corners, and the last two are dropped.
    size_t corners = 0;
};

// Refusals get the prefix "mesh 'X', primitive N:" so a message points at the failing primitive.
bool LocatePrimitive(const tinygltf::Model& g, const Placed& placed, PrimitiveData& d, std::string& refusal) {
    const tinygltf::Primitive& p = *placed.primitive;
    const std::string where = "mesh " + placed.meshName + ", primitive " + std::to_string(placed.primitiveIndex);
    if (!LocateElements(g, Attribute(p, "POSITION"), d.positions, refusal)) {
        refusal = where + ": POSITION " + refusal;
        return false;
    }
    if (d.positions.components != 3 || d.positions.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
        refusal = where + ": POSITION is not three floats a vertex";
        return false;
    }
    const int colourAccessor = Attribute(p, "COLOR_0");
    d.hasColours = colourAccessor >= 0;
    if (d.hasColours) {
        if (!LocateElements(g, colourAccessor, d.colours, refusal)) {
            refusal = where + ": COLOR_0 " + refusal;
            return false;
        }
        // COLOR_0 must cover every vertex that ReadPrimitive will read; extra colours are ignored.
        if ((d.colours.components != 3 && d.colours.components != 4) || d.colours.count < d.positions.count) {
            refusal = where + ": COLOR_0 is not one RGB or RGBA colour a vertex";
            return false;
        }
    }
    d.hasIndices = p.indices >= 0;
    if (d.hasIndices) {
        if (!LocateElements(g, p.indices, d.indices, refusal)) {
            refusal = where + ": indices " + refusal;
            return false;
        }
        // Only the component count is checked here. Component turns any known component type into
        // a number.
        if (d.indices.components != 1) {
            refusal = where + ": the indices are not single numbers";
            return false;
        }
    }
    d.corners = (d.hasIndices ? d.indices.count : d.positions.count) / 3 * 3;
    return true;
}

// Appends all of the primitive's POSITION vertices, even ones no triangle uses, then its
// triangles. `first` is the mesh's vertex count before this call, and every index is offset by it.
bool ReadPrimitive(const tinygltf::Model& g, const Placed& placed, const PrimitiveData& d, GltfMesh& mesh,
                   std::string& refusal) {
    const size_t first = mesh.vertices.size();
    const ColorEntry fallback = PrimitiveColour(g, *placed.primitive);
    for (size_t i = 0; i < d.positions.count; ++i) {
        const float p[3] = {static_cast<float>(Component(d.positions, i, 0)),
                            static_cast<float>(Component(d.positions, i, 1)),
                            static_cast<float>(Component(d.positions, i, 2))};
        mesh.vertices.push_back(FromGltfAxes(Transform(placed.world, p)));
        if (d.hasColours) {
            // An RGB colour gets alpha 1.
            std::array<float, 4> c{0, 0, 0, 1};
            for (int k = 0; k < d.colours.components; ++k)
                c[static_cast<size_t>(k)] = static_cast<float>(Component(d.colours, i, k));
            mesh.colours.push_back(FromLinearColor(c));
        } else {
            mesh.colours.push_back(fallback);
        }
    }
    for (size_t corner = 0; corner < d.corners; corner += 3) {
        std::array<int32_t, 3> t{};
        for (size_t k = 0; k < 3; ++k) {
            const double index = d.hasIndices ? Component(d.indices, corner + k, 0) : static_cast<double>(corner + k);
            // Written so that a NaN fails it too; a damaged file may hold any number here.
            if (!(index >= 0 && index < static_cast<double>(d.positions.count))) {
                // Only a value inside the int64 range is converted for the message; larger ones
                // and NaN get the wording "beyond every number".
                const bool whole = index > -9.0e18 && index < 9.0e18;
                refusal = "mesh " + placed.meshName + ", primitive " + std::to_string(placed.primitiveIndex) +
                          ": the index " +
                          (whole ? std::to_string(static_cast<int64_t>(index)) : std::string("beyond every number")) +
                          " lies outside its POSITION accessor of " + std::to_string(d.positions.count) + " vertices";
                return false;
            }
            // After 24 vertices from earlier primitives, index 5 becomes vertex 29.
            t[k] = static_cast<int32_t>(first + static_cast<size_t>(index));
        }
        mesh.triangles.push_back(t);
    }
    return true;
}

}  // namespace

// Two passes. First every triangle primitive is located and counted, and any refusal stops the
// whole import. The mesh is touched only after the totals pass the .p limits.
bool ReadSceneTriangles(const tinygltf::Model& gltf, GltfMesh& mesh, std::string& refusal) {
    std::vector<Placed> placed;
    for (int root : SceneRoots(gltf)) CollectNode(gltf, root, kIdentity, 0, placed);

    // Each entry points into `placed`, which no longer grows at this stage.
    std::vector<std::pair<const Placed*, PrimitiveData>> triangles;
    // Totals are 64-bit so that many large accessors cannot wrap them before the limit check.
    uint64_t vertices = 0, polygons = 0;
    for (const Placed& p : placed) {
        // Primitives that are not triangles, or have no POSITION, are skipped without a refusal.
        if (!IsTriangles(*p.primitive) || Attribute(*p.primitive, "POSITION") < 0) continue;
        PrimitiveData d;
        if (!LocatePrimitive(gltf, p, d, refusal)) return false;
        vertices += d.positions.count;
        polygons += d.corners / 3;
        triangles.emplace_back(&p, d);
    }
    if (polygons == 0) {
        refusal = "its default scene holds no triangles; Vexlor reads triangle meshes only";
        return false;
    }
    // The limits apply to the whole scene. Two primitives of 20000 vertices each are refused
    // together, even though each would fit alone.
    if (vertices > static_cast<uint64_t>(kMaxImportVertices) || polygons > static_cast<uint64_t>(kMaxImportPolygons)) {
        refusal = "its model has " + std::to_string(vertices) + " vertices and " + std::to_string(polygons) +
                  " polygons; a .p file holds at most " + std::to_string(kMaxImportVertices) + " vertices and " +
                  std::to_string(kMaxImportPolygons) + " polygons";
        return false;
    }
    mesh.vertices.reserve(static_cast<size_t>(vertices));
    mesh.colours.reserve(static_cast<size_t>(vertices));
    mesh.triangles.reserve(static_cast<size_t>(polygons));
    for (const auto& [p, d] : triangles)
        if (!ReadPrimitive(gltf, *p, d, mesh, refusal)) return false;
    return true;
}

}  // namespace vexlor
