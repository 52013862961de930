// Where the regions of a .p file lie for a set of counts. Every offset is computed in
// checked signed 32-bit arithmetic; a layout that does not fit is reported, never wrapped.
#pragma once

#include <cstdint>

namespace vexlor {

struct PCounts {
    int32_t additional = 0;   // A
    int32_t numverts = 0;     // N
    int32_t value3 = 0;       // T
    int32_t numlines = 0;     // L
    int32_t numpolys = 0;     // P
    int32_t numhundreds = 0;  // H
};

struct PLayout {
    int32_t vertexBlock = 128;  // 12 * (A + N) bytes
    int32_t T0 = 0;             // texture pool, 8 * T
    int32_t C0 = 0;             // vertex colours, 4 * A
    int32_t Q0 = 0;             // polygon colours, 4 * P
    int32_t E0 = 0;             // edges, 4 * L
    int32_t P0 = 0;             // polygons, 24 * P
    int32_t U0 = 0;             // hundreds region, 100 * H
    int32_t F0 = 0;             // fifty-six region, 56 * H, then a 4-byte gap
    int32_t B0 = 0;             // bounding box, 24
    int32_t K0 = 0;             // unknown pool, 4 * A
};

// False when a count or an offset does not fit a signed 32-bit integer.
bool ComputePLayout(const PCounts& counts, PLayout& out);

}  // namespace vexlor
