// The 3D view with Mesa's software OpenGL: building and drawing one frame of the largest
// model into an offscreen surface the size of picOutput, and the processor time the redraw
// loop of the real main window takes per second while a model is open and nothing moves.
// Run under a display (xvfb-run) with LIBGL_ALWAYS_SOFTWARE=1.
#include "BenchModels.h"
#include "TempDir.h"

#include "app/FrmMain.h"
#include "app/GlDefaults.h"
#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "model/PFile.h"
#include "views/FlatViews.h"
#include "views/GlEmit.h"
#include "views/GlView.h"
#include "views/Graphics.h"
#include "views/Render3D.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QtGui/qopengl.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

using namespace vexlor;

Model& LargestLoaded() {
    static Model model = [] {
        const std::string bytes = bench::LargestModel().Bytes();
        MemoryByteSource source(bytes.data(), bytes.size());
        Model m;
        ReadPFrom(source, m);
        return m;
    }();
    return model;
}

// The largest model's vertices lie on one line, so its triangles cover no pixel. This
// copy keeps every count and index but puts the vertices on a zig-zag strip filling the
// 3D view, so that each record is a real triangle the rasteriser has to fill.
Model& LargestVisible() {
    static Model model = [] {
        Model m = LargestLoaded();
        for (size_t i = 0; i < m.VertexPool.size(); ++i) {
            const int k = static_cast<int>(i / 2), side = static_cast<int>(i % 2);
            const int column = k % 90, row = k / 90;
            m.VertexPool[i] = {-36.0f + column * 0.8f, -36.0f + (row + side) * 0.4f, (column % 7) * 0.5f};
        }
        return m;
    }();
    return model;
}

// A context on an offscreen surface with a framebuffer of picOutput's size, set up as the
// main window sets up its 3D view; or, for a flat view, of picFront's size in the graphics
// library's default state.
struct Offscreen3D {
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    GraphicsSetup setup;

    explicit Offscreen3D(bool flat = false) {
        surface.setFormat(QSurfaceFormat::defaultFormat());
        surface.create();
        context.setFormat(QSurfaceFormat::defaultFormat());
        context.create();
        context.makeCurrent(&surface);
        const int width = flat ? kFlatViewWidth : kOutputWidth, height = flat ? kFlatViewHeight : kOutputHeight;
        fbo = std::make_unique<QOpenGLFramebufferObject>(width, height, QOpenGLFramebufferObject::Depth);
        fbo->bind();
        glViewport(0, 0, width, height);
        if (flat) return;
        ViewState view;
        setup = SetupGraphics(view, true);
        gui::ApplyFixed3DState(setup.fixed3D);
        gui::ApplyPerspective(setup);
    }
    ~Offscreen3D() { context.doneCurrent(); }
};

ViewState StandardView() {
    ViewState view;
    SetupGraphics(view, true);
    return view;
}

DisplayOptions OptionsFor(int64_t way) {
    DisplayOptions options;
    options.optModel = way == 2 ? ModelView::Edge : ModelView::Big;
    options.optColor = way == 1 ? ColorOption::Polygon : ColorOption::Vertex;
    return options;
}

const char* WayName(int64_t way) {
    const char* const names[] = {"Big, vertex colours", "Big, polygon colours", "Edge model", "Front view"};
    return names[way];
}

