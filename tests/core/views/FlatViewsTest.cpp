/*
 * Tests the three flat views. FlatViewFrame builds a DrawList of points and triangles from a
 * Model, ViewState, ViewColors and DisplayOptions, with each view's own transform and colours. The
 * mouse handling turns drags into per-view steps. The mouse tests run on MainWindowFixture with a
 * small file open: they press with FlatViewMouseDown, move with FlatViewMouseMove and end with
 * FlatViewMouseUp, and RedrawTick applies the steps in between. FlatDragRecordKind tells what a
 * release records, going by the selection, the button and the shift state.
 */
#include "app/MainWindowFixture.h"
#include "views/FlatNavigation.h"
#include "views/FlatViews.h"
#include "views/ModelFixtures.h"

namespace vexlor::test {
namespace {

TEST(FlatViews, EachViewSendsItsTwoCoordinatesWithItsTransform) {
    Model m = MakeModel(6, 1);
    m.PolygonPool[0] = Poly(1, 2, 3);
    ViewState view;
    view.FrontZoom = 2;
    view.FrontX = 3;
    view.FrontY = 4;
    view.SideZoom = 5;
    view.SideY = 6;
    view.SideZ = 7;
    view.TopZoom = 8;
    view.TopX = 9;
    view.TopZ = 10;
    ViewColors colors;
    colors.Clr2Db = 0x00010203;
    struct Case {
        ViewArea area;
        DrawVertex first;
        std::vector<DrawTransform> transform;
    };
    using K = DrawTransform::Kind;
    // Each view scales by its zoom, the side and top views then turn 90 degrees about y and about
    // x, and each view translates by its own two offsets, leaving the third at 0.
    const Case cases[] = {
        {ViewArea::Front, {1, 10, 0, {}}, {{K::Scale, 0, 2, 2, 2}, {K::Translate, 0, 3, 4, 0}}},
        {ViewArea::Side, {0, 10, 100, {}}, {{K::Scale, 0, 5, 5, 5}, {K::Rotate, 90, 0, 1, 0}, {K::Translate, 0, 0, 6, 7}}},
        {ViewArea::Top, {1, 0, 100, {}}, {{K::Scale, 0, 8, 8, 8}, {K::Rotate, 90, 1, 0, 0}, {K::Translate, 0, 9, 0, 10}}},
    };
    for (const Case& c : cases) {
        const DrawList frame = FlatViewFrame(c.area, m, view, colors, DisplayOptions{});
        EXPECT_EQ(frame.clearColor, ToDrawColor(0x00010203));
        EXPECT_EQ(frame.pointSize, 3.4f);
        EXPECT_EQ(frame.polygonMode, PolygonMode::Line);
        ASSERT_EQ(frame.modelView.size(), c.transform.size());
        for (size_t i = 0; i < c.transform.size(); ++i) {
            EXPECT_EQ(frame.modelView[i].kind, c.transform[i].kind);
            EXPECT_EQ(frame.modelView[i].angle, c.transform[i].angle);
            EXPECT_EQ(frame.modelView[i].x, c.transform[i].x);
            EXPECT_EQ(frame.modelView[i].y, c.transform[i].y);
            EXPECT_EQ(frame.modelView[i].z, c.transform[i].z);
        }
        ASSERT_EQ(frame.batches.size(), 2u);
        EXPECT_EQ(frame.batches[0].kind, PrimitiveKind::Points);
        EXPECT_EQ(frame.batches[1].kind, PrimitiveKind::Triangles);
        const DrawVertex& v = frame.batches[0].vertices[0];
        // The first point differs by view in which coordinate is zeroed: z for the front, x for
        // the side and y for the top.
        EXPECT_EQ(v.x, c.first.x);
        EXPECT_EQ(v.y, c.first.y);
        EXPECT_EQ(v.z, c.first.z);
    }
}

TEST(FlatViews, SelectionColoursPointsAndCornersByTheirVert) {
    Model m = MakeModel(6, 3);
    m.SelectedVertex = 2;
    ViewColors colors;
    const DrawList frame = FlatViewFrame(ViewArea::Front, m, ViewState{}, colors, DisplayOptions{});
    const DrawColor sel = ToDrawColor(colors.Clr2Ds);
    const DrawColor line = ToDrawColor(colors.Clr2Dl);
    for (const DrawBatch& b : frame.batches) {
        ASSERT_EQ(b.vertices.size(), 9u);
        // In both batches of 9 vertices, every point and corner with x 2 gets the selection colour
        // and all the others get the line colour.
        for (const DrawVertex& v : b.vertices) EXPECT_EQ(v.color, v.x == 2.0f ? sel : line);
    }
}

TEST(FlatViews, SmallModelOutlinesUseTheCVertPlaces) {
    Model m = MakeModel(4, 1);
    m.numverts = 4;
    // Four extra vertices, at x 50 to 53, are appended after the numverts ones.
    for (int i = 0; i < 4; ++i) m.VertexPool.push_back({50.0f + i, 0, 0});
    m.PolygonPool[0] = Poly(0, 1, 2, 3, 2, 1);
    DisplayOptions options;
    options.optModel = ModelView::Small;
    const DrawList frame = FlatViewFrame(ViewArea::Front, m, ViewState{}, ViewColors{}, options);
    EXPECT_EQ(frame.batches[0].vertices[0].x, 0.0f);   // points stay at Vert
    // 53 and 51 are 50 + 3 and 50 + 1, taken from the last three values of the polygon.
    EXPECT_EQ(frame.batches[1].vertices[0].x, 53.0f);  // outlines at additional + CVert
    EXPECT_EQ(frame.batches[1].vertices[2].x, 51.0f);
}

TEST(FlatViews, OutOfPoolCornersSkipTheirPrimitives) {
    Model m = MakeModel(4, 2);
    // Corner 99 lies outside the pool, so that polygon's triangle is dropped and only the other
    // polygon's 3 corners remain.
    m.PolygonPool[1] = Poly(0, 99, 1);
    const DrawList frame = FlatViewFrame(ViewArea::Top, m, ViewState{}, ViewColors{}, DisplayOptions{});
    EXPECT_EQ(frame.batches[0].vertices.size(), 5u);
    EXPECT_EQ(frame.batches[1].vertices.size(), 3u);
}

using FlatMouse = MainWindowFixture;

TEST_F(FlatMouse, MovementTableOfTheThreeViews) {
    struct Case {
        ViewArea area;
        int buttons;
        int shift;
        int selectedVertex;
        int selectedPolygon;
        float ViewState::*step1;
        float expected1;
        float ViewState::*step2;
        float expected2;
    };
    // From (100, 100) to (104, 97) with "Battle (Standard)": P = 1, Z = 1000.
    const Case cases[] = {
        {ViewArea::Front, 1, 0, -1, -1, &ViewState::FrontXStep, 4, &ViewState::FrontYStep, 3},
        {ViewArea::Side, 1, 0, -1, -1, &ViewState::SideZStep, 4, &ViewState::SideYStep, 3},
        {ViewArea::Top, 1, 0, -1, -1, &ViewState::TopXStep, 4, &ViewState::TopZStep, -3},
        {ViewArea::Front, 4, 2, 1, -1, &ViewState::VertexStepX, 4, &ViewState::VertexStepY, 3},
        {ViewArea::Side, 1, 1, 1, -1, &ViewState::VertexStepZ, 4, &ViewState::VertexStepY, 3},
        {ViewArea::Top, 4, 0, 1, 2, &ViewState::VertexStepX, 4, &ViewState::VertexStepZ, -3},
        {ViewArea::Top, 4, 0, -1, 2, &ViewState::PolygonStepX, 4, &ViewState::PolygonStepZ, -3},
        {ViewArea::Side, 1, 1, -1, 2, &ViewState::PolygonStepZ, 4, &ViewState::PolygonStepY, 3},
        {ViewArea::Front, 2, 0, -1, -1, &ViewState::FrontZoomStep, 0.003f, &ViewState::FrontXStep, 0},
        {ViewArea::Front, 2, 1, -1, -1, &ViewState::FrontZoomStep, 0, &ViewState::FrontXStep, 0},
        {ViewArea::Side, 2, 4, -1, -1, &ViewState::SideZoomStep, 0.003f, &ViewState::SideYStep, 0},
        {ViewArea::Top, 2, 1, -1, -1, &ViewState::TopZoomStep, 0.003f, &ViewState::TopXStep, 0},
        {ViewArea::Front, 4, 0, -1, -1, &ViewState::VertexStepX, 0, &ViewState::PolygonStepX, 0},
        {ViewArea::Front, 1, 2, 1, -1, &ViewState::VertexStepX, 0, &ViewState::FrontXStep, 0},
    };
    // Button 1 pans with shift 0. With shift 1 it moves the selected vertex, or the polygon when
    // no vertex is selected, and with shift 2 it moves nothing. Button 4 moves the selection, the
    // vertex before the polygon, and nothing without one. Button 2 turns the 3-pixel upward move
    // into a zoom step of 0.003 in the rows where it zooms. The top view's second axis is z,
    // stepped by -3 for the same move.
    Open(SmallFile());
    int row = 0;
    for (const Case& c : cases) {
        // Each row starts from a fresh ViewState, so steps from earlier rows cannot add up.
        state.View = ViewState{};
        state.model.SelectedVertex = c.selectedVertex;
        state.model.SelectedPolygon = c.selectedPolygon;
        state.FlatViewMouseDown(c.area, c.buttons, c.shift, 100, 100);
        state.FlatViewMouseMove(c.area, c.buttons, c.shift, 104, 97);
        EXPECT_TRUE(state.View.PointerMoving);
        EXPECT_FLOAT_EQ(state.View.*c.step1, c.expected1) << "row " << row;
        EXPECT_FLOAT_EQ(state.View.*c.step2, c.expected2) << "row " << row;
        ++row;
    }
}

TEST_F(FlatMouse, MiddleDragInTheSideViewMovesTheSelectedVertexAlongZ) {
    Open(SmallFile());
    state.model.SelectedVertex = 3;
    state.SelectedListRow.VertexList = 3;
    const Vertex before = state.model.VertexPool[3];
    state.FlatViewMouseDown(ViewArea::Side, 4, 0, 50, 50);
    // Ten one-pixel moves to the right in the side view, each followed by a tick, add 10 to z and
    // leave x alone.
    for (int x = 51; x <= 60; ++x) {
        state.FlatViewMouseMove(ViewArea::Side, 4, 0, static_cast<float>(x), 50);
        state.RedrawTick();
    }
    state.FlatViewMouseUp(ViewArea::Side, 4, 0, 60, 50);
    EXPECT_FLOAT_EQ(state.model.VertexPool[3].z, before.z + 10);
    EXPECT_FLOAT_EQ(state.model.VertexPool[3].x, before.x);
    // DragOrigin keeps the vertex's position from the press.
    EXPECT_EQ(state.View.DragOrigin[0].z, before.z);
    EXPECT_EQ(FlatDragRecordKind(state.model, 4, 0), 1);
}

TEST_F(FlatMouse, RightDragUpInTheTopViewZooms) {
    Open(SmallFile());
    const float start = state.View.TopZoom;
    state.FlatViewMouseDown(ViewArea::Top, 2, 0, 10, 200);
    // 130 one-pixel moves up, from 200 to 70, add 0.001 each to the zoom, 0.13 in all.
    for (int y = 199; y >= 70; --y) {
        state.FlatViewMouseMove(ViewArea::Top, 2, 0, 10, static_cast<float>(y));
        state.RedrawTick();
    }
    EXPECT_NEAR(state.View.TopZoom - start, 0.13f, 1e-5f);
}

TEST_F(FlatMouse, RightClickOpensTheViewsPopupAndReleaseClearsMoving) {
    for (const auto& [area, menu] : std::vector<std::pair<ViewArea, PopupMenu>>{
             {ViewArea::Front, PopupMenu::Front}, {ViewArea::Side, PopupMenu::Side}, {ViewArea::Top, PopupMenu::Top}}) {
        ui.ClearRecords();
        // A press and release one pixel from the last move still count as a click: the view's
        // popup opens and PointerMoving is cleared.
        state.FlatViewMouseMove(area, 0, 0, 5, 5);
        state.FlatViewMouseDown(area, 2, 0, 5, 6);
        state.FlatViewMouseUp(area, 2, 0, 5, 6);
        ASSERT_EQ(ui.popups.size(), 1u);
        EXPECT_EQ(ui.popups[0].menu, menu);
        EXPECT_FALSE(state.View.PointerMoving);
    }
    state.FlatViewMouseMove(ViewArea::Top, 0, 0, 1, 1);
    // Losing focus after a move clears PointerMoving as well.
    state.FlatViewLostFocus(ViewArea::Top);
    EXPECT_FALSE(state.View.PointerMoving);
}

TEST(FlatDrag, ReleaseRecordsOnlyTheDragButtons) {
    Model m = MakeModel(4, 2);
    m.SelectedPolygon = 1;
    // With only a polygon selected, button 4 records kind 3 even with shift 7, and so does button
    // 1 with shift 1, while button 1 with shift 0 or 3 records nothing.
    EXPECT_EQ(FlatDragRecordKind(m, 4, 7), 3);
    EXPECT_EQ(FlatDragRecordKind(m, 1, 1), 3);
    EXPECT_EQ(FlatDragRecordKind(m, 1, 0), 0);
    EXPECT_EQ(FlatDragRecordKind(m, 1, 3), 0);
    m.SelectedVertex = 2;
    // A selected vertex makes button 4 record kind 1, and a model with nothing selected records 0.
    EXPECT_EQ(FlatDragRecordKind(m, 4, 0), 1);
    EXPECT_EQ(FlatDragRecordKind(Model{}, 4, 0), 0);
}

}  // namespace
}  // namespace vexlor::test
