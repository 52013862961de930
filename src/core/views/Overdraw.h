// Points that a later identical point paints over again. In a context without depth test
// and blending (the flat views), the last primitive to cover a pixel decides its colour,
// and two identical points cover the same pixels: dropping every copy but the last one
// leaves the picture exactly as it was, while a vertex shared by six polygons is drawn
// once instead of six times.
#pragma once

#include "views/DrawList.h"

namespace vexlor {

// Keeps the last of each run of identical points (position and colour, bit for bit) in
// every Points batch, in their drawing order. Lines and triangles are left alone.
void DropOverdrawnPoints(DrawList& frame);

}  // namespace vexlor
