/*
 * Makes a picture of one view without a window: the view's frame from Render or FlatViewFrame is
 * rasterised at a width scaled from the window's size.
 */
#include "views/ViewPicture.h"

#include "views/FlatViews.h"
#include "views/Graphics.h"
#include "views/Navigation.h"
#include "views/Render3D.h"

namespace vexlor {

ViewState ViewStateForPreset(const ViewPreset& preset) {
    ViewState view;
    // Setting up the graphics first means the preset is applied on top of the perspective setup.
    SetupGraphics(view, /*matrixChecked=*/true);
    ApplyPresetAll(view, preset);
    return view;
}

int ViewWidth(ViewArea area) { return area == ViewArea::Output ? kOutputWidth : kFlatViewWidth; }

int PictureHeight(ViewArea area, int width) {
    const int w = width > 0 ? width : ViewWidth(area);
    const int viewHeight = area == ViewArea::Output ? kOutputHeight : kFlatViewHeight;
    // Rounded to the nearest pixel; the window's own width gives its own height.
    return static_cast<int>((static_cast<int64_t>(w) * viewHeight * 2 + ViewWidth(area)) / (2 * ViewWidth(area)));
}

Picture PictureOfView(ViewArea area, const Model& model, const ViewState& view, const ViewColors& colors,
                      const DisplayOptions& options, int width) {
    const int w = width > 0 ? width : ViewWidth(area);
    const int h = PictureHeight(area, w);
    if (area == ViewArea::Output) {
        const GraphicsSetup setup;  // the standard perspective and camera
        // Only the 3D view tests depth; the flat views draw later primitives over earlier ones.
        return RasterizeFrame(Render(model, view, colors, options), ProjectionMatrix(setup), /*depthTest=*/true, w, h);
    }
    return RasterizeFrame(FlatViewFrame(area, model, view, colors, options), IdentityMatrix(), /*depthTest=*/false, w,
                          h);
}

}  // namespace vexlor
