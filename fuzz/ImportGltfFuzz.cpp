// The glTF import on arbitrary bytes, as a .gltf text or a .glb file, followed by the glTF
// export of whatever it loaded: nothing may read outside a buffer or an accessor, and a
// refused file must leave the model empty.
#include "io/GltfExport.h"
#include "io/GltfImport.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vexlor;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Model m;
    // No folder: a buffer named by a relative path is looked for in the current folder.
    const CommandOutcome r = ImportGltfFrom(bytes, "/nonexistent/", "fuzz.gltf", m);
    if (!r.ok) {
        if (!m.VertexPool.empty() || m.PolyCount != 0) std::abort();
        return 0;
    }
    if (m.PolyCount <= 0 || m.PolyCount > kMaxImportPolygons ||
        static_cast<int64_t>(m.VertexPool.size()) > kMaxImportVertices)
        std::abort();
    std::string out, refusal;
    BuildGltf(m, "fuzz", GltfContainer::Binary, {}, out, refusal);
    return 0;
}