// Building the DrawList alone (no graphics library).
void BM_BuildLargestFrame(benchmark::State& state) {
    const Model& model = LargestLoaded();
    const ViewState view = StandardView();
    const ViewColors colors;
    const DisplayOptions options = OptionsFor(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Render(model, view, colors, options));
    state.SetLabel(WayName(state.range(0)));
}
BENCHMARK(BM_BuildLargestFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Made on first use, gone before the application object.
std::unique_ptr<Offscreen3D> offscreen;
std::unique_ptr<Offscreen3D> offscreenFlat;

// Building and drawing one whole frame, waiting until Mesa has finished it. Way 3 is the
// Front view.
void BuildAndDraw(benchmark::State& state, const Model& model) {
    const bool flat = state.range(0) == 3;
    std::unique_ptr<Offscreen3D>& made = flat ? offscreenFlat : offscreen;
    if (!made) made = std::make_unique<Offscreen3D>(flat);
    Offscreen3D& gl = *made;
    gl.context.makeCurrent(&gl.surface);
    gl.fbo->bind();
    const ViewState view = StandardView();
    const ViewColors colors;
    const DisplayOptions options = OptionsFor(state.range(0));
    for (auto _ : state) {
        gui::EmitDrawList(flat ? FlatViewFrame(ViewArea::Front, model, view, colors, options)
                               : Render(model, view, colors, options));
        glFinish();
    }
    // How much of the view the model covers: the pixels not in the background colour.
    const QImage picture = gl.fbo->toImage();
    int covered = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) covered += (picture.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
    state.counters["covered_px"] = covered;
    state.SetLabel(std::string(WayName(state.range(0))) + ", " +
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

void BM_BuildAndDrawLargestFrame(benchmark::State& state) { BuildAndDraw(state, LargestLoaded()); }
BENCHMARK(BM_BuildAndDrawLargestFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_BuildAndDrawLargestFrameFilled(benchmark::State& state) { BuildAndDraw(state, LargestVisible()); }
BENCHMARK(BM_BuildAndDrawLargestFrameFilled)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The real main window with a model open: processor seconds per second of the redraw
// loop, and the frames the 3D view drew per second. Left alone (argument 0: a six-vertex
// model, 1: the largest model), or turning on its own by a degree a tick (2: six-vertex).
void BM_IdleRedrawLoop(benchmark::State& state) {
    test::TempDir dir;
    const bool largest = state.range(0) == 1;
    const bool turning = state.range(0) == 2;
    const std::string path = dir.Write(
        "model.p", largest ? bench::LargestModel().Bytes() : test::PFileBuilder::Counts(6, 0, 0, 0, 2).Fill().Bytes());
    gui::FrmMain window;
    window.show();
    window.Ui().fileDialogHook = [path](const FileDialogSpec&, bool) { return path; };
    window.findChild<QAction*>("mnuOpenP")->trigger();
    auto* output = window.findChild<gui::GlView*>("picOutput");
    const auto run = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    if (turning) window.State().View.yangleStep = 1.0;
    run(500);  // let the first frames settle
    for (auto _ : state) {
        const double cpu0 = ProcessSeconds();
        const long frames0 = output->PaintCount();
        QElapsedTimer wall;
        wall.start();
        run(3000);
        const double seconds = wall.elapsed() / 1000.0;
        state.counters["cpu_s_per_s"] = (ProcessSeconds() - cpu0) / seconds;
        state.counters["frames_per_s"] = (output->PaintCount() - frames0) / seconds;
    }
    state.SetLabel(largest ? "largest model, still" : turning ? "six-vertex model, turning" : "six-vertex model, still");
    window.close();
}
BENCHMARK(BM_IdleRedrawLoop)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

// From the pointer to the screen with the largest model open (its visible copy): a drag of
// 100 movements, one every 10 ms as a mouse sends them, posted to the event queue like the
// window system's events. Counts the time from the last movement until the 3D view has
// swapped the frame that shows it, and the frames it showed per second while the drag went
// on. Argument 0: a right-button drag over the 3D view, which turns the camera, so only the
// 3D view changes; 1: a selected vertex dragged with the middle button in the Front view,
// which changes all four views.
void BM_PointerToFrame(benchmark::State& state) {
    const bool vertexDrag = state.range(0) == 1;
    test::TempDir dir;
    const std::string path = dir.File("model.p");
    Model visible = LargestVisible();
    SaveNewP(visible, path);
    gui::FrmMain window;
    window.show();
    window.Ui().fileDialogHook = [path](const FileDialogSpec&, bool) { return path; };
    window.findChild<QAction*>("mnuOpenP")->trigger();
    auto* output = window.findChild<gui::GlView*>("picOutput");
    QWidget* target = vertexDrag ? window.findChild<QWidget*>("picFront") : output;
    const auto run = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    run(500);
    if (vertexDrag) {
        window.State().model.SelectedVertex = 100;
        window.State().SelectedListRow.VertexList = 100;
    }
    QElapsedTimer clock;
    clock.start();
    qint64 lastSwap = 0;
    long swaps = 0;
    QObject::connect(output, &QOpenGLWidget::frameSwapped, &window, [&] {
        lastSwap = clock.nsecsElapsed();
        ++swaps;
    });
    const Qt::MouseButton button = vertexDrag ? Qt::MiddleButton : Qt::RightButton;
    const QPoint from(134, 128);
    const auto post = [target](QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held) {
        QCoreApplication::postEvent(
            target, new QMouseEvent(type, QPointF(at), QPointF(target->mapToGlobal(at)), b, held, Qt::NoModifier));
    };
    for (auto _ : state) {
        post(QEvent::MouseButtonPress, from, button, button);
        run(20);
        const long swaps0 = swaps;
        const qint64 dragStart = clock.nsecsElapsed();
        constexpr int kMoves = 100;
        int moved = 0;
        qint64 lastMove = 0;
        QTimer mouse;
        mouse.setInterval(10);
        QEventLoop drag;
        QObject::connect(&mouse, &QTimer::timeout, &drag, [&] {
            ++moved;
            post(QEvent::MouseMove, from + QPoint(moved, moved / 2), Qt::NoButton, button);
            lastMove = clock.nsecsElapsed();
            if (moved == kMoves) drag.quit();
        });
        mouse.start();
        drag.exec();
        mouse.stop();
        const qint64 dragEnd = clock.nsecsElapsed();
        // Wait until the views have been still for half a second.
        long seen = swaps;
        do {
            seen = swaps;
            run(500);
        } while (swaps != seen);
        state.counters["last_move_to_frame_ms"] = (lastSwap - lastMove) / 1e6;
        state.counters["frames_per_s_dragging"] = (swaps - swaps0) / ((dragEnd - dragStart) / 1e9);
        post(QEvent::MouseButtonRelease, from + QPoint(kMoves, kMoves / 2), button, Qt::NoButton);
        run(20);
    }
    state.SetLabel(vertexDrag ? "vertex drag in Front, all four views" : "right drag in 3D, one view");
    window.close();
}
BENCHMARK(BM_PointerToFrame)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    gui::SetGlDefaults();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    offscreen.reset();
    offscreenFlat.reset();
    return 0;
}
