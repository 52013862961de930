/*
 * Tests how pending steps turn into model and camera changes and which views get redrawn.
 * ApplyPendingSteps takes the view state, the model, the selected list rows as {vertex row,
 * polygon row} and the model view mode. RedrawTick applies the steps and then draws only the views
 * whose frames changed, in Front, Side, Top, Output order. Frame equality is checked with
 * FramesNow and SameFrame against the fixture's FlatFrame and OutputFrame.
 */
#include "app/MainWindowFixture.h"
#include "views/ModelFixtures.h"
#include "views/RedrawTick.h"

#include <algorithm>
#include <array>
#include <functional>

namespace vexlor::test {
namespace {

// While the pointer rests, the 3D steps (angles, position and zoom) act on every call, so two
// calls double them from 0: xangle 2, Zoom 1. The flat-view steps act once and are cleared.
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

    // With the pointer moving, a 3D step applies once more, to xangle 3, and is cleared, so the
    // next call adds nothing.
    view.PointerMoving = true;
    ApplyPendingSteps(view, model, {}, ModelView::Big);
    EXPECT_FLOAT_EQ(view.xangle, 3);
    EXPECT_EQ(view.xangleStep, 0.0);
    EXPECT_EQ(view.ZoomStep, 0.0f);
    ApplyPendingSteps(view, model, {}, ModelView::Big);
    EXPECT_FLOAT_EQ(view.xangle, 3);
}

// Vertex 3 starts at (3, 30, 300), and the vertex step moves it once to (4, 32, 303) even across
// two calls, because the step is cleared.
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

// Polygon 2 names vertex 5 twice, so vertex 5 moves from x 5 to 7 while vertex 6 moves from 6 to
// 7.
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

// Polygon row 0 is (0, 1, 2), and the polygon step waits untouched in the Small and Edge views. In
// the Big view with the pointer resting it acts on every call and stays pending.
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

// Polygon row 7 and vertex row 4 lie past the four-vertex, two-polygon model, so nothing moves,
// though the vertex step is still cleared.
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
    // Polygon 1 was changed to (0, 200, -3), so only its in-range corner, vertex 0, moves from z 0
    // to 1.
    view.PolygonStepZ = 1;
    ApplyPendingSteps(view, model, {-1, 1}, ModelView::Big);  // only vertex 0 lies inside
    EXPECT_FLOAT_EQ(model.VertexPool[0].z, 1);
}

using RedrawTickWindow = MainWindowFixture;

// One tick applies the vertex and camera steps before drawing, so every view is drawn from the
// moved state.
TEST_F(RedrawTickWindow, TickAppliesStepsThenDrawsFrontSideTopAnd3D) {
    Open(SmallFile());
    ui.ClearRecords();
    // A dragged vertex shows in every view; the camera step in the 3D view.
    state.SelectedListRow.VertexList = 0;
    state.View.VertexStepX = 1;
    state.View.PosiXStep = 2;
    state.RedrawTick();
    const std::vector<std::string> expected = {"draw Front", "draw Side", "draw Top", "draw Output"};
    EXPECT_EQ(ui.log, expected);
    // The frames drawn already show the steps.
    EXPECT_EQ(ui.draws[0].frame.batches[0].vertices[0].x, state.model.VertexPool[0].x);
    // The fifth transform of the 3D frame carries the applied camera step of 2.
    EXPECT_EQ(ui.draws[3].frame.modelView[4].x, 2.0f);
}

// The frames of the four views as they would be drawn now, by ViewArea.
std::array<DrawList, 4> FramesNow(const MainWindowState& state) {
    // The order matches the ViewArea values, which the test below uses to index this array.
    return {state.FlatFrame(ViewArea::Front), state.FlatFrame(ViewArea::Side), state.FlatFrame(ViewArea::Top),
            state.OutputFrame()};
}

bool SameVertices(const std::vector<DrawVertex>& a, const std::vector<DrawVertex>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z || a[i].color != b[i].color) return false;
    return true;
}

// Sizes are compared first, so the loops below never index past the shorter frame.
bool SameFrame(const DrawList& a, const DrawList& b) {
    if (a.clearColor != b.clearColor || a.modelView.size() != b.modelView.size() || a.pointSize != b.pointSize ||
        a.polygonMode != b.polygonMode || a.batches.size() != b.batches.size())
        return false;
    for (size_t i = 0; i < a.modelView.size(); ++i) {
        const DrawTransform &s = a.modelView[i], &t = b.modelView[i];
        if (s.kind != t.kind || s.angle != t.angle || s.x != t.x || s.y != t.y || s.z != t.z) return false;
    }
    for (size_t i = 0; i < a.batches.size(); ++i)
        if (a.batches[i].kind != b.batches[i].kind || !SameVertices(a.batches[i].vertices, b.batches[i].vertices))
            return false;
    return true;
}

