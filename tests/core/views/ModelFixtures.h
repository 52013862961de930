// Small models built in memory for the view tests.
#pragma once

#include "RecordBuilders.h"
#include "model/Model.h"

#include <cstdint>
#include <vector>

namespace vexlor::test {

// `additional` vertices at (i, 10 i, 100 i) with colours red = i, green = 2 i, blue = 3 i;
// `polygons` records i -> (i, i + 1, i + 2) modulo additional, each with its own colour.
inline Model MakeModel(int32_t additional, int32_t polygons) {
    Model m;
    m.additional = additional;
    m.numpolys = polygons;
    m.PolyCount = polygons;
    for (int32_t i = 0; i < additional; ++i) {
        m.VertexPool.push_back({static_cast<float>(i), 10.0f * i, 100.0f * i});
        m.VertexColorPool.push_back({static_cast<uint8_t>(3 * i), static_cast<uint8_t>(2 * i), static_cast<uint8_t>(i), 0xEE});
        m.UnknownPool.push_back(i);
    }
    for (int32_t i = 0; i < polygons; ++i) {
        const auto v = [&](int32_t k) { return static_cast<int16_t>((i + k) % additional); };
        m.PolygonPool.push_back(Poly(v(0), v(1), v(2), v(0), v(1), v(2)));
        m.PolygonColorPool.push_back({static_cast<uint8_t>(200 - i), 7, static_cast<uint8_t>(i), 0xEE});
    }
    return m;
}

}  // namespace vexlor::test
