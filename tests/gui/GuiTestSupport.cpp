/*
 * Helpers shared by the window tests start the main window, build and open a two-triangle fixture,
 * drive widgets with synthetic mouse input, and count pixels in grabbed frames. Most helpers find
 * widgets and actions with findChild by object name, so they depend on the names the main window
 * gives its children. File dialogs are answered through the window's fileDialogHook, which
 * OpenThroughMenu sets only for the length of one trigger. OnModal polls from a timer, so its
 * callback runs inside a modal dialog's own event loop. RunGuiTest must wrap each test program,
 * because it prepares the GL defaults and a private configuration folder before the QApplication
 * exists.
 */
#include "GuiTestSupport.h"

#include "app/GlDefaults.h"
#include "app/QtUiPort.h"
#include "settings/SettingsLocation.h"
#include "views/GlView.h"

#include <functional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace vexlor::test {

// Plain RGB colours; CountColor looks for them in grabbed frames, and TwoTriangles stores them,
// reordered to blue, green, red, alpha, in the fixture's colour entries.
const QColor kLeftTriangleColor(230, 40, 20);
const QColor kRightTriangleColor(20, 170, 60);

std::unique_ptr<gui::FrmMain> StartWindow() {
    // Every test starts as a first run, whatever an earlier test of the program stored.
    QFile::remove(QString::fromStdString(gui::SettingsFilePath()));
    return StartWindowKeepingSettings();
}

std::unique_ptr<gui::FrmMain> StartWindowKeepingSettings() {
    auto window = std::make_unique<gui::FrmMain>();
    window->show();
    // A window that is never exposed only produces a warning, and the window is returned anyway;
    // later grabs of its views may then come back empty.
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("main window not exposed");
    return window;
}

QAction* Action(gui::FrmMain& window, const char* name) {
    // Searches the window's whole child tree by object name; returns null and logs a warning when
    // no action matches.
    auto* action = window.findChild<QAction*>(name);
    if (!action) qWarning("no action %s", name);
    return action;
}

PFileBuilder TwoTriangles() {
    PFileBuilder b = PFileBuilder::Counts(6, 0, 0, 0, 2);
    // Left triangle: vertices 0 to 2 span x from -40 to -5; right triangle: vertices 3 to 5 span x
    // from 5 to 40; both run from y = -25 to 25.
    b.vertices = {{-40, -25, 0}, {-5, -25, 0}, {-22, 25, 0}, {5, -25, 0}, {40, -25, 0}, {22, 25, 0}};
    const auto entry = [](const QColor& c) {
        return ColorEntry{static_cast<uint8_t>(c.blue()), static_cast<uint8_t>(c.green()),
                          static_cast<uint8_t>(c.red()), 0xFF};
    };
    for (int i = 0; i < 3; ++i) b.vertexColors.push_back(entry(kLeftTriangleColor));
    for (int i = 0; i < 3; ++i) b.vertexColors.push_back(entry(kRightTriangleColor));
    b.polygonColors = {entry(kRightTriangleColor), entry(kLeftTriangleColor)};
    // For t = 1 the polygon uses vertices 3, 4 and 5, and its colour indices equal its vertex
    // indices, so each corner takes its own vertex's colour.
    for (int t = 0; t < 2; ++t) {
        PolygonRecord p;
        p.vert1 = p.cvert1 = static_cast<int16_t>(3 * t);
        p.vert2 = p.cvert2 = static_cast<int16_t>(3 * t + 1);
        p.vert3 = p.cvert3 = static_cast<int16_t>(3 * t + 2);
        b.polygons.push_back(p);
    }
    // Maximum x, y, z first, then the minimum; the bounding-box fields in the lists tests expect
    // exactly these six values.
    b.box = {40, 25, 0, -40, -25, 0};
    b.Fill();
    return b;
}

void OpenThroughMenu(gui::FrmMain& window, const std::string& path) {
    // Every file dialog shown during the trigger gets the same path, whatever its title or mode;
    // the hook is cleared right after, so later dialogs are not answered.
    window.Ui().fileDialogHook = [path](const FileDialogSpec&, bool) { return path; };
    Action(window, "mnuOpenP")->trigger();
    window.Ui().fileDialogHook = nullptr;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers) {
    // The local point is mapped to global coordinates so handlers that read either position see
    // matching values; sendEvent delivers synchronously, before this returns.
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

void ClickCheckBox(QCheckBox* box) {
    // Six pixels in from the left edge and halfway down, where the check indicator sits, rather
    // than on the label text.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

int CountColor(const QImage& image, const QColor& color, int tolerance) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel is compared separately and the bounds are inclusive: with tolerance 2,
            // a pixel (232, 38, 20) still counts as (230, 40, 20).
            if (std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance &&
                std::abs(c.blue() - color.blue()) <= tolerance)
                ++count;
        }
    return count;
}

