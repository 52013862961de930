// The colour patch dialogs diaCP and diaCP2 as the main window drives them: the menu
// handlers, the wait with its preview, and the patch applied with its snapshot for undo.
#include "app/MainWindowState.h"

#include "views/PatchPreview.h"

namespace vexlor {

namespace {

std::vector<ColorEntry>& PoolOf(Model& model, PatchPool pool) {
    return pool == PatchPool::VertexColors ? model.VertexColorPool : model.PolygonColorPool;
}

// The entries a dialog offers: the count the main window shows after "Colours: ", or the
// polygons counted in the header.
int32_t OfferedColors(const Model& model, PatchPool pool) {
    return pool == PatchPool::VertexColors ? VertexCount(model) : model.numpolys;
}

}  // namespace

std::optional<ColorPatchSettings> MainWindowState::WaitColorPatch(PatchPool pool, int32_t colors) {
    if (waiting_) return std::nullopt;
    Patch = DiaCP{};
    Patch.Pool = pool;
    Patch.Count = colors;
    Patch.PreviewColors = PoolOf(model, pool);
    Patch.Open = true;

    const char separator = DecimalSeparator;
    ColorPatchHandlers handlers;
    handlers.patch = [separator](const ColorPatchSettings& s) { return CheckPatchAmounts(s, separator); };
    handlers.update = [this, pool, separator](const ColorPatchSettings& s) {
        // Only while "Preview" is checked; the pool itself is never touched.
        if (!s.Preview) return;
        PatchPreviewColors(Patch.PreviewColors, PoolOf(model, pool), Patch.Count, s, separator);
    };
    handlers.pass = [this, pool](bool preview) -> const DrawList* {
        const DrawList* frame = nullptr;
        if (preview && GraphicsReady && !Closed) {
            PatchPreviewFrame(model, Patch.PreviewColors, pool == PatchPool::PolygonColors, View, Patch.SpinAngle,
                              previewFrame_);
            frame = &previewFrame_;
        }
        AdvanceSpin(Patch);
        return frame;
    };

    BlockCommands(false);
    std::optional<ColorPatchSettings> chosen =
        ui_.WaitColorPatch(ColorPatchLayout(pool, colors, separator), handlers);
    UnblockCommands();
    Patch = DiaCP{};
    if (Closed) return std::nullopt;
    return chosen;
}

std::optional<ColorPatchSettings> MainWindowState::ColorPatch(int32_t colors) {
    return WaitColorPatch(PatchPool::VertexColors, colors);
}

std::optional<ColorPatchSettings> MainWindowState::ColorPatchPoly(int32_t colors) {
    return WaitColorPatch(PatchPool::PolygonColors, colors);
}

void MainWindowState::ApplyColorPatch(PatchPool pool, const ColorPatchSettings& settings) {
    PushColorSnapshot(pool == PatchPool::VertexColors ? kUndoVertexColorPatch : kUndoPolygonColorPatch);
    // The counts could not change while the dialog waited; the patch still keeps to the
    // entries the pool holds now.
    PatchColors(PoolOf(model, pool), OfferedColors(model, pool), settings, DecimalSeparator);
    Render();
}

void MainWindowState::ColorPatchMenu() {
    if (waiting_) return;
    if (const std::optional<ColorPatchSettings> chosen = ColorPatch(OfferedColors(model, PatchPool::VertexColors))) {
        ApplyColorPatch(PatchPool::VertexColors, *chosen);
        ListMyDay(2);
    }
}

void MainWindowState::ColorPatchPolyMenu() {
    if (waiting_) return;
    if (const std::optional<ColorPatchSettings> chosen = ColorPatchPoly(OfferedColors(model, PatchPool::PolygonColors))) {
        ApplyColorPatch(PatchPool::PolygonColors, *chosen);
        ListMyDay(4);
    }
}

}  // namespace vexlor
