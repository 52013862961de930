// The four drawing areas: the open model's colours in the 3D view's frame, turning it
// with the right button through the redraw timer, the pop-up menu of a click without
// movement, the cleared view after "&Close File", and a screenshot of the whole window.
#include "GuiTestSupport.h"

#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "views/GlView.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QApplication>
#include <QResizeEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vexlor;
using namespace vexlor::test;

namespace {

const QColor kWhiteBackground(255, 255, 255);
const QColor kAxisRed(255, 0, 0);

// The 3D view, found by its object name picOutput.
gui::GlView* Output(gui::FrmMain& w) { return w.findChild<gui::GlView*>("picOutput"); }

// A right-button drag over the 3D view, one pixel at a time, letting the timer tick
// after every movement.
void RightDrag(gui::FrmMain& w, QPoint from, int dx) {
    QWidget* view = Output(w);
    SendMouse(view, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    // The sign of dx picks the direction. Steps run from 1 to |dx|, so dx = 30 from (134, 128)
    // moves through (135, 128) up to (164, 128).
    for (int i = 1; i <= std::abs(dx); ++i) {
        SendMouse(view, QEvent::MouseMove, from + QPoint(dx > 0 ? i : -i, 0), Qt::NoButton, Qt::RightButton);
        // Each move waits a little over two redraw intervals, so the timer can tick between moves
        // and apply each pixel on its own.
        LetTick(2 * gui::QtUiPort::kRedrawIntervalMs + 5);
    }
    // The release happens at the last position, with no button still held afterwards.
    SendMouse(view, QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::RightButton, Qt::NoButton);
}

}  // namespace

class ViewsTest : public QObject {
    Q_OBJECT
private slots:
    void ShowsTheModelsVertexColoursIn3D() {
        TempDir dir;
        auto w = StartWithModel(dir);
        const QImage frame = Grab(*w, "picOutput");
        QCOMPARE(frame.size(), QSize(268, 257));
        // Each triangle's colour must fill more than 500 pixels.
        QVERIFY2(CountColor(frame, kLeftTriangleColor) > 500, "left triangle's vertex colour");
        QVERIFY2(CountColor(frame, kRightTriangleColor) > 500, "right triangle's vertex colour");
        QVERIFY2(CountColor(frame, kAxisRed, 0) > 50, "axes");
        QVERIFY2(CountColor(frame, kWhiteBackground, 0) > 20000, "background");

        // "Polygon-Colors" swaps the two colours, "Edge Model" has no edges to draw here.
        QTest::mouseClick(w->findChild<QRadioButton*>("optColor(1)"), Qt::LeftButton);
        // Lets the redraw timer draw the view again after the radio button changed the colouring.
        LetTick(100);
        const QImage polygonColours = Grab(*w, "picOutput");
        QVERIFY(CountColor(polygonColours, kLeftTriangleColor) > 500);
        QVERIFY(polygonColours != frame);
    }

    void ARightDragTurnsTheModel() {
        TempDir dir;
        auto w = StartWithModel(dir);
        const QImage before = Grab(*w, "picOutput");
        // Read before the drag, so the change can be measured exactly.
        const float yangle = w->State().View.yangle;
        RightDrag(*w, QPoint(134, 128), 30);
        LetTick(100);
        // With the perspective projection a drag to the right lowers yangle, a degree a pixel.
        QCOMPARE(w->State().View.yangle, yangle - 30.0f);
        const QImage after = Grab(*w, "picOutput");
        QVERIFY(after != before);
        // After the turn, fewer pixels of the left triangle's colour remain in view.
        QVERIFY(CountColor(after, kLeftTriangleColor) < CountColor(before, kLeftTriangleColor));
    }

    void ARightClickWithoutMovementOpensThePopUp() {
        auto w = StartWindow();
        std::vector<std::pair<PopupMenu, QPoint>> opened;
        // The hook records which menu is asked for and at which view coordinates.
        w->Ui().popupHook = [&opened](PopupMenu menu, int x, int y) { opened.push_back({menu, QPoint(x, y)}); };
        QWidget* view = Output(*w);
        SendMouse(view, QEvent::MouseButtonPress, {50, 60}, Qt::RightButton, Qt::RightButton);
        SendMouse(view, QEvent::MouseButtonRelease, {50, 60}, Qt::RightButton, Qt::NoButton);
        QCOMPARE(opened.size(), size_t(1));
        QVERIFY(opened[0].first == PopupMenu::Polygon);
        QCOMPARE(opened[0].second, QPoint(50, 60));

        // A one-pixel move between press and release makes this a drag, so no second menu may be
        // requested.
        SendMouse(view, QEvent::MouseButtonPress, {50, 60}, Qt::RightButton, Qt::RightButton);
        SendMouse(view, QEvent::MouseMove, {51, 60}, Qt::NoButton, Qt::RightButton);
        SendMouse(view, QEvent::MouseButtonRelease, {51, 60}, Qt::RightButton, Qt::NoButton);
        QCOMPARE(opened.size(), size_t(1));
    }

