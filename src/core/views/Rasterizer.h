// Draws a DrawList into a picture without any graphics library, the way the window's
// OpenGL context draws it: the projection times the list's model-view operations, clipping
// in depth, depth test where the view has one, smooth colours across triangles and lines,
// square points and one-pixel lines. A picture of a view can so be made where there is no
// display (vexlor-cli render, the gallery).
#pragma once

#include "views/DrawList.h"
#include "views/Graphics.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vexlor {

// A 4 x 4 matrix in OpenGL's order: column after column.
using Matrix4 = std::array<double, 16>;

Matrix4 IdentityMatrix();
// The projection matrix of the 3D context: gluPerspective then gluLookAt when the
// perspective was set up, the identity (the -1 .. 1 cube) when not.
Matrix4 ProjectionMatrix(const GraphicsSetup& setup);

// Red, green, blue bytes, rows from the top down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    std::array<uint8_t, 3> At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// Draws `frame` into a new picture of width x height pixels (the viewport covers it all).
// `depthTest` as the 3D context has it (less-than, depth cleared to the far plane); the
// flat views' context has none, so later primitives cover earlier ones.
Picture RasterizeFrame(const DrawList& frame, const Matrix4& projection, bool depthTest, int width, int height);

}  // namespace vexlor
