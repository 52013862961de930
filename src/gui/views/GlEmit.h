// OpenGL 1.1 emission of the views' frames and the fixed state of the 3D view. Every
// function expects a current context; none of them decides what is drawn.
#pragma once

#include "views/DrawList.h"
#include "views/Graphics.h"

namespace vexlor::gui {

// Counter-clockwise front faces, colour material, specular and shininess, texturing,
// depth test, smooth shading and alpha blending: set once when the 3D context is made.
void ApplyFixed3DState(const Fixed3DState& state);

// Loads the identity into the projection matrix, multiplies in the perspective and the
// camera (gluPerspective, gluLookAt) and selects the model-view matrix again.
void ApplyPerspective(const GraphicsSetup& setup);

// One whole frame: clear, model-view transform, point size, polygon mode, primitives.
void EmitDrawList(const DrawList& frame);

}  // namespace vexlor::gui
