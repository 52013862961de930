/*
 * Checks the six pool lists that show a model's pools. The checks cover the fixed names and
 * widths, the column widths, filling rows in pool order, sorting rows as text when a header is
 * clicked, and refilling or rewriting rows while the order and the selected entry are kept.
 * PoolListState holds the row order as entry indices together with revision counters, and the
 * tests read those counters to tell a refill, a reorder, a text rewrite and a selection change
 * apart. The same file covers how a list click selects one model index, which lists ListMyDay
 * refills for each argument and menu command, and storing a typed bounding-box field.
 */
#include "editing/PoolList.h"

#include "RecordBuilders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlor {
namespace {

// The entries the list shows, row by row.
std::vector<int32_t> Rows(const PoolListState& list) { return list.Order; }

// A model whose unknown list holds `values`, one row each.
Model UnknownValues(const std::vector<int32_t>& values) {
    Model m;
    // `additional` is set to the number of values so that every value gets a row.
    m.additional = static_cast<int32_t>(values.size());
    m.UnknownPool = values;
    return m;
}

// Vertices at the given coordinates, every one of them listed.
Model Vertices(const std::vector<Vertex>& vertices) {
    Model m;
    m.additional = static_cast<int32_t>(vertices.size());
    m.VertexPool = vertices;
    // The vertex colour pool is resized to match, so it has one entry per vertex.
    m.VertexColorPool.resize(vertices.size());
    return m;
}

TEST(PoolList, ListsTheirWidthsAndNames) {
    struct Case {
        PoolList list;
        const char* name;
        int32_t twips;
        double pixels;
    };
    const Case cases[] = {
        {PoolList::Vertex, "ListView1", 4815, 321},     {PoolList::VertexColor, "ListView2", 3495, 233},
        {PoolList::Polygon, "ListView3", 10335, 689},   {PoolList::PolygonColor, "ListView4", 3495, 233},
        {PoolList::Edge, "ListView5", 3735, 249},       {PoolList::Unknown, "ListView6", 2415, 161},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(PoolListName(c.list), c.name);
        EXPECT_EQ(PoolListWidthTwips(c.list), c.twips);
        // In each case the width in pixels is the width in twips divided by 15, for example 4815 /
        // 15 = 321.
        EXPECT_DOUBLE_EQ(PoolListWidthPixels(c.list), c.pixels);
    }
    EXPECT_EQ(kPoolLists.front(), PoolList::Vertex);
    EXPECT_EQ(kPoolLists.back(), PoolList::Unknown);
}

TEST(PoolList, ColumnsFollowTheWidthFormulas) {
    struct Case {
        PoolList list;
        double width;
        std::vector<std::string> captions;
        double first;  // the entry-number column
        double other;  // each of the others
    };
    // The column widths are fixed to within 0.001. In each list the entry-number column is
    // narrower than the others, and the column widths add up to less than the list width.
    const Case cases[] = {
        {PoolList::Vertex, 321, {"Vertex", "X-Coordinate", "Y-Coordinate", "Z-Coordiante"}, 53.586, 82.432},
        {PoolList::VertexColor, 233, {"Color", "Red", "Green", "Blue", "Alpha"}, 39.8, 42.8},
        {PoolList::PolygonColor, 233, {"Color", "Red", "Green", "Blue", "Alpha"}, 39.8, 42.8},
        {PoolList::Polygon,
         689,
         {"Poly", "Vert 1", "Vert 2", "Vert 3", "CVert 1", "CVert 2", "CVert 3", "Edge 1", "Edge 2", "Edge 3"},
         64,
         67},
        {PoolList::Edge, 249, {"Edge", "Vert 1", "Vert 2"}, 71.667, 76.667},
        {PoolList::Unknown, 161, {"Unknown", "Value"}, 68, 71},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PoolListName(c.list));
        const std::vector<PoolListColumn> columns = PoolListColumns(c.list, c.width);
        ASSERT_EQ(columns.size(), c.captions.size());
        // PoolColumnCount must agree with the number of columns that are actually built.
        EXPECT_EQ(static_cast<int32_t>(columns.size()), PoolColumnCount(c.list));
        for (size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].caption, c.captions[i]);
            EXPECT_NEAR(columns[i].width, i == 0 ? c.first : c.other, 0.001) << i;
        }
    }
    // The example: ListView1 321 pixels wide.
    const auto vertex = PoolListColumns(PoolList::Vertex, PoolListWidthPixels(PoolList::Vertex));
    // The widths are rounded to two decimals to match the worked example for the 321-pixel list.
    EXPECT_EQ(std::round(vertex[0].width * 100) / 100, 53.59);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(std::round(vertex[i].width * 100) / 100, 82.43);
}

