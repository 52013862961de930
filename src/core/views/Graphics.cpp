#include "views/Graphics.h"

namespace vexlor {

GraphicsSetup SetupGraphics(ViewState& view, bool matrixChecked) {
    GraphicsSetup setup;
    setup.usePerspective = matrixChecked;
    // The look-at camera turns the sense of a mouse rotation round compared with the bare
    // orthographic view, so the navigation multiplies its turns by this sign.
    view.RotationSign = matrixChecked ? -1 : 1;

    view.Zoom = kStartZoom;
    view.FrontZoom = kStartZoom;
    view.SideZoom = kStartZoom;
    view.TopZoom = kStartZoom;

    view.xangleStep = 0.0;
    view.yangleStep = 0.0;
    view.zangleStep = 0.0;
    view.PosiXStep = 0.0f;
    view.PosiYStep = 0.0f;
    view.PosiZStep = 0.0f;
    view.FrontXStep = 0.0f;
    view.FrontYStep = 0.0f;
    view.SideYStep = 0.0f;
    view.SideZStep = 0.0f;
    view.TopXStep = 0.0f;
    view.TopZStep = 0.0f;
    view.PointerMoving = false;
    return setup;
}

}  // namespace vexlor
