// The mouse in the flat views Front, Side and Top: panning, zooming and dragging the
// selected vertex or polygon, all as pending steps for the redraw tick.
#pragma once

#include "ports/UiPort.h"
#include "model/Model.h"
#include "settings/ViewPreset.h"
#include "views/ViewState.h"

namespace vexlor {

// Button press (any button): LastX/DownX and LastY/DownY take the position; the selected
// vertex, or the selected polygon's three vertices, go into DragOrigin as they are now.
void FlatViewMouseDown(ViewState& view, const Model& model, int button, int shift, float x, float y);

// Pointer movement: sets PointerMoving and, by the first matching row, a pan step (left),
// a vertex or polygon drag step (middle with any shift keys, or left with Shift alone) or
// a zoom step (right; right with shift keys zooms Side and Top only), using Posi2D and
// Zoo2D of `preset`. Then LastX/LastY take the position.
void FlatViewMouseMove(ViewState& view, const Model& model, const ViewPreset* preset, ViewArea area, int buttons,
                       int shift, float x, float y);

// Button release: clears PointerMoving; true when the view's pop-up menu is to open (the
// right button released exactly where it was pressed).
bool FlatViewMouseUp(ViewState& view, int button, int shift, float x, float y);

// Whether a release ends a drag that the undo journal records: 1 for the selected vertex,
// 3 for the selected polygon, 0 for none (the middle button, or the left with Shift alone).
int FlatDragRecordKind(const Model& model, int button, int shift);

}  // namespace vexlor