TEST(PoolList, FillListsEveryEntryInPoolOrderAndDropsTheSelectedRow) {
    Model m = UnknownValues({5, 6, 7});
    PoolListState list;
    // Before the list is filled there are no rows, so selecting row 0 leaves the entry at -1.
    SelectPoolListRow(list, 0);
    EXPECT_EQ(list.SelectedEntry, -1);  // no rows yet
    FillPoolList(list, m, PoolList::Unknown, '.');
    EXPECT_EQ(Rows(list), (std::vector<int32_t>{0, 1, 2}));
    SelectPoolListRow(list, 2);
    EXPECT_EQ(list.SelectedEntry, 2);
    const uint64_t reset = list.ResetRevision;
    FillPoolList(list, m, PoolList::Unknown, '.');
    // A refill counts as a reset and drops the selection, even though the same entries come back.
    EXPECT_GT(list.ResetRevision, reset);
    EXPECT_EQ(list.SelectedEntry, -1);

    m.additional = 10;  // more than the pool holds: only the entries that exist
    FillPoolList(list, m, PoolList::Unknown, '.');
    // Rows are capped at the pool's size, so 3 rows are shown, not the 10 that `additional`
    // claims.
    EXPECT_EQ(PoolListRowCount(list), 3);
    EmptyPoolList(list);
    EXPECT_EQ(PoolListRowCount(list), 0);
    // A row index past the end gives entry -1.
    EXPECT_EQ(PoolListEntryAt(list, 0), -1);
}

TEST(PoolList, SortsTextsAsTextNotAsNumbers) {
    const Model m = UnknownValues({9, 10, 100, -5, 9, 1000});
    PoolListState list;
    FillPoolList(list, m, PoolList::Unknown, '.');
    PoolListColumnClick(list, m, PoolList::Unknown, 1, '.');  // first click: descending
    // As text: "-5" < "10" < "100" < "1000" < "9" = "9"; descending is that reversed.
    EXPECT_EQ(Rows(list), (std::vector<int32_t>{4, 0, 5, 2, 1, 3}));
    PoolListColumnClick(list, m, PoolList::Unknown, 1, '.');
    // The ascending order is the exact reverse of the descending one, including the tie between
    // entries 0 and 4.
    EXPECT_EQ(Rows(list), (std::vector<int32_t>{3, 1, 2, 5, 0, 4}));
    // PoolListRowOf inverts PoolListEntryAt on every row.
    for (int32_t r = 0; r < PoolListRowCount(list); ++r) EXPECT_EQ(PoolListRowOf(list, PoolListEntryAt(list, r)), r);
}

