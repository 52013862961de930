#include "io/GltfImport.h"

#include "editing/ColorAverage.h"
#include "io/AsmImport.h"
#include "io/GltfConventions.h"
#include "io/GltfMeshReader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <exception>

namespace vexlor {
namespace {

MessageBox ImportError(const std::string& text) {
    return {"Error!", text, MessageIcon::Error, MessageButtons::Ok};
}

CommandOutcome Fail(Model& model, const MessageBox& box) {
    ClearModel(model);
    return {false, box};
}

// tinygltf reaches files only through these: reads go through the program's reader of
// regular files, and nothing is ever written.
struct FileAccessLog {
    std::string lastMissing;
};

bool FsFileExists(const std::string& path, void* user) {
    if (FileFound(path)) return true;
    static_cast<FileAccessLog*>(user)->lastMissing = path;
    return false;
}

std::string FsExpandPath(const std::string& path, void*) { return path; }

bool FsReadWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
    std::string bytes;
    const FileOutcome read = ReadWholeFile(path, bytes);
    if (!read.ok) {
        static_cast<FileAccessLog*>(user)->lastMissing = path;
        if (err) *err += read.reason;
        return false;
    }
    out->assign(bytes.begin(), bytes.end());
    return true;
}

bool FsWriteWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err += "the import writes no files";
    return false;
}

// Pictures are of no use to a .p model: they are neither decoded nor kept.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

std::string FirstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// The edges met so far, by their two ends in either order: an open-addressing table, as
// a model has up to three times as many sides as polygons to look up.
class EdgeNumbers {
public:
    explicit EdgeNumbers(size_t sides) {
        size_t size = 16;
        while (size < sides * 2) size *= 2;
        slots_.assign(size, kEmpty);
    }
    // The number of the edge between a and b, or `next` after it is entered under it.
    int32_t Find(int32_t a, int32_t b, int32_t next, bool& added) {
        const uint32_t lo = static_cast<uint32_t>(std::min(a, b)), hi = static_cast<uint32_t>(std::max(a, b));
        const uint64_t key = (uint64_t{hi} << 16) | lo;  // both below 2^16: the vertex limit
        size_t at = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
        while (slots_[at] != kEmpty) {
            if (slots_[at] >> 32 == key) {
                added = false;
                return static_cast<int32_t>(slots_[at] & 0xFFFFFFFF);
            }
            at = (at + 1) & (slots_.size() - 1);
        }
        slots_[at] = key << 32 | static_cast<uint32_t>(next);
        added = true;
        return next;
    }

private:
    static constexpr uint64_t kEmpty = ~uint64_t{0};
    std::vector<uint64_t> slots_;
};

