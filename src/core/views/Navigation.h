// The mouse in the 3D view, and the commands that set the 3D camera outright. The handlers
// never change camera values: they leave pending steps that the redraw tick applies.
#pragma once

#include "settings/ViewPreset.h"
#include "views/ViewState.h"

namespace vexlor {

// Mouse buttons and shift keys are masks; every test compares a whole mask.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
constexpr int kShiftKey = 1;
constexpr int kCtrlKey = 2;
constexpr int kAltKey = 4;

// Button press: LastX/DownX and LastY/DownY take the position.
void PicOutputMouseDown(ViewState& view, int button, int shift, float x, float y);

// Pointer movement with the buttons held: sets PointerMoving and, by the first matching
// row, a step (left: position; left+Shift or left+right: zoom; right: turn about y and x;
// middle, or right+Shift: position z and turn about z). Reads Posi3D and Zoo3D of
// `preset`; with no preset selected no step changes. Then LastX/LastY take the position.
void PicOutputMouseMove(ViewState& view, const ViewPreset* preset, int buttons, int shift, float x, float y);

// Button release: clears PointerMoving. Returns true when the 3D pop-up menu is to open:
// the right button released exactly where it was pressed.
bool PicOutputMouseUp(ViewState& view, int button, int shift, float x, float y);

// Loss of focus: clears PointerMoving.
void PicOutputLostFocus(ViewState& view);

// The 3D camera from a preset: angles, position, zoom (the 3D pop-up's reset).
void ApplyPreset3D(ViewState& view, const ViewPreset& preset);
// The flat views' offsets and scales from a preset.
void ApplyPresetFront(ViewState& view, const ViewPreset& preset);
void ApplyPresetSide(ViewState& view, const ViewPreset& preset);
void ApplyPresetTop(ViewState& view, const ViewPreset& preset);
// Every view value of "&Reset to Standard", in its order. Pending steps stay.
void ApplyPresetAll(ViewState& view, const ViewPreset& preset);

// "'Real' Front View": xangle 90, yangle 0, zangle 0 with the perspective projection
// (RotationSign -1) and 180 without. Position and zoom stay.
void RealFrontView(ViewState& view);

}  // namespace vexlor
