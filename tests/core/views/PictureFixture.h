// A model worth looking at in a picture: an octahedron of 50 model units, turned so that
// every view shows a different outline, each corner in its own colour.
#pragma once

#include "PFileBuilder.h"

#include <cmath>

namespace vexlor::test {

inline PFileBuilder OctahedronFile() {
    PFileBuilder b = PFileBuilder::Counts(6, 0, 0, 12, 8);
    // Corners along the axes, then turned a little about y and x so no view sees it square.
    const float corners[6][3] = {{50, 0, 0}, {-50, 0, 0}, {0, 50, 0}, {0, -50, 0}, {0, 0, 50}, {0, 0, -50}};
    const double ay = 0.5, ax = 0.3;
    for (const auto& c : corners) {
        const double x1 = c[0] * std::cos(ay) + c[2] * std::sin(ay), z1 = -c[0] * std::sin(ay) + c[2] * std::cos(ay);
        const double y2 = c[1] * std::cos(ax) - z1 * std::sin(ax), z2 = c[1] * std::sin(ax) + z1 * std::cos(ax);
        b.vertices.push_back({static_cast<float>(x1), static_cast<float>(y2), static_cast<float>(z2)});
    }
    b.vertexColors = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {0, 255, 255, 0}, {255, 0, 255, 0}, {255, 255, 0, 0}};
    const int16_t faces[8][3] = {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0}, {0, 4, 3}, {4, 1, 3}, {1, 5, 3}, {5, 0, 3}};
    const int16_t edgeEnds[12][2] = {{0, 2}, {2, 4}, {4, 0}, {2, 1}, {1, 4}, {2, 5}, {5, 1}, {0, 5}, {0, 3}, {4, 3}, {1, 3}, {5, 3}};
    for (const auto& e : edgeEnds) b.edges.push_back({e[0], e[1]});
    for (int i = 0; i < 8; ++i) {
        const int16_t* f = faces[i];
        b.polygons.push_back(Poly(f[0], f[1], f[2], f[0], f[1], f[2], static_cast<int16_t>(i % 12),
                                  static_cast<int16_t>((i + 4) % 12), static_cast<int16_t>((i + 8) % 12)));
        b.polygonColors.push_back({static_cast<uint8_t>(30 * i), static_cast<uint8_t>(200 - 20 * i), 90, 0});
    }
    b.Fill();
    return b;
}

}  // namespace vexlor::test
