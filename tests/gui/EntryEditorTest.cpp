// The entry editor diaMani in the window: its controls where they belong, typing that only
// takes what the field allows, "Ch&ange" by its access key writing the model, "&Undo" from
// the menu bar taking it back, a refused value, and "&Chancel" by a mouse click.
#include "GuiTestSupport.h"

#include "app/MainWindowState.h"
#include "app/QtUiPort.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <vector>

using namespace vexlor;
using namespace vexlor::test;

namespace {

// Opens the editor as a double-click on the list's selected row would.
gui::DiaMani* OpenEditor(gui::FrmMain& w, PoolList list, int32_t entry) {
    // Exactly one selection index points at the entry and the other three are -1. The editor is
    // then opened with entry + 1, while its number label shows entry itself, e.g. "2" for entry 2.
    Model& m = w.State().model;
    m.SelectedVertex = list == PoolList::Vertex ? entry : -1;
    m.SelectedPolygon = list == PoolList::Polygon ? entry : -1;
    m.SelectedVertexColor = list == PoolList::VertexColor ? entry : -1;
    m.SelectedPolygonColor = list == PoolList::PolygonColor ? entry : -1;
    w.State().OpenEntryEditor(list, entry + 1);
    // SyncShell lets the UI port show what the state change asked for; the helper then waits for
    // the dialog to be exposed.
    w.SyncShell();
    gui::DiaMani* dialog = w.Ui().EntryEditor();
    if (dialog && !QTest::qWaitForWindowExposed(dialog)) qWarning("editor not exposed");
    return dialog;
}

// The fields are named txtVal1 onward, so i = 1 finds txtVal1.
QLineEdit* Field(QWidget* dialog, int i) { return dialog->findChild<QLineEdit*>(QStringLiteral("txtVal%1").arg(i)); }

// Empties a field with the keys a user would press.
void ClearField(QLineEdit* field) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    // The count is taken from the length before deleting starts, so each Backspace removes exactly
    // one character as typed.
    for (int i = field->text().size(); i > 0; --i) QTest::keyClick(field, Qt::Key_Backspace);
}

}  // namespace

class EntryEditorTest : public QObject {
    Q_OBJECT
private slots:
    void ControlsStandWhereTheyBelong() {
        TempDir dir;
        auto w = StartWithModel(dir);
        gui::DiaMani* dialog = OpenEditor(*w, PoolList::Vertex, 2);
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(!dialog->isModal());
        // The dialog has no close button, so only its own buttons dismiss it.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dialog->windowTitle(), QString("Edit Vertex Coords"));
        QCOMPARE(dialog->findChild<QGroupBox*>("framMain")->title(), QString("Vertex Infos"));
        QCOMPARE(dialog->findChild<QLabel*>("lblNumber")->text(), QString("Vertex"));
        QCOMPARE(dialog->findChild<QLabel*>("lblNum")->text(), QString("2"));
        QCOMPARE(dialog->findChild<QLabel*>("lblVal1")->text(), QString("X-Coord"));
        QCOMPARE(Field(dialog, 1)->text(), QString("-22"));
        QCOMPARE(Field(dialog, 2)->text(), QString("25"));
        QVERIFY(!Field(dialog, 4)->isVisible());
        QVERIFY(!dialog->findChild<QPushButton*>("cmdPalette")->isVisible());
        const struct {
            const char* name;
            const char* caption;
            QRect place;
        } buttons[] = {{"cmdChange", "Ch&ange", {216, 8, 89, 25}},
                       {"cmdChancel", "&Chancel", {216, 40, 89, 25}},
                       {"cmdPalette", "&Palette", {216, 72, 89, 25}}};
        for (const auto& b : buttons) {
            auto* button = dialog->findChild<QPushButton*>(b.name);
            QVERIFY2(button, b.name);
            QCOMPARE(button->text(), QString(b.caption));
            // Position and size must both match exactly.
            QCOMPARE(button->geometry(), b.place);
        }
        QCOMPARE(Field(dialog, 3)->geometry(), QRect(72, 88, 129, 19));
        QCOMPARE(dialog->findChild<QGroupBox*>("framMain")->geometry(), QRect(0, 0, 209, 113));
        // Undo is already enabled while the editor is open, before any change is made.
        QVERIFY(Action(*w, "mnuUndo")->isEnabled());
        QVERIFY(dialog->grab().save(ArtifactPath("entry-editor-vertex.png")));
    }