TEST(PoolList, EveryHeaderClickFlipsTheListsOneDirection) {
    // x rises with the entry, z falls.
    const Model m = Vertices({{1, 0, 3}, {2, 0, 2}, {3, 0, 1}});
    struct Click {
        int32_t column;
        ListSortOrder order;
        std::vector<int32_t> rows;
    };
    const Click clicks[] = {
        {1, ListSortOrder::Descending, {2, 1, 0}},  // "X-Coordinate" of a fresh list: by x descending
        {3, ListSortOrder::Ascending, {2, 1, 0}},   // "Z-Coordiante" next: by z ascending
        {3, ListSortOrder::Descending, {0, 1, 2}},  // the same header again turns it round
        {0, ListSortOrder::Ascending, {0, 1, 2}},   // the entry numbers, ascending
        {0, ListSortOrder::Descending, {2, 1, 0}},
    };
    PoolListState list;
    FillPoolList(list, m, PoolList::Vertex, '.');
    // A fresh list is unsorted and its direction starts as Ascending, so the first click flips it
    // to Descending. The direction belongs to the list, not to the clicked column.
    EXPECT_FALSE(list.Sorted);
    EXPECT_EQ(list.SortOrder, ListSortOrder::Ascending);
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.column);
        PoolListColumnClick(list, m, PoolList::Vertex, c.column, '.');
        EXPECT_TRUE(list.Sorted);
        EXPECT_EQ(list.SortKey, c.column);
        EXPECT_EQ(list.SortOrder, c.order);
        EXPECT_EQ(Rows(list), c.rows);
    }
    // A column the list does not have changes nothing.
    const PoolListState before = list;
    // The Vertex list has columns 0 to 3, so 4 and -1 leave both the direction and the revision as
    // they were.
    PoolListColumnClick(list, m, PoolList::Vertex, 4, '.');
    PoolListColumnClick(list, m, PoolList::Vertex, -1, '.');
    EXPECT_EQ(list.SortOrder, before.SortOrder);
    EXPECT_EQ(list.Revision, before.Revision);
}

TEST(PoolList, EntryNumbersUpTo999SortInNumericOrder) {
    Model m = UnknownValues(std::vector<int32_t>(1002, 0));
    PoolListState list;
    // 1002 entries sort only if every entry number is compared as text.
    FillPoolList(list, m, PoolList::Unknown, '.');
    PoolListColumnClick(list, m, PoolList::Unknown, 0, '.');
    PoolListColumnClick(list, m, PoolList::Unknown, 0, '.');  // ascending
    // "000" .. "100" in numeric order, then "1000" and "1001" before "101".
    for (int32_t e = 0; e <= 100; ++e) EXPECT_EQ(PoolListRowOf(list, e), e);
    EXPECT_EQ(PoolListRowOf(list, 1000), 101);
    EXPECT_EQ(PoolListRowOf(list, 1001), 102);
    EXPECT_EQ(PoolListRowOf(list, 101), 103);
    // "999" is the greatest text, so entry 999 lands on the last of the 1002 rows.
    EXPECT_EQ(PoolListRowOf(list, 999), 1001);
}

TEST(PoolList, ASortedListStaysSortedWhenRefilledUntilSortingIsSwitchedOff) {
    Model m = UnknownValues({3, 1, 2});
    PoolListState list;
    FillPoolList(list, m, PoolList::Unknown, '.');
    PoolListColumnClick(list, m, PoolList::Unknown, 1, '.');  // descending by value
    EXPECT_EQ(Rows(list), (std::vector<int32_t>{0, 2, 1}));
    m.UnknownPool = {1, 3, 2};
    FillPoolList(list, m, PoolList::Unknown, '.');
    // The refill re-sorts by the new values, still descending: 3 (entry 1), 2 (entry 2), 1 (entry
    // 0).
    EXPECT_EQ(Rows(list), (std::vector<int32_t>{1, 2, 0}));

    const uint64_t order = list.OrderRevision;
    SwitchOffPoolListSorting(list);
    EXPECT_FALSE(list.Sorted);
    EXPECT_EQ(Rows(list), (std::vector<int32_t>{1, 2, 0}));  // switching off does not reorder
    EXPECT_EQ(list.OrderRevision, order);
    FillPoolList(list, m, PoolList::Unknown, '.');
    // Once sorting is off, a refill goes back to pool order.
    EXPECT_EQ(Rows(list), (std::vector<int32_t>{0, 1, 2}));
    // The direction flag stays: the next click flips it again.
    PoolListColumnClick(list, m, PoolList::Unknown, 1, '.');
    // The direction was still Descending after the sort, so this click flips it to Ascending.
    EXPECT_EQ(list.SortOrder, ListSortOrder::Ascending);
}

