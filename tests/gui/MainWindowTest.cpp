// The main window's shell: caption, size, controls, the menu bar, opening, saving and
// closing a model through the menus, a failed read, the About box.
#include "GuiTestSupport.h"

#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "model/PFile.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

using namespace vexlor;
using namespace vexlor::test;

namespace {

struct MenuItemAtStart {
    const char* name;
    const char* caption;
    bool enabled;
};

// Every command of the menu bar with its caption and its state when the window opens.
const MenuItemAtStart kMenuBarItems[] = {
    {"mnuOpenP", "Open FF7 .&p File", true},
    {"mnuOpenVexlor", "Open &Vexlor File", false},
    {"mnuSaveP", "Save FF7 .&p File", false},
    {"mnuSaveNewP", "Save As &New FF7 .p File", false},
    {"mnuReSaveP", "&Resave FF7 .p File", false},
    {"mnuSaveVexlor", "Save &Vexlor File", false},
    {"mnuSaveNewVexlor", "Save As N&ew Vexlor File", false},
    {"mnuImportASM", "&Import Fennimar ASM", true},
    {"mnuExportRaw", "Export As &RAW", false},
    {"mnuExport3DF", "Export As &3DF", false},
    {"mnuExportLWO", "Export As &LWO 5.6", false},
    {"mnuExportFF7", "Export As &FF7 .p", false},
    {"mnuCloseFile", "&Close File", true},
    {"mnuQuit", "&Quit", true},
    {"mnuUndo", "&Undo", false},
    {"mnuRedo", "&Redo", false},
    {"mnuAddVert", "&Add New Vertex", false},
    {"mnuAddPoly", "Add &New Polygon", false},
    {"mnuDelVert", "&Delete Vertex", false},
    {"mnuDelPoly", "Delete &Polygon", false},
    {"mnuColorPatch", "&Color Patch - VC-Pool", false},
    {"mnuColorPatchPoly", "Color Patch - PC P&ool", false},
    {"mnuVCPtoPCP", "Verte&x-C-to-Poly-C", false},
    {"mnuRecalcPoly", "&Recalc Poly Pool from Edges", false},
    {"mnuRecalcBBox", "&Recalc BBox from Vertex Pool", false},
    {"mnu2DBack", "&Background Color", true},
    {"mnu2DLine", "&Line Color", true},
    {"mnu2DSel", "&Selection Color", true},
    {"mnu3DBack", "&Background Color", true},
    {"mnuAxis", "&Axis Color", true},
    {"mnu3DSAxis", "&Show Axis", true},
    {"mnuAddSett", "Add &Settings", true},
    {"mnuDelSett", "&Delete Settings", false},
    {"mnuRestetColors", "Reset &Colors to Standard", true},
    {"mnuMatrix", "Set &Up Projection Matrix", true},
    {"mnuUndoBase", "Set Und&o Base", true},
    {"mnuCPUndoBase", "Set Color Patch Undo Base", true},
    {"mnuPtoRAW", ".&p to RAW", true},
    {"mnuPtoASCII", ".p to &ASCII", false},
    {"mnuRAWtoP", "&RAW to .p", false},
    {"mnuHRCtoRAW", "&HRC to RAW", false},
    {"mnuAbout", "&About", true},
};

// The menu's entries as text: captions, "-" for a separator.
QStringList Entries(const QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the window as it first opens: a fixed size with equal minimum and maximum and no
    // maximise button, and "-" in each counter until a model is read. The redraw timer must be off
    // both in the state record and in the UI port, so the two have to agree from the start.
    void StartsWithCaptionSizeAndCounters() {
        auto w = StartWindow();
        QCOMPARE(w->windowTitle(), QString("Vexlor 0.29 - Tamrix' FF7 .p File Modeller and Converter"));
        QCOMPARE(w->centralWidget()->size(), QSize(754, 642));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->findChild<QLabel*>("Label10")->text(), QString("Vertexes: -"));
        QCOMPARE(w->findChild<QLabel*>("Label13")->text(), QString("Colours: -"));
        QCOMPARE(w->findChild<QLabel*>("Label12")->text(), QString("Polygons: -"));
        // Only the start of the update text is compared, and the label has to be disabled.
        QVERIFY(w->findChild<QLabel*>("lblUpdates")->text().startsWith("Check for Updates here:"));
        QVERIFY(!w->findChild<QLabel*>("lblUpdates")->isEnabled());
        QVERIFY(!w->State().TimerRunning);
        QVERIFY(!w->Ui().TimerRunning());
    }

