// How the import's fuzz target turns one input into the five side files, and the promises
// it checks afterwards. The fuzz target and the replay of its saved inputs share it.
//
// Input layout: four 16-bit little-endian lengths, then header.bin, additional.bin,
// color.bin and edges.bin with those lengths (cut short where the input ends), and
// poly.bin from the rest.
#pragma once

#include "io/AsmImport.h"
#include "io/LwoExport.h"
#include "io/RawExport.h"
#include "io/ThreeDFExport.h"

#include <cstddef>
#include <cstdint>

namespace vexlor::fuzz {

// Whether the exports run on the model: every model up to the largest one the format's
// 16-bit numbers can use, and a little past it, where LWO must refuse instead of wrapping.
inline bool SmallEnoughToExport(const Model& m) {
    return m.PolygonPool.size() <= 40000 && m.VertexPool.size() <= 70000;
}

// Imports the side files packed in `data` into a model that held something before, then
// checks that the model is either loaded and consistent or cleared, and exports a loaded
// model in every format. False when a promise is broken.
inline bool ImportAsmInput(const uint8_t* data, size_t size) {
    size_t lengths[5] = {};
    size_t at = 8 <= size ? 8 : size;
    for (int i = 0; i < 4; ++i)
        lengths[i] = static_cast<size_t>(2 * i + 1) < size ? (data[2 * i] | data[2 * i + 1] << 8) : 0;
    const uint8_t* parts[5];
    for (int i = 0; i < 5; ++i) {
        const size_t left = size - at;
        if (i == 4 || lengths[i] > left) lengths[i] = left;
        parts[i] = data + at;
        at += lengths[i];
    }
    MemoryByteSource header(parts[0], lengths[0]), additional(parts[1], lengths[1]), color(parts[2], lengths[2]),
        edges(parts[3], lengths[3]), poly(parts[4], lengths[4]);
    AsmSideFiles files{header, additional, color, edges, poly};

    Model m;
    m.TexturePool.resize(2);
    m.BoundingBox.maxX = 42.0f;
    m.UnknownPool = {7, 7, 7};
    m.EdgePool.resize(5);
    const CommandOutcome r = ImportAsmFrom(files, m);
    if (!r.ok) {
        // Cleared: no half-read model; what clearing keeps is kept.
        return r.message && m.VertexPool.empty() && m.PolygonPool.empty() && m.additional == 0 &&
               m.PolyCount == 0 && m.TexturePool.size() == 2 && m.BoundingBox.maxX == 42.0f;
    }
    const bool consistent =
        m.PolyCount <= m.numpolys && static_cast<int64_t>(m.PolygonPool.size()) == m.numpolys &&
        static_cast<int64_t>(m.PolygonColorPool.size()) == m.numpolys &&
        static_cast<int64_t>(m.VertexColorPool.size()) == m.additional &&
        static_cast<int64_t>(m.UnknownPool.size()) == m.additional &&
        static_cast<int64_t>(m.VertexPool.size()) == static_cast<int64_t>(m.additional) + m.numverts &&
        m.TexturePool.size() == 2 && m.BoundingBox.maxX == 42.0f && m.value3 < m.additional;
    if (!consistent) return false;
    for (int32_t u : m.UnknownPool)
        if (u != 0) return false;
    if (SmallEnoughToExport(m)) {
        std::string lwo, refusal;
        const size_t raw = RawText(m, "fuzz.raw").size();
        const size_t threeDF = ThreeDFText(m).size();
        if (raw == 0 || threeDF == 0) return false;
        // LWO either writes the model or names the limit it is beyond.
        if (LwoBytes(m, lwo, &refusal) ? lwo.size() < 8 : refusal.empty()) return false;
    }
    return true;
}

}  // namespace vexlor::fuzz
