#include "app/MainWindowFixture.h"
#include "views/ModelFixtures.h"
#include "views/RedrawTick.h"

namespace vexlor::test {
namespace {

TEST(RedrawTick, ThreeDStepsLingerWhileThePointerRestsFlatStepsApplyOnce) {
    ViewState view;
    Model model;
    view.xangleStep = 1;
    view.yangleStep = 2;
    view.zangleStep = 3;
    view.PosiXStep = 4;
    view.PosiYStep = 5;
    view.PosiZStep = 6;
    view.ZoomStep = 0.5f;
    view.FrontXStep = 1;
    view.FrontYStep = 2;
    view.SideYStep = 3;
    view.SideZStep = 4;
    view.TopXStep = 5;
    view.TopZStep = 6;
    view.FrontZoomStep = 0.25f;
    view.SideZoomStep = 0.5f;
    view.TopZoomStep = 0.75f;

    ApplyPendingSteps(view, model, {}, ModelView::Big);
    ApplyPendingSteps(view, model, {}, ModelView::Big);
    EXPECT_FLOAT_EQ(view.xangle, 2);
    EXPECT_FLOAT_EQ(view.yangle, 4);
    EXPECT_FLOAT_EQ(view.zangle, 6);
    EXPECT_FLOAT_EQ(view.PosiX, 8);
    EXPECT_FLOAT_EQ(view.PosiY, 10);
    EXPECT_FLOAT_EQ(view.PosiZ, 12);
    EXPECT_FLOAT_EQ(view.Zoom, 1);
    EXPECT_FLOAT_EQ(view.FrontX, 1);
    EXPECT_FLOAT_EQ(view.FrontY, 2);
    EXPECT_FLOAT_EQ(view.SideY, 3);
    EXPECT_FLOAT_EQ(view.SideZ, 4);
    EXPECT_FLOAT_EQ(view.TopX, 5);
    EXPECT_FLOAT_EQ(view.TopZ, 6);
    EXPECT_FLOAT_EQ(view.FrontZoom, 0.25f);
    EXPECT_FLOAT_EQ(view.SideZoom, 0.5f);
    EXPECT_FLOAT_EQ(view.TopZoom, 0.75f);
    EXPECT_EQ(view.FrontXStep, 0.0f);
    EXPECT_EQ(view.TopZoomStep, 0.0f);

    view.PointerMoving = true;
    ApplyPendingSteps(view, model, {}, ModelView::Big);
    EXPECT_FLOAT_EQ(view.xangle, 3);
    EXPECT_EQ(view.xangleStep, 0.0);
    EXPECT_EQ(view.ZoomStep, 0.0f);
    ApplyPendingSteps(view, model, {}, ModelView::Big);
    EXPECT_FLOAT_EQ(view.xangle, 3);
}

TEST(RedrawTick, VertexDragMovesTheVertexOfTheSelectedListRowOnce) {
    Model model = MakeModel(6, 2);
    ViewState view;
    view.VertexStepX = 1;
    view.VertexStepY = 2;
    view.VertexStepZ = 3;
    ApplyPendingSteps(view, model, {3, -1}, ModelView::Small);
    ApplyPendingSteps(view, model, {3, -1}, ModelView::Small);
    EXPECT_FLOAT_EQ(model.VertexPool[3].x, 4);
    EXPECT_FLOAT_EQ(model.VertexPool[3].y, 32);
    EXPECT_FLOAT_EQ(model.VertexPool[3].z, 303);
    EXPECT_EQ(view.VertexStepZ, 0.0f);
}

TEST(RedrawTick, PolygonDragMovesEachCornerSoATwiceNamedVertexMovesTwice) {
    Model model = MakeModel(8, 3);
    model.PolygonPool[2] = Poly(5, 6, 5);
    ViewState view;
    view.PolygonStepX = 1;
    view.PointerMoving = true;
    ApplyPendingSteps(view, model, {-1, 2}, ModelView::Big);
    EXPECT_FLOAT_EQ(model.VertexPool[5].x, 7);
    EXPECT_FLOAT_EQ(model.VertexPool[6].x, 7);
    EXPECT_EQ(view.PolygonStepX, 0.0f);
}

TEST(RedrawTick, PolygonStepsLingerAndWaitOutsideBigModel) {
    Model model = MakeModel(8, 3);
    ViewState view;
    view.PolygonStepY = 2;
    ApplyPendingSteps(view, model, {-1, 0}, ModelView::Small);
    ApplyPendingSteps(view, model, {-1, 0}, ModelView::Edge);
    EXPECT_FLOAT_EQ(model.VertexPool[0].y, 0);
    EXPECT_FLOAT_EQ(view.PolygonStepY, 2);
    ApplyPendingSteps(view, model, {-1, 0}, ModelView::Big);
    ApplyPendingSteps(view, model, {-1, 0}, ModelView::Big);
    EXPECT_FLOAT_EQ(model.VertexPool[1].y, 14);  // 10 plus two ticks of 2
    EXPECT_FLOAT_EQ(view.PolygonStepY, 2);
}

TEST(RedrawTick, RowsOutsideThePoolsMoveNothing) {
    Model model = MakeModel(4, 2);
    const Model before = model;
    model.PolygonPool[1] = Poly(0, 200, -3);
    ViewState view;
    view.VertexStepX = 1;
    view.PolygonStepZ = 1;
    view.PointerMoving = true;
    ApplyPendingSteps(view, model, {-1, 7}, ModelView::Big);
    ApplyPendingSteps(view, model, {4, -1}, ModelView::Big);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(model.VertexPool[i].x, before.VertexPool[i].x);
    EXPECT_EQ(view.VertexStepX, 0.0f);
    view.PolygonStepZ = 1;
    ApplyPendingSteps(view, model, {-1, 1}, ModelView::Big);  // only vertex 0 lies inside
    EXPECT_FLOAT_EQ(model.VertexPool[0].z, 1);
}

using RedrawTickWindow = MainWindowFixture;

TEST_F(RedrawTickWindow, TickAppliesStepsThenDrawsFrontSideTopAnd3D) {
    Open(SmallFile());
    ui.ClearRecords();
    state.View.PosiXStep = 2;
    state.RedrawTick();
    const std::vector<std::string> expected = {"draw Front", "draw Side", "draw Top", "draw Output"};
    EXPECT_EQ(ui.log, expected);
    // The frame drawn already shows the step.
    EXPECT_EQ(ui.draws[3].frame.modelView[4].x, 2.0f);
}

TEST_F(RedrawTickWindow, TickDragsThroughTheListRowNotTheModelSelection) {
    Open(SmallFile());
    state.model.SelectedVertex = 1;
    state.SelectedListRow.VertexList = 2;
    const float x2 = state.model.VertexPool[2].x;
    state.View.VertexStepX = 5;
    state.RedrawTick();
    EXPECT_FLOAT_EQ(state.model.VertexPool[2].x, x2 + 5);
}

TEST_F(RedrawTickWindow, CloseFileForgetsTheListRows) {
    Open(SmallFile());
    state.SelectedListRow = {1, 1};
    state.CloseFile();
    EXPECT_EQ(state.SelectedListRow.VertexList, -1);
    EXPECT_EQ(state.SelectedListRow.PolygonList, -1);
}

}  // namespace
}  // namespace vexlor::test
