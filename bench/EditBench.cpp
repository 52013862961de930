// Deleting a vertex of the largest model (every polygon renumbered) and patching its whole
// vertex-colour range, as the main window runs the commands from their menus; each also with
// the rows the lists are refilled with afterwards, built as the lists build them. And the
// colour patch preview's work: the colours worked out again at a key press, and one frame.
#include "BenchUi.h"
#include "TempDir.h"
#include "editing/ColorPatch.h"
#include "editing/PoolRows.h"
#include "views/PatchPreview.h"

#include <benchmark/benchmark.h>

namespace vexlor::bench {
namespace {

// A main window that opened the largest model through "Open FF7 .&p File", and the model as
// it was read, to start every iteration from.
struct EditWindow {
    test::TempDir dir;
    NullUi ui;
    MainWindowState window{ui};
    Model original;

    EditWindow() {
        ui.openAnswer = dir.Write("largest.p", LargestModel().Bytes());
        window.StartUp();
        window.OpenP();
        original = window.model;
    }
};

// The rows of the lists given, as the lists build them when ListMyDay refills them.
size_t ListRows(const Model& model, std::initializer_list<PoolList> lists) {
    size_t rows = 0;
    for (PoolList list : lists) rows += PoolRows(model, list, '.').size();
    return rows;
}

// Arg 1: with the rows of every list, which "&Delete Vertex" refills (ListMyDay(0)).
void BM_DeleteVertex(benchmark::State& state) {
    EditWindow w;
    w.ui.inputAnswer = "1";
    for (auto _ : state) {
        state.PauseTiming();
        w.window.model = w.original;
        state.ResumeTiming();
        w.window.MenuClick("mnuDelVert");
        if (state.range(0) != 0)
            benchmark::DoNotOptimize(ListRows(w.window.model, {PoolList::Vertex, PoolList::VertexColor, PoolList::Polygon,
                                                               PoolList::PolygonColor, PoolList::Edge, PoolList::Unknown}));
    }
    state.counters["polygons"] = w.original.PolyCount;
    state.counters["vertices"] = VertexCount(w.original);
}
BENCHMARK(BM_DeleteVertex)->Arg(0)->Arg(1)->ArgName("listRows")->Unit(benchmark::kMillisecond);

// The whole range of vertex colours: snapshot for undo, patch, the 3D view's frame built;
// arg 1 also the vertex-colour list's rows (ListMyDay(2)).
void BM_ColorPatchFullRange(benchmark::State& state) {
    EditWindow w;
    ColorPatchSettings s;
    s.To = VertexCount(w.original) - 1;
    s.Plus = {false, true, true};
    s.Amounts = {"7", "2.5", "255"};
    w.ui.patchAnswer = s;
    for (auto _ : state) {
        state.PauseTiming();
        w.window.model.VertexColorPool = w.original.VertexColorPool;
        state.ResumeTiming();
        w.window.MenuClick("mnuColorPatch");
        if (state.range(0) != 0) benchmark::DoNotOptimize(ListRows(w.window.model, {PoolList::VertexColor}));
    }
    state.counters["colours"] = s.To + 1;
}
BENCHMARK(BM_ColorPatchFullRange)->Arg(0)->Arg(1)->ArgName("listRows")->Unit(benchmark::kMillisecond);

// What every key press in an amount box costs: the whole pool copied and patched.
void BM_PatchPreviewColors(benchmark::State& state) {
    const Model& model = LargestLoaded();
    ColorPatchSettings s;
    s.To = VertexCount(model) - 1;
    s.Amounts = {"7", "7", "7"};
    std::vector<ColorEntry> preview;
    for (auto _ : state) {
        PatchPreviewColors(preview, model.VertexColorPool, VertexCount(model), s, '.');
        benchmark::DoNotOptimize(preview.data());
    }
}
BENCHMARK(BM_PatchPreviewColors)->Unit(benchmark::kMicrosecond);

// One pass of the preview: its frame built (the drawing is the window layer's).
void BM_PatchPreviewFrame(benchmark::State& state) {
    const Model& model = LargestLoaded();
    ViewState view;
    view.Zoom = 0.013f;
    DrawList frame;
    float spin = 0;
    for (auto _ : state) {
        PatchPreviewFrame(model, model.VertexColorPool, false, view, spin, frame);
        spin += 1.0f;
        benchmark::DoNotOptimize(frame.batches.back().vertices.data());
    }
}
BENCHMARK(BM_PatchPreviewFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlor::bench
