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
#include "views/GlEmit.h"
#include "views/GlView.h"
#include "views/Graphics.h"
#include "views/Render3D.h"

#include <QAction>
#include <QApplication>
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
// main window sets up its 3D view.
struct Offscreen3D {
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    GraphicsSetup setup;

    Offscreen3D() {
        surface.setFormat(QSurfaceFormat::defaultFormat());
        surface.create();
        context.setFormat(QSurfaceFormat::defaultFormat());
        context.create();
        context.makeCurrent(&surface);
        fbo = std::make_unique<QOpenGLFramebufferObject>(kOutputWidth, kOutputHeight,
                                                         QOpenGLFramebufferObject::Depth);
        fbo->bind();
        glViewport(0, 0, kOutputWidth, kOutputHeight);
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

const char* WayName(int64_t way) { return way == 0 ? "Big, vertex colours" : way == 1 ? "Big, polygon colours" : "Edge model"; }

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

// Building and drawing one whole frame, waiting until Mesa has finished it.
void BuildAndDraw(benchmark::State& state, const Model& model) {
    if (!offscreen) offscreen = std::make_unique<Offscreen3D>();
    Offscreen3D& gl = *offscreen;
    gl.context.makeCurrent(&gl.surface);
    gl.fbo->bind();
    const ViewState view = StandardView();
    const ViewColors colors;
    const DisplayOptions options = OptionsFor(state.range(0));
    for (auto _ : state) {
        gui::EmitDrawList(Render(model, view, colors, options));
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
BENCHMARK(BM_BuildAndDrawLargestFrameFilled)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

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

}  // namespace

int main(int argc, char** argv) {
    gui::SetGlDefaults();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    offscreen.reset();
    return 0;
}
