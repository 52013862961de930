// What a finished flat-view drag leaves in the undo journal: a vertex record or a polygon
// record with the coordinates of the press, and "&Undo" putting them back.
#include "app/MainWindowFixture.h"
#include "editing/UndoJournal.h"

#include <gtest/gtest.h>

namespace vexlor::test {
namespace {

// Each test starts from SmallFile() opened in a fresh window, so vertex and polygon numbers below
// refer to that model.
class DragUndo : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Open(SmallFile());
        ASSERT_EQ(state.Combo1.ListIndex, 0);  // "Battle (Standard)": one unit per pixel
    }

    // A middle-button drag in `area` from (50, 50), `pixels` to the right, a tick after
    // every movement.
    void Drag(ViewArea area, int pixels) {
        // Button 4 with no shift is the drag; the press is at (50, 50), then one move and one tick
        // per pixel. For `pixels` = 10 that is moves at x = 51 … 60 and the release at 60.
        state.FlatViewMouseDown(area, 4, 0, 50, 50);
        for (int x = 51; x <= 50 + pixels; ++x) {
            state.FlatViewMouseMove(area, 4, 0, static_cast<float>(x), 50);
            state.RedrawTick();
        }
        state.FlatViewMouseUp(area, 4, 0, static_cast<float>(50 + pixels), 50);
    }

    // Reads the record at JournalTop, so it is only meaningful once JournalTop is 0 or more; the
    // tests assert that before calling it.
    const UndoRecord& Top() const { return state.Journal.UndoRecords[static_cast<size_t>(state.Journal.JournalTop)]; }
};

// A side-view drag changes z. At one unit per pixel, ten pixels give z + 10. The record keeps the
// vertex as it was at the press in its kUndoVertexA place.
TEST_F(DragUndo, TenPixelsInTheSideViewPushOneVertexRecord) {
    state.model.SelectedVertex = 3;
    state.SelectedListRow.VertexList = 3;
    const Vertex before = state.model.VertexPool[3];
    Drag(ViewArea::Side, 10);
    EXPECT_FLOAT_EQ(state.model.VertexPool[3].z, before.z + 10);
    ASSERT_EQ(state.Journal.JournalTop, 0);
    EXPECT_EQ(Top().UndoKind, kUndoVertex);
    EXPECT_EQ(Top().Index, 3);
    EXPECT_EQ(UndoData<Vertex>(Top(), kUndoVertexA).z, before.z);
    EXPECT_TRUE(state.MenuEnabled("mnuUndo"));

    // Undoing the only record empties the journal, which disables the menu item again.
    state.MenuClick("mnuUndo");
    EXPECT_EQ(state.model.VertexPool[3].z, before.z);
    EXPECT_FALSE(state.MenuEnabled("mnuUndo"));
}

// Each case presses and releases at the same point, and `top` is the JournalTop expected after it,
// counted over all cases so far. Button 4 records with shift 0 or 2, and button 1 only with shift
// 1. Button 2 and button 1 with shift 3 add nothing, leaving the top at 2.
TEST_F(DragUndo, OnlyTheDragButtonsRecordAtTheRelease) {
    state.model.SelectedVertex = 2;
    const struct {
        int button;
        int shift;
        int32_t top;
    } cases[] = {
        {4, 0, 0}, {4, 2, 1}, {1, 1, 2},
        {1, 0, 2},  // Shift let go before the left button: no record
        {2, 0, 2},
        {1, 3, 2},
    };
    // The journal is not reset between cases, so a case that records moves every later expectation
    // up by one.
    for (const auto& c : cases) {
        state.FlatViewMouseDown(ViewArea::Front, c.button, c.shift, 10, 10);
        state.FlatViewMouseUp(ViewArea::Front, c.button, c.shift, 10, 10);
        EXPECT_EQ(state.Journal.JournalTop, c.top) << c.button << "/" << c.shift;
    }
}

// In the small model view the drag writes its record at once, but the vertices do not move during
// the drag.
TEST_F(DragUndo, SmallModelPolygonDragRecordsWhileItsStepsWait) {
    // Polygon 2 names vertices 2, 3, 4.
    state.model.SelectedPolygon = 2;
    state.SelectedListRow.PolygonList = 2;
    state.SelectModelView(ModelView::Small);
    ASSERT_EQ(state.Options.optModel, ModelView::Small);
    const std::vector<Vertex> before = state.model.VertexPool;
    // Three pixels of dragging in the front view; x is the coordinate the later checks read.
    Drag(ViewArea::Front, 3);
    EXPECT_FLOAT_EQ(state.model.VertexPool[2].x, before[2].x);
    ASSERT_EQ(state.Journal.JournalTop, 0);
    EXPECT_EQ(Top().UndoKind, kUndoPolygonDrag);
    EXPECT_EQ(Top().Index, 2);
    // The record's three corner places, in the order of vert1, vert2 and vert3, which for polygon
    // 2 are vertices 2, 3 and 4.
    const size_t places[3] = {kUndoVertexA, kUndoVertexB, kUndoVertexC};
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(UndoData<Vertex>(Top(), places[k]).x, before[2 + k].x) << k;

    // Back in the big view, one tick applies the waiting movement: x grows by 1, not by the 3
    // pixels dragged.
    state.SelectModelView(ModelView::Big);
    state.RedrawTick();
    EXPECT_FLOAT_EQ(state.model.VertexPool[2].x, before[2].x + 1);
}

// The undo writes the recorded corner coordinates to whatever vertices the polygon names at undo
// time, not to the ones it named during the drag.
TEST_F(DragUndo, APolygonRecordGoesBackThroughThePresentCorners) {
    state.model.SelectedPolygon = 2;
    state.SelectedListRow.PolygonList = 2;
    const std::vector<Vertex> before = state.model.VertexPool;
    Drag(ViewArea::Top, 5);
    const float moved = state.model.VertexPool[2].x;
    EXPECT_FLOAT_EQ(moved, before[2].x + 5);

    state.model.PolygonPool[2].vert1 = 9;  // changed after the drag, not undone
    // UndoNewest is called directly so that the rows it reports can be checked. Those rows follow
    // the polygon's present vert1 = 9, then vertices 3 and 4.
    const UndoOutcome out = UndoNewest(state.Journal, state.Snapshots, state.model);
    EXPECT_EQ(out.rows, (std::vector<PoolRowRef>{{PoolList::Vertex, 9}, {PoolList::Vertex, 3}, {PoolList::Vertex, 4}}));
    EXPECT_EQ(state.model.VertexPool[9].x, before[2].x);
    EXPECT_EQ(state.model.VertexPool[3].x, before[3].x);
    EXPECT_EQ(state.model.VertexPool[4].x, before[4].x);
    // Vertex 2 is no longer a corner, so it keeps its dragged position.
    EXPECT_FLOAT_EQ(state.model.VertexPool[2].x, moved);
}

}  // namespace
}  // namespace vexlor::test
