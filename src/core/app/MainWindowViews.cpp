// The main window's views: drawing, the redraw tick, the mouse, the camera buttons, the
// colours and the display options.
#include "app/MainWindowState.h"

#include "views/FlatNavigation.h"
#include "views/FlatViews.h"
#include "views/Navigation.h"
#include "views/Render3D.h"

namespace vexlor {

namespace {

// Side, Top and Output get their own pop-ups; every other area, Front included, gets the Front
// pop-up.
PopupMenu PopupOf(ViewArea area) {
    switch (area) {
        case ViewArea::Side: return PopupMenu::Side;
        case ViewArea::Top: return PopupMenu::Top;
        case ViewArea::Output: return PopupMenu::Polygon;
        default: return PopupMenu::Front;
    }
}

}  // namespace

// ---- Drawing ------------------------------------------------------------------------------

void MainWindowState::Draw(ViewArea area, const DrawList& frame) {
    // Before the graphics are set up and after they are released there is nothing to draw on.
    if (!GraphicsReady || Closed) return;
    ui_.DrawView(area, frame);
}

// Builds a new DrawList on each call, whereas BuildAndDraw refills the view's kept buffer.
DrawList MainWindowState::OutputFrame() const { return vexlor::Render(model, View, Colors, Options); }

// Sends Output to OutputFrame, so this returns a frame for any area.
DrawList MainWindowState::FlatFrame(ViewArea area) const {
    if (area == ViewArea::Output) return OutputFrame();
    return FlatViewFrame(area, model, View, Colors, Options);
}

// All four named draw commands go through DrawNow, which records state changes before drawing.
void MainWindowState::Render() { DrawNow(ViewArea::Output); }
void MainWindowState::DrawFront() { DrawNow(ViewArea::Front); }
void MainWindowState::DrawSide() { DrawNow(ViewArea::Side); }
void MainWindowState::DrawTop() { DrawNow(ViewArea::Top); }

void MainWindowState::DrawNow(ViewArea area) {
    if (!GraphicsReady || Closed) return;
    // Whatever changed since the last comparison is noted first, so that the views not
    // drawn here still see it at the next tick.
    drawn_.Compare(model, View, Colors, Options);
    BuildAndDraw(area);
}

void MainWindowState::BuildAndDraw(ViewArea area) {
    if (!GraphicsReady || Closed) return;
    // frames_ is indexed by the area's enum value; each view reuses one buffer across redraws.
    DrawList& frame = frames_[static_cast<size_t>(area)];
    if (area == ViewArea::Output) RenderInto(model, View, Colors, Options, frame);
    else FlatViewFrameInto(area, model, View, Colors, Options, frame);
    Draw(area, frame);
    // Marking the area drawn lets RedrawTick skip it until a later Compare finds a change that
    // affects it.
    drawn_.Drawn(area);
}

// Redraws all four views unconditionally, in the same order RedrawTick uses.
void MainWindowState::Resize() {
    DrawFront();
    DrawSide();
    DrawTop();
    Render();
}

void MainWindowState::RedrawTick() {
    if (Closed) return;
    // Pending steps go into View and the model before the comparison, so the frames drawn in this
    // tick already include them.
    ApplyPendingSteps(View, model, SelectedListRow, Options.optModel);
    // Front, Side, Top, then the 3D view, as always; but a view whose frame would come out
    // as the one it shows is left alone.
    drawn_.Compare(model, View, Colors, Options);
    for (ViewArea area : {ViewArea::Front, ViewArea::Side, ViewArea::Top, ViewArea::Output})
        if (drawn_.Stale(area)) BuildAndDraw(area);
}

// ---- Camera buttons and resets --------------------------------------------------------------

void MainWindowState::CmdReset() {
    // With no preset selected the camera stays where it is, but the selected vertex is still
    // cleared and all four views are redrawn.
    if (const ViewPreset* preset = SelectedPreset()) ApplyPresetAll(View, *preset);
    model.SelectedVertex = -1;
    DrawFront();
    DrawSide();
    DrawTop();
    Render();
}

void MainWindowState::PolyReset() {
    // Each single-view reset applies only its own part of the preset and redraws only that view.
    if (const ViewPreset* preset = SelectedPreset()) ApplyPreset3D(View, *preset);
    Render();
}

void MainWindowState::FrontReset() {
    if (const ViewPreset* preset = SelectedPreset()) ApplyPresetFront(View, *preset);
    DrawFront();
}

void MainWindowState::SideReset() {
    if (const ViewPreset* preset = SelectedPreset()) ApplyPresetSide(View, *preset);
    DrawSide();
}

void MainWindowState::TopReset() {
    if (const ViewPreset* preset = SelectedPreset()) ApplyPresetTop(View, *preset);
    DrawTop();
}

void MainWindowState::CmdRealView() {
    RealFrontView(View);
    Render();
}

// ---- Mouse ------------------------------------------------------------------------------------

void MainWindowState::PicOutputMouseDown(int button, int shift, float x, float y) {
    vexlor::PicOutputMouseDown(View, button, shift, x, y);
}

void MainWindowState::PicOutputMouseMove(int buttons, int shift, float x, float y) {
    vexlor::PicOutputMouseMove(View, SelectedPreset(), buttons, shift, x, y);
}

void MainWindowState::PicOutputMouseUp(int button, int shift, float x, float y) {
    // The pop-up appears only when the 3D view's mouse-up handler returns true and the window is
    // still open.
    if (vexlor::PicOutputMouseUp(View, button, shift, x, y) && !Closed)
        ui_.ShowPopupMenu(PopupMenu::Polygon, static_cast<int>(x), static_cast<int>(y));
}

void MainWindowState::PicOutputLostFocus() { vexlor::PicOutputLostFocus(View); }

void MainWindowState::FlatViewMouseDown(ViewArea area, int button, int shift, float x, float y) {
    // Output events go to the 3D handlers, so one handler set serves every area.
    if (area == ViewArea::Output) return PicOutputMouseDown(button, shift, x, y);
    vexlor::FlatViewMouseDown(View, model, button, shift, x, y);
}

void MainWindowState::FlatViewMouseMove(ViewArea area, int buttons, int shift, float x, float y) {
    if (area == ViewArea::Output) return PicOutputMouseMove(buttons, shift, x, y);
    vexlor::FlatViewMouseMove(View, model, SelectedPreset(), area, buttons, shift, x, y);
}

void MainWindowState::FlatViewMouseUp(ViewArea area, int button, int shift, float x, float y) {
    if (area == ViewArea::Output) return PicOutputMouseUp(button, shift, x, y);
    // The pop-up is shown first and the drag record pushed after it. Both are skipped once the
    // window has closed.
    if (vexlor::FlatViewMouseUp(View, button, shift, x, y) && !Closed)
        ui_.ShowPopupMenu(PopupOf(area), static_cast<int>(x), static_cast<int>(y));
    if (!Closed) PushDragUndo(FlatDragRecordKind(model, button, shift));
}

// The area is ignored; this clears only PointerMoving, while the 3D view's lost-focus goes through
// vexlor::PicOutputLostFocus.
void MainWindowState::FlatViewLostFocus(ViewArea /*area*/) { View.PointerMoving = false; }

// ---- Colours and display options ----------------------------------------------------------------

void MainWindowState::ColorButtonClick(const std::string& button) {
    // One entry per colour button: its control name, a pointer to the ViewColors field it sets,
    // and whether the colour belongs to the 3D view. That last flag chooses which views to redraw.
    struct Swatch {
        const char* button;
        uint32_t ViewColors::*color;
        bool threeD;
    };
    static const Swatch kSwatches[] = {
        {"cmd2Db", &ViewColors::Clr2Db, false}, {"cmd2Dl", &ViewColors::Clr2Dl, false},
        {"cmd2Ds", &ViewColors::Clr2Ds, false}, {"cmd3Db", &ViewColors::Clr3Db, true},
        {"cmd3Da", &ViewColors::Clr3Da, true},  {"cmd3Ds", &ViewColors::Clr3Ds, true},
    };
    // A button name that matches no swatch changes nothing.
    for (const Swatch& s : kSwatches) {
        if (button != s.button) continue;
        const bool selection = button == "cmd2Ds" || button == "cmd3Ds";
        // The two selection swatches open the dialog at 0x00800000; all others open at kWhite.
        const uint32_t initial = selection ? 0x00800000u : kWhite;
        // Cancelling keeps the colour the dialog started with.
        Colors.*s.color = ui_.ColorDialog(initial).value_or(initial);
        ShellChanged();
        if (s.threeD) {
            Render();
        } else {
            DrawFront();
            DrawSide();
            DrawTop();
        }
        return;
    }
}

void MainWindowState::ResetColors() {
    ResetColorsToStandard(Colors);
    ShellChanged();
}

// Keeps both axis menu checks equal to the option before redrawing the 3D view.
void MainWindowState::Check1Click(bool checked) {
    Options.Check1 = checked;
    SetMenuChecked("mnu3DSAxis", checked);
    SetMenuChecked("mnuPolyShowAxis", checked);
    ShellChanged();
    Render();
}

void MainWindowState::ShowAxisMenuClick() {
    const bool checked = !MenuChecked("mnu3DSAxis");
    SetMenuChecked("mnu3DSAxis", checked);
    // Check1Click is called only when the option differs. If it already matches, only the menu
    // checks change and nothing is redrawn.
    if (Options.Check1 != checked) Check1Click(checked);
    SetMenuChecked("mnuPolyShowAxis", checked);
}

void MainWindowState::PolyShowAxisClick() {
    const bool checked = !MenuChecked("mnuPolyShowAxis");
    SetMenuChecked("mnuPolyShowAxis", checked);
    if (Options.Check1 != checked) Check1Click(checked);
    SetMenuChecked("mnu3DSAxis", checked);
}

void MainWindowState::BBoxClick(bool checked) {
    Options.chkBBox = checked;
    ShellChanged();
}

void MainWindowState::SelectModelView(ModelView view) {
    const auto i = static_cast<size_t>(view);
    // An out-of-range or disabled view option leaves Options unchanged and skips ShellChanged.
    if (i >= OptionsEnabled.optModel.size() || !OptionsEnabled.optModel[i]) return;
    Options.optModel = view;
    ShellChanged();
}

void MainWindowState::SelectColorOption(ColorOption option) {
    const auto i = static_cast<size_t>(option);
    // Same guard as SelectModelView, applied to the colour options.
    if (i >= OptionsEnabled.optColor.size() || !OptionsEnabled.optColor[i]) return;
    Options.optColor = option;
    ShellChanged();
}

}  // namespace vexlor