QImage Grab(gui::FrmMain& window, const char* view) {
    auto* area = window.findChild<gui::GlView*>(view);
    // A view missing by that name yields a null QImage, whose zero size makes CountColor return 0.
    return area ? area->grabFramebuffer() : QImage();
}

// qWait keeps processing events while it waits, so timers, repaints and queued signals run during
// the pause.
void LetTick(int ms) { QTest::qWait(ms); }

std::unique_ptr<gui::FrmMain> StartWithModel(const TempDir& dir) {
    auto window = StartWindow();
    // The fixture is written as "model.p", and the 100 ms wait lets the views draw the model at
    // least once before the caller grabs them.
    OpenThroughMenu(*window, dir.Write("model.p", TwoTriangles().Bytes()));
    LetTick(100);
    return window;
}

void OnModal(std::function<bool(QWidget*)> act) {
    // Parented to the application object, the timer outlives the caller's stack frame; it is
    // started and then left to run while the caller goes on to open the modal widget.
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    // Shared so the counter survives copies of the lambda; it grows only on ticks when no modal is
    // active or act declines, so polling stops after about 1000 × 20 ms = 20 s.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act), tries] {
        QWidget* modal = QApplication::activeModalWidget();
        // Patient, for a loaded machine; a test that needs more has a fault of its own.
        if ((modal && act(modal)) || ++*tries > 1000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

QString ArtifactPath(const QString& name) {
    // The folder named by the build macro is created on every call; an existing folder is left as
    // it is.
    QDir().mkpath(VEXLOR_GUI_ARTIFACTS);
    return QStringLiteral(VEXLOR_GUI_ARTIFACTS) + QLatin1Char('/') + name;
}

void ClickMenuItem(gui::FrmMain& w, const char* name) {
    QAction* item = Action(w, name);
    // On failure this records the failure and returns from this void function, before any click is
    // sent.
    QVERIFY2(item, name);
    // The menus from the bar down to the item.
    std::vector<QMenu*> path;
    // Depth-first search that keeps path as the chain of menus from a top-level menu down to the
    // one holding item; a branch without the item is popped before returning false.
    std::function<bool(QMenu*)> holds = [&](QMenu* menu) {
        path.push_back(menu);
        for (QAction* a : menu->actions())
            if (a == item || (a->menu() && holds(a->menu()))) return true;
        path.pop_back();
        return false;
    };
    QMenuBar* bar = w.menuBar();
    QAction* top = nullptr;
    for (QAction* a : bar->actions())
        if (a->menu() && holds(a->menu())) {
            top = a;
            break;
        }
    if (!top) {
        // An item of a pop-up menu only: those menus are opened by their own tests.
        item->trigger();
        return;
    }
    // Clicking the title opens the top menu; each later step waits for the next menu to become
    // visible before clicking inside it.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(top).center());
    for (size_t i = 0; i < path.size(); ++i) {
        QMenu* menu = path[i];
        QTRY_VERIFY(menu->isVisible());
        // Every menu but the last is left through the action that opens the next submenu; the last
        // menu's click lands on the item itself.
        QAction* next = i + 1 < path.size() ? path[i + 1]->menuAction() : item;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(next).center());
    }
    // The item's action and any dialog it opens run inside the final click, so the menus should be
    // closed by the time the loop reaches this check.
    for (QMenu* menu : path) QTRY_VERIFY(!menu->isVisible());
}

// Plain forward to ClickMenuItem, which finds the item in whichever bar menu holds it.
void ClickEditMenuItem(gui::FrmMain& w, const char* name) { ClickMenuItem(w, name); }


}  // namespace vexlor::test

int RunGuiTest(QObject* test, int argc, char** argv) {
    // Called before the QApplication is built, so the defaults it sets apply when the first GL
    // widget is created.
    vexlor::gui::SetGlDefaults();
    // A configuration folder of the test program's own, so it never reads or writes the
    // user's settings nor another test program's.
    QTemporaryDir configHome;
    // The variable is set before QApplication exists, so every settings lookup during the run
    // points into the temporary folder, which is deleted when this function returns.
    if (!configHome.isValid() || !qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()))) {
        qCritical("no configuration folder for the test");
        return 1;
    }
    QApplication app(argc, argv);
    // Tests close main windows one after another; none of them ends the run.
    app.setQuitOnLastWindowClosed(false);
    // The return value is the number of failed test functions, which becomes the program's exit
    // code.
    return QTest::qExec(test, argc, argv);
}
