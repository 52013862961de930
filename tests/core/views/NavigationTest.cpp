/*
 * Drives pointer navigation at two levels. First it calls the free functions PicOutputMouseDown
 * and PicOutputMouseMove with a fixed preset and checks which pending steps a single move records.
 * Then it goes through MainWindowFixture, where moves are followed by RedrawTick calls that turn
 * those steps into camera changes. It also covers the right-click popup, lost focus, the reset
 * menus and the real-front view. It relies on press, move and release coming in that order, and on
 * ticks applying whatever the last move left behind.
 */
#include "app/MainWindowFixture.h"
#include "views/Navigation.h"

#include <ostream>

namespace vexlor::test {
namespace {

// One button and modifier combination with the steps one move must record; buttons use 1 left, 2
// right, 4 middle, and shift uses 1 Shift, 2 Ctrl, 4 Alt.
struct MoveCase {
    const char* what;
    int buttons;
    int shift;
    // Expected steps after moving from (100, 100) to (110, 95) with P = 2, Z = 50, k = -1.
    double xangle, yangle, zangle;
    float zoom, posiX, posiY, posiZ;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class PicOutputMove : public ::testing::TestWithParam<MoveCase> {};

// Each case presses at (100, 100) and moves to (110, 95), so dx = 10 and dy = -5, and only one
// row's steps may be non-zero.
TEST_P(PicOutputMove, SetsTheStepsOfTheFirstMatchingRow) {
    const MoveCase& c = GetParam();
    ViewState view;
    // A negative sign makes the rotation rows come out negative for a rightward move: right gives
    // yangle -10 from dx 10.
    view.RotationSign = -1;
    ViewPreset preset;
    preset.Posi3D = 2.0f;
    preset.Zoo3D = 50.0f;
    // The press records DownX, which must survive the move, while the move overwrites LastX and
    // LastY.
    PicOutputMouseDown(view, c.buttons, c.shift, 100, 100);
    PicOutputMouseMove(view, &preset, c.buttons, c.shift, 110, 95);

    EXPECT_TRUE(view.PointerMoving);
    EXPECT_EQ(view.LastX, 110.0f);
    EXPECT_EQ(view.LastY, 95.0f);
    EXPECT_EQ(view.DownX, 100.0f);
    EXPECT_DOUBLE_EQ(view.xangleStep, c.xangle);
    EXPECT_DOUBLE_EQ(view.yangleStep, c.yangle);
    EXPECT_DOUBLE_EQ(view.zangleStep, c.zangle);
    EXPECT_FLOAT_EQ(view.ZoomStep, c.zoom);
    EXPECT_FLOAT_EQ(view.PosiXStep, c.posiX);
    EXPECT_FLOAT_EQ(view.PosiYStep, c.posiY);
    EXPECT_FLOAT_EQ(view.PosiZStep, c.posiZ);
}

// The numbers fit dx times P = 20 and minus dy times P = 10 for left, and minus dy over Z = 5 / 50
// = 0.1 for the zoom rows. Rows with Ctrl on left or right, no button, or all three buttons record
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, PicOutputMove,
    ::testing::Values(MoveCase{"left", 1, 0, 0, 0, 0, 0, 20, 10, 0},
                      MoveCase{"left with Shift", 1, 1, 0, 0, 0, 0.1f, 0, 0, 0},
                      MoveCase{"left and right", 3, 0, 0, 0, 0, 0.1f, 0, 0, 0},
                      MoveCase{"left and right with Alt", 3, 4, 0, 0, 0, 0.1f, 0, 0, 0},
                      MoveCase{"right", 2, 0, -5, -10, 0, 0, 0, 0, 0},
                      MoveCase{"middle", 4, 0, 0, 0, -10, 0, 0, 0, -10},
                      MoveCase{"middle with Ctrl", 4, 2, 0, 0, -10, 0, 0, 0, -10},
                      MoveCase{"right with Shift", 2, 1, 0, 0, -10, 0, 0, 0, -10},
                      MoveCase{"left with Ctrl", 1, 2, 0, 0, 0, 0, 0, 0, 0},
                      MoveCase{"left with Shift and Ctrl", 1, 3, 0, 0, 0, 0, 0, 0, 0},
                      MoveCase{"right with Ctrl", 2, 2, 0, 0, 0, 0, 0, 0, 0},
                      MoveCase{"no button", 0, 0, 0, 0, 0, 0, 0, 0, 0},
                      MoveCase{"all three", 7, 0, 0, 0, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<MoveCase>& info) {
        // Test names may hold only letters and digits, so "left with Shift" becomes
        // "leftwithShift".
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// Without a press, a Shift-left move to (0, -10) would need a division by Zoo3D, and a zero
// divisor must leave ZoomStep at 0 instead of producing infinity.
TEST(PicOutput, ZoomDivisorOfZeroSetsNoStep) {
    ViewState view;
    ViewPreset preset;
    preset.Zoo3D = 0.0f;
    PicOutputMouseMove(view, &preset, 1, 1, 0, -10);
    EXPECT_EQ(view.ZoomStep, 0.0f);
}

using Navigation = MainWindowFixture;

// Ten one-pixel right moves, each followed by a tick, add up to 10 degrees of yangle times the
// sign, and because the pointer moved the release opens no popup.
TEST_F(Navigation, RightDragTurnsAgainstThePointerWithThePerspectiveCamera) {
    for (int sign : {-1, 1}) {
        state.View.RotationSign = static_cast<int16_t>(sign);
        state.View.yangle = 0;
        state.PicOutputMouseDown(2, 0, 50, 50);
        for (int x = 51; x <= 60; ++x) {
            state.PicOutputMouseMove(2, 0, static_cast<float>(x), 50);
            state.RedrawTick();
        }
        state.PicOutputMouseUp(2, 0, 60, 50);
        EXPECT_FLOAT_EQ(state.View.yangle, 10.0f * sign);
        EXPECT_TRUE(ui.popups.empty());
    }
}

// A right press and release at the same spot opens the polygon popup at that spot and records no
// turn. One pixel of movement suppresses the popup and leaves a yangleStep of -1, and a left click
// never opens it.
TEST_F(Navigation, RightClickWithoutMovementOpensThePopupOnly) {
    state.PicOutputMouseDown(2, 0, 30, 40);
    state.PicOutputMouseUp(2, 0, 30, 40);
    ASSERT_EQ(ui.popups.size(), 1u);
    EXPECT_EQ(ui.popups[0].menu, PopupMenu::Polygon);
    EXPECT_EQ(ui.popups[0].x, 30);
    EXPECT_EQ(ui.popups[0].y, 40);
    EXPECT_EQ(state.View.yangleStep, 0.0);

    ui.ClearRecords();
    state.PicOutputMouseDown(2, 0, 30, 40);
    state.PicOutputMouseMove(2, 0, 31, 40);
    state.PicOutputMouseUp(2, 0, 31, 40);
    EXPECT_TRUE(ui.popups.empty());
    EXPECT_DOUBLE_EQ(state.View.yangleStep, -1.0);

    ui.ClearRecords();
    state.PicOutputMouseDown(1, 0, 30, 40);
    state.PicOutputMouseUp(1, 0, 30, 40);
    EXPECT_TRUE(ui.popups.empty());
}

// During a drag each tick applies the step once and clears it: a 3-pixel move gives PosiX 3. A
// release before the next tick leaves the last 2-pixel step pending, so three ticks add 6 to reach
// 9. A buttonless move then sets PointerMoving again, so one more tick adds 2 and clears the step.
TEST_F(Navigation, StepLeftByAQuickDragKeepsActingUntilThePointerMovesAgain) {
    Open(SmallFile());
    state.PicOutputMouseDown(1, 0, 10, 10);
    state.PicOutputMouseMove(1, 0, 13, 10);
    state.RedrawTick();
    EXPECT_FLOAT_EQ(state.View.PosiX, 3.0f);
    EXPECT_EQ(state.View.PosiXStep, 0.0f);

    state.PicOutputMouseMove(1, 0, 15, 10);
    state.PicOutputMouseUp(1, 0, 15, 10);  // released before the tick
    EXPECT_FALSE(state.View.PointerMoving);
    state.RedrawTick();
    state.RedrawTick();
    state.RedrawTick();
    EXPECT_FLOAT_EQ(state.View.PosiX, 9.0f);
    EXPECT_FLOAT_EQ(state.View.PosiXStep, 2.0f);

    state.PicOutputMouseMove(0, 0, 40, 40);  // over the view without a button
    state.RedrawTick();
    state.RedrawTick();
    EXPECT_FLOAT_EQ(state.View.PosiX, 11.0f);
    EXPECT_EQ(state.View.PosiXStep, 0.0f);
}

// The buttonless move sets the moving flag, and losing focus must clear it so pending steps go
// back to lingering.
TEST_F(Navigation, LostFocusClearsTheMovingFlag) {
    state.PicOutputMouseMove(0, 0, 1, 1);
    EXPECT_TRUE(state.View.PointerMoving);
    state.PicOutputLostFocus();
    EXPECT_FALSE(state.View.PointerMoving);
}

// One hundred one-pixel upward Shift-left moves, each ticked, must raise Zoom by 0.1 in total.
TEST_F(Navigation, ShiftLeftUpwardsHundredPixelsRaisesZoomByATenth) {
    const float start = state.View.Zoom;
    state.PicOutputMouseDown(1, 1, 50, 150);
    for (int y = 149; y >= 50; --y) {
        state.PicOutputMouseMove(1, 1, 50, static_cast<float>(y));
        state.RedrawTick();
    }
    EXPECT_NEAR(state.View.Zoom - start, 0.1f, 1e-5f);
}

// Ctrl with left matches a row that records no step, so even a tick leaves the camera unchanged.
TEST_F(Navigation, ControlLeftDragChangesNothing) {
    const ViewState before = state.View;
    state.PicOutputMouseDown(1, 2, 50, 50);
    state.PicOutputMouseMove(1, 2, 80, 20);
    state.RedrawTick();
    EXPECT_EQ(state.View.PosiX, before.PosiX);
    EXPECT_EQ(state.View.PosiY, before.PosiY);
    EXPECT_EQ(state.View.Zoom, before.Zoom);
    EXPECT_EQ(state.View.xangle, before.xangle);
}

// Reset to Standard sets every zoom to 0.2 and every angle and offset to 0, and drops the vertex
// selection. It keeps the polygon colour selection and the pending yangleStep, then redraws all
// four views in order.
TEST_F(Navigation, ResetToStandardWithFieldAppliesItAndKeepsPendingSteps) {
    state.model.SelectedVertex = 4;
    state.model.SelectedPolygonColor = 2;
    state.View.xangle = 33;
    state.View.FrontX = 5;
    state.View.yangleStep = 1.5;
    state.Combo1Click(1);  // presses Reset to Standard

    EXPECT_FLOAT_EQ(state.View.Zoom, 0.2f);
    EXPECT_FLOAT_EQ(state.View.FrontZoom, 0.2f);
    EXPECT_FLOAT_EQ(state.View.SideZoom, 0.2f);
    EXPECT_FLOAT_EQ(state.View.TopZoom, 0.2f);
    for (float v : {state.View.xangle, state.View.yangle, state.View.zangle, state.View.PosiX, state.View.PosiY,
                    state.View.PosiZ, state.View.FrontX, state.View.FrontY, state.View.SideY, state.View.SideZ,
                    state.View.TopX, state.View.TopZ})
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(state.model.SelectedVertex, -1);
    EXPECT_EQ(state.model.SelectedPolygonColor, 2);
    EXPECT_DOUBLE_EQ(state.View.yangleStep, 1.5);
    const std::vector<std::string> expected = {"draw Front", "draw Side", "draw Top", "draw Output"};
    EXPECT_EQ(ui.DrawLog(), expected);
}

// The 3D reset from the popup restores only the camera and redraws only the 3D view. The earlier
// Reset to Standard is cleared from the log first so only this reset's draw shows.
TEST_F(Navigation, PopupResetOfThe3DViewLeavesFlatViewsAndSelection) {
    state.Combo1Click(1);
    ui.ClearRecords();
    state.View.xangle = 12;
    state.View.Zoom = 3;
    state.View.FrontZoom = 9;
    state.model.SelectedVertex = 4;
    ASSERT_TRUE(state.MenuClick("mnuPolyReset"));
    EXPECT_EQ(state.View.xangle, 0.0f);
    EXPECT_FLOAT_EQ(state.View.Zoom, 0.2f);
    EXPECT_EQ(state.View.FrontZoom, 9.0f);
    EXPECT_EQ(state.model.SelectedVertex, 4);
    EXPECT_EQ(ui.DrawLog(), std::vector<std::string>{"draw Output"});
}

// The side reset restores SideZoom and SideY, leaves every other zoom alone and redraws only the
// side view.
TEST_F(Navigation, FlatPopupResetTouchesOnlyItsView) {
    state.Combo1Click(1);
    ui.ClearRecords();
    state.View.FrontZoom = 9;
    state.View.SideZoom = 9;
    state.View.SideY = 4;
    state.View.TopZoom = 9;
    state.View.Zoom = 9;
    ASSERT_TRUE(state.MenuClick("mnuSideReset"));
    EXPECT_FLOAT_EQ(state.View.SideZoom, 0.2f);
    EXPECT_EQ(state.View.SideY, 0.0f);
    EXPECT_EQ(state.View.FrontZoom, 9.0f);
    EXPECT_EQ(state.View.TopZoom, 9.0f);
    EXPECT_EQ(state.View.Zoom, 9.0f);
    EXPECT_EQ(ui.DrawLog(), std::vector<std::string>{"draw Side"});
}

// Real front sets xangle 90 and yangle 0, and sets zangle to 0 for sign -1 or 180 for sign 1.
// Position and zoom are kept.
TEST_F(Navigation, RealFrontViewDependsOnTheRotationSign) {
    struct Case {
        int16_t sign;
        float zangle;
    };
    for (const Case c : {Case{-1, 0.0f}, Case{1, 180.0f}}) {
        ui.ClearRecords();
        state.View.RotationSign = c.sign;
        state.View.xangle = 5;
        state.View.yangle = 6;
        state.View.zangle = 7;
        state.View.PosiX = 8;
        state.View.Zoom = 2;
        ASSERT_TRUE(state.MenuClick("mnuRealFront"));
        EXPECT_EQ(state.View.xangle, 90.0f);
        EXPECT_EQ(state.View.yangle, 0.0f);
        EXPECT_EQ(state.View.zangle, c.zangle);
        EXPECT_EQ(state.View.PosiX, 8.0f);
        EXPECT_EQ(state.View.Zoom, 2.0f);
        EXPECT_EQ(ui.DrawLog(), std::vector<std::string>{"draw Output"});
    }
    // The sign is still 1 from the last case, so CmdRealView also gives zangle 180.
    state.CmdRealView();
    EXPECT_EQ(state.View.zangle, 180.0f);
}

// Closing stops the timer. A drag still records PosiXStep 4, but no tick applies it, so PosiX
// stays 0.
TEST_F(Navigation, StepsWaitWhileNoModelIsOpen) {
    Open(SmallFile());
    state.CloseFile();
    EXPECT_FALSE(state.TimerRunning);
    state.PicOutputMouseDown(1, 0, 0, 0);
    state.PicOutputMouseMove(1, 0, 4, 0);
    EXPECT_FLOAT_EQ(state.View.PosiXStep, 4.0f);
    EXPECT_EQ(state.View.PosiX, 0.0f);
}

}  // namespace
}  // namespace vexlor::test
