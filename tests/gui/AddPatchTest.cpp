// The add dialogs and the colour patch dialog in the window: a vertex added through its
// dialog (a refused value first, then its access key), the counters after it, an add
// cancelled by the close box, a colour range patched with the preview turning and the 3D
// view's pixels changing after "&Patch", then "&Undo" and "&Redo" by their keys.
#include "GuiTestSupport.h"

#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "views/GlView.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <vector>

using namespace vexlor;
using namespace vexlor::test;

namespace {

// Ends a dialog wait that a failed check inside it left running, so the test goes on.
struct EndWaitsOnExit {
    gui::FrmMain& window;
    // Runs at scope exit, so a QVERIFY that returns early from the timer callback still ends the
    // dialog's wait. The trigger() call in the test body then returns and the test does not hang.
    ~EndWaitsOnExit() { window.Ui().CancelWaits(); }
};

// Replaces a field's text with what the keys type, as a user would.
void Retype(QLineEdit* field, const char* keys) {
    // Focus first so the keys reach this field. Ctrl+A and Delete clear it, then keyClicks types
    // each key through the field's input check, so refused characters drop out as they would for a
    // user.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, keys);
}

// Finds a named child, a QLineEdit unless T is given. A missing child logs its name before the
// null pointer is used, so the failing widget is identified.
template <typename T = QLineEdit>
T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(name);
    if (!child) qWarning("no %s", name);
    return child;
}

// Expected colour of the left triangle both in VertexColorPool[1] and in the drawn pixels after
// the patch.
const QColor kPatched(0, 240, 20);  // the left triangle after red -230, green +200

}  // namespace

class AddPatchTest : public QObject {
    Q_OBJECT
private slots:
    // Triggering mnuAddVert waits while the add dialog is open, and the timer callback runs inside
    // that wait. The first Add, with red 300, is refused and the dialog stays open. The second,
    // with red 230 pressed by Alt+A, adds vertex 6 and closes the dialog.
    void AddVertexThroughItsDialog() {
        TempDir dir;
        auto w = StartWithModel(dir);
        std::vector<MessageBox> shown;
        // Records each message box instead of showing it and answers Ok, so the refusal can be
        // counted and read afterwards.
        w->Ui().messageHook = [&shown](const MessageBox& box) {
            shown.push_back(box);
            return MessageAnswer::Ok;
        };
        bool blocked = false;
        bool stayedOpen = false;
        // Posted before trigger(), so it runs once the dialog's wait begins processing events.
        QTimer::singleShot(0, [&] {
            EndWaitsOnExit end{*w};
            QDialog* dialog = w->Ui().AddDialog();
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCOMPARE(dialog->windowTitle(), QString("Add New Vertex"));
            QVERIFY(!dialog->isModal());
            QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
            // The model starts with six vertices, so the new one is number 6; the field only shows
            // the number.
            QCOMPARE(Child(dialog, "txtVertNum")->text(), QString("6"));
            QVERIFY(!Child(dialog, "txtVertNum")->isEnabled());
            QCOMPARE(Child(dialog, "txtAlpha")->text(), QString("255"));
            QVERIFY(Child(dialog, "txtAlpha")->isReadOnly());
            QCOMPARE(Child<QGroupBox>(dialog, "Frame2")->title(), QString("Coords"));
            QCOMPARE(Child<QPushButton>(dialog, "cmdAdd")->text(), QString("&Add Vertex"));
            QCOMPARE(Child<QPushButton>(dialog, "cmdChancel")->geometry(), QRect(168, 120, 153, 25));
            QCOMPARE(Child(dialog, "txtValZ")->geometry(), QRect(40, 88, 113, 19));
            // While the dialog is open, opening, saving and the other add and delete items are
            // disabled.
            blocked = !Action(*w, "mnuOpenP")->isEnabled() && !Action(*w, "mnuDelVert")->isEnabled() &&
                      !Action(*w, "mnuSaveP")->isEnabled() && !Action(*w, "mnuAddPoly")->isEnabled();

            QLineEdit* x = Child(dialog, "txtValX");
            // The field takes only number characters, so "x" and "e" drop out and "-12.5" remains.
            Retype(x, "-1x2.5e");  // "x" and "e" are not taken
            QCOMPARE(x->text(), QString("-12.5"));
            QLineEdit* red = Child(dialog, "txtRed");
            Retype(red, "3-00");  // no minus in a colour
            QCOMPARE(red->text(), QString("300"));
            Retype(Child(dialog, "txtGreen"), "40");
            QVERIFY(dialog->grab().save(ArtifactPath("add-vertex.png")));
            QTest::mouseClick(Child<QPushButton>(dialog, "cmdAdd"), Qt::LeftButton);
            // Red 300 was refused, so the same dialog must still be shown.
            stayedOpen = w->Ui().AddDialog() == dialog && dialog->isVisible();
            Retype(red, "230");
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(red, Qt::Key_A, Qt::AltModifier);  // "&Add Vertex"
            // The access key clicks the button the way a click looks: after a short delay.
            LetTick(300);
        });
        Action(*w, "mnuAddVert")->trigger();
        // blocked and stayedOpen carry results out of the callback, since a QVERIFY inside it only
        // leaves the callback.
        QVERIFY(blocked);
        QVERIFY(stayedOpen);
        QVERIFY(!w->Ui().AddDialog());
        // Only the red-300 refusal produced a message; the accepted add shows none.
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(shown[0].text),
                 QString("The Value for RED is incorrect!\rEnter a Value between 0 and 255"));

