// A small .p file for the converter window: three coloured vertices, one vertex of the
// second group without a colour entry, and two polygons.
#pragma once

#include "PFileBuilder.h"

namespace vexlor::test {

inline PFileBuilder ConverterFixture() {
    PFileBuilder b = PFileBuilder::Counts(3, 1, 0, 0, 2);
    b.vertices = {{1.5f, -2, 0}, {0.25f, 3, 4}, {5, 6, 7}, {-8, 9, 10}};
    b.vertexColors = {{1, 2, 3, 4}, {10, 20, 30, 40}, {100, 110, 120, 130}};
    PolygonRecord p0, p1;
    p0.vert1 = 0, p0.vert2 = 1, p0.vert3 = 2;
    p1.vert1 = 3, p1.vert2 = 2, p1.vert3 = 1;
    b.polygons = {p0, p1};
    b.Fill();
    return b;
}

}  // namespace vexlor::test
