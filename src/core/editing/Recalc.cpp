/*
 * Rebuilds data derived from other pools: polygon colours averaged from vertex colours, polygon
 * corners taken from the ends their edges share, and the bounding box from the vertices. Every
 * walk is bounded by Reach, which clamps a model count to a pool's size. Every lookup goes through
 * EntryAt, whose null result makes the code skip that entry or corner instead of reading outside a
 * pool. RecalcPolygonsQuestion is the confirmation asked before RecalcPolygonsFromEdges.
 */
#include "editing/Recalc.h"

#include "model/PoolEntry.h"

#include <algorithm>
#include <optional>

namespace vexlor {

namespace {

// How many entries a walk over `count` entries of `pool` may visit.
template <typename T>
size_t Reach(int64_t count, const std::vector<T>& pool) {
    // A negative count gives 0, and a count above the pool's size gives the size: count 10 over a
    // pool of 6 walks 6 entries.
    return static_cast<size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(pool.size())));
}

uint8_t Average(uint8_t a, uint8_t b, uint8_t c) {
    // At most 765 / 3: the integer part of the quotient always fits a byte.
    return static_cast<uint8_t>((int32_t{a} + b + c) / 3);
}

// The end of `first` that `second` shares, `first`'s first end tested first.
std::optional<int16_t> SharedEnd(const EdgeRecord& first, const EdgeRecord& second) {
    if (first.vert1 == second.vert1 || first.vert1 == second.vert2) return first.vert1;
    if (first.vert2 == second.vert1 || first.vert2 == second.vert2) return first.vert2;
    return std::nullopt;
}

}  // namespace

void VertexColorsToPolygonColors(Model& model) {
    // Index i reads PolygonPool and writes PolygonColorPool, so both must hold it: numpolys 50, 40
    // colours and 45 records walk 40 polygons.
    const size_t polygons = std::min(Reach(model.numpolys, model.PolygonColorPool), model.PolygonPool.size());
    for (size_t i = 0; i < polygons; ++i) {
        const PolygonRecord& p = model.PolygonPool[i];
        const ColorEntry* a = EntryAt(model.VertexColorPool, p.vert1);
        const ColorEntry* b = EntryAt(model.VertexColorPool, p.vert2);
        const ColorEntry* c = EntryAt(model.VertexColorPool, p.vert3);
        // A polygon with any corner outside the vertex colours keeps its old colour.
        if (!a || !b || !c) continue;
        ColorEntry& out = model.PolygonColorPool[i];
        // For example, channels 255, 255 and 0 sum to 510, which gives 170.
        out.red = Average(a->red, b->red, c->red);
        out.green = Average(a->green, b->green, c->green);
        out.blue = Average(a->blue, b->blue, c->blue);
        out.alpha = Average(a->alpha, b->alpha, c->alpha);
    }
}

MessageBox RecalcPolygonsQuestion() {
    return {"Sure?", "Are you sure that you want to recalculate the PolyGon-Pool ?\r\n\r\nYou CANNOT undo this procedure!",
            MessageIcon::None, MessageButtons::YesNoCancel};
}

void RecalcPolygonsFromEdges(Model& model) {
    const size_t polygons = Reach(model.PolyCount, model.PolygonPool);
    for (size_t i = 0; i < polygons; ++i) {
        PolygonRecord& p = model.PolygonPool[i];
        const EdgeRecord* edges[3] = {EntryAt(model.EdgePool, p.edge1), EntryAt(model.EdgePool, p.edge2),
                                      EntryAt(model.EdgePool, p.edge3)};
        int16_t* corners[3] = {&p.vert1, &p.vert2, &p.vert3};
        // Every corner comes from the edges alone, so the order does not matter.
        for (size_t k = 0; k < 3; ++k) {
            const EdgeRecord* first = edges[k];
            // The modulo wraps the last corner round, so k = 2 pairs Edge 3 with Edge 1.
            const EdgeRecord* second = edges[(k + 1) % 3];
            if (!first || !second) continue;
            // Edges (4, 7) and (7, 9) make the corner 7; two edges that are both (4, 7) make it 4,
            // because the first end is tested first.
            if (const std::optional<int16_t> end = SharedEnd(*first, *second)) *corners[k] = *end;
        }
    }
}

void RecalcBoundingBox(Model& model) {
    BoundingBox box;  // all six values 0
    // The sum is taken in 64 bits, so a large additional plus numverts cannot overflow before the
    // clamp.
    const size_t vertices = Reach(int64_t{model.additional} + model.numverts, model.VertexPool);
    for (size_t j = 0; j < vertices; ++j) {
        const Vertex& v = model.VertexPool[j];
        if (v.x < box.minX) box.minX = v.x;
        if (v.y < box.minY) box.minY = v.y;
        if (v.z < box.minZ) box.minZ = v.z;
        if (v.x > box.maxX) box.maxX = v.x;
        if (v.y > box.maxY) box.maxY = v.y;
        if (v.z > box.maxZ) box.maxZ = v.z;
    }
    model.BoundingBox = box;
}

}  // namespace vexlor