TEST(PoolList, ARewrittenRowKeepsItsPlace) {
    Model m = UnknownValues({3, 1, 2});
    PoolListState list;
    FillPoolList(list, m, PoolList::Unknown, '.');
    PoolListColumnClick(list, m, PoolList::Unknown, 1, '.');
    // Sorting descending by value gives the rows as entries 0, 2, 1, so entry 1 sits at row 2.
    const std::vector<int32_t> rows = Rows(list);
    m.UnknownPool[1] = 99;
    const uint64_t text = list.TextRevision;
    RewritePoolListRow(list, 1);
    EXPECT_EQ(Rows(list), rows);
    // A rewrite bumps only the text revision and remembers which entry was rewritten.
    EXPECT_EQ(list.TextRevision, text + 1);
    EXPECT_EQ(list.LastRewrittenEntry, 1);
    EXPECT_EQ(PoolCell(m, PoolList::Unknown, PoolListEntryAt(list, 2), 1, '.'), "99");

    const uint64_t revision = list.Revision;
    // Entry 3 does not exist and -1 names no entry, so the list's revision does not move.
    RewritePoolListRow(list, 3);  // no row for it
    RewritePoolListRow(list, -1);
    EXPECT_EQ(list.Revision, revision);
}

TEST(PoolList, TheSelectedRowIsAnEntryAndFollowsItThroughASort) {
    const Model m = UnknownValues({30, 10, 20});
    PoolListState list;
    FillPoolList(list, m, PoolList::Unknown, '.');
    // Row 1 holds entry 1, with the value 10, before any sort.
    SelectPoolListRow(list, 1);
    EXPECT_EQ(list.SelectedEntry, 1);
    PoolListColumnClick(list, m, PoolList::Unknown, 1, '.');  // 30, 20, 10
    EXPECT_EQ(list.SelectedEntry, 1);
    // After the descending sort the selection stays on entry 1, which has moved to row 2.
    EXPECT_EQ(PoolListRowOf(list, 1), 2);
    SelectPoolListRow(list, 0);
    EXPECT_EQ(list.SelectedEntry, 0);
    const uint64_t selection = list.SelectionRevision;
    SelectPoolListRow(list, 0);
    EXPECT_EQ(list.SelectionRevision, selection);  // the same row again is no change
    SelectPoolListRow(list, 3);
    // Row 3 is past the three rows, so the selection is cleared to -1.
    EXPECT_EQ(list.SelectedEntry, -1);
    SelectPoolListRow(list, 2);
    SelectPoolListRow(list, -1);
    EXPECT_EQ(list.SelectedEntry, -1);
}

TEST(PoolList, AClickSelectsOneEntryOfTheFourPools) {
    struct Case {
        PoolList list;
        int32_t Model::*index;
    };
    const Case cases[] = {
        {PoolList::Vertex, &Model::SelectedVertex},
        {PoolList::VertexColor, &Model::SelectedVertexColor},
        {PoolList::Polygon, &Model::SelectedPolygon},
        {PoolList::PolygonColor, &Model::SelectedPolygonColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PoolListName(c.list));
        Model m;
        m.SelectedVertex = m.SelectedPolygon = m.SelectedVertexColor = m.SelectedPolygonColor = 3;
        EXPECT_TRUE(PoolListSelects(c.list));
        // The member pointer names the selection field of each pool, so one loop checks all four.
        EXPECT_EQ(PoolListSelectionIndex(m, c.list), &(m.*c.index));
        SelectPoolListEntry(m, c.list, 7);
        // Selecting in one pool sets that pool's index to 7 and clears each of the other three to
        // -1.
        for (const Case& other : cases) EXPECT_EQ(m.*other.index, other.list == c.list ? 7 : -1);
    }
    Model m;
    m.SelectedVertex = 2;
    for (PoolList list : {PoolList::Edge, PoolList::Unknown}) {
        EXPECT_FALSE(PoolListSelects(list));
        // The Edge and Unknown lists have no selection field, and a click on them leaves the model
        // unchanged.
        EXPECT_EQ(PoolListSelectionIndex(m, list), nullptr);
        SelectPoolListEntry(m, list, 1);
        EXPECT_EQ(m.SelectedVertex, 2);
    }
}