    void ChangeByAccessKeyThenUndoFromTheMenuBar() {
        TempDir dir;
        auto w = StartWithModel(dir);
        gui::DiaMani* dialog = OpenEditor(*w, PoolList::Vertex, 2);
        QVERIFY(dialog);
        QLineEdit* x = Field(dialog, 1);
        ClearField(x);
        QCOMPARE(x->text(), QString());
        QTest::keyClicks(x, "-1x2.5e");  // "x" and "e" are not taken
        // Only the digits, the minus and the point are kept: "-1x2.5e" yields "-12.5".
        QCOMPARE(x->text(), QString("-12.5"));
        QVERIFY(dialog->grab().save(ArtifactPath("entry-editor-typed.png")));

        // The dialog must be the active window for Alt+A to reach the button's & shortcut in
        // "Ch&ange".
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(x, Qt::Key_A, Qt::AltModifier);
        // QTRY polls because the dialog is hidden after the key event has been handled.
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(w->State().model.VertexPool[2].x, -12.5f);
        QCOMPARE(w->State().Mani.ListInd, 0);

        // A single undo restores the old -22 and leaves nothing more to undo.
        ClickEditMenuItem(*w, "mnuUndo");
        QCOMPARE(w->State().model.VertexPool[2].x, -22.0f);
        QVERIFY(!Action(*w, "mnuUndo")->isEnabled());
    }

    void ColourEditorRefusesThenChancelRestores() {
        TempDir dir;
        auto w = StartWithModel(dir);
        std::vector<MessageBox> shown;
        // The hook records each box instead of showing it and answers Ok, so no real box blocks
        // the test.
        w->Ui().messageHook = [&shown](const MessageBox& box) {
            shown.push_back(box);
            return MessageAnswer::Ok;
        };
        // The original colour is kept for the final undo check.
        const ColorEntry before = w->State().model.PolygonColorPool[1];
        gui::DiaMani* dialog = OpenEditor(*w, PoolList::PolygonColor, 1);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Edit Colors"));
        QVERIFY(Field(dialog, 4)->isVisible());
        QVERIFY(dialog->findChild<QWidget*>("picColor")->isVisible());
        // The colour editor is 137 pixels tall.
        QCOMPARE(dialog->height(), 137);
        QVERIFY(dialog->grab().save(ArtifactPath("entry-editor-colors.png")));

        QLineEdit* red = Field(dialog, 1);
        ClearField(red);
        // The minus is refused, so "2-56" becomes "256", which is out of range.
        QTest::keyClicks(red, "2-56");
        QCOMPARE(red->text(), QString("256"));
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdChange"), Qt::LeftButton);
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(shown[0].text),
                 QString("The Value for RED is incorrect!\rEnter a Value between 0 and 255"));
        // The refused value keeps the dialog open.
        QVERIFY(dialog->isVisible());

        // Backspace drops the trailing 6, leaving 25.
        QTest::keyClick(red, Qt::Key_Backspace);
        std::vector<uint32_t> paletteStarts;
        w->Ui().colorDialogHook = [&paletteStarts](uint32_t initial) {
            paletteStarts.push_back(initial);
            return std::optional<uint32_t>();  // cancelled: the fields keep their own values
        };
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPalette"), Qt::LeftButton);
        // The palette is asked exactly once, with this starting value.
        QCOMPARE(paletteStarts, std::vector<uint32_t>({0x00142819u}));
        QCOMPARE(red->text(), QString("25"));
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdChange"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(int(w->State().model.PolygonColorPool[1].red), 25);

        // The returned pointer is ignored; the following click uses the first pointer, which is
        // therefore the same dialog widget.
        OpenEditor(*w, PoolList::PolygonColor, 1);
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdChancel"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(int(w->State().model.PolygonColorPool[1].red), 25);  // the reopening's record
        ClickEditMenuItem(*w, "mnuUndo");
        // A single undo after the cancelled reopening brings red back to the value it had before
        // the first change.
        QCOMPARE(int(w->State().model.PolygonColorPool[1].red), int(before.red));
    }

    void UndoBaseAsksInAnInputBox() {
        auto w = StartWindow();
        std::vector<InputBoxSpec> asked;
        // The hook answers "5000" in place of a user typing into the box.
        w->Ui().inputHook = [&asked](const InputBoxSpec& spec) {
            asked.push_back(spec);
            return std::string("5000");
        };
        Action(*w, "mnuUndoBase")->trigger();
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(QString::fromStdString(asked[0].title), QString("Undo Base"));
        QCOMPARE(QString::fromStdString(asked[0].defaultText), QString("128"));
        // The answer of 5000 is stored as 4095.
        QCOMPARE(int(w->State().Journal.UndoBase), 4095);
    }
};

VEXLOR_GUI_TEST_MAIN(EntryEditorTest)
#include "EntryEditorTest.moc"
