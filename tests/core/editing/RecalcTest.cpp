// Pool recalculation: polygon colours averaged from vertex colours (rounded down), polygon
// corners rebuilt from shared edge ends, and the bounding box grown from the origin; each
// with the numbers from the file that name nothing.
#include "RecordBuilders.h"
#include "editing/Recalc.h"

#include <gtest/gtest.h>

namespace vexlor::test {
namespace {

ColorEntry Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return {b, g, r, a}; }

TEST(VertexColorsToPolygonColors, EachChannelIsTheAverageRoundedDown) {
    Model m;
    m.VertexColorPool = {Rgba(10, 255, 0, 255), Rgba(20, 255, 1, 255), Rgba(31, 254, 1, 0),
                         Rgba(255, 0, 0, 0)};
    m.PolygonPool = {Poly(0, 1, 2, 3, 3, 3), Poly(3, 3, 3), Poly(0, 1, 9), Poly(0, 0, 0)};
    m.numpolys = 3;  // the fourth record is not counted
    m.PolygonColorPool = {Rgba(1, 1, 1, 1), Rgba(2, 2, 2, 2), Rgba(3, 3, 3, 3), Rgba(4, 4, 4, 4)};
    VertexColorsToPolygonColors(m);
    const ColorEntry c = m.PolygonColorPool[0];
    EXPECT_EQ(c.red, 20);    // 61 / 3 = 20.33
    EXPECT_EQ(c.green, 254); // 764 / 3 = 254.67
    EXPECT_EQ(c.blue, 0);    // 2 / 3
    EXPECT_EQ(c.alpha, 170); // 510 / 3, alpha too
    EXPECT_EQ(m.PolygonColorPool[1].red, 255);
    // A corner outside the vertex colours: the polygon keeps its colour.
    EXPECT_EQ(m.PolygonColorPool[2].red, 3);
    EXPECT_EQ(m.PolygonColorPool[3].red, 4);
}

TEST(VertexColorsToPolygonColors, StaysInsideAShortColourPoolAndPolygonPool) {
    Model m;
    m.VertexColorPool = {Rgba(9, 9, 9, 9)};
    m.PolygonPool = {Poly(0, 0, 0)};
    m.numpolys = 5;
    m.PolygonColorPool = {Rgba(0, 0, 0, 0), Rgba(1, 1, 1, 1)};
    VertexColorsToPolygonColors(m);
    EXPECT_EQ(m.PolygonColorPool[0].red, 9);
    EXPECT_EQ(m.PolygonColorPool[1].red, 1);  // no polygon record for it
    EXPECT_EQ(m.PolygonColorPool.size(), 2u);
}

TEST(RecalcPolygonsFromEdges, CornersAreTheEndsTheEdgesShare) {
    struct Case {
        std::vector<EdgeRecord> edges;
        std::array<int16_t, 3> before;
        std::array<int16_t, 3> after;
    };
    const Case cases[] = {
        {{{0, 1}, {1, 2}, {2, 0}}, {7, 7, 7}, {1, 2, 0}},
        {{{0, 1}, {1, 0}, {5, 6}}, {7, 7, 7}, {0, 7, 7}},  // E1.a tested first; E2 and E3 share nothing
        {{{0, 1}, {2, 3}, {3, 1}}, {7, 8, 9}, {7, 3, 1}},  // E1 and E2 have no end in common
        {{{4, 4}, {4, 4}, {4, 4}}, {0, 0, 0}, {4, 4, 4}},
    };
    for (const Case& c : cases) {
        Model m;
        m.EdgePool = c.edges;
        m.PolygonPool = {Poly(c.before[0], c.before[1], c.before[2], 1, 2, 3, 0, 1, 2)};
        m.PolyCount = 1;
        RecalcPolygonsFromEdges(m);
        const PolygonRecord& p = m.PolygonPool[0];
        EXPECT_EQ((std::array<int16_t, 3>{p.vert1, p.vert2, p.vert3}), c.after);
        EXPECT_EQ((std::array<int16_t, 3>{p.cvert1, p.edge2, p.edge3}), (std::array<int16_t, 3>{1, 1, 2}));
    }
}

TEST(RecalcPolygonsFromEdges, EdgeNumbersThatNameNoEdgeLeaveTheirCorners) {
    Model m;
    m.EdgePool = {{0, 1}, {1, 2}, {2, 0}};
    m.PolygonPool = {Poly(7, 8, 9, 0, 0, 0, 0, 1, 3), Poly(7, 8, 9, 0, 0, 0, -1, 1, 2), Poly(5, 5, 5, 0, 0, 0, 0, 1, 2)};
    m.PolyCount = 2;  // the third record is not counted
    RecalcPolygonsFromEdges(m);
    const auto corners = [&m](size_t i) {
        const PolygonRecord& p = m.PolygonPool[i];
        return std::array<int16_t, 3>{p.vert1, p.vert2, p.vert3};
    };
    EXPECT_EQ(corners(0), (std::array<int16_t, 3>{1, 8, 9}));  // Edge 3 names nothing
    EXPECT_EQ(corners(1), (std::array<int16_t, 3>{7, 2, 9}));  // Edge 1 names nothing
    EXPECT_EQ(corners(2), (std::array<int16_t, 3>{5, 5, 5}));

    Model empty;  // a model without edges
    empty.PolygonPool = {Poly(1, 2, 3)};
    empty.PolyCount = 1;
    RecalcPolygonsFromEdges(empty);
    EXPECT_EQ(empty.PolygonPool[0].vert1, 1);
}

TEST(RecalcBoundingBox, TheBoxGrowsFromZerosSoItHoldsTheOrigin) {
    struct Case {
        std::vector<Vertex> vertices;
        BoundingBox expected;  // max x, y, z, min x, y, z
    };
    const Case cases[] = {
        {{{1, 2, 3}, {4, 5, 6}}, {4, 5, 6, 0, 0, 0}},
        {{{-1, 2, 3}, {4, -5, 6}}, {4, 2, 6, -1, -5, 0}},
        {{{2, 0, 0}, {5, 0, 0}}, {5, 0, 0, 0, 0, 0}},
        {{}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Model m;
        m.VertexPool = c.vertices;
        m.additional = static_cast<int32_t>(c.vertices.size());
        m.BoundingBox = {9, 9, 9, 9, 9, 9};
        RecalcBoundingBox(m);
        const BoundingBox& b = m.BoundingBox;
        EXPECT_EQ((std::array<float, 6>{b.maxX, b.maxY, b.maxZ, b.minX, b.minY, b.minZ}),
                  (std::array<float, 6>{c.expected.maxX, c.expected.maxY, c.expected.maxZ, c.expected.minX,
                                        c.expected.minY, c.expected.minZ}));
    }
}

TEST(RecalcBoundingBox, BothVertexGroupsAsFarAsThePoolReaches) {
    Model m;
    m.additional = 1;
    m.numverts = 5;  // counted, but after an add or a delete the pool holds fewer
    m.VertexPool = {{1, 1, 1}, {-8, 9, 1}};
    RecalcBoundingBox(m);
    EXPECT_EQ(m.BoundingBox.minX, -8.0f);
    EXPECT_EQ(m.BoundingBox.maxY, 9.0f);
}

TEST(RecalcQuestion, AsksWithYesNoAndCancelAndNoIcon) {
    EXPECT_EQ(RecalcPolygonsQuestion(),
              (MessageBox{"Sure?",
                          "Are you sure that you want to recalculate the PolyGon-Pool ?\r\n\r\nYou CANNOT undo this "
                          "procedure!",
                          MessageIcon::None, MessageButtons::YesNoCancel}));
}

}  // namespace
}  // namespace vexlor::test