TEST(PoolList, ListMyDayRefillsByItsArgument) {
    using L = PoolList;
    struct Case {
        int32_t what;
        std::vector<PoolList> lists;
        bool box;
    };
    const Case cases[] = {
        {0, {L::Vertex, L::VertexColor, L::Polygon, L::PolygonColor, L::Edge, L::Unknown}, true},
        {1, {L::Vertex}, false},
        {2, {L::VertexColor}, false},
        {3, {L::Polygon}, false},
        {4, {L::PolygonColor}, false},
        {5, {L::Edge}, false},
        {6, {L::Unknown}, false},
        {7, {}, true},
        {8, {}, false},
        {-1, {}, false},
        {1000, {}, false},
    };
    for (const Case& c : cases) {
        // Argument 0 refills all six lists and the bounding box. Arguments 1 to 6 refill one list
        // each, in list order. Argument 7 refills only the bounding box, and any other value
        // refills nothing.
        const ListMyDayTargets t = ListMyDayRefills(c.what);
        EXPECT_EQ(t.lists, c.lists) << c.what;
        EXPECT_EQ(t.boundingBox, c.box) << c.what;
    }
}

TEST(PoolList, EveryCallerGivesListMyDayItsArgument) {
    const std::pair<const char*, int32_t> cases[] = {
        {"mnuOpenP", 0},      {"mnuImportASM", 0},  {"mnuAddVert", 1},    {"mnuAddPoly", 3},
        {"mnuDelVert", 0},    {"mnuDelPoly", 0},    {"mnuVCPtoPCP", 4},   {"mnuRecalcPoly", 3},
        {"mnuRecalcBBox", 7}, {"mnuColorPatch", 2}, {"mnuColorPatchPoly", 4}, {"mnuUndo", -1},
    };
    // mnuUndo gives -1, because it is not one of the callers. The caller table holds the other
    // eleven commands.
    for (const auto& [command, what] : cases) EXPECT_EQ(ListMyDayArgument(command), what) << command;
    EXPECT_EQ(kListMyDayCallers.size(), 11u);
}

TEST(PoolList, ABoundingBoxFieldStoresItsNumberAndNothingElse) {
    struct Case {
        int32_t field;
        const char* text;
        char separator;
        bool stored;
        float value;  // the field's value afterwards
    };
    const Case cases[] = {
        {4, "2.5", '.', true, 2.5f},   {4, "2,5", ',', true, 2.5f},    {0, " -7 ", '.', true, -7.0f},
        {5, "1E+08", '.', true, 1e8f}, {4, "", '.', false, -2.0f},      {4, "-", '.', false, -2.0f},
        {4, "2.5", ',', false, -2.0f}, {4, "abc", '.', false, -2.0f},   {4, "1e99", '.', false, -2.0f},
        {2, "3,", ',', true, 3.0f},
    };
    const BoundingBox start{1, 2, 3, -1, -2, -3};
    float BoundingBox::*const values[6] = {&BoundingBox::maxX, &BoundingBox::maxY, &BoundingBox::maxZ,
                                           &BoundingBox::minX, &BoundingBox::minY, &BoundingBox::minZ};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BoundingBox box = start;
        // Parsing uses the given separator. Surrounding spaces and a trailing separator ("3,") are
        // accepted. Empty text, a lone minus, the wrong separator, non-numeric text and a value
        // beyond float range (1e99) are refused.
        EXPECT_EQ(StoreBoundingBoxField(box, c.field, c.text, c.separator), c.stored);
        // Fields 0 to 5 are maxX, maxY, maxZ, minX, minY, minZ. Only the named field may change,
        // and only when the store succeeds.
        for (int f = 0; f < 6; ++f) EXPECT_EQ(box.*values[f], f == c.field && c.stored ? c.value : start.*values[f]) << f;
    }
    BoundingBox box = start;
    // Field indices outside 0 to 5 are refused.
    EXPECT_FALSE(StoreBoundingBoxField(box, 6, "1", '.'));
    EXPECT_FALSE(StoreBoundingBoxField(box, -1, "1", '.'));
    EXPECT_STREQ(kBoundingBoxFieldNames[4], "txtMinY");
}

}  // namespace
}  // namespace vexlor
