/*
 * Turns the model's pools into list texts: how many rows each list shows, how many columns a row
 * has, each cell's text and the column captions, plus the bounding-box fields and the tab strip.
 * PoolCell is the one source of cell text; PoolRow and PoolRows call it column by column and row
 * by row, taking their row count from PoolRowCount.
 */
#include "editing/PoolRows.h"

#include "model/NumberText.h"

#include <algorithm>

namespace vexlor {

// The tabs run Vertex, Polygon, Vertex Color, Polygon Color, so the second tab shows ListView3 and
// the third shows ListView2.
const std::array<PoolTab, 7> kPoolTabs = {{
    {"Vertex Pool", "Vert", "ListView1"},
    {"Polygon Pool", "Poly", "ListView3"},
    {"Vertex Color Pool", "VColor", "ListView2"},
    {"Polygon Color Pool", "PColor", "ListView4"},
    {"Edges Pool", "Edge", "ListView5"},
    {"Bounding Box", "BBox", "picBBox"},
    {"Unknown Pool", "Unkn", "ListView6"},
}};

std::string EntryNumberText(int32_t index) {
    std::string text = PlainText(index);
    // Only non-negative numbers are padded; a negative index keeps its plain text.
    if (index >= 0 && text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text;
}

namespace {

int32_t Limit(int32_t count, size_t poolSize) {
    if (count <= 0) return 0;
    // The comparison is done in 64 bits so that a large pool size is not cut down to int32. For
    // example, a count of 500 with 300 records gives 300.
    return static_cast<int32_t>(std::min<int64_t>(count, static_cast<int64_t>(poolSize)));
}

// A colour's cell: red, green, blue, alpha after the entry number.
std::string ColorCell(const ColorEntry& c, int32_t column) {
    switch (column) {
        case 1: return PlainText(c.red);
        case 2: return PlainText(c.green);
        case 3: return PlainText(c.blue);
        case 4: return PlainText(c.alpha);
        default: return std::string();
    }
}

size_t PoolSize(const Model& m, PoolList list) {
    switch (list) {
        case PoolList::Vertex: return m.VertexPool.size();
        case PoolList::VertexColor: return m.VertexColorPool.size();
        case PoolList::Polygon: return m.PolygonPool.size();
        case PoolList::PolygonColor: return m.PolygonColorPool.size();
        case PoolList::Edge: return m.EdgePool.size();
        case PoolList::Unknown: return m.UnknownPool.size();
    }
    return 0;
}

}  // namespace

int32_t PoolRowCount(const Model& m, PoolList list) {
    int32_t count = 0;
    switch (list) {
        case PoolList::Vertex:
        // The vertex colour list has one row per vertex, counted the same way as the vertex list.
        case PoolList::VertexColor: count = VertexCount(m); break;
        case PoolList::Polygon: count = m.PolyCount; break;
        // The polygon list counts with PolyCount and the polygon colour list with numpolys, so the
        // two lists may show different numbers of rows.
        case PoolList::PolygonColor: count = m.numpolys; break;
        case PoolList::Edge: count = m.numlines; break;
        case PoolList::Unknown: count = m.additional; break;
    }
    return Limit(count, PoolSize(m, list));
}

int32_t PoolColumnCount(PoolList list) {
    switch (list) {
        case PoolList::Vertex: return 4;
        case PoolList::VertexColor:
        case PoolList::PolygonColor: return 5;
        case PoolList::Polygon: return 10;
        case PoolList::Edge: return 3;
        case PoolList::Unknown: return 2;
    }
    return 0;
}

std::string PoolCell(const Model& m, PoolList list, int32_t i, int32_t column, char sep) {
    // The index is checked against the pool size, not against PoolRowCount, so a cell past the
    // shown rows still reads from the pool.
    if (column < 0 || column >= PoolColumnCount(list) || i < 0 || static_cast<size_t>(i) >= PoolSize(m, list))
        return std::string();
    if (column == 0) return EntryNumberText(i);
    const auto at = static_cast<size_t>(i);
    switch (list) {
        case PoolList::Vertex: {
            const Vertex& v = m.VertexPool[at];
            // Columns 1 and 2 are x and y; the only other column that reaches here, 3, is z.
            return LocaleNumberText(column == 1 ? v.x : column == 2 ? v.y : v.z, sep);
        }
        case PoolList::VertexColor:
            return ColorCell(m.VertexColorPool[at], column);
        case PoolList::PolygonColor:
            return ColorCell(m.PolygonColorPool[at], column);
        case PoolList::Polygon: {
            const PolygonRecord& p = m.PolygonPool[at];
            const int16_t fields[9] = {p.vert1, p.vert2, p.vert3, p.cvert1, p.cvert2, p.cvert3, p.edge1, p.edge2, p.edge3};
            // Column is 1 to 9 here because the polygon list has 10 columns, so column - 1 stays
            // inside the nine fields.
            return PlainText(fields[column - 1]);
        }
        case PoolList::Edge:
            // Column 1 is Vert 1; column 2, the only other one, is Vert 2.
            return PlainText(column == 1 ? m.EdgePool[at].vert1 : m.EdgePool[at].vert2);
        case PoolList::Unknown:
            return PlainText(m.UnknownPool[at]);
    }
    return std::string();
}

RowTexts PoolRow(const Model& m, PoolList list, int32_t i, char sep) {
    const int32_t columns = PoolColumnCount(list);
    RowTexts row;
    row.reserve(static_cast<size_t>(columns));
    for (int32_t c = 0; c < columns; ++c) row.push_back(PoolCell(m, list, i, c, sep));
    return row;
}

std::vector<RowTexts> PoolRows(const Model& m, PoolList list, char sep) {
    const int32_t n = PoolRowCount(m, list);
    std::vector<RowTexts> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) rows.push_back(PoolRow(m, list, i, sep));
    return rows;
}

std::vector<std::string> PoolColumnCaptions(PoolList list) {
    switch (list) {
        case PoolList::Vertex:
            return {"Vertex", "X-Coordinate", "Y-Coordinate", "Z-Coordiante"};
        case PoolList::VertexColor:
        case PoolList::PolygonColor:
            return {"Color", "Red", "Green", "Blue", "Alpha"};
        case PoolList::Polygon:
            return {"Poly", "Vert 1", "Vert 2", "Vert 3", "CVert 1", "CVert 2", "CVert 3", "Edge 1", "Edge 2", "Edge 3"};
        case PoolList::Edge:
            return {"Edge", "Vert 1", "Vert 2"};
        case PoolList::Unknown:
            return {"Unknown", "Value"};
    }
    return {};
}

std::array<BoundingBoxField, 6> BoundingBoxFields(const BoundingBox& b, char sep) {
    // The max fields come first, then the min fields, the same order that kBoundingBoxFieldNames
    // and StoreBoundingBoxField use.
    return {{{"Max-X", LocaleNumberText(b.maxX, sep)},
             {"Max-Y", LocaleNumberText(b.maxY, sep)},
             {"Max-Z", LocaleNumberText(b.maxZ, sep)},
             {"Min-X", LocaleNumberText(b.minX, sep)},
             {"Min-Y", LocaleNumberText(b.minY, sep)},
             {"Min-Z", LocaleNumberText(b.minZ, sep)}}};
}

}  // namespace vexlor
