// The main window's view variables: the 3D camera, the flat views' scales and offsets, the
// pending steps the mouse leaves for the redraw tick, and the pointer state all four views
// share. Mouse handlers only write steps; the tick adds them to the values.
#pragma once

#include "model/Records.h"

#include <array>
#include <cstdint>

namespace vexlor {

struct ViewState {
    // 3D camera. Angles in degrees, never reduced; Zoom may pass zero and turn negative.
    float xangle = 0.0f;
    float yangle = 0.0f;
    float zangle = 0.0f;
    float Zoom = 0.0f;
    float PosiX = 0.0f;
    float PosiY = 0.0f;
    float PosiZ = 0.0f;

    // -1 when the perspective projection was set up at start, +1 when it was not.
    int16_t RotationSign = 1;

    // Flat views: scales and offsets.
    float FrontZoom = 0.0f;
    float SideZoom = 0.0f;
    float TopZoom = 0.0f;
    float FrontX = 0.0f;
    float FrontY = 0.0f;
    float SideY = 0.0f;
    float SideZ = 0.0f;
    float TopX = 0.0f;
    float TopZ = 0.0f;

    // Pending 3D steps.
    double xangleStep = 0.0;
    double yangleStep = 0.0;
    double zangleStep = 0.0;
    float ZoomStep = 0.0f;
    float PosiXStep = 0.0f;
    float PosiYStep = 0.0f;
    float PosiZStep = 0.0f;

    // Pending flat-view steps.
    float FrontXStep = 0.0f;
    float FrontYStep = 0.0f;
    float SideYStep = 0.0f;
    float SideZStep = 0.0f;
    float TopXStep = 0.0f;
    float TopZStep = 0.0f;
    float FrontZoomStep = 0.0f;
    float SideZoomStep = 0.0f;
    float TopZoomStep = 0.0f;

    // Pending drag of the selected vertex, and of the selected polygon's three vertices.
    float VertexStepX = 0.0f;
    float VertexStepY = 0.0f;
    float VertexStepZ = 0.0f;
    float PolygonStepX = 0.0f;
    float PolygonStepY = 0.0f;
    float PolygonStepZ = 0.0f;

    // The vertices as they were when a flat-view drag began (undo slots).
    std::array<Vertex, 3> DragOrigin{};

    // Pointer state shared by the four views, in the view's pixels (y downwards).
    bool PointerMoving = false;
    float LastX = 0.0f;
    float LastY = 0.0f;
    float DownX = 0.0f;
    float DownY = 0.0f;
};

}  // namespace vexlor
