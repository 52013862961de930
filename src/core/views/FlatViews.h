// The three flat views picFront, picSide and picTop as DrawLists.
#pragma once

#include "ports/UiPort.h"
#include "model/Model.h"
#include "views/DrawList.h"
#include "views/ViewColors.h"
#include "views/ViewState.h"

namespace vexlor {

// One whole frame of a flat view (area Front, Side or Top): background Clr2Db, the view's
// transform, point size 3.4 with the corners as points, then outline polygon mode with the
// records as triangles. Output gives an empty frame.
DrawList FlatViewFrame(ViewArea area, const Model& model, const ViewState& view, const ViewColors& colors,
                       const DisplayOptions& options);

// The same into `frame`, reusing its buffers.
void FlatViewFrameInto(ViewArea area, const Model& model, const ViewState& view, const ViewColors& colors,
                       const DisplayOptions& options, DrawList& frame);

}  // namespace vexlor
