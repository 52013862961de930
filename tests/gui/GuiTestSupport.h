// What the window tests share: a main window started as the program starts it, fixture
// files, mouse events with whole button masks, and pixel searches in grabbed frames.
#pragma once

#include "PFileBuilder.h"
#include "TempDir.h"
#include "app/FrmMain.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QWidget;

namespace vexlor::test {

// A main window as the program makes it, shown and exposed, started with no stored
// settings.
std::unique_ptr<gui::FrmMain> StartWindow();
// The same over the settings the last closed window stored: the program started again.
std::unique_ptr<gui::FrmMain> StartWindowKeepingSettings();

// The window's action (menu or pop-up item) by its control name; fails the test if absent.
QAction* Action(gui::FrmMain& window, const char* name);

// Two triangles side by side in the plane z = 0, each in one solid vertex colour.
PFileBuilder TwoTriangles();
extern const QColor kLeftTriangleColor;
extern const QColor kRightTriangleColor;

// A started window with TwoTriangles() opened from "model.p" in `dir`, drawn at least once.
std::unique_ptr<gui::FrmMain> StartWithModel(const TempDir& dir);

// Opens `path` through "Open FF7 .&p File", answering the file dialog with it.
void OpenThroughMenu(gui::FrmMain& window, const std::string& path);

// A mouse event as the window system delivers it.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Clicks a check box on its box, where a click always toggles it.
void ClickCheckBox(QCheckBox* box);

// How many pixels of `image` have `color`, each channel within `tolerance`.
int CountColor(const QImage& image, const QColor& color, int tolerance = 2);

// The frame a view shows now.
QImage Grab(gui::FrmMain& window, const char* view);

// Lets the redraw timer tick for about `ms` milliseconds.
void LetTick(int ms);

// Watches for modal widgets (every 20 ms, for up to 5 s) and hands each one that is active
// to `act`, from inside that widget's own event loop, until `act` returns true.
void OnModal(std::function<bool(QWidget*)> act);

// Where screenshots of the tests go.
QString ArtifactPath(const QString& name);

// Opens the menu bar's menus down to the item `name` with the mouse and clicks it, as a user
// would; a dialog the item opens runs inside the click.
void ClickMenuItem(gui::FrmMain& w, const char* name);
// The same for an item of the "&Edit" menu.
void ClickEditMenuItem(gui::FrmMain& w, const char* name);

}  // namespace vexlor::test

// Every window test program starts like the desktop program: the drawing areas' defaults
// before the application object, and a settings folder of its own.
int RunGuiTest(QObject* test, int argc, char** argv);
#define VEXLOR_GUI_TEST_MAIN(TestClass)                                    \
    int main(int argc, char** argv) {                                      \
        TestClass test;                                                    \
        return RunGuiTest(&test, argc, argv);                              \
    }
