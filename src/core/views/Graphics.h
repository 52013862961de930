// What the graphics layer sets up once at start and what it releases at close. The core
// decides the values; the window layer applies them with its OpenGL calls.
#pragma once

#include "views/ViewState.h"

namespace vexlor {

// The drawing areas in pixels. The window has a fixed size, so these never change.
constexpr int kFlatViewWidth = 228;   // picFront, picSide, picTop
constexpr int kFlatViewHeight = 209;
constexpr int kOutputWidth = 268;     // picOutput
constexpr int kOutputHeight = 257;

constexpr float kStartZoom = 0.013f;

// The fixed state of the 3D context, applied in this order: front faces counter-clockwise;
// colour material on, the current colour driving front ambient and diffuse; front
// specular 0.5, 0.5, 0.5, 0.5; front shininess 128; 2D texturing on; clear colour black
// with alpha 0; depth test on; smooth shading; blending on with source alpha, one minus
// source alpha. No lighting, no texture bound. Each area: double-buffered RGBA, 32 colour
// bits, at least 16 depth bits.
struct Fixed3DState {
    float specular[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    int shininess = 128;
    int depthBits = 16;
    int colorBits = 32;
};

// The projection of the 3D view. With usePerspective the projection matrix is the identity
// times gluPerspective(fovy, aspect, zNear, zFar) times gluLookAt(eye, center, up);
// without it the projection matrix stays the identity (orthographic -1..1 cube).
// The flat views' context keeps the library's defaults (identity projection, no depth
// test).
struct GraphicsSetup {
    bool usePerspective = true;
    double fovy = 45.0;
    double aspect = static_cast<double>(kOutputWidth) / kOutputHeight;
    double zNear = 0.001;
    double zFar = 1000.0;
    double eye[3] = {0.0, 0.0, 1.5};
    double center[3] = {0.0, 0.0, 0.0};
    double up[3] = {0.0, 1.0, 0.0};
    Fixed3DState fixed3D;
};

// Sets RotationSign from the projection choice (-1 with the perspective projection, +1
// without), the 3D zoom and the three flat scales to 0.013, every pending 3D and flat-view
// pan step to 0, and clears PointerMoving. Returns what the graphics layer must set up.
GraphicsSetup SetupGraphics(ViewState& view, bool matrixChecked);

}  // namespace vexlor
