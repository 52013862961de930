// The main window's pool lists: columns and the first tab at start-up, ListMyDay, sorting
// across reads, selection by a click, the pop-up menus, "&Close File", the tab strip and
// the bounding-box fields.
#include "app/MainWindowFixture.h"

namespace vexlor::test {
namespace {

using MainWindowLists = MainWindowFixture;

// A file with every pool filled: 20 vertices in the first group (12 listed, as value3 is
// 8), 4 in the second, 30 edges, 10 polygons (8 listed) and 20 unknown values.
PFileBuilder FullFile() {
    PFileBuilder b = PFileBuilder::Counts(20, 4, 8, 30, 10);
    // Fill gives the pools the values whose texts the tests below check, such as "1.5" in vertex
    // row 1 and "007" in column 0 of entry 7.
    b.Fill();
    return b;
}

// Each list's reset counter, to see which lists a call refilled.
std::array<uint64_t, 6> Resets(const MainWindowState& s) {
    // Index i holds Lists[i]; ListMyDay(n) for n from 1 to 6 refills Lists[n-1], so position 0 is
    // the vertex list and position 5 the unknown list.
    std::array<uint64_t, 6> r{};
    // ResetRevision is read rather than TextRevision, which RewriteListRow raises for a single
    // row, so only a full refill counts.
    for (size_t i = 0; i < 6; ++i) r[i] = s.Lists[i].ResetRevision;
    return r;
}

// Orders the model's four selection indices as vertex, vertex colour, polygon, polygon colour;
// Case::index in the click test points into this vector, and -1 means nothing is selected.
std::vector<int32_t> SelectionIndices(const Model& m) {
    return {m.SelectedVertex, m.SelectedVertexColor, m.SelectedPolygon, m.SelectedPolygonColor};
}

// Start-up gives each pool list the columns PoolColumnCaptions names, but no rows and no sort; the
// caption of column 3 and the width of column 0, to within 0.005, are pinned exactly as they
// stand.
TEST_F(MainWindowLists, StartUpAddsTheColumnsAndShowsTheFirstTab) {
    for (PoolList list : kPoolLists) {
        const PoolListState& l = state.List(list);
        EXPECT_EQ(l.Columns.size(), PoolColumnCaptions(list).size()) << PoolListName(list);
        EXPECT_EQ(PoolListRowCount(l), 0);
        EXPECT_FALSE(l.Sorted);
    }
    EXPECT_EQ(state.List(PoolList::Vertex).Columns[3].caption, "Z-Coordiante");
    EXPECT_NEAR(state.List(PoolList::Vertex).Columns[0].width, 53.59, 0.005);
    // The first entry of kPoolTabs is "Vert", so the vertex tab is the one shown.
    EXPECT_EQ(state.TabKey, "Vert");
}

// A read refills every list from its pool, and PoolRowCount can be below the pool's size: the
// polygon-colour list shows all 10 entries while the polygon list shows 8.
TEST_F(MainWindowLists, AReadFillsEveryListAndTheFields) {
    Open(FullFile());
    const Model& m = state.model;
    for (PoolList list : kPoolLists) EXPECT_EQ(PoolListRowCount(state.List(list)), PoolRowCount(m, list));
    EXPECT_EQ(PoolListRowCount(state.List(PoolList::Vertex)), 12);
    EXPECT_EQ(PoolListRowCount(state.List(PoolList::Polygon)), 8);
    EXPECT_EQ(PoolListRowCount(state.List(PoolList::PolygonColor)), 10);
    EXPECT_EQ(PoolListRowCount(state.List(PoolList::Edge)), 30);
    EXPECT_EQ(state.ListCell(PoolList::Vertex, 1, 1), "1.5");
    // Index 0 is maxX, 4 is minY and 5 is minZ, as BBoxFieldChange below shows.
    EXPECT_EQ(state.BBoxText, (std::array<std::string, 6>{"1", "2", "3", "-1", "-2", "-3"}));
    // No entry is selected right after a read.
    EXPECT_EQ(SelectionIndices(m), (std::vector<int32_t>{-1, -1, -1, -1}));
}

// From the table: 0 refills all six lists and the box fields, 1 to 6 refill one list each, 7
// refills only the fields, and 8 or -1 refill nothing, though every call still returns true.
TEST_F(MainWindowLists, ListMyDayRefillsWhatItsArgumentNames) {
    Open(FullFile());
    struct Case {
        int32_t what;
        std::array<bool, 6> refilled;
        bool fields;
    };
    const Case cases[] = {
        {0, {true, true, true, true, true, true}, true},
        {1, {true, false, false, false, false, false}, false},
        {2, {false, true, false, false, false, false}, false},
        {3, {false, false, true, false, false, false}, false},
        {4, {false, false, false, true, false, false}, false},
        {5, {false, false, false, false, true, false}, false},
        {6, {false, false, false, false, false, true}, false},
        {7, {false, false, false, false, false, false}, true},
        {8, {false, false, false, false, false, false}, false},
        {-1, {false, false, false, false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Make every pool differ from its list, so a refill shows.
        state.model.UnknownPool.push_back(1);
        state.model.additional += 1;
        state.model.BoundingBox.maxX += 1;
        // Revisions and the maxX text are taken before each call, so each case sees only what its
        // own call changed.
        const auto before = Resets(state);
        const uint64_t fields = state.BBoxRevision;
        const std::string maxX = state.BBoxText[0];
        EXPECT_TRUE(state.ListMyDay(c.what));
        const auto after = Resets(state);
        // A list counts as refilled when its reset counter moved; the lists that must stay still
        // show that the call touches only what its argument names.
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(after[i] != before[i], c.refilled[i]) << i;
        // The fields count as refilled only if both their revision and the maxX text changed,
        // which must hold just for 0 and 7, as maxX grows by one each round.
        EXPECT_EQ(state.BBoxRevision != fields, c.fields);
        EXPECT_EQ(state.BBoxText[0] != maxX, c.fields);
        // UnknownPool grows by one each round, so a refilled unknown list must have caught up with
        // the pool's new size.
        if (c.refilled[5]) {
            EXPECT_EQ(PoolListRowCount(state.List(PoolList::Unknown)), PoolRowCount(state.model, PoolList::Unknown));
        }
    }
}

// Counts(6, 0, 0, 0, 2) gives no edges, so only the edge list stays empty while the other five
// lists and the box fields are filled.
TEST_F(MainWindowLists, AModelWithoutEdgesLeavesTheEdgeListEmpty) {
    PFileBuilder file = PFileBuilder::Counts(6, 0, 0, 0, 2);
    file.Fill();
    Open(file);
    EXPECT_EQ(PoolListRowCount(state.List(PoolList::Edge)), 0);
    for (PoolList list : {PoolList::Vertex, PoolList::VertexColor, PoolList::Polygon, PoolList::PolygonColor,
                          PoolList::Unknown})
        EXPECT_GT(PoolListRowCount(state.List(list)), 0) << PoolListName(list);
    EXPECT_EQ(state.BBoxText[0], "1");
}

// ListMyDay(7) writes each box value with seven significant digits and stores that text back:
// 1.23456789 becomes "1.234568", -1234567.89 becomes "-1234568", and 3e9 takes the exponent form
// "3E+09".
TEST_F(MainWindowLists, ARefreshLeavesEachBoxValueEqualToItsSevenDigitText) {
    Open(SmallFile());
    state.model.BoundingBox = {1.23456789f, -0.000123456789f, 3e9f, 0.1f, 2, -1234567.89f};
    state.ListMyDay(7);
    EXPECT_EQ(state.BBoxText, (std::array<std::string, 6>{"1.234568", "-0.0001234568", "3E+09", "0.1", "2",
                                                            "-1234568"}));
    // The stored value is now the rounded one, not the value set above.
    EXPECT_EQ(state.model.BoundingBox.maxX, 1.234568f);
    EXPECT_EQ(state.model.BoundingBox.maxY, -0.0001234568f);
    EXPECT_EQ(state.model.BoundingBox.minZ, -1234568.0f);

    // With ',' as the separator the text changes, but the stored value stays the same rounded
    // float.
    state.DecimalSeparator = ',';
    state.ListMyDay(7);
    EXPECT_EQ(state.BBoxText[0], "1,234568");
    EXPECT_EQ(state.model.BoundingBox.maxX, 1.234568f);
}

// Each change parses the field's text with the current separator and stores it into the box at
// once; text that is no number stays in the field but leaves the value unchanged.
TEST_F(MainWindowLists, TypingIntoABoxFieldStoresItsValueAtOnce) {
    Open(SmallFile());
    const BoundingBox start = state.model.BoundingBox;
    state.BBoxFieldChange(4, "2.5");  // txtMinY
    EXPECT_EQ(state.model.BoundingBox.minY, 2.5f);
    EXPECT_EQ(state.BBoxText[4], "2.5");
    // While typing "-3": a lone minus is no number and changes nothing.
    state.BBoxFieldChange(5, "");
    state.BBoxFieldChange(5, "-");
    EXPECT_EQ(state.model.BoundingBox.minZ, start.minZ);
    EXPECT_EQ(state.BBoxText[5], "-");
    state.BBoxFieldChange(5, "-3");
    EXPECT_EQ(state.model.BoundingBox.minZ, -3.0f);
    // Only the field named by the index changes.
    EXPECT_EQ(state.model.BoundingBox.maxX, start.maxX);
    EXPECT_EQ(state.model.BoundingBox.maxY, start.maxY);

    state.DecimalSeparator = ',';
    state.BBoxFieldChange(0, "0,25");
    EXPECT_EQ(state.model.BoundingBox.maxX, 0.25f);
    state.BBoxFieldChange(0, "0.75");  // not a number where "," is the separator
    EXPECT_EQ(state.model.BoundingBox.maxX, 0.25f);
    // ListMyDay(7) writes the stored value back in the user's way.
    state.ListMyDay(7);
    EXPECT_EQ(state.BBoxText[0], "0,25");
    state.BBoxFieldChange(6, "1");  // no such field
}

// ListSelectRow picks a shown row, and PoolListEntryAt maps it to an entry (row 7 is entry 7 while
// unsorted); a release of button 1 then sets only that list's selection index and CurrentRow.
TEST_F(MainWindowLists, ALeftClickSelectsTheEntryOfTheSelectedRow) {
    Open(FullFile());
    struct Case {
        PoolList list;
        size_t index;  // in SelectionIndices
        const char* none;
    };
    const Case cases[] = {
        {PoolList::Vertex, 0, "mnuListSelNone"},
        {PoolList::VertexColor, 1, "mnuListSelNone2"},
        {PoolList::Polygon, 2, "mnuListSelNone3"},
        {PoolList::PolygonColor, 3, "mnuListSelNone4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PoolListName(c.list));
        state.ListSelectRow(c.list, 7);
        EXPECT_EQ(state.ListCell(c.list, PoolListEntryAt(state.List(c.list), 7), 0), "007");
        state.ListMouseUp(c.list, 1, 0, 10, 20);
        // Every other selection index stays -1.
        std::vector<int32_t> expected(4, -1);
        expected[c.index] = 7;
        EXPECT_EQ(SelectionIndices(state.model), expected);
        EXPECT_EQ(state.CurrentRow.list, c.list);
        EXPECT_EQ(state.CurrentRow.entry, 7);

        // "&Select None" clears the list's index and nothing else.
        state.model.SelectedVertex = c.list == PoolList::Vertex ? 7 : 5;
        // SelectedVertex was set to 5 for the other lists, so the check below can see that Select
        // None left it.
        ASSERT_TRUE(state.MenuClick(c.none));
        EXPECT_EQ(SelectionIndices(state.model)[c.index], -1);
        EXPECT_EQ(state.model.SelectedVertex, c.list == PoolList::Vertex ? -1 : 5);
        EXPECT_EQ(state.List(c.list).SelectedEntry, 7);  // the row stays selected in the list
        EXPECT_EQ(state.CurrentRow.entry, 7);
    }
    // Left clicks never open a pop-up menu.
    EXPECT_TRUE(ui.popups.empty());
}

TEST_F(MainWindowLists, ClicksThatSelectNothing) {
    Open(FullFile());
    // No selected row (an empty list, a click beside the rows).
    state.ListMouseUp(PoolList::Vertex, 1, 0, 10, 20);
    EXPECT_EQ(state.model.SelectedVertex, -1);
    // Other buttons, a shifted left button mask, the edge and unknown lists.
    state.ListSelectRow(PoolList::Vertex, 2);
    // Button 4, and button 3 (the left bit with another), select nothing even though row 2 is
    // selected.
    state.ListMouseUp(PoolList::Vertex, 4, 0, 10, 20);
    state.ListMouseUp(PoolList::Vertex, 3, 0, 10, 20);
    EXPECT_EQ(state.model.SelectedVertex, -1);
    state.ListSelectRow(PoolList::Edge, 2);
    // Over the edge list neither button 1 nor button 2 selects anything, and the unknown list has
    // no selection index either.
    state.ListMouseUp(PoolList::Edge, 1, 0, 10, 20);
    state.ListMouseUp(PoolList::Edge, 2, 0, 10, 20);
    state.ListMouseUp(PoolList::Unknown, 2, 0, 10, 20);
    EXPECT_EQ(SelectionIndices(state.model), (std::vector<int32_t>{-1, -1, -1, -1}));
    EXPECT_TRUE(ui.popups.empty());  // no menu over the edge and unknown lists
    // CurrentRow stays unset, as no click selected anything.
    EXPECT_EQ(state.CurrentRow.entry, -1);

    // Without a model the left button selects nothing, though the row is still selected.
    state.ListMouseUp(PoolList::Vertex, 1, 0, 10, 20);
    EXPECT_EQ(state.model.SelectedVertex, 2);
    // Clearing FilePath leaves no model open; SelectedVertex is reset so that a selection by the
    // next click would show.
    state.model.FilePath.clear();
    state.model.SelectedVertex = -1;
    state.ListMouseUp(PoolList::Vertex, 1, 0, 10, 20);
    EXPECT_EQ(state.model.SelectedVertex, -1);
}

// No file is opened, so the menus open without a model; each of the four lists has its own menu,
// shown at the release point.
TEST_F(MainWindowLists, TheRightButtonOpensTheListsMenuAtThePointer) {
    const std::pair<PoolList, PopupMenu> cases[] = {{PoolList::Vertex, PopupMenu::List1},
                                                    {PoolList::VertexColor, PopupMenu::List2},
                                                    {PoolList::Polygon, PopupMenu::List3},
                                                    {PoolList::PolygonColor, PopupMenu::List4}};
    for (const auto& [list, menu] : cases) {
        ui.popups.clear();
        state.ListMouseUp(list, 2, 0, 30, 40);  // with or without a model
        ASSERT_EQ(ui.popups.size(), 1u);
        EXPECT_EQ(ui.popups[0].menu, menu);
        EXPECT_EQ(ui.popups[0].x, 30);
        EXPECT_EQ(ui.popups[0].y, 40);
    }
    // Select None in the third list's menu is that menu's default item.
    const MenuEntry* none = FindMenuEntry("mnuListSelNone3");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isDefault);
    EXPECT_STREQ(none->caption, "&Select None");
}

TEST_F(MainWindowLists, TheTickDragsTheEntriesOfTheSelectedRows) {
    Open(FullFile());
    // Clicking column 0 sorts the vertex list descending, so shown row 0 holds entry 11, the last
    // of the 12 listed; SelectedListRow keeps entries, not rows.
    state.ListColumnClick(PoolList::Vertex, 0);  // descending: row 0 shows the last vertex
    state.ListSelectRow(PoolList::Vertex, 0);
    state.ListSelectRow(PoolList::Polygon, 3);
    EXPECT_EQ(state.SelectedListRow.VertexList, 11);
    EXPECT_EQ(state.SelectedListRow.PolygonList, 3);
    const float x = state.model.VertexPool[11].x;
    state.View.VertexStepX = 2;
    // Each tick moves the selected vertex by View.VertexStepX, here 2 along x.
    state.RedrawTick();
    EXPECT_FLOAT_EQ(state.model.VertexPool[11].x, x + 2);
    // A refill leaves the list without a selected row.
    state.ListMyDay(1);
    EXPECT_EQ(state.SelectedListRow.VertexList, -1);
    EXPECT_EQ(state.SelectedListRow.PolygonList, 3);
}

// A read clears Sorted on the vertex, vertex-colour and polygon lists, while the other three stay
// sorted and sort the rows of their next refill.
TEST_F(MainWindowLists, AReadSwitchesSortingOffInTheFirstThreeListsOnly) {
    Open(FullFile());
    for (PoolList list : kPoolLists) state.ListColumnClick(list, 1);  // each sorted descending
    const std::vector<int32_t> vertexRows = state.List(PoolList::Vertex).Order;
    Open(FullFile(), "other.p");
    for (PoolList list : {PoolList::Vertex, PoolList::VertexColor, PoolList::Polygon})
        EXPECT_FALSE(state.List(list).Sorted) << PoolListName(list);
    for (PoolList list : {PoolList::PolygonColor, PoolList::Edge, PoolList::Unknown})
        EXPECT_TRUE(state.List(list).Sorted) << PoolListName(list);
    // The read filled the vertex list while it was still sorted; the next refill is in pool order.
    EXPECT_EQ(state.List(PoolList::Vertex).Order, vertexRows);
    state.ListMyDay(1);
    EXPECT_EQ(state.List(PoolList::Vertex).Order, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The edges' Vert 1 run 0 to 19, then 0 to 9: "9" is the largest text, and of its two
    // entries descending puts the later first.
    state.ListMyDay(5);
    EXPECT_EQ(PoolListEntryAt(state.List(PoolList::Edge), 0), 29);
    // Entries 29 and 9 both show "9", the largest text; compared as text, "9" comes after "19".
    EXPECT_EQ(PoolListEntryAt(state.List(PoolList::Edge), 1), 9);
}

// Close empties only the vertex, vertex-colour, polygon and polygon-colour lists; the edge and
// unknown lists keep the closed model's rows and texts, and the box fields keep theirs.
TEST_F(MainWindowLists, CloseFileEmptiesTheFirstFourListsOnly) {
    Open(FullFile());
    state.ListSelectRow(PoolList::Polygon, 2);
    // A left click on polygon row 2 sets CurrentRow and the polygon selection, so their clearing
    // below can be seen.
    state.ListMouseUp(PoolList::Polygon, 1, 0, 0, 0);
    const std::array<std::string, 6> fields = state.BBoxText;
    state.CloseFile();
    for (PoolList list : {PoolList::Vertex, PoolList::VertexColor, PoolList::Polygon, PoolList::PolygonColor})
        EXPECT_EQ(PoolListRowCount(state.List(list)), 0) << PoolListName(list);
    EXPECT_EQ(PoolListRowCount(state.List(PoolList::Edge)), 30);
    EXPECT_EQ(PoolListRowCount(state.List(PoolList::Unknown)), 20);
    EXPECT_EQ(state.ListCell(PoolList::Edge, 29, 0), "029");  // the closed model's edges
    EXPECT_EQ(state.ListCell(PoolList::Unknown, 11, 1), "1011");
    EXPECT_EQ(state.BBoxText, fields);
    EXPECT_EQ(state.SelectedListRow.PolygonList, -1);
    EXPECT_EQ(state.CurrentRow.entry, -1);
}

TEST_F(MainWindowLists, ARewrittenRowShowsTheEntryAsItIsNow) {
    Open(FullFile());
    state.model.VertexPool[3].y = 42.5f;
    const uint64_t revision = state.List(PoolList::Vertex).TextRevision;
    // RewriteListRow raises TextRevision by exactly one and records the entry it rewrote.
    state.RewriteListRow(PoolList::Vertex, 3);
    EXPECT_EQ(state.List(PoolList::Vertex).TextRevision, revision + 1);
    EXPECT_EQ(state.List(PoolList::Vertex).LastRewrittenEntry, 3);
    EXPECT_EQ(state.ListCell(PoolList::Vertex, 3, 2), "42.5");
    // ListCell formats from the model when it is read: changing the separator alone changes entry
    // 0's text, with no rewrite.
    state.DecimalSeparator = ',';
    EXPECT_EQ(state.ListCell(PoolList::Vertex, 0, 1), "0,5");
}

TEST_F(MainWindowLists, ADoubleClickChangesNothingYet) {
    Open(FullFile());
    state.ListSelectRow(PoolList::Vertex, 1);
    ui.ClearRecords();
    const uint64_t shell = state.ShellRevision;
    // A double click on a selected row raises no shell revision, selects no entry and calls
    // nothing on the screen.
    state.ListDoubleClick(PoolList::Vertex, 1);
    EXPECT_EQ(state.ShellRevision, shell);
    EXPECT_EQ(state.model.SelectedVertex, -1);
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(MainWindowLists, TheTabStripShowsTheControlOfAKnownKey) {
    const std::pair<const char*, const char*> tabs[] = {{"Vert", "ListView1"},  {"Poly", "ListView3"},
                                                        {"VColor", "ListView2"}, {"PColor", "ListView4"},
                                                        {"Edge", "ListView5"},  {"BBox", "picBBox"},
                                                        {"Unkn", "ListView6"}};
    // The table pins the key and control of each tab in kPoolTabs, in order.
    for (size_t i = 0; i < kPoolTabs.size(); ++i) {
        EXPECT_STREQ(kPoolTabs[i].key, tabs[i].first);
        EXPECT_STREQ(kPoolTabs[i].control, tabs[i].second);
    }
    // A known key becomes TabKey and raises ShellRevision; an unknown or empty key changes
    // neither.
    uint64_t shell = state.ShellRevision;
    state.TabSClick("BBox");
    EXPECT_EQ(state.TabKey, "BBox");
    EXPECT_GT(state.ShellRevision, shell);
    shell = state.ShellRevision;
    state.TabSClick("Nothing");
    state.TabSClick("");
    EXPECT_EQ(state.TabKey, "BBox");
    EXPECT_EQ(state.ShellRevision, shell);
}

}  // namespace
}  // namespace vexlor::test