    // Checks where each control sits, plus the captions, options, presets and tabs as the window
    // shows them before any file is opened.
    void ControlsStandAtTheirPlaces() {
        auto w = StartWindow();
        struct Place {
            const char* name;
            QRect rect;
        };
        // Each rectangle is x, y, width, height in the parent's coordinates, as QWidget::geometry
        // gives it. The six panes below the tab bar share the corner (32, 536), so they are
        // stacked, and only the current tab's pane is visible.
        const Place places[] = {
            {"picFront", {8, 16, 228, 209}},   {"picSide", {240, 16, 228, 209}}, {"picTop", {8, 240, 228, 209}},
            {"picOutput", {240, 240, 268, 257}}, {"TabS", {8, 504, 737, 24}},  {"ListView1", {32, 536, 321, 81}},
            {"ListView3", {32, 536, 689, 81}},  {"ListView2", {32, 536, 233, 81}}, {"ListView4", {32, 536, 233, 81}},
            {"ListView5", {32, 536, 249, 81}},  {"ListView6", {32, 536, 161, 81}}, {"picBBox", {32, 536, 345, 81}},
        };
        for (const Place& p : places) {
            QWidget* widget = w->findChild<QWidget*>(p.name);
            // The widget is checked before its geometry is read, so a missing name fails with that
            // name instead of dereferencing a null pointer.
            QVERIFY2(widget, p.name);
            QCOMPARE(widget->geometry(), p.rect);
        }
        // These controls only have to exist, because their places are not compared.
        for (const char* name : {"Clr2Db", "Clr2Dl", "Clr2Ds", "Clr3Db", "Clr3Da", "Clr3Ds", "cmd2Db", "cmd2Dl",
                                 "cmd2Ds", "cmd3Db", "cmd3Da", "cmd3Ds", "txtMaxX", "txtMaxY", "txtMaxZ", "txtMinX",
                                 "txtMinY", "txtMinZ", "cmdRealView", "cmdReset", "Combo1", "chkBBox", "Check1"})
            QVERIFY2(w->findChild<QWidget*>(name), name);

        QCOMPARE(w->findChild<QPushButton*>("cmdReset")->text(), QString("&Reset to Standard"));
        QCOMPARE(w->findChild<QPushButton*>("cmdRealView")->text(), QString("'Real' Front View"));
        QVERIFY(w->findChild<QCheckBox*>("Check1")->isChecked());
        QVERIFY(!w->findChild<QCheckBox*>("chkBBox")->isChecked());
        // Of the model options, only optModel(0) is both checked and enabled at start, and
        // optModel(1) is disabled.
        auto* big = w->findChild<QRadioButton*>("optModel(0)");
        QVERIFY(big->isChecked() && big->isEnabled());
        QVERIFY(!w->findChild<QRadioButton*>("optModel(1)")->isEnabled());
        QCOMPARE(w->findChild<QRadioButton*>("optModel(2)")->text(), QString("Edge Model  ( WireFrame )"));
        QVERIFY(w->findChild<QRadioButton*>("optColor(0)")->isChecked());
        // optColor(1) is disabled until a model is open; OpensAndClosesAModelThroughTheMenus shows
        // it enabled after a read.
        QVERIFY(!w->findChild<QRadioButton*>("optColor(1)")->isEnabled());

        auto* combo = w->findChild<QComboBox*>("Combo1");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QString("Battle (Standard)"));
        QCOMPARE(combo->itemText(1), QString("Field"));
        QCOMPARE(combo->currentIndex(), 0);

