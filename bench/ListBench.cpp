// The pool lists of the largest model (32,767 vertices, 32,768 polygons): refilling every
// list with ListMyDay(0), and sorting one 32k-row column by a header click.
#include "BenchModels.h"
#include "BenchUi.h"
#include "app/MainWindowState.h"

#include <benchmark/benchmark.h>

namespace vexlor::bench {
namespace {

// A started main window with the largest model read.
struct LargestWindow {
    NullUi ui;
    MainWindowState window{ui};

    LargestWindow() {
        window.StartUp();
        window.model = LargestLoaded();
        window.model.FilePath = "largest.p";
        window.AfterRead(ReadKind::PFile);
    }
};

// ListMyDay(0): six lists and the six fields. Argument 1: every list sorted by its second
// column first, so each refill sorts all six lists again.
void BM_ListMyDayAllLargest(benchmark::State& state) {
    LargestWindow w;
    if (state.range(0) == 1)
        for (PoolList list : kPoolLists) w.window.ListColumnClick(list, 1);
    for (auto _ : state) benchmark::DoNotOptimize(w.window.ListMyDay(0));
    int64_t rows = 0;
    for (PoolList list : kPoolLists) rows += PoolListRowCount(w.window.List(list));
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(state.range(0) == 1 ? "all six lists sorted" : "unsorted");
}
BENCHMARK(BM_ListMyDayAllLargest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One header click: the direction flips and the whole column is sorted as text.
// 0: the vertex list by x (32,767 float texts), 1: the polygon list by Vert 1 (32,768
// integer texts), 2: the polygon list by its entry numbers.
void BM_SortLargestColumn(benchmark::State& state) {
    LargestWindow w;
    const PoolList list = state.range(0) == 0 ? PoolList::Vertex : PoolList::Polygon;
    const int32_t column = state.range(0) == 2 ? 0 : 1;
    for (auto _ : state) w.window.ListColumnClick(list, column);
    state.counters["rows"] = PoolListRowCount(w.window.List(list));
    state.SetLabel(state.range(0) == 0 ? "vertices by x" : state.range(0) == 1 ? "polygons by Vert 1" : "polygons by number");
}
BENCHMARK(BM_SortLargestColumn)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlor::bench
