/*
 * Checks ThreeDFText: a count line and one Export-form line per vertex, a count line and one line
 * of 1-based corner indices per face in pool order, then a count line and one colour line per
 * face. Unlike RawText it writes only the first `additional` vertices and walks numpolys, not
 * PolyCount.
 */
#include "io/ThreeDFExport.h"

#include "io/IoTestSupport.h"
#include "io/RawExport.h"

#include <gtest/gtest.h>

namespace vexlor {
namespace {

using test::CrLfLines;
using test::PFileBuilder;
using test::Poly;

TEST(ThreeDFExport, TheDocumentedExample) {
    PFileBuilder b = PFileBuilder::Counts(3, 0, 0, 0, 1);
    b.vertices = {{1, -2, 0.5f}, {0, 0, 0}, {-0.75f, 2.5f, 100}};
    b.polygons = {Poly(0, 1, 2)};
    b.polygonColors = {{/*blue*/ 0, /*green*/ 128, /*red*/ 255, /*alpha*/ 77}};
    const Model m = test::LoadedModel(b.Fill());
    // Count lines have a space on each side; the colour line drops alpha and writes red, green,
    // blue.
    EXPECT_EQ(ThreeDFText(m), " 3 \r\n"
                              " 1 -2  .5\r\n"
                              " 0  0  0\r\n"
                              "-.75  2.5  100\r\n"
                              " 1 \r\n"
                              "1 2 3\r\n"
                              " 1 \r\n"
                              "255 128 0\r\n");
}

TEST(ThreeDFExport, WalksNumpolysWhereRawWalksPolyCount) {
    const Model m = test::LoadedModel(PFileBuilder::Counts(30, 4, 10, 0, 100).Fill());
    ASSERT_EQ(m.PolyCount, 96);
    const auto lines = CrLfLines(ThreeDFText(m));
    // count, 30 vertices (the first group only), count, 100 faces, count, 100 colours
    ASSERT_EQ(lines.size(), 1u + 30 + 1 + 100 + 1 + 100);
    EXPECT_EQ(lines[0], " 30 ");
    EXPECT_EQ(lines[31], " 100 ");
    EXPECT_EQ(lines[132], " 100 ");
    EXPECT_EQ(CrLfLines(RawText(m, "p")).size(), 1u + 96);
}

TEST(ThreeDFExport, FacesCountFromOneInPoolCornerOrder) {
    PFileBuilder b = PFileBuilder::Counts(5, 0, 0, 0, 2);
    b.polygons = {Poly(4, 0, 2), Poly(1, 3, 0)};
    b.polygonColors = {{1, 2, 3, 4}, {255, 0, 9, 0}};
    const auto lines = CrLfLines(ThreeDFText(test::LoadedModel(b.Fill())));
    ASSERT_EQ(lines.size(), 1u + 5 + 1 + 2 + 1 + 2);
    // Each index plus one with no reversal, so Poly(4, 0, 2) writes 5 1 3; colour {1, 2, 3, 4}
    // writes 3 2 1.
    EXPECT_EQ(lines[7], "5 1 3");
    EXPECT_EQ(lines[8], "2 4 1");
    EXPECT_EQ(lines[10], "3 2 1");
    EXPECT_EQ(lines[11], "9 0 255");
}

TEST(ThreeDFExport, NothingIsReadOutsideAPool) {
    struct Case {
        const char* what;
        Model model;
        std::string text;
    };
    Model shortPool;  // a vertex pool shorter than `additional`, as after adding a vertex
    shortPool.additional = 3;
    shortPool.VertexPool = {{1, 2, 3}};
    shortPool.numpolys = 1;
    shortPool.PolygonPool = {Poly(0, 1, 2)};
    shortPool.PolygonColorPool = {{3, 2, 1, 0}};

    Model outside;  // corners outside the written vertices get one extra vertex at the origin
    outside.additional = 2;
    outside.numverts = 1;
    outside.VertexPool = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    outside.numpolys = 2;
    outside.PolygonPool = {Poly(0, 2, -1), Poly(1, 0, 1)};
    outside.PolygonColorPool = {{3, 2, 1, 0}, {6, 5, 4, 0}};

    Model shortPolygons;  // numpolys above the polygon and colour pools, as after adding a polygon
    shortPolygons.additional = 1;
    shortPolygons.VertexPool = {{1, 1, 1}};
    shortPolygons.numpolys = 2;
    shortPolygons.PolygonPool = {Poly(0, 0, 0)};

    // In "corners outside" corners 2 and -1 both become 3, the extra origin vertex, and pool
    // vertex {7, 8, 9} is never written; in "short polygon pool" the missing polygon reads as all
    // zero, face 1 1 1, and missing colours give 0 0 0.
    const Case cases[] = {
        {"short vertex pool", shortPool,
         " 3 \r\n 1  2  3\r\n 0  0  0\r\n 0  0  0\r\n 1 \r\n1 2 3\r\n 1 \r\n1 2 3\r\n"},
        {"corners outside", outside,
         " 3 \r\n 1  2  3\r\n 4  5  6\r\n 0  0  0\r\n 2 \r\n1 3 3\r\n2 1 2\r\n 2 \r\n1 2 3\r\n4 5 6\r\n"},
        {"short polygon pool", shortPolygons,
         " 1 \r\n 1  1  1\r\n 2 \r\n1 1 1\r\n1 1 1\r\n 2 \r\n0 0 0\r\n0 0 0\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(ThreeDFText(c.model), c.text) << c.what;
}

}  // namespace
}  // namespace vexlor
