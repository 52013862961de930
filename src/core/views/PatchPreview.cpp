/*
 * Builds the colour patch preview frame. It uses the main window's 3D transform with an extra turn
 * about z. It walks the polygon records into one Triangles batch coloured from the given colour
 * list. EndFrame closes the frame with the count of batches NextBatch handed out.
 */
#include "views/PatchPreview.h"

#include "model/PoolEntry.h"
#include "views/Render3D.h"
#include "views/ViewColors.h"

#include <algorithm>

namespace vexlor {

void PatchPreviewFrame(const Model& model, const std::vector<ColorEntry>& colors, bool polygonColors,
                       const ViewState& view, float spinAngle, DrawList& frame) {
    BeginFrame(frame, kWhite);
    // The main window's camera, with the preview's own turn added about z.
    Add3DTransform(view, frame);
    // This replaces the angle of the fourth transform Add3DTransform wrote, which the header's
    // order makes the z rotation, with zangle plus spinAngle.
    frame.modelView[3].angle = view.zangle + spinAngle;

    size_t used = 0;
    DrawBatch& body = NextBatch(frame, used, PrimitiveKind::Triangles);
    // PolyCount is clamped to the records that exist: PolyCount 10 with 7 records walks 7, and a
    // negative count walks none.
    const int64_t end = std::clamp<int64_t>(model.PolyCount, 0, static_cast<int64_t>(model.PolygonPool.size()));
    body.vertices.reserve(static_cast<size_t>(end) * 3);
    for (int64_t i = 0; i < end; ++i) {
        const PolygonRecord& rec = model.PolygonPool[static_cast<size_t>(i)];
        const int16_t verts[3] = {rec.vert1, rec.vert2, rec.vert3};
        DrawVertex corners[3];
        bool complete = true;
        for (int k = 0; k < 3 && complete; ++k) {
            const Vertex* v = EntryAt(model.VertexPool, verts[k]);
            // With polygon colours every corner of record i takes entry i; otherwise each corner
            // takes the entry its own vertex index names.
            const ColorEntry* c = EntryAt(colors, polygonColors ? i : verts[k]);
            if (v && c) corners[k] = {v->x, v->y, v->z, EntryDrawColor(*c)};
            else complete = false;
        }
        // A triangle with any missing corner adds nothing, so the batch always holds whole
        // triples.
        if (complete) body.vertices.insert(body.vertices.end(), corners, corners + 3);
    }
    EndFrame(frame, used);
}

}  // namespace vexlor
