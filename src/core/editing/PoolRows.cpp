#include "editing/PoolRows.h"

#include "model/NumberText.h"

#include <algorithm>
#include <cstdio>

namespace vexlor {

const std::array<PoolTab, 7> kPoolTabs = {{
    {"Vertex Pool", "Vert"},
    {"Polygon Pool", "Poly"},
    {"Vertex Color Pool", "VColor"},
    {"Polygon Color Pool", "PColor"},
    {"Edges Pool", "Edge"},
    {"Bounding Box", "BBox"},
    {"Unknown Pool", "Unkn"},
}};

std::string EntryNumberText(int32_t index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, index < 0 ? "%d" : "%03d", index);
    return buf;
}

namespace {

int32_t Limit(int32_t count, size_t poolSize) {
    if (count <= 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(count, static_cast<int64_t>(poolSize)));
}

void AddColor(RowTexts& row, const ColorEntry& c) {
    row.push_back(PlainText(c.red));
    row.push_back(PlainText(c.green));
    row.push_back(PlainText(c.blue));
    row.push_back(PlainText(c.alpha));
}

}  // namespace

int32_t PoolRowCount(const Model& m, PoolList list) {
    switch (list) {
        case PoolList::Vertex:
            return Limit(VertexCount(m), m.VertexPool.size());
        case PoolList::VertexColor:
            return Limit(VertexCount(m), m.VertexColorPool.size());
        case PoolList::Polygon:
            return Limit(m.PolyCount, m.PolygonPool.size());
        case PoolList::PolygonColor:
            return Limit(m.numpolys, m.PolygonColorPool.size());
        case PoolList::Edge:
            return Limit(m.numlines, m.EdgePool.size());
        case PoolList::Unknown:
            return Limit(m.additional, m.UnknownPool.size());
    }
    return 0;
}

RowTexts PoolRow(const Model& m, PoolList list, int32_t i, char sep) {
    RowTexts row;
    row.reserve(10);
    row.push_back(EntryNumberText(i));
    const auto at = static_cast<size_t>(i);
    switch (list) {
        case PoolList::Vertex: {
            const Vertex& v = m.VertexPool[at];
            row.push_back(LocaleNumberText(v.x, sep));
            row.push_back(LocaleNumberText(v.y, sep));
            row.push_back(LocaleNumberText(v.z, sep));
            break;
        }
        case PoolList::VertexColor:
            AddColor(row, m.VertexColorPool[at]);
            break;
        case PoolList::Polygon: {
            const PolygonRecord& p = m.PolygonPool[at];
            for (int16_t f : {p.vert1, p.vert2, p.vert3, p.cvert1, p.cvert2, p.cvert3, p.edge1, p.edge2, p.edge3})
                row.push_back(PlainText(f));
            break;
        }
        case PoolList::PolygonColor:
            AddColor(row, m.PolygonColorPool[at]);
            break;
        case PoolList::Edge:
            row.push_back(PlainText(m.EdgePool[at].vert1));
            row.push_back(PlainText(m.EdgePool[at].vert2));
            break;
        case PoolList::Unknown:
            row.push_back(PlainText(m.UnknownPool[at]));
            break;
    }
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
    return {{{"Max-X", LocaleNumberText(b.maxX, sep)},
             {"Max-Y", LocaleNumberText(b.maxY, sep)},
             {"Max-Z", LocaleNumberText(b.maxZ, sep)},
             {"Min-X", LocaleNumberText(b.minX, sep)},
             {"Min-Y", LocaleNumberText(b.minY, sep)},
             {"Min-Z", LocaleNumberText(b.minZ, sep)}}};
}

}  // namespace vexlor
