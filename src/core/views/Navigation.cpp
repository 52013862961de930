/*
 * Turns mouse events on the 3D view into pending steps in ViewState, and copies preset values into
 * the camera and the flat views. MouseDown records the press position in both Down and Last.
 * MouseMove derives the steps from the movement since LastX/LastY and then moves Last on. MouseUp
 * compares the release with Down to decide on the pop-up.
 */
#include "views/Navigation.h"

namespace vexlor {

void PicOutputMouseDown(ViewState& view, int /*button*/, int /*shift*/, float x, float y) {
    view.LastX = x;
    view.DownX = x;
    view.LastY = y;
    view.DownY = y;
}

void PicOutputMouseMove(ViewState& view, const ViewPreset* preset, int buttons, int shift, float x, float y) {
    view.PointerMoving = true;
    if (preset) {
        const float p = preset->Posi3D;
        const float z = preset->Zoo3D;
        // RotationSign is set by SetupGraphics; here it flips the direction of every turn step.
        const float k = static_cast<float>(view.RotationSign);
        const float dx = x - view.LastX;
        // up is positive when the pointer moves up the screen (y falls). LastY 100 and y 90 give
        // up 10, and with Posi3D 0.01 a PosiYStep of 0.1.
        const float up = view.LastY - y;
        const auto zoomStep = [&] {
            // A preset with a zoom divisor of 0 zooms nothing rather than to infinity.
            if (z != 0.0f) view.ZoomStep = up / z;
        };
        // Steps are assigned, not added, so each move replaces the pending step of its kind and
        // leaves the other kinds alone.
        if (buttons == 1 && shift == 0) {
            view.PosiXStep = dx * p;
            view.PosiYStep = up * p;
        } else if (buttons == 1 && shift == 1) {
            zoomStep();
        } else if (buttons == 3) {
            zoomStep();
        } else if (buttons == 2 && shift == 0) {
            view.yangleStep = k * dx;
            view.xangleStep = k * up;
        } else if (buttons == 4 || (buttons == 2 && shift == 1)) {
            // This uses y - LastY, the opposite sign of up, so moving the pointer down gives a
            // positive PosiZStep.
            view.PosiZStep = (y - view.LastY) * p;
            view.zangleStep = k * dx;
        }
    }
    // Last is updated even without a preset, so choosing a preset mid-drag starts from the current
    // position rather than an old one.
    view.LastX = x;
    view.LastY = y;
}

bool PicOutputMouseUp(ViewState& view, int button, int /*shift*/, float x, float y) {
    // The comparison is exact, so any movement between press and release, even one pixel, means no
    // pop-up. button must be exactly the right-button mask.
    const bool popup = button == 2 && x == view.DownX && y == view.DownY;
    view.PointerMoving = false;
    return popup;
}

void PicOutputLostFocus(ViewState& view) { view.PointerMoving = false; }

void ApplyPreset3D(ViewState& view, const ViewPreset& preset) {
    view.xangle = preset.xAngl;
    view.yangle = preset.yAngl;
    view.zangle = preset.zAngl;
    view.PosiX = preset.PoX;
    view.PosiY = preset.PoY;
    view.PosiZ = preset.PoZ;
    view.Zoom = preset.Zoom3D;
}

void ApplyPresetFront(ViewState& view, const ViewPreset& preset) {
    view.FrontX = preset.PoX2DF;
    view.FrontY = preset.PoY2DF;
    view.FrontZoom = preset.Zoom2DF;
}

void ApplyPresetSide(ViewState& view, const ViewPreset& preset) {
    view.SideY = preset.PoY2DS;
    view.SideZ = preset.PoZ2DS;
    view.SideZoom = preset.Zoom2DS;
}

void ApplyPresetTop(ViewState& view, const ViewPreset& preset) {
    view.TopX = preset.PoX2DT;
    view.TopZ = preset.PoZ2DT;
    view.TopZoom = preset.Zoom2DT;
}

// "&Reset to Standard": every view value of the preset. The copies are independent, so
// taking them view by view gives the same state as the button's field order.
void ApplyPresetAll(ViewState& view, const ViewPreset& preset) {
    ApplyPreset3D(view, preset);
    ApplyPresetFront(view, preset);
    ApplyPresetSide(view, preset);
    ApplyPresetTop(view, preset);
}

void RealFrontView(ViewState& view) {
    view.xangle = 90.0f;
    view.yangle = 0.0f;
    view.zangle = view.RotationSign == -1 ? 0.0f : 180.0f;
}

}  // namespace vexlor