        // Each tab carries a short key in its tab data next to its caption, and both are compared
        // index by index.
        auto* tabs = w->findChild<QTabBar*>("TabS");
        const QStringList captions = {"Vertex Pool", "Polygon Pool", "Vertex Color Pool", "Polygon Color Pool",
                                      "Edges Pool", "Bounding Box", "Unknown Pool"};
        const QStringList keys = {"Vert", "Poly", "VColor", "PColor", "Edge", "BBox", "Unkn"};
        QCOMPARE(tabs->count(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(tabs->tabText(i), captions[i]);
            QCOMPARE(tabs->tabData(i).toString(), keys[i]);
        }
        QVERIFY(w->findChild<QWidget*>("ListView1")->isVisible());
        QVERIFY(!w->findChild<QWidget*>("ListView3")->isVisible());
        // Index 5 is the "Bounding Box" tab, and selecting it must swap the visible pane from
        // ListView1 to picBBox.
        tabs->setCurrentIndex(5);
        QVERIFY(w->findChild<QWidget*>("picBBox")->isVisible());
        QVERIFY(!w->findChild<QWidget*>("ListView1")->isVisible());
        // The header text of column 3 of the vertex list is compared literally.
        QCOMPARE(w->findChild<QTreeView*>("ListView1")->model()->headerData(3, Qt::Horizontal).toString(),
                 QString("Z-Coordiante"));
    }

    // Walks the whole menu bar: the six titles in order, then every row of kMenuBarItems by object
    // name, caption and enabled state.
    void MenuBarHoldsEveryItemAsAtStart() {
        auto w = StartWindow();
        QStringList titles;
        for (QAction* a : w->menuBar()->actions()) titles << a->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Recalc", "&Preferences", "&Converter", "&About"}));
        for (const MenuItemAtStart& item : kMenuBarItems) {
            // Action finds the command by its object name; a null result fails the check with that
            // name as the message.
            QAction* action = Action(*w, item.name);
            QVERIFY2(action, item.name);
            QCOMPARE(action->text(), QString(item.caption));
            QVERIFY2(action->isEnabled() == item.enabled, item.name);
        }
        // These two commands are checkable and start checked.
        QVERIFY(Action(*w, "mnuMatrix")->isChecked());
        QVERIFY(Action(*w, "mnu3DSAxis")->isChecked());

        // Index 0 is the File menu. A submenu's action reports the submenu's title, so File lists
        // "&Open", "&Save" and the rest instead of their items.
        const QMenu* file = w->menuBar()->actions()[0]->menu();
        QCOMPARE(Entries(file), QStringList({"&Open", "-", "&Save", "-", "&Import", "-", "&Export", "-",
                                             "&Close File", "-", "&Quit"}));
        const QMenu* edit = w->menuBar()->actions()[1]->menu();
        QCOMPARE(Entries(edit), QStringList({"&Undo", "&Redo", "-", "&Add New Vertex", "Add &New Polygon", "-",
                                             "&Delete Vertex", "Delete &Polygon", "-", "&Color Patch - VC-Pool",
                                             "Color Patch - PC P&ool", "Verte&x-C-to-Poly-C"}));
        // mnuPoly is not one of the bar's six menus; it is found as a child QMenu by its object
        // name.
        const QMenu* poly = w->findChild<QMenu*>("mnuPoly");
        QVERIFY(poly);
        QCOMPARE(Entries(poly), QStringList({"Reset to Standard", "Real Front View", "Change Background Color",
                                             "Change Axis Color", "-", "Show Axis"}));
        QCOMPARE(poly->defaultAction()->text(), QString("Reset to Standard"));
        // The default action's own font has to be bold.
        QVERIFY(poly->defaultAction()->font().bold());
    }

