/*
 * Adds the pending steps that mouse handlers leave in ViewState to the view values and the model's
 * vertices, in a fixed order. Camera steps linger until a tick sees the pointer moving, while
 * flat-view and vertex steps act once. Polygon steps move the polygon's corners only under Big
 * Model.
 */
#include "views/RedrawTick.h"

namespace vexlor {

namespace {

// A 3D or polygon step: applied on every tick, but used up only once the pointer has
// moved since, so a drag released mid-movement keeps the model going.
template <typename V, typename S>
void ApplyLingering(V& value, S& step, bool pointerMoving) {
    if (step == 0) return;
    // The cast keeps the value's own type: the angle steps are double while the angles are float.
    // With a step of 2.5 and no movement, each tick adds 2.5 again.
    value = static_cast<V>(value + step);
    if (pointerMoving) step = 0;
}

template <typename V, typename S>
void ApplyOnce(V& value, S& step) {
    if (step == 0) return;
    value += step;
    step = 0;
}

Vertex* VertexAt(Model& model, int64_t index) {
    // The int16 corner numbers of a record arrive here widened, so a negative number is refused
    // rather than wrapping.
    if (index < 0 || index >= static_cast<int64_t>(model.VertexPool.size())) return nullptr;
    return &model.VertexPool[static_cast<size_t>(index)];
}

// Adds `step` to one coordinate of the polygon's corners, one corner after the other, so a
// vertex named twice moves twice.
void MovePolygon(Model& model, const PolygonRecord* rec, float Vertex::*axis, float step) {
    if (!rec) return;
    for (const int16_t v : {rec->vert1, rec->vert2, rec->vert3})
        if (Vertex* at = VertexAt(model, v)) at->*axis += step;
}

}  // namespace

void ApplyPendingSteps(ViewState& view, Model& model, const SelectedListRows& rows, ModelView modelView) {
    const bool moving = view.PointerMoving;
    ApplyLingering(view.xangle, view.xangleStep, moving);
    ApplyLingering(view.yangle, view.yangleStep, moving);
    ApplyLingering(view.zangle, view.zangleStep, moving);
    ApplyLingering(view.PosiX, view.PosiXStep, moving);
    ApplyLingering(view.PosiY, view.PosiYStep, moving);
    ApplyLingering(view.PosiZ, view.PosiZStep, moving);
    ApplyLingering(view.Zoom, view.ZoomStep, moving);

    ApplyOnce(view.FrontX, view.FrontXStep);
    ApplyOnce(view.FrontY, view.FrontYStep);
    ApplyOnce(view.SideY, view.SideYStep);
    ApplyOnce(view.SideZ, view.SideZStep);
    ApplyOnce(view.TopX, view.TopXStep);
    ApplyOnce(view.TopZ, view.TopZStep);
    ApplyOnce(view.FrontZoom, view.FrontZoomStep);
    ApplyOnce(view.SideZoom, view.SideZoomStep);
    ApplyOnce(view.TopZoom, view.TopZoomStep);

    // When the vertex list's row is outside the pool, the steps land in this scratch vertex, so
    // they are still cleared.
    Vertex scratch;
    Vertex* vertex = VertexAt(model, rows.VertexList);
    Vertex& target = vertex ? *vertex : scratch;
    ApplyOnce(target.x, view.VertexStepX);
    ApplyOnce(target.y, view.VertexStepY);
    ApplyOnce(target.z, view.VertexStepZ);

    // Returning here leaves the polygon steps pending for a later tick run under Big Model.
    if (modelView != ModelView::Big) return;
    const PolygonRecord* rec = nullptr;
    if (rows.PolygonList >= 0 && static_cast<size_t>(rows.PolygonList) < model.PolygonPool.size())
        rec = &model.PolygonPool[static_cast<size_t>(rows.PolygonList)];
    // Each step is held by reference together with its axis, so one loop serves x, y and z and
    // clearing writes back into the view.
    const struct {
        float& step;
        float Vertex::*axis;
    } axes[3] = {{view.PolygonStepX, &Vertex::x}, {view.PolygonStepY, &Vertex::y}, {view.PolygonStepZ, &Vertex::z}};
    for (const auto& a : axes) {
        if (a.step == 0) continue;
        MovePolygon(model, rec, a.axis, a.step);
        // The step is cleared even when the record was missing and nothing moved.
        if (moving) a.step = 0;
    }
}

}  // namespace vexlor