        const Model& m = w->State().model;
        // additional grows from 6 to 7. Vertex 6 holds the typed values, with alpha 255 from the
        // read-only field, and the counters follow while polygons stay at 2.
        QCOMPARE(m.additional, 7);
        QCOMPARE(m.VertexPool[6].x, -12.5f);
        QCOMPARE(int(m.VertexColorPool[6].red), 230);
        QCOMPARE(int(m.VertexColorPool[6].green), 40);
        QCOMPARE(int(m.VertexColorPool[6].alpha), 255);
        QCOMPARE(w->Controls().Label10->text(), QString("Vertexes: 7"));
        QCOMPARE(w->Controls().Label13->text(), QString("Colours: 7"));
        QCOMPARE(w->Controls().Label12->text(), QString("Polygons: 2"));
        // The vertex list was refilled: its last row is the new vertex.
        auto* vertices = w->findChild<QTreeView*>("ListView1");
        QCOMPARE(vertices->model()->rowCount(), 7);
        QCOMPARE(vertices->model()->index(6, 1).data().toString(), QString("-12.5"));
        // After an add, Save is disabled but Save New and Open are available again.
        QVERIFY(!Action(*w, "mnuSaveP")->isEnabled());
        QVERIFY(Action(*w, "mnuSaveNewP")->isEnabled());
        QVERIFY(Action(*w, "mnuOpenP")->isEnabled());
    }

    // A close() through the close box cancels: the typed polygon corner is discarded, numpolys and
    // PolygonPool stay at 2, and Save stays enabled.
    void TheCloseBoxCancelsAnAdd() {
        TempDir dir;
        auto w = StartWithModel(dir);
        QTimer::singleShot(0, [&] {
            EndWaitsOnExit end{*w};
            QDialog* dialog = w->Ui().AddDialog();
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCOMPARE(dialog->windowTitle(), QString("Add New Polygon"));
            QCOMPARE(Child(dialog, "txtPolyNum")->text(), QString("2"));
            QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(dialog->grab().save(ArtifactPath("add-polygon.png")));
            Retype(Child(dialog, "txtPoly1"), "5");
            dialog->close();  // as the window system's close box does
        });
        Action(*w, "mnuAddPoly")->trigger();
        QVERIFY(!w->Ui().AddDialog());
        QCOMPARE(w->State().model.numpolys, 2);
        QCOMPARE(w->State().model.PolygonPool.size(), size_t(2));
        QCOMPARE(w->Controls().Label12->text(), QString("Polygons: 2"));
        QVERIFY(Action(*w, "mnuSaveP")->isEnabled());
    }

    void PatchWithThePreviewThenUndoAndRedoByTheirKeys() {
        TempDir dir;
        auto w = StartWithModel(dir);
        // Undo has Ctrl+Z; Redo has both Ctrl+Y and Ctrl+Shift+Z, and both are used at the end.
        QCOMPARE(Action(*w, "mnuUndo")->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
        QCOMPARE(Action(*w, "mnuRedo")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        // Before the patch, the output view shows the left triangle in its original colour.
        QVERIFY(CountColor(Grab(*w, "picOutput"), kLeftTriangleColor) > 100);
        auto* output = w->findChild<gui::GlView*>("picOutput");
        std::vector<MessageBox> shown;
        w->Ui().messageHook = [&shown](const MessageBox& box) {
            shown.push_back(box);
            return MessageAnswer::Ok;
        };
        int previewPixels = 0;
        long previewFrames = 0;
        long outputFrames = 0;
        QTimer::singleShot(0, [&] {
            EndWaitsOnExit end{*w};
            gui::DiaCP* dialog = w->Ui().ColorPatchDialog();
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCOMPARE(dialog->windowTitle(), QString("Vexlor Color Patch - Vertex-Color-Pool"));
            QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(Child<QPushButton>(dialog, "cmdChancel")->text(), QString("&Cancel"));
            QLineEdit* from = Child(dialog, "txtFromColor");
            QLineEdit* to = Child(dialog, "txtToColor");
            // The range opens over the whole vertex colour pool, entries 0 to 5.
            QCOMPARE(from->text(), QString("000"));
            QCOMPARE(to->text(), QString("5"));
            QVERIFY(!Child<QCheckBox>(dialog, "chkPreview")->isChecked());

            // The left triangle's three vertices: entries 0 to 2.
            QToolButton* down = Child<QToolButton>(Child<QWidget>(dialog, "UpDown2"), "down");
            // Three down clicks move To from 5 to 2, the left triangle's last entry.
            for (int k = 0; k < 3; ++k) QTest::mouseClick(down, Qt::LeftButton);
            QCOMPARE(to->text(), QString("2"));
            QToolButton* up = Child<QToolButton>(Child<QWidget>(dialog, "UpDown1"), "up");
            // Four up clicks on From stop at 1, below To's 2, and one down click brings it back to
            // 0.
            for (int k = 0; k < 4; ++k) QTest::mouseClick(up, Qt::LeftButton);
            QCOMPARE(from->text(), QString("1"));  // kept below the last entry
            QTest::mouseClick(Child<QToolButton>(Child<QWidget>(dialog, "UpDown1"), "down"), Qt::LeftButton);
            QCOMPARE(from->text(), QString("0"));

            // With Option1(1), red 230 (the minus is dropped) and green 200 turn the left triangle
            // into kPatched. Green 300 is refused first.
            QTest::mouseClick(Child<QRadioButton>(dialog, "Option1(1)"), Qt::LeftButton);
            Retype(Child(dialog, "txtRed"), "2-30");
            QCOMPARE(Child(dialog, "txtRed")->text(), QString("230"));
            Retype(Child(dialog, "txtGreen"), "300");
            QCheckBox* preview = Child<QCheckBox>(dialog, "chkPreview");
            QTest::mouseClick(preview, Qt::LeftButton);
            QVERIFY(preview->isChecked());
            QTest::mouseClick(Child<QPushButton>(dialog, "cmdPatch"), Qt::LeftButton);
            // Patch with green 300 shows the one message and keeps the dialog open.
            QVERIFY(dialog->isVisible());  // refused: green above 255
            Retype(Child(dialog, "txtGreen"), "200");

            // The preview turns from a timer while the main window's redraw loop goes on.
            gui::GlView* picPreview = dialog->Preview();
            const long framesBefore = picPreview->FrameCount();
            const long outputBefore = output->FrameCount();
            // Turning the main view during the half-second shows that both the preview and the
            // output view keep redrawing while the dialog is open.
            w->State().View.yangleStep = 1.0;
            LetTick(500);
            w->State().View.yangleStep = 0.0;
            previewFrames = picPreview->FrameCount() - framesBefore;
            outputFrames = output->FrameCount() - outputBefore;
            // The preview already shows the patched colour before Patch changes the model.
            previewPixels = CountColor(picPreview->grabFramebuffer(), kPatched);
            QVERIFY(dialog->grab().save(ArtifactPath("color-patch.png")));
            QVERIFY(picPreview->grabFramebuffer().save(ArtifactPath("color-patch-preview.png")));
            QTest::mouseClick(Child<QPushButton>(dialog, "cmdPatch"), Qt::LeftButton);
        });
        Action(*w, "mnuColorPatch")->trigger();
        // After Patch, the dialog is gone and entry 1 holds red 0, green 240, blue 20.
        QVERIFY(!w->Ui().ColorPatchDialog());
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(shown[0].text),
                 QString("The Value of Green in incorrect! Enter a value between 0 and 255!"));
        QVERIFY2(previewPixels > 50, qPrintable(QString::number(previewPixels)));
        // A timer, not a busy loop: about one pass every 16 ms, far from thousands.
        QVERIFY2(previewFrames > 5 && previewFrames < 100, qPrintable(QString::number(previewFrames)));
        QVERIFY(outputFrames > 2);

        const ColorEntry c = w->State().model.VertexColorPool[1];
        QCOMPARE((std::array<int, 3>{c.red, c.green, c.blue}), (std::array<int, 3>{0, 240, 20}));
        // Gives the output view time to redraw before grabbing.
        LetTick(100);
        QVERIFY(Grab(*w, "picOutput").save(ArtifactPath("color-patch-applied.png")));
        QVERIFY(CountColor(Grab(*w, "picOutput"), kPatched) > 100);
        // No pixel of the old left colour remains, and the right triangle is untouched.
        QCOMPARE(CountColor(Grab(*w, "picOutput"), kLeftTriangleColor), 0);
        QVERIFY(CountColor(Grab(*w, "picOutput"), kRightTriangleColor) > 100);

        // "&Undo" and "&Redo" by their keys, on the main window as a user presses them.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(Action(*w, "mnuUndo")->isEnabled());
        QVERIFY(!Action(*w, "mnuRedo")->isEnabled());
        // Each key press is followed by 100 ms so the view redraws before it is grabbed.
        const auto press = [&w](Qt::KeyboardModifiers modifiers, Qt::Key key) {
            QTest::keyClick(w.get(), key, modifiers);
            LetTick(100);
        };
        // Ctrl+Z restores the original colour and leaves only Redo enabled.
        press(Qt::ControlModifier, Qt::Key_Z);
        QVERIFY(CountColor(Grab(*w, "picOutput"), kLeftTriangleColor) > 100);
        QCOMPARE(CountColor(Grab(*w, "picOutput"), kPatched), 0);
        QVERIFY(!Action(*w, "mnuUndo")->isEnabled());
        QVERIFY(Action(*w, "mnuRedo")->isEnabled());
        press(Qt::ControlModifier, Qt::Key_Y);
        QVERIFY(CountColor(Grab(*w, "picOutput"), kPatched) > 100);
        QVERIFY(!Action(*w, "mnuRedo")->isEnabled());
        // A second undo, then Ctrl+Shift+Z as the other redo key, brings red back to 0 and the
        // patched pixels back.
        press(Qt::ControlModifier, Qt::Key_Z);
        QCOMPARE(int(w->State().model.VertexColorPool[1].red), kLeftTriangleColor.red());
        press(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        QCOMPARE(int(w->State().model.VertexColorPool[1].red), 0);
        QVERIFY(CountColor(Grab(*w, "picOutput"), kPatched) > 100);
    }

    // On the polygon pool, preview with blue 99 and then Cancel. The pool must stay byte for byte
    // the same and Undo disabled, so the preview wrote nothing into the model.
    void CancellingAPatchChangesNothing() {
        TempDir dir;
        auto w = StartWithModel(dir);
        const std::vector<ColorEntry> before = w->State().model.PolygonColorPool;
        QTimer::singleShot(0, [&] {
            EndWaitsOnExit end{*w};
            QDialog* dialog = w->Ui().ColorPatchDialog();
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCOMPARE(dialog->windowTitle(), QString("Vexlor Color Patch - Polygon-Color-Pool"));
            QCOMPARE(Child(dialog, "txtToColor")->text(), QString("1"));
            QTest::mouseClick(Child<QCheckBox>(dialog, "chkPreview"), Qt::LeftButton);
            Retype(Child(dialog, "txtBlue"), "99");
            LetTick(100);
            QTest::mouseClick(Child<QPushButton>(dialog, "cmdChancel"), Qt::LeftButton);
        });
        Action(*w, "mnuColorPatchPoly")->trigger();
        QVERIFY(!w->Ui().ColorPatchDialog());
        const std::vector<ColorEntry>& after = w->State().model.PolygonColorPool;
        QCOMPARE(after.size(), before.size());
        QVERIFY(std::memcmp(after.data(), before.data(), before.size() * sizeof(ColorEntry)) == 0);
        QVERIFY(!Action(*w, "mnuUndo")->isEnabled());
    }
};

VEXLOR_GUI_TEST_MAIN(AddPatchTest)
#include "AddPatchTest.moc"
