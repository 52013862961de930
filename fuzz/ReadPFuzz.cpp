// The .p reader on arbitrary bytes: it must never read outside the input or a pool, never
// overflow, and always end either loaded or cleared.
#include "model/PFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vexlor::Model model;
    vexlor::MemoryByteSource src(data, size);
    const vexlor::CommandOutcome r = vexlor::ReadPFrom(src, model);
    if (r.ok) {
        // A loaded model keeps the promises the lists and views rely on.
        if (model.PolyCount > model.numpolys) std::abort();
        if (static_cast<int64_t>(model.PolygonPool.size()) != model.numpolys) std::abort();
        if (static_cast<int64_t>(model.VertexColorPool.size()) != model.additional) std::abort();
        if (static_cast<int64_t>(model.VertexPool.size()) != static_cast<int64_t>(model.additional) + model.numverts)
            std::abort();
    } else {
        if (!model.VertexPool.empty() || !model.PolygonPool.empty() || model.additional != 0 || !r.message)
            std::abort();
    }
    return 0;
}