// The pools of the new model from the triangles read.
void FillModel(GltfMesh& mesh, Model& m) {
    const auto vertices = static_cast<int32_t>(mesh.vertices.size());
    const auto& colours = mesh.colours;
    const auto polygons = static_cast<int32_t>(mesh.triangles.size());
    m.UnknownPool.assign(mesh.vertices.size(), 0);

    EdgeNumbers edgeNumbers(mesh.triangles.size() * 3);
    m.EdgePool.reserve(mesh.triangles.size() * 3 / 2 + 3);
    // The edge that joins two corners, added when first met. A polygon's edge fields are
    // signed 16-bit, so an edge numbered past their reach is named by none (-1); the edge
    // list still holds it.
    const auto edge = [&](int32_t a, int32_t b) -> int16_t {
        bool added = false;
        const int32_t number = edgeNumbers.Find(a, b, static_cast<int32_t>(m.EdgePool.size()), added);
        if (added) m.EdgePool.push_back({static_cast<int16_t>(a), static_cast<int16_t>(b)});
        return number <= INT16_MAX ? static_cast<int16_t>(number) : int16_t{-1};
    };
    m.PolygonPool.reserve(mesh.triangles.size());
    m.PolygonColorPool.reserve(mesh.triangles.size());
    for (const auto& t : mesh.triangles) {
        PolygonRecord p;
        p.vert1 = p.cvert1 = static_cast<int16_t>(t[0]);
        p.vert2 = p.cvert2 = static_cast<int16_t>(t[1]);
        p.vert3 = p.cvert3 = static_cast<int16_t>(t[2]);
        // Edge 1 joins Vert 3 and Vert 1, Edge 2 Vert 1 and Vert 2, Edge 3 Vert 2 and Vert 3:
        // rebuilding the corners from the edges gives the same polygon back.
        p.edge1 = edge(t[2], t[0]);
        p.edge2 = edge(t[0], t[1]);
        p.edge3 = edge(t[1], t[2]);
        m.PolygonPool.push_back(p);
        m.PolygonColorPool.push_back(AverageColor(colours[static_cast<size_t>(t[0])], colours[static_cast<size_t>(t[1])],
                                                  colours[static_cast<size_t>(t[2])]));
    }

    BoundingBox box{mesh.vertices[0].x, mesh.vertices[0].y, mesh.vertices[0].z,
                    mesh.vertices[0].x, mesh.vertices[0].y, mesh.vertices[0].z};
    for (const Vertex& v : mesh.vertices) {
        box.maxX = std::max(box.maxX, v.x);
        box.maxY = std::max(box.maxY, v.y);
        box.maxZ = std::max(box.maxZ, v.z);
        box.minX = std::min(box.minX, v.x);
        box.minY = std::min(box.minY, v.y);
        box.minZ = std::min(box.minZ, v.z);
    }
    m.BoundingBox = box;
    m.VertexPool = std::move(mesh.vertices);
    m.VertexColorPool = std::move(mesh.colours);

    m.additional = vertices;
    m.numverts = 0;
    m.value3 = 0;
    m.numlines = static_cast<int32_t>(m.EdgePool.size());
    m.numpolys = polygons;
    m.PolyCount = polygons;
    m.Header = DefaultHeader(m);
}

}  // namespace

bool LooksLikeGlb(const std::string& bytes) { return bytes.size() >= 4 && bytes.compare(0, 4, "glTF") == 0; }

CommandOutcome ImportGltfFrom(const std::string& bytes, const std::string& folder, const std::string& name,
                              Model& model) {
    if (bytes.size() > UINT32_MAX)
        return Fail(model, ImportError("The file '" + name + "' is too large to be a glTF file Vexlor can read."));
    FileAccessLog log;
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&FsFileExists, &FsExpandPath, &FsReadWholeFile, &FsWriteWholeFile, &log});
    loader.SetImageLoader(&SkipImage, nullptr);
    tinygltf::Model gltf;
    std::string err, warn;
    const auto length = static_cast<unsigned int>(bytes.size());
    bool loaded = false;
    // The library throws on some damaged files instead of reporting them: such a file is one
    // that cannot be read, not a reason for the program to end. Its words for it would mean
    // nothing to a user.
    try {
        loaded = LooksLikeGlb(bytes)
                     ? loader.LoadBinaryFromMemory(&gltf, &err, &warn,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()), length, folder)
                     : loader.LoadASCIIFromString(&gltf, &err, &warn, bytes.data(), length, folder);
    } catch (const std::exception&) {
        loaded = false;
        err = "its contents are damaged";
    }
    if (!loaded) {
        if (!log.lastMissing.empty())
            return Fail(model, ImportError("The file '" + name + "' needs the buffer file '" + log.lastMissing +
                                           "', which could not be read."));
        return Fail(model, ImportError("The file '" + name + "' is not a glTF 2.0 file Vexlor can read: " +
                                       FirstLine(err.empty() ? warn : err)));
    }

    GltfMesh mesh;
    std::string refusal;
    if (!ReadSceneTriangles(gltf, mesh, refusal))
        return Fail(model, ImportError("The file '" + name + "' cannot be imported: " + refusal));

    Model m;
    m.TexturePool = model.TexturePool;
    FillModel(mesh, m);
    model = std::move(m);
    return {true, std::nullopt};
}

CommandOutcome ImportGltf(const std::string& path, Model& model) {
    std::string bytes;
    const FileOutcome read = ReadWholeFile(path, bytes);
    if (!read.ok)
        return Fail(model, ImportError("The file '" + path + "' could not be read: " + read.reason));
    CommandOutcome r = ImportGltfFrom(bytes, FolderOf(path), CutFileName(path), model);
    if (r.ok) model.FilePath = path;
    return r;
}

}  // namespace vexlor