// A frame that has not changed is not drawn again. A flat step applied once draws its view once,
// while a lingering yangleStep changes the 3D frame on every tick.
TEST_F(RedrawTickWindow, ATickWithNothingChangedDrawsNothing) {
    Open(SmallFile());
    ui.ClearRecords();
    for (int i = 0; i < 3; ++i) state.RedrawTick();
    EXPECT_TRUE(ui.DrawLog().empty());

    // A step is applied once and drawn once; the ticks after it have nothing new to show.
    state.View.FrontXStep = 3;
    state.RedrawTick();
    state.RedrawTick();
    EXPECT_EQ(ui.DrawLog(), std::vector<std::string>{"draw Front"});

    // A step a quick drag left behind keeps the model turning, so every tick draws it.
    ui.ClearRecords();
    state.View.yangleStep = 1;
    for (int i = 0; i < 3; ++i) state.RedrawTick();
    EXPECT_EQ(ui.DrawLog(), std::vector<std::string>(3, "draw Output"));
}

// One kind of edit and the exact views a tick must redraw after it.
struct ChangeCase {
    const char* name;
    std::function<void(MainWindowState&)> change;
    std::vector<std::string> drawn;  // in the order the tick draws them
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// Each list is in the fixed order in which a tick draws the views.
const std::vector<std::string> kAll = {"draw Front", "draw Side", "draw Top", "draw Output"};
const std::vector<std::string> kFlat = {"draw Front", "draw Side", "draw Top"};
const std::vector<std::string> k3D = {"draw Output"};

// Colours, edges, unknown values, the box and the 3D options touch only the 3D view. Geometry,
// vertex and polygon selection, the Small view and the shared line colour touch every view. A flat
// pan or zoom touches only its own view. An edit undone before the tick draws nothing, so redraws
// depend on content rather than on writes.
const ChangeCase kChanges[] = {
    {"VertexMoved", [](MainWindowState& s) { s.model.VertexPool[1].y += 1; }, kAll},
    {"PolygonCornerChanged", [](MainWindowState& s) { s.model.PolygonPool[2].vert2 = 7; }, kAll},
    {"PolygonAdded", [](MainWindowState& s) { s.model.PolygonPool.push_back(s.model.PolygonPool[0]); ++s.model.PolyCount; }, kAll},
    {"PolygonCountLowered", [](MainWindowState& s) { --s.model.PolyCount; }, kAll},
    {"VertexColorChanged", [](MainWindowState& s) { s.model.VertexColorPool[1].green ^= 0x40; }, k3D},
    {"PolygonColorChanged", [](MainWindowState& s) { s.model.PolygonColorPool[1].red ^= 0x40; }, k3D},
    {"EdgeChanged", [](MainWindowState& s) { s.model.EdgePool[0].vert2 = 5; }, k3D},
    {"UnknownValueChanged", [](MainWindowState& s) { s.model.UnknownPool[0] = 3; }, k3D},
    {"BoundingBoxChanged", [](MainWindowState& s) { s.model.BoundingBox.maxX = 9; }, k3D},
    {"VertexSelected", [](MainWindowState& s) { s.model.SelectedVertex = 2; }, kAll},
    {"PolygonSelected", [](MainWindowState& s) { s.model.SelectedPolygon = 2; }, kAll},
    {"VertexColorSelected", [](MainWindowState& s) { s.model.SelectedVertexColor = 2; }, k3D},
    {"PolygonColorSelected", [](MainWindowState& s) { s.model.SelectedPolygonColor = 2; }, k3D},
    {"CameraTurned", [](MainWindowState& s) { s.View.yangle += 5; }, k3D},
    {"CameraZoomed", [](MainWindowState& s) { s.View.Zoom *= 2; }, k3D},
    {"CameraMoved", [](MainWindowState& s) { s.View.PosiZ += 1; }, k3D},
    {"FrontPanned", [](MainWindowState& s) { s.View.FrontX += 1; }, {"draw Front"}},
    {"SideZoomed", [](MainWindowState& s) { s.View.SideZoom *= 2; }, {"draw Side"}},
    {"TopPanned", [](MainWindowState& s) { s.View.TopZ += 1; }, {"draw Top"}},
    {"FlatBackground", [](MainWindowState& s) { s.Colors.Clr2Db = 0x123456; }, kFlat},
    {"LineColour", [](MainWindowState& s) { s.Colors.Clr2Dl = 0x123456; }, kAll},
    {"FlatSelectionColour", [](MainWindowState& s) { s.Colors.Clr2Ds = 0x123456; }, kFlat},
    {"Background3D", [](MainWindowState& s) { s.Colors.Clr3Db = 0x123456; }, k3D},
    {"AxisColour", [](MainWindowState& s) { s.Colors.Clr3Da = 0x123456; }, k3D},
    {"SelectionColour3D", [](MainWindowState& s) { s.Colors.Clr3Ds = 0x123456; }, k3D},
    {"AxisHidden", [](MainWindowState& s) { s.Options.Check1 = false; }, k3D},
    {"BoxShown", [](MainWindowState& s) { s.Options.chkBBox = true; }, k3D},
    {"PolygonColours", [](MainWindowState& s) { s.Options.optColor = ColorOption::Polygon; }, k3D},
    {"SmallModel", [](MainWindowState& s) { s.Options.optModel = ModelView::Small; }, kAll},
    {"WireFrame", [](MainWindowState& s) { s.Options.optModel = ModelView::Edge; }, k3D},
    {"ChangedAndChangedBack", [](MainWindowState& s) { s.model.VertexPool[1].y += 1; s.model.VertexPool[1].y -= 1; }, {}},
};

class RedrawTickChange : public RedrawTickWindow, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(RedrawTickChange, DrawsExactlyTheViewsDrawnFromWhatChanged) {
    PFileBuilder file = SmallFile();
    file.numverts = 0;  // so that "Small Model" walks the same vertices
    Open(file);
    // Clearing the list rows keeps the ticks from dragging anything, and the first tick settles
    // the views so that "before" matches what was last drawn.
    state.SelectedListRow = {};
    state.RedrawTick();
    const std::array<DrawList, 4> before = FramesNow(state);
    ui.ClearRecords();