    void ThePopUpMenuOpensAtThePointerWithItsDefaultInBold() {
        auto w = StartWindow();
        QWidget* view = Output(*w);
        QString title;
        QPoint at;
        bool bold = false;
        // The menu runs its own loop: look at it from inside, then choose "Real Front View".
        QTimer::singleShot(50, w.get(), [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            title = menu->title();
            at = menu->pos();
            // bold stays false when the menu has no default action.
            bold = menu->defaultAction() && menu->defaultAction()->font().bold();
            for (QAction* a : menu->actions())
                if (a->text() == "Real Front View") a->trigger();
            menu->close();
        });
        SendMouse(view, QEvent::MouseButtonPress, {30, 40}, Qt::RightButton, Qt::RightButton);
        SendMouse(view, QEvent::MouseButtonRelease, {30, 40}, Qt::RightButton, Qt::NoButton);
        QCOMPARE(title, QString("Polygon"));
        // The menu must open at the click point, mapped to screen coordinates.
        QCOMPARE(at, view->mapToGlobal(QPoint(30, 40)));
        QVERIFY(bold);
        // The entry chosen inside the menu must have set the camera by the time the release
        // returns.
        QCOMPARE(w->State().View.xangle, 90.0f);
    }

    void AColourPickedForThe3DBackgroundShowsInSwatchAndView() {
        auto w = StartWindow();
        w->Ui().colorDialogHook = [](uint32_t) { return std::optional<uint32_t>(0x0000FF00u); };
        QTest::mouseClick(w->findChild<QPushButton*>("cmd3Db"), Qt::LeftButton);
        // The swatch shows the picked colour as its palette's window colour.
        QCOMPARE(w->findChild<QWidget*>("Clr3Db")->palette().color(QPalette::Window), QColor(0, 255, 0));
        LetTick(50);
        const QImage frame = Grab(*w, "picOutput");
        // More than half of the frame must be green. The rest may hold the axes.
        QVERIFY(CountColor(frame, QColor(0, 255, 0), 0) > frame.width() * frame.height() / 2);
    }

    void ResetAndRealFrontViewSetTheCamera() {
        TempDir dir;
        auto w = StartWithModel(dir);
        // cmdRealView and mnuRealFront both set xangle to 90, and cmdReset and mnuPolyReset both
        // set it back to 0.
        QTest::mouseClick(w->findChild<QPushButton*>("cmdRealView"), Qt::LeftButton);
        QCOMPARE(w->State().View.xangle, 90.0f);
        QCOMPARE(w->State().View.zangle, 0.0f);
        QTest::mouseClick(w->findChild<QPushButton*>("cmdReset"), Qt::LeftButton);
        QCOMPARE(w->State().View.xangle, 0.0f);
        Action(*w, "mnuRealFront")->trigger();
        QCOMPARE(w->State().View.xangle, 90.0f);
        Action(*w, "mnuPolyReset")->trigger();
        QCOMPARE(w->State().View.xangle, 0.0f);
    }

    void CloseFileClearsTheViewToItsBackground() {
        TempDir dir;
        auto w = StartWithModel(dir);
        // One grab with the model drawn, before the file is closed.
        Grab(*w, "picOutput");
        Action(*w, "mnuCloseFile")->trigger();
        LetTick(100);
        const QImage cleared = Grab(*w, "picOutput");
        // Every pixel of both the 3D view and the front view must be background white.
        QCOMPARE(CountColor(cleared, kWhiteBackground, 0), cleared.width() * cleared.height());
        const QImage front = Grab(*w, "picFront");
        QCOMPARE(CountColor(front, kWhiteBackground, 0), front.width() * front.height());
    }

    void ResizingRedrawsAllFourViews() {
        auto w = StartWindow();
        LetTick(50);
        // Frame counts for the four views before the resize. Each count must grow after it.
        std::array<long, 4> before{};
        const char* names[4] = {"picFront", "picSide", "picTop", "picOutput"};
        for (int i = 0; i < 4; ++i) before[i] = w->findChild<gui::GlView*>(names[i])->FrameCount();
        // The old and new sizes are the same, so the event alone has to cause the redraw.
        QResizeEvent resize(w->size(), w->size());
        QApplication::sendEvent(w.get(), &resize);
        LetTick(50);
        for (int i = 0; i < 4; ++i) QVERIFY2(w->findChild<gui::GlView*>(names[i])->FrameCount() > before[i], names[i]);
    }

    void TheLoopDrawsAgainOnlyWhatChanged() {
        TempDir dir;
        auto w = StartWithModel(dir);
        gui::GlView* view = Output(*w);
        // Counts taken before 200 ms of ticks in which nothing changes.
        const long frames = view->FrameCount();
        const long paints = view->PaintCount();
        LetTick(200);
        QVERIFY(w->Ui().TimerRunning());
        QCOMPARE(view->FrameCount(), frames);  // nothing changed: no frame is built
        QCOMPARE(view->PaintCount(), paints);  // and the picture is not drawn again
        // A model turning on its own is drawn at every tick.
        w->State().View.yangleStep = 1.0;
        LetTick(200);
        QVERIFY(view->PaintCount() > paints + 3);
    }

    void ScreenshotWithAModelOpen() {
        TempDir dir;
        auto w = StartWithModel(dir);
        // The grab covers the whole window, including the picture of the 3D view.
        const QImage shot = w->grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(ArtifactPath("main-window.png")));
        // The 3D view's picture is part of the window's picture.
        QVERIFY(CountColor(shot, kLeftTriangleColor) > 500);
    }
};

VEXLOR_GUI_TEST_MAIN(ViewsTest)
#include "ViewsTest.moc"
