// The model-changing half of a redraw tick: the pending steps applied in their order. The
// main window then draws Front, Side, Top and the 3D view.
#pragma once

#include "model/Model.h"
#include "views/ViewColors.h"
#include "views/ViewState.h"

#include <cstdint>

namespace vexlor {

// The entry numbers shown in the selected rows of the vertex list (ListView1) and the
// polygon list (ListView3); -1 while the list has no selected row. The tick finds the
// vertex or polygon to drag through these, not through the model's selection indices.
struct SelectedListRows {
    int32_t VertexList = -1;
    int32_t PolygonList = -1;
};

// Steps 1 to 4 of a tick:
// 1. each 3D step that is not 0 is added to its value, and cleared only while
//    PointerMoving is set (so a step left by a quick drag keeps acting);
// 2. each flat-view step that is not 0 is added and cleared;
// 3. each vertex drag step that is not 0 is added to the vertex of the vertex list's
//    selected row and cleared;
// 4. only with "Big Model": each polygon drag step that is not 0 is added to the vertices
//    of the polygon list's selected row's Vert 1, 2, 3 in turn, and cleared only while
//    PointerMoving is set; with another model view polygon steps stay untouched.
// A row or vertex number outside its pool moves nothing; the steps are cleared as usual.
void ApplyPendingSteps(ViewState& view, Model& model, const SelectedListRows& rows, ModelView modelView);

}  // namespace vexlor
