// The pool lists in the real main window with the largest model open: ListMyDay(0) with
// the Qt models' resets and a paint of the list on show, and a header click that sorts a
// 32k-row column, through Qt's signal, with the layout change and the paint.
// Run under a display (xvfb-run); the program's main is GuiRenderBench's.
#include "BenchModels.h"
#include "TempDir.h"

#include "app/FrmMain.h"
#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "editing/PoolListView.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <QHeaderView>

#include <benchmark/benchmark.h>

namespace {

using namespace vexlor;

// The main window with the largest model read through "Open FF7 .p File". The redraw timer
// is stopped so that only the lists' work is timed.
struct LargestMainWindow {
    test::TempDir dir;
    gui::FrmMain window;
    gui::PoolListView* vertices = nullptr;

    LargestMainWindow() {
        const std::string path = dir.Write("largest.p", bench::LargestModel().Bytes());
        window.show();
        QElapsedTimer wait;
        wait.start();
        while (!window.windowHandle()->isExposed() && wait.elapsed() < 5000) QCoreApplication::processEvents();
        window.Ui().fileDialogHook = [path](const FileDialogSpec&, bool) { return path; };
        window.findChild<QAction*>("mnuOpenP")->trigger();
        window.Ui().SetRedrawTimer(false);
        vertices = window.findChild<gui::PoolListView*>("ListView1");
    }
};

void BM_QtListMyDayAllLargest(benchmark::State& state) {
    LargestMainWindow w;
    for (auto _ : state) {
        w.window.State().ListMyDay(0);
        w.window.SyncLists();
        w.vertices->viewport()->repaint();
    }
    state.counters["rows"] = w.vertices->model()->rowCount();
    // The paint really drew rows: the list's first row stands at its top.
    state.counters["row_at_top"] = w.vertices->indexAt(QPoint(4, 4)).row();
}
BENCHMARK(BM_QtListMyDayAllLargest)->Unit(benchmark::kMillisecond);

void BM_QtHeaderClickSortLargest(benchmark::State& state) {
    LargestMainWindow w;
    w.vertices->selectionModel()->setCurrentIndex(w.vertices->model()->index(5, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (auto _ : state) {
        emit w.vertices->header()->sectionClicked(1);
        w.vertices->viewport()->repaint();
    }
    state.counters["rows"] = w.vertices->model()->rowCount();
}
BENCHMARK(BM_QtHeaderClickSortLargest)->Unit(benchmark::kMillisecond);

}  // namespace
