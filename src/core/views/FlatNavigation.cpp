/*
 * Turns mouse events in the Front, Side and Top views into step values in ViewState for the redraw
 * tick. Mouse down records where the press began and the selection's vertices. Each move writes
 * one kind of step from the distance since the last position. Mouse up decides on the pop-up menu,
 * and FlatDragRecordKind tells whether the drag needs an undo record.
 */
#include "views/FlatNavigation.h"

namespace vexlor {

namespace {

const Vertex* VertexAt(const Model& model, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(model.VertexPool.size())) return nullptr;
    return &model.VertexPool[static_cast<size_t>(index)];
}

// A drag is button 4 with any shift state, or button 1 with shift exactly 1.
bool IsDragButton(int buttons, int shift) { return buttons == 4 || (buttons == 1 && shift == 1); }

// The three steps of one flat view: its horizontal axis, its vertical axis, its scale.
struct FlatSteps {
    float* right;
    float* up;
    bool upIsDown;  // Top: moving the pointer down moves towards +z
};

}  // namespace

void FlatViewMouseDown(ViewState& view, const Model& model, int /*button*/, int /*shift*/, float x, float y) {
    view.LastX = x;
    view.DownX = x;
    view.LastY = y;
    view.DownY = y;
    // When both a vertex and a polygon are selected, the polygon's first corner overwrites
    // DragOrigin[0]. A corner index outside the pool leaves its slot as it was.
    if (model.SelectedVertex >= 0)
        if (const Vertex* v = VertexAt(model, model.SelectedVertex)) view.DragOrigin[0] = *v;
    if (model.SelectedPolygon >= 0 && static_cast<size_t>(model.SelectedPolygon) < model.PolygonPool.size()) {
        const PolygonRecord& rec = model.PolygonPool[static_cast<size_t>(model.SelectedPolygon)];
        const int16_t verts[3] = {rec.vert1, rec.vert2, rec.vert3};
        for (int k = 0; k < 3; ++k)
            if (const Vertex* v = VertexAt(model, verts[k])) view.DragOrigin[static_cast<size_t>(k)] = *v;
    }
}

void FlatViewMouseMove(ViewState& view, const Model& model, const ViewPreset* preset, ViewArea area, int buttons,
                       int shift, float x, float y) {
    view.PointerMoving = true;
    // Without a preset, or in the Output area, no step is written. LastX/LastY still move on
    // below, so the next move measures from here.
    if (preset && area != ViewArea::Output) {
        const float p = preset->Posi2D;
        const float z = preset->Zoo2D;
        const float dx = (x - view.LastX) * p;
        // Screen y grows downwards, so dUp is positive when the pointer rises. With Posi2D 1, a
        // move from (100, 50) to (110, 40) gives dx 10, dUp 10 and dDown -10.
        const float dUp = (view.LastY - y) * p;
        const float dDown = (y - view.LastY) * p;

        FlatSteps pan{}, vertex{}, polygon{};
        float* zoom = nullptr;
        switch (area) {
            case ViewArea::Front:
                pan = {&view.FrontXStep, &view.FrontYStep, false};
                vertex = {&view.VertexStepX, &view.VertexStepY, false};
                polygon = {&view.PolygonStepX, &view.PolygonStepY, false};
                zoom = &view.FrontZoomStep;
                break;
            case ViewArea::Side:
                pan = {&view.SideZStep, &view.SideYStep, false};
                vertex = {&view.VertexStepZ, &view.VertexStepY, false};
                polygon = {&view.PolygonStepZ, &view.PolygonStepY, false};
                zoom = &view.SideZoomStep;
                break;
            // Output is excluded above, so this branch is Top, where moving the pointer down moves
            // towards +z.
            default:
                pan = {&view.TopXStep, &view.TopZStep, true};
                vertex = {&view.VertexStepX, &view.VertexStepZ, true};
                polygon = {&view.PolygonStepX, &view.PolygonStepZ, true};
                zoom = &view.TopZoomStep;
                break;
        }
        const auto set = [&](const FlatSteps& s) {
            *s.right = dx;
            *s.up = s.upIsDown ? dDown : dUp;
        };
        // A preset with a zoom divisor of 0 zooms nothing rather than to infinity.
        const auto setZoom = [&] {
            // Moving up 20 pixels with Zoo2D 1000 gives a zoom step of 0.02.
            if (z != 0.0f) *zoom = (view.LastY - y) / z;
        };

        // The first matching row wins and assigns its step, replacing the previous value rather
        // than adding to it. The polygon row needs SelectedVertex to be exactly -1.
        if (buttons == 1 && shift == 0) {
            set(pan);
        } else if (IsDragButton(buttons, shift) && model.SelectedVertex >= 0) {
            set(vertex);
        } else if (IsDragButton(buttons, shift) && model.SelectedVertex == -1 && model.SelectedPolygon >= 0) {
            set(polygon);
        } else if (buttons == 2 && shift == 0) {
            setZoom();
        } else if (buttons == 2 && area != ViewArea::Front) {
            setZoom();
        }
    }
    view.LastX = x;
    view.LastY = y;
}

bool FlatViewMouseUp(ViewState& view, int button, int /*shift*/, float x, float y) {
    // Positions must match exactly, so a right press that moves even one unit before release opens
    // no menu.
    const bool popup = button == 2 && x == view.DownX && y == view.DownY;
    view.PointerMoving = false;
    return popup;
}

int FlatDragRecordKind(const Model& model, int button, int shift) {
    if (!IsDragButton(button, shift)) return 0;
    if (model.SelectedVertex >= 0) return 1;
    if (model.SelectedPolygon >= 0) return 3;
    return 0;
}

}  // namespace vexlor