    // Opens a two-triangle model through the File menu, then closes it. The title takes the file
    // name, the counters read 6 and 2, and the redraw timer starts.
    void OpensAndClosesAModelThroughTheMenus() {
        TempDir dir;
        const std::string path = dir.Write("model.p", TwoTriangles().Bytes());
        auto w = StartWindow();
        OpenThroughMenu(*w, path);
        QCOMPARE(w->windowTitle(), QString("Vexlor 0.29 - model.p"));
        QCOMPARE(w->findChild<QLabel*>("Label10")->text(), QString("Vertexes: 6"));
        QCOMPARE(w->findChild<QLabel*>("Label12")->text(), QString("Polygons: 2"));
        QVERIFY(w->Ui().TimerRunning());
        // All of these are enabled once a model is loaded.
        for (const char* name : {"mnuSaveP", "mnuSaveNewP", "mnuExportRaw", "mnuExport3DF", "mnuExportLWO",
                                 "mnuAddVert", "mnuRecalcBBox"})
            QVERIFY2(Action(*w, name)->isEnabled(), name);
        QVERIFY(!Action(*w, "mnuRecalcPoly")->isEnabled());  // the model has no edges
        QVERIFY(w->findChild<QRadioButton*>("optColor(1)")->isEnabled());

        // Closing puts back the start title, stops the timer, disables the model commands and
        // empties FilePath.
        Action(*w, "mnuCloseFile")->trigger();
        QCOMPARE(w->windowTitle(), QString("Vexlor 0.29 - Tamrix' FF7 .p File Modeller and Converter"));
        QCOMPARE(w->findChild<QLabel*>("Label10")->text(), QString("Vertexes: 6"));  // counters stay
        QVERIFY(!w->Ui().TimerRunning());
        for (const char* name : {"mnuSaveP", "mnuSaveNewP", "mnuExportRaw", "mnuAddVert"})
            QVERIFY2(!Action(*w, name)->isEnabled(), name);
        QVERIFY(w->State().model.FilePath.empty());
    }

    // A rejected file shows exactly the message ReadP returns and drops the model that was open
    // before.
    void AFailedReadShowsItsMessageAndLeavesNoModel() {
        TempDir dir;
        const std::string good = dir.Write("good.p", TwoTriangles().Bytes());
        const std::string bad = dir.Write("bad.p", PFileBuilder::Counts(3, 0, 5, 0, 1).Fill().Bytes());
        Model probe;
        // Reading the bad file directly gives the exact message the window must show, so the test
        // does not hard-code it.
        const CommandOutcome expected = ReadP(bad, probe);
        QVERIFY(!expected.ok && expected.message);

        auto w = StartWindow();
        // A good model is loaded first, so the failure must clear a real model rather than leave
        // an already empty window.
        OpenThroughMenu(*w, good);
        QVERIFY(w->Ui().TimerRunning());
        std::vector<MessageBox> shown;
        // The hook catches each message box, records it and answers Ok, so no modal box blocks the
        // test.
        w->Ui().messageHook = [&shown](const MessageBox& box) {
            shown.push_back(box);
            return MessageAnswer::Ok;
        };
        OpenThroughMenu(*w, bad);
        QCOMPARE(shown.size(), size_t(1));
        QVERIFY(shown[0] == *expected.message);
        // After the failure there is no path, no polygons, no running timer, no save command and
        // the start title: nothing of good.p is left.
        QVERIFY(w->State().model.FilePath.empty());
        QCOMPARE(w->State().model.PolyCount, 0);
        QVERIFY(!w->Ui().TimerRunning());
        QVERIFY(!Action(*w, "mnuSaveP")->isEnabled());
        QCOMPARE(w->windowTitle(), QString("Vexlor 0.29 - Tamrix' FF7 .p File Modeller and Converter"));
    }

    // Without a hook the window shows a real QMessageBox, and its title, text and icon are read
    // while it is open.
    void ARealMessageBoxHasTheTitleTextAndIcon() {
        TempDir dir;
        const std::string bad = dir.Write("bad.p", PFileBuilder::Counts(3, 0, 5, 0, 1).Fill().Bytes());
        auto w = StartWindow();
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The box is modal: look at it from inside its own event loop, then press "OK".
        QTimer::singleShot(50, w.get(), [&] {
            // While the box runs its own loop, it is the application's active modal widget.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // Pressing OK ends the box's loop, and only then does OpenThroughMenu return.
            box->button(QMessageBox::Ok)->click();
        });
        OpenThroughMenu(*w, bad);
        QCOMPARE(title, QString("Vexlor Crash Test"));
        QCOMPARE(text, QString("This file seems to be corrupt, b'cause Value3 >= Additional!\n"
                               "This would force Vexlor to crash.\nThe File won't be opened."));
        QCOMPARE(icon, QMessageBox::Critical);
    }

