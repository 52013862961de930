/*
 * Checks how pool entries become display text: entry numbers padded to three digits, one row of
 * cells in each of the six lists using the caller's decimal separator, empty text for any cell
 * outside the pool or the row, row counts that follow the model's counters but stop at the pool's
 * size, and the bounding-box fields and tab captions. Every test builds its Model by hand, so each
 * expected string can be traced to a field set just above it.
 */
#include "editing/PoolRows.h"

#include "RecordBuilders.h"

#include <gtest/gtest.h>

namespace vexlor {
namespace {

TEST(PoolRows, EntryNumbersHaveAtLeastThreeDigits) {
    // Shorter numbers get leading zeros up to three digits and longer ones are left whole; -1
    // stays "-1" and is not padded.
    const std::pair<int32_t, const char*> cases[] = {{0, "000"},       {5, "005"},         {7, "007"},  {99, "099"},
                                                     {1234, "1234"},   {12345, "12345"},   {-1, "-1"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(EntryNumberText(n), text);
}

TEST(PoolRows, CellsOfEachList) {
    Model m;
    m.additional = 2;
    m.numpolys = 1;
    m.PolyCount = 1;
    m.numlines = 1;
    // The vertex rows below show that a whole float prints without a fraction (-2.0 becomes "-2")
    // and that the separator argument replaces the point (0.5 with ',' gives "0,5").
    m.VertexPool = {{1.5f, -2.0f, 0.0f}, {0.5f, 0, 0}};
    m.VertexColorPool = {{10, 20, 30, 255}, {}};
    m.PolygonColorPool = {{1, 2, 3, 4}};
    // The nine polygon fields appear in order, and -32768 and 32767 show that the int16 limits
    // print in full.
    m.PolygonPool = {test::Poly(1, -2, 3, 4, 5, 6, 7, -32768, 32767)};
    m.EdgePool = {{-1, 300}};
    // Written as -2147483647 - 1 because 2147483648 does not fit an int literal; the row must show
    // this int32 minimum unchanged.
    m.UnknownPool = {-2147483647 - 1, 9};

    EXPECT_EQ(PoolRow(m, PoolList::Vertex, 0, '.'), (RowTexts{"000", "1.5", "-2", "0"}));
    EXPECT_EQ(PoolRow(m, PoolList::Vertex, 1, ','), (RowTexts{"001", "0,5", "0", "0"}));
    // ColorEntry fields run blue, green, red, alpha (see Rgba in the recalc tests), so {10, 20,
    // 30, 255} is shown red first: "30", "20", "10", "255".
    EXPECT_EQ(PoolRow(m, PoolList::VertexColor, 0, '.'), (RowTexts{"000", "30", "20", "10", "255"}));
    EXPECT_EQ(PoolRow(m, PoolList::PolygonColor, 0, '.'), (RowTexts{"000", "3", "2", "1", "4"}));
    EXPECT_EQ(PoolRow(m, PoolList::Polygon, 0, '.'),
              (RowTexts{"000", "1", "-2", "3", "4", "5", "6", "7", "-32768", "32767"}));
    EXPECT_EQ(PoolRow(m, PoolList::Edge, 0, '.'), (RowTexts{"000", "-1", "300"}));
    EXPECT_EQ(PoolRow(m, PoolList::Unknown, 0, '.'), (RowTexts{"000", "-2147483648"}));
}

TEST(PoolRows, ACellOutsideThePoolOrTheRowIsEmpty) {
    Model m;
    m.VertexPool = {{1.5f, 2, 3}};
    m.EdgePool = {{4, 5}};
    // Column 0 is the entry number and columns 1 to 3 the coordinates; column 4, column -1, row 1
    // of a one-entry pool and row -1 all give "".
    EXPECT_EQ(PoolCell(m, PoolList::Vertex, 0, 0, '.'), "000");
    EXPECT_EQ(PoolCell(m, PoolList::Vertex, 0, 3, '.'), "3");
    EXPECT_EQ(PoolCell(m, PoolList::Vertex, 0, 4, '.'), "");
    EXPECT_EQ(PoolCell(m, PoolList::Vertex, 0, -1, '.'), "");
    EXPECT_EQ(PoolCell(m, PoolList::Vertex, 1, 0, '.'), "");
    EXPECT_EQ(PoolCell(m, PoolList::Vertex, -1, 1, '.'), "");
    EXPECT_EQ(PoolCell(m, PoolList::Edge, 0, 2, '.'), "5");
    EXPECT_EQ(PoolCell(m, PoolList::Polygon, 0, 0, '.'), "");  // an empty pool
    // Each count includes the number column: a vertex has 3 values plus 1, a polygon 9 plus 1, an
    // edge 2 plus 1.
    const std::pair<PoolList, int32_t> columns[] = {{PoolList::Vertex, 4},       {PoolList::VertexColor, 5},
                                                    {PoolList::Polygon, 10},     {PoolList::PolygonColor, 5},
                                                    {PoolList::Edge, 3},         {PoolList::Unknown, 2}};
    for (const auto& [list, count] : columns) {
        EXPECT_EQ(PoolColumnCount(list), count);
        EXPECT_EQ(PoolColumnCaptions(list).size(), static_cast<size_t>(count));
    }
}

TEST(PoolRows, RowCountsFollowTheCountsButNeverPassThePools) {
    Model m;
    m.additional = 120;
    m.value3 = 20;
    m.numpolys = 200;
    m.PolyCount = 186;
    m.numlines = 0;
    m.VertexPool.resize(120);
    m.VertexColorPool.resize(120);
    m.PolygonPool.resize(200);
    m.PolygonColorPool.resize(200);
    m.EdgePool.resize(50);  // left from a closed model: numlines 0 lists none of them
    m.UnknownPool.resize(30);  // fewer than additional: only the entries that exist
    // Vertex rows are expected to be 100, which is additional 120 minus value3 20; vertex colours
    // expect the same.
    EXPECT_EQ(PoolRowCount(m, PoolList::Vertex), 100);
    EXPECT_EQ(PoolRowCount(m, PoolList::VertexColor), 100);
    // Polygon rows follow PolyCount (186), while polygon colours follow numpolys (200).
    EXPECT_EQ(PoolRowCount(m, PoolList::Polygon), 186);
    EXPECT_EQ(PoolRowCount(m, PoolList::PolygonColor), 200);
    EXPECT_EQ(PoolRowCount(m, PoolList::Edge), 0);
    EXPECT_EQ(PoolRowCount(m, PoolList::Unknown), 30);
    EXPECT_EQ(PoolRows(m, PoolList::Unknown, '.').size(), 30u);

    m.PolyCount = -3;
    // A negative count gives no rows, and a count past the pool (500 against 200 polygons) stops
    // at the pool's size.
    EXPECT_EQ(PoolRowCount(m, PoolList::Polygon), 0);
    m.PolyCount = 500;
    EXPECT_EQ(PoolRowCount(m, PoolList::Polygon), 200);
}

TEST(PoolRows, BoundingBoxFieldsAndTabs) {
    // Values go max x, y, z, then min x, y, z, so index 3 is Min-X and its -0.5 is printed with
    // the ',' separator.
    const auto f = BoundingBoxFields({1, 2, 3, -0.5f, -2, -3}, ',');
    EXPECT_EQ(f[0].label, "Max-X");
    EXPECT_EQ(f[3].label, "Min-X");
    EXPECT_EQ(f[3].text, "-0,5");
    EXPECT_EQ(f[5].label, "Min-Z");
    EXPECT_STREQ(kPoolTabs[0].caption, "Vertex Pool");
    EXPECT_STREQ(kPoolTabs[6].key, "Unkn");
    EXPECT_EQ(PoolColumnCaptions(PoolList::Vertex)[3], "Z-Coordiante");
}

}  // namespace
}  // namespace vexlor
