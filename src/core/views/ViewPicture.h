// Pictures of the four views without a window: the frames the window draws, rasterised in
// the core at the window's sizes or scaled up.
#pragma once

#include "model/Model.h"
#include "ports/UiPort.h"
#include "settings/ViewPreset.h"
#include "views/Rasterizer.h"
#include "views/ViewColors.h"
#include "views/ViewState.h"

namespace vexlor {

// The view values the window has after its start and "&Reset to Standard" with `preset`
// selected, with the perspective projection set up (the standard).
ViewState ViewStateForPreset(const ViewPreset& preset);

// The picture's size for a view at `width` pixels across, keeping the view's proportions
// (the window's own width when `width` is 0).
int PictureHeight(ViewArea area, int width);
int ViewWidth(ViewArea area);

// One view of `model` as the window draws it, `width` pixels across (0: the window's size).
// The 3D view (Output) uses the perspective projection; the flat views the identity.
Picture PictureOfView(ViewArea area, const Model& model, const ViewState& view, const ViewColors& colors,
                      const DisplayOptions& options, int width = 0);

}  // namespace vexlor
