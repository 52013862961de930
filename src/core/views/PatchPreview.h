// The colour patch dialogs' preview picPreview as a DrawList: the model in the patched
// colours, turning about z, on white. Its context has the identity projection and no depth
// test, so the triangles come out orthographic and in record order.
#pragma once

#include "model/Model.h"
#include "views/DrawList.h"
#include "views/ViewState.h"

#include <vector>

namespace vexlor {

// One frame of the preview into `frame` (its buffers reused): clear to white; scale by Zoom,
// rotate xangle about x, yangle about y, zangle + spinAngle about z, translate by the
// position; then one Triangles batch over records 0 .. PolyCount - 1 with their Vert
// corners. Vertex colours: each corner the entry of `colors` its Vert names; polygon
// colours: entry i for all three corners of record i. A triangle with an index outside
// `colors` or the vertex pool is skipped. Nothing is highlighted.
void PatchPreviewFrame(const Model& model, const std::vector<ColorEntry>& colors, bool polygonColors,
                       const ViewState& view, float spinAngle, DrawList& frame);

}  // namespace vexlor
