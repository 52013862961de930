// Records built in one line for the tests.
#pragma once

#include "model/Records.h"

#include <cstdint>

namespace vexlor::test {

// A polygon with its vertex, colour-vertex and edge numbers; the carried bytes stay zero.
inline PolygonRecord Poly(int16_t v1, int16_t v2, int16_t v3, int16_t c1 = 0, int16_t c2 = 0, int16_t c3 = 0,
                          int16_t e1 = 0, int16_t e2 = 0, int16_t e3 = 0) {
    PolygonRecord p;
    p.vert1 = v1;
    p.vert2 = v2;
    p.vert3 = v3;
    p.cvert1 = c1;
    p.cvert2 = c2;
    p.cvert3 = c3;
    p.edge1 = e1;
    p.edge2 = e2;
    p.edge3 = e3;
    return p;
}

}  // namespace vexlor::test