    // Each filter string alternates description and pattern, separated by "|". Row one: two pairs
    // give two entries, and the "*.*" in the second description becomes "All Files (*)". Row two:
    // the description has no pattern, so "*.p;*.asm" is appended as "(*.p *.asm)". Row three: the
    // lone trailing "Lone" is dropped.
    void FileDialogFiltersAreTranslated_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("open .p") << "FF7 .p Files (*.p*)|*.p*|All Files (*.*)|*.*"
                                 << QStringList({"FF7 .p Files (*.p*)", "All Files (*)"});
        QTest::newRow("no patterns in the text") << "Models|*.p;*.asm" << QStringList({"Models (*.p *.asm)"});
        QTest::newRow("odd part left over") << "RAW Files (*.raw)|*.raw|Lone" << QStringList({"RAW Files (*.raw)"});
    }

    void FileDialogFiltersAreTranslated() {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        // TranslateFilter takes a std::string, so the QString is converted first.
        QCOMPARE(gui::TranslateFilter(filter.toStdString()), expected);
    }

    // Saving over the open file asks "Sure?" with Yes and No buttons. "No" leaves the bytes on
    // disk untouched, and "Yes" writes the changed model.
    void SaveAsksFirstAndWritesOnlyOnYes() {
        TempDir dir;
        const std::string path = dir.Write("model.p", TwoTriangles().Bytes());
        auto w = StartWindow();
        OpenThroughMenu(*w, path);
        w->State().model.VertexPool[0].x = 7.0f;  // a change the save must carry
        // The file's bytes before any save, used to tell whether a write happened.
        const std::string before = ReadFile(path);

        std::vector<MessageBox> shown;
        MessageAnswer answer = MessageAnswer::No;
        w->Ui().messageHook = [&](const MessageBox& box) {
            shown.push_back(box);
            return answer;
        };
        Action(*w, "mnuSaveP")->trigger();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(shown[0].title), QString("Sure?"));
        QVERIFY(shown[0].buttons == MessageButtons::YesNo);
        // Comparing the file byte for byte shows that "No" wrote nothing.
        QCOMPARE(ReadFile(path), before);

        answer = MessageAnswer::Yes;
        Action(*w, "mnuSaveP")->trigger();
        QVERIFY(ReadFile(path) != before);
        Model reread;
        // Reading the file back with ReadP proves the save carried the changed vertex and is still
        // readable.
        QVERIFY(ReadP(path, reread).ok);
        QCOMPARE(reread.VertexPool[0].x, 7.0f);
    }

    // The About box opens without blocking: it is not modal, is white text on black and has no
    // close button. Its cmdOkay button closes it.
    void AboutBoxIsNotModalAndWhiteOnBlack() {
        auto w = StartWindow();
        Action(*w, "mnuAbout")->trigger();
        auto* about = w->findChild<QWidget*>("frmAbout");
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QString("About Vexlor 0.29..."));
        QVERIFY(!about->isModal());
        QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(about->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!(about->windowFlags() & Qt::WindowCloseButtonHint));
        // The picture is saved as a test artifact, and save returns false if the file cannot be
        // written.
        QVERIFY(about->grab().save(ArtifactPath("about.png")));
        // The main window goes on working beside it.
        Action(*w, "mnuMatrix")->trigger();
        // mnuMatrix starts checked, so a single trigger unchecks it, which shows the main window
        // still takes commands while the box is open.
        QVERIFY(!Action(*w, "mnuMatrix")->isChecked());
        auto* okay = about->findChild<QPushButton*>("cmdOkay");
        QCOMPARE(okay->text(), QString("&Okay"));
        QTest::mouseClick(okay, Qt::LeftButton);
        // The box goes away only after events are processed, so QTRY_VERIFY keeps retrying until
        // no frmAbout child is left.
        QTRY_VERIFY(!w->findChild<QWidget*>("frmAbout"));
    }

    // Quit hides the window, sets Closed in the state and also removes an open About box.
    void QuitClosesTheWindowAndItsAboutBox() {
        auto w = StartWindow();
        Action(*w, "mnuAbout")->trigger();
        QVERIFY(w->findChild<QWidget*>("frmAbout"));
        Action(*w, "mnuQuit")->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(w->State().Closed);
        QTRY_VERIFY(!w->findChild<QWidget*>("frmAbout"));
    }
};

VEXLOR_GUI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
