/*
 * Builds the draw list for one flat view. A transform scales and turns the model so that the
 * view's two axes face the screen. Then come a points batch of polygon corners and a triangle
 * batch, which line mode draws as outlines. Corners take the selection colour when they belong to
 * the selected vertex or polygon, and the Output area gets an empty list.
 */
#include "views/FlatViews.h"

#include "views/Render3D.h"

#include <algorithm>

namespace vexlor {

namespace {

constexpr float kFlatPointSize = 3.4f;

const Vertex* VertexAt(const Model& model, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(model.VertexPool.size())) return nullptr;
    return &model.VertexPool[static_cast<size_t>(index)];
}

// Every point lands at depth 0: each view sends only the two coordinates it shows.
DrawVertex Flatten(ViewArea area, const Vertex& v, DrawColor c) {
    switch (area) {
        case ViewArea::Side: return {0.0f, v.y, v.z, c};
        case ViewArea::Top: return {v.x, 0.0f, v.z, c};
        default: return {v.x, v.y, 0.0f, c};
    }
}

void AddFlatTransform(ViewArea area, const ViewState& view, DrawList& frame) {
    using K = DrawTransform::Kind;
    switch (area) {
        case ViewArea::Front:
            // The scale comes first and the translation after it, so an offset moves the picture
            // by offset times zoom.
            frame.modelView.push_back({K::Scale, 0.0f, view.FrontZoom, view.FrontZoom, view.FrontZoom});
            frame.modelView.push_back({K::Translate, 0.0f, view.FrontX, view.FrontY, 0.0f});
            break;
        case ViewArea::Side:
            frame.modelView.push_back({K::Scale, 0.0f, view.SideZoom, view.SideZoom, view.SideZoom});
            // Turns 90 degrees about y so that z runs across the screen. The translation then
            // shifts along y and z only.
            frame.modelView.push_back({K::Rotate, 90.0f, 0.0f, 1.0f, 0.0f});
            frame.modelView.push_back({K::Translate, 0.0f, 0.0f, view.SideY, view.SideZ});
            break;
        case ViewArea::Top:
            frame.modelView.push_back({K::Scale, 0.0f, view.TopZoom, view.TopZoom, view.TopZoom});
            // Turns 90 degrees about x, so model z maps to screen -y and +z points down the
            // screen.
            frame.modelView.push_back({K::Rotate, 90.0f, 1.0f, 0.0f, 0.0f});
            frame.modelView.push_back({K::Translate, 0.0f, view.TopX, 0.0f, view.TopZ});
            break;
        default: break;
    }
}

}  // namespace

DrawList FlatViewFrame(ViewArea area, const Model& model, const ViewState& view, const ViewColors& colors,
                       const DisplayOptions& options) {
    DrawList frame;
    FlatViewFrameInto(area, model, view, colors, options, frame);
    return frame;
}

void FlatViewFrameInto(ViewArea area, const Model& model, const ViewState& view, const ViewColors& colors,
                       const DisplayOptions& options, DrawList& frame) {
    if (area == ViewArea::Output) {
        frame = DrawList{};
        return;
    }
    BeginFrame(frame, colors.Clr2Db);
    AddFlatTransform(area, view, frame);
    frame.pointSize = kFlatPointSize;
    frame.polygonMode = PolygonMode::Line;

    const DrawColor line = ToDrawColor(colors.Clr2Dl);
    const DrawColor selection = ToDrawColor(colors.Clr2Ds);
    const bool small = options.optModel == ModelView::Small;
    // Clamps PolyCount to the pool: a count of 50 over a pool of 40 draws 40 polygons, and a
    // negative count draws none.
    const int64_t end = std::clamp<int64_t>(model.PolyCount, 0, static_cast<int64_t>(model.PolygonPool.size()));

    size_t used = 0;
    NextBatch(frame, used, PrimitiveKind::Points);
    NextBatch(frame, used, PrimitiveKind::Triangles);
    EndFrame(frame, used);
    // Taken after both batches exist: adding the second may move the first.
    DrawBatch& points = frame.batches[0];
    DrawBatch& outlines = frame.batches[1];
    // Reserves three points and at most three outline corners per polygon. A vertex shared by
    // several polygons is added once for each polygon.
    points.vertices.reserve(static_cast<size_t>(end) * 3);
    outlines.vertices.reserve(static_cast<size_t>(end) * 3);
    for (int64_t i = 0; i < end; ++i) {
        const PolygonRecord& rec = model.PolygonPool[static_cast<size_t>(i)];
        const int16_t verts[3] = {rec.vert1, rec.vert2, rec.vert3};
        const int16_t cverts[3] = {rec.cvert1, rec.cvert2, rec.cvert3};
        DrawVertex corners[3];
        bool complete = true;
        for (int k = 0; k < 3; ++k) {
            // A corner is highlighted when its Vert index is the selected vertex or its polygon is
            // the selected one. This colour also applies when the outline takes its place from the
            // CVert.
            const DrawColor c = (verts[k] == model.SelectedVertex || i == model.SelectedPolygon) ? selection : line;
            if (const Vertex* at = VertexAt(model, verts[k])) points.vertices.push_back(Flatten(area, *at, c));
            // The small model's outlines take the colour of the Vert corner at the CVert place.
            const Vertex* place = small ? VertexAt(model, static_cast<int64_t>(model.additional) + cverts[k])
                                        : VertexAt(model, verts[k]);
            // With additional 100 and cvert 5, the small model's corner sits at vertex 105.
            if (place) corners[k] = Flatten(area, *place, c);
            else complete = false;
        }
        // A polygon with any corner outside the pool gets no outline, which keeps the triangle
        // batch a whole number of triangles. Its corners that were found still appear as points.
        if (complete) outlines.vertices.insert(outlines.vertices.end(), corners, corners + 3);
    }
}

}  // namespace vexlor
