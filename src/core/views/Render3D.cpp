/*
 * Builds the 3D view's DrawList from a model. RenderInto starts the frame and pushes the camera
 * transform. It takes a batch with NextBatch for each of the optional axes and bounding box, then
 * one body batch that one of the five Rend functions fills. EndFrame then drops batches left over
 * from an earlier, longer frame. The Rend functions walk polygon records up to the clamped
 * PolyCount and append a triangle or line only when every lookup succeeded.
 */
#include "views/Render3D.h"

#include "model/PoolEntry.h"

#include <algorithm>

namespace vexlor {

namespace {

DrawVertex Corner(const Vertex& v, DrawColor c) { return {v.x, v.y, v.z, c}; }

// The records the views walk: 0 to PolyCount - 1, never past the pool's end.
int64_t DrawnRecordEnd(const Model& model) {
    // With PolyCount 10 and 8 records, 8 are drawn; a negative PolyCount draws none.
    return std::clamp<int64_t>(model.PolyCount, 0, static_cast<int64_t>(model.PolygonPool.size()));
}

// Appends the triangle only when all three corners were found.
void PutTriangle(DrawBatch& out, const DrawVertex* corners, bool complete) {
    if (!complete) return;
    // Corners are appended in threes, so the batch always holds whole triangles.
    out.vertices.insert(out.vertices.end(), corners, corners + 3);
}

void PutLine(DrawBatch& out, float x1, float y1, float z1, float x2, float y2, float z2, DrawColor c) {
    out.vertices.push_back({x1, y1, z1, c});
    out.vertices.push_back({x2, y2, z2, c});
}

}  // namespace

DrawColor EntryDrawColor(const ColorEntry& c) {
    // Each byte becomes 0..1; for example, 255 gives 1.0 and 128 gives about 0.502.
    return {static_cast<float>(c.red) / 255.0f, static_cast<float>(c.green) / 255.0f,
            static_cast<float>(c.blue) / 255.0f};
}

void RendVCbig(const Model& model, DrawColor selectionColor, DrawBatch& out) {
    const int64_t end = DrawnRecordEnd(model);
    // Reserves for the most it can add, three corners per record, so the batch grows at most once.
    out.vertices.reserve(out.vertices.size() + static_cast<size_t>(end) * 3);
    for (int64_t i = 0; i < end; ++i) {
        const PolygonRecord& rec = model.PolygonPool[static_cast<size_t>(i)];
        const int16_t verts[3] = {rec.vert1, rec.vert2, rec.vert3};
        DrawVertex corners[3];
        bool complete = true;
        // The loop stops at the first missing corner; the remaining corners are then never read.
        for (int k = 0; k < 3 && complete; ++k) {
            const int32_t v = verts[k];
            const Vertex* at = EntryAt(model.VertexPool, v);
            DrawColor color = selectionColor;
            // A corner in the selection colour never looks up its colour entry, so a missing
            // colour drops the triangle only for unselected corners. Selecting vertex 5 colours
            // that corner in every triangle using it, blended smoothly toward the others.
            if (v != model.SelectedVertex && i != model.SelectedPolygon && v != model.SelectedVertexColor) {
                const ColorEntry* c = EntryAt(model.VertexColorPool, v);
                if (c) color = EntryDrawColor(*c);
                else complete = false;
            }
            if (at) corners[k] = Corner(*at, color);
            else complete = false;
        }
        PutTriangle(out, corners, complete);
    }
}

void RendPCbig(const Model& model, DrawColor selectionColor, DrawBatch& out) {
    const int64_t end = DrawnRecordEnd(model);
    out.vertices.reserve(out.vertices.size() + static_cast<size_t>(end) * 3);
    for (int64_t i = 0; i < end; ++i) {
        const PolygonRecord& rec = model.PolygonPool[static_cast<size_t>(i)];
        DrawColor color = selectionColor;
        // Only the first corner is compared with the selected vertex.
        if (rec.vert1 != model.SelectedVertex && i != model.SelectedPolygon && i != model.SelectedPolygonColor) {
            const ColorEntry* c = EntryAt(model.PolygonColorPool, i);
            // An unselected record without a colour entry is skipped whole; a selected one is
            // drawn without needing the entry.
            if (!c) continue;
            color = EntryDrawColor(*c);
        }
        const int16_t verts[3] = {rec.vert1, rec.vert2, rec.vert3};
        DrawVertex corners[3];
        bool complete = true;
        for (int k = 0; k < 3 && complete; ++k) {
            const Vertex* at = EntryAt(model.VertexPool, verts[k]);
            if (at) corners[k] = Corner(*at, color);
            else complete = false;
        }
        PutTriangle(out, corners, complete);
    }
}

namespace {

// The small model's records start after the first value3 * 4.
int64_t SmallModelStart(const Model& model) { return std::max<int64_t>(0, static_cast<int64_t>(model.value3) * 4); }

}  // namespace

void RendVCsmall(const Model& model, DrawBatch& out) {
    const int64_t end = DrawnRecordEnd(model);
    for (int64_t i = SmallModelStart(model); i < end; ++i) {
        const PolygonRecord& rec = model.PolygonPool[static_cast<size_t>(i)];
        const int16_t cverts[3] = {rec.cvert1, rec.cvert2, rec.cvert3};
        DrawVertex corners[3];
        bool complete = true;
        for (int k = 0; k < 3 && complete; ++k) {
            const ColorEntry* c = EntryAt(model.VertexColorPool, cverts[k]);
            // CVert numbers pick the colour directly but the vertex only after the model's
            // additional offset is added.
            const Vertex* at = EntryAt(model.VertexPool, static_cast<int64_t>(model.additional) + cverts[k]);
            if (c && at) corners[k] = Corner(*at, EntryDrawColor(*c));
            else complete = false;
        }
        PutTriangle(out, corners, complete);
    }
}

void RendPCsmall(const Model& model, DrawBatch& out) {
    const int64_t end = DrawnRecordEnd(model);
    for (int64_t i = SmallModelStart(model); i < end; ++i) {
        const PolygonRecord& rec = model.PolygonPool[static_cast<size_t>(i)];
        const ColorEntry* c = EntryAt(model.PolygonColorPool, i);
        if (!c) continue;
        const int16_t cverts[3] = {rec.cvert1, rec.cvert2, rec.cvert3};
        DrawVertex corners[3];
        bool complete = true;
        for (int k = 0; k < 3 && complete; ++k) {
            // Here the CVert goes through UnknownPool, whose entry is the vertex number.
            const int32_t* u = EntryAt(model.UnknownPool, cverts[k]);
            const Vertex* at = u ? EntryAt(model.VertexPool, *u) : nullptr;
            if (at) corners[k] = Corner(*at, EntryDrawColor(*c));
            else complete = false;
        }
        PutTriangle(out, corners, complete);
    }
}

void RendEdge(const Model& model, DrawColor lineColor, DrawBatch& out) {
    const int64_t end = DrawnRecordEnd(model);
    for (int64_t i = 0; i < end; ++i) {
        const PolygonRecord& rec = model.PolygonPool[static_cast<size_t>(i)];
        // An edge shared by two records is appended once for each record.
        for (const int16_t e : {rec.edge1, rec.edge2, rec.edge3}) {
            const EdgeRecord* edge = EntryAt(model.EdgePool, e);
            if (!edge) continue;
            const Vertex* a = EntryAt(model.VertexPool, edge->vert1);
            const Vertex* b = EntryAt(model.VertexPool, edge->vert2);
            if (a && b) PutLine(out, a->x, a->y, a->z, b->x, b->y, b->z, lineColor);
        }
    }
}

void Add3DTransform(const ViewState& view, DrawList& frame) {
    using K = DrawTransform::Kind;
    // The scale carries Zoom in all three axes; its angle field is unused and set to 0.
    frame.modelView.push_back({K::Scale, 0.0f, view.Zoom, view.Zoom, view.Zoom});
    frame.modelView.push_back({K::Rotate, view.xangle, 1.0f, 0.0f, 0.0f});
    frame.modelView.push_back({K::Rotate, view.yangle, 0.0f, 1.0f, 0.0f});
    frame.modelView.push_back({K::Rotate, view.zangle, 0.0f, 0.0f, 1.0f});
    // The operations are pushed in this order and the rasterizer applies them as OpenGL does, so
    // reordering them changes the picture.
    frame.modelView.push_back({K::Translate, 0.0f, view.PosiX, view.PosiY, view.PosiZ});
}

DrawList BackgroundFrame(uint32_t background) {
    DrawList frame;
    frame.clearColor = ToDrawColor(background);
    return frame;
}

void BeginFrame(DrawList& frame, uint32_t background) {
    frame.clearColor = ToDrawColor(background);
    frame.modelView.clear();
    // Batches are kept rather than cleared, so NextBatch can reuse their vertex storage.
    frame.pointSize.reset();
    frame.polygonMode.reset();
}

DrawBatch& NextBatch(DrawList& frame, size_t& used, PrimitiveKind kind) {
    // A new slot is added only past the existing batches; otherwise an old batch is reused,
    // emptied but keeping its capacity.
    if (used == frame.batches.size()) frame.batches.emplace_back();
    DrawBatch& batch = frame.batches[used++];
    batch.kind = kind;
    batch.vertices.clear();
    return batch;
}

void EndFrame(DrawList& frame, size_t used) {
    // When the last frame had axes, box and body (3 batches) and this one only the body, the two
    // extra are dropped.
    if (frame.batches.size() > used) frame.batches.resize(used);
}

DrawList Render(const Model& model, const ViewState& view, const ViewColors& colors, const DisplayOptions& options) {
    DrawList frame;
    RenderInto(model, view, colors, options, frame);
    return frame;
}

void RenderInto(const Model& model, const ViewState& view, const ViewColors& colors, const DisplayOptions& options,
                DrawList& frame) {
    BeginFrame(frame, colors.Clr3Db);
    Add3DTransform(view, frame);
    size_t used = 0;

    if (options.Check1) {
        DrawBatch& axes = NextBatch(frame, used, PrimitiveKind::Lines);
        const DrawColor c = ToDrawColor(colors.Clr3Da);
        // Each axis runs from -1000 to 1000 through the origin, before the camera scale.
        PutLine(axes, -1000, 0, 0, 1000, 0, 0, c);
        PutLine(axes, 0, -1000, 0, 0, 1000, 0, c);
        PutLine(axes, 0, 0, -1000, 0, 0, 1000, c);
    }

    if (options.chkBBox) {
        const BoundingBox& b = model.BoundingBox;
        const float X = b.maxX, Y = b.maxY, Z = b.maxZ, x = b.minX, y = b.minY, z = b.minZ;
        const DrawColor c = ToDrawColor(colors.Clr3Ds);
        DrawBatch& box = NextBatch(frame, used, PrimitiveKind::Lines);
        // Four edges along z, then four along x, then four along y, all from the box's max and min
        // corners.
        PutLine(box, X, Y, Z, X, Y, z, c);
        PutLine(box, X, Y, Z, x, Y, Z, c);
        PutLine(box, X, Y, z, x, Y, z, c);
        PutLine(box, x, Y, Z, x, Y, z, c);
        PutLine(box, X, y, Z, X, y, z, c);
        PutLine(box, X, y, Z, x, y, Z, c);
        PutLine(box, X, y, z, x, y, z, c);
        PutLine(box, x, y, Z, x, y, z, c);
        PutLine(box, X, Y, Z, X, y, Z, c);
        PutLine(box, x, Y, Z, x, y, Z, c);
        PutLine(box, X, Y, z, X, y, z, c);
        PutLine(box, x, Y, z, x, y, z, c);
    }

    const bool polygonColors = options.optColor == ColorOption::Polygon;
    // The body batch is always taken, so a frame has at least one batch even when nothing is
    // drawn.
    DrawBatch& body = NextBatch(frame, used, PrimitiveKind::Triangles);
    switch (options.optModel) {
        case ModelView::Edge:
            // The wire frame reuses the body batch, switching its kind to lines.
            body.kind = PrimitiveKind::Lines;
            RendEdge(model, ToDrawColor(colors.Clr2Dl), body);
            break;
        case ModelView::Small:
            if (polygonColors) RendPCsmall(model, body);
            else RendVCsmall(model, body);
            break;
        case ModelView::Big:
        // Any value outside the three options draws as Big Model.
        default:
            if (polygonColors) RendPCbig(model, ToDrawColor(colors.Clr3Ds), body);
            else RendVCbig(model, ToDrawColor(colors.Clr3Ds), body);
            break;
    }
    EndFrame(frame, used);
}

}  // namespace vexlor