    GetParam().change(state);
    state.RedrawTick();
    EXPECT_EQ(ui.DrawLog(), GetParam().drawn);
    // No view whose picture changed is left out.
    const std::array<DrawList, 4> after = FramesNow(state);
    const char* names[4] = {"draw Front", "draw Side", "draw Top", "draw Output"};
    const std::vector<std::string> drawn = ui.DrawLog();
    for (size_t i = 0; i < 4; ++i) {
        // Every view whose frame differs must appear in the log.
        if (!SameFrame(before[i], after[i])) {
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), names[i]), drawn.end()) << names[i];
        }
    }
    // And what was handed over is the picture of the new state.
    for (const auto& d : ui.draws) EXPECT_TRUE(SameFrame(d.frame, after[static_cast<size_t>(d.area)]));

    // Once drawn, the new state needs no further redraw.
    ui.ClearRecords();
    state.RedrawTick();
    EXPECT_TRUE(ui.DrawLog().empty());
}

// The case names are already plain identifiers, so they serve directly as test names.
INSTANTIATE_TEST_SUITE_P(EveryKindOfChange, RedrawTickChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// Render draws the 3D view at once, so the tick that follows draws only the three flat views.
TEST_F(RedrawTickWindow, AViewDrawnDirectlyIsNotDrawnAgainTheOthersStillAre) {
    Open(SmallFile());
    ui.ClearRecords();
    state.model.VertexPool[0].x += 1;
    state.Render();
    state.RedrawTick();
    const std::vector<std::string> expected = {"draw Output", "draw Front", "draw Side", "draw Top"};
    EXPECT_EQ(ui.DrawLog(), expected);
}

// The drag moves the vertex of list row 2, not model.SelectedVertex 1.
TEST_F(RedrawTickWindow, TickDragsThroughTheListRowNotTheModelSelection) {
    Open(SmallFile());
    state.model.SelectedVertex = 1;
    state.SelectedListRow.VertexList = 2;
    const float x2 = state.model.VertexPool[2].x;
    state.View.VertexStepX = 5;
    state.RedrawTick();
    EXPECT_FLOAT_EQ(state.model.VertexPool[2].x, x2 + 5);
}

// After closing, both list rows are -1, so later steps find no row to move.
TEST_F(RedrawTickWindow, CloseFileForgetsTheListRows) {
    Open(SmallFile());
    state.SelectedListRow = {1, 1};
    state.CloseFile();
    EXPECT_EQ(state.SelectedListRow.VertexList, -1);
    EXPECT_EQ(state.SelectedListRow.PolygonList, -1);
}

}  // namespace
}  // namespace vexlor::test
