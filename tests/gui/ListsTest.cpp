// The pool lists through real widgets: a click on a vertex row that the Front view then
// highlights, sorting by a header click, the "&Select None" pop-up, the tab strip, the
// bounding-box fields, "&Close File", and a screenshot of the window with a list filled.
#include "GuiTestSupport.h"

#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "editing/PoolListModel.h"
#include "editing/DiaMani.h"
#include "model/NumberText.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace vexlor;
using namespace vexlor::test;

namespace {

// Pure blue is compared with tolerance 0 in these tests, so only pixels drawn exactly in that
// colour count as selection.
const QColor kSelectionBlue(0, 0, 255);

// Null when no tree view has that object name; callers use the result without checking.
QTreeView* ListView(gui::FrmMain& w, const char* name) { return w.findChild<QTreeView*>(name); }

// The middle of a cell as the list shows it.
QPoint CellCentre(QTreeView* view, int row, int column) {
    // The rectangle is in viewport coordinates, so clicks at this point must be sent to the view's
    // viewport, not to the view itself.
    return view->visualRect(view->model()->index(row, column)).center();
}

void ClickRow(QTreeView* view, int row, Qt::MouseButton button = Qt::LeftButton) {
    // Column 1 rather than column 0 is clicked, so each click lands on a coordinate cell of the
    // row.
    QTest::mouseClick(view->viewport(), button, Qt::NoModifier, CellCentre(view, row, 1));
}

void ClickHeader(QTreeView* view, int column) {
    QHeaderView* header = view->header();
    // The section's middle in header viewport coordinates, offset by the current horizontal
    // scroll, at half the header height.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The texts of one column, row by row, as the list shows them.
QStringList Column(QTreeView* view, int column) {
    QStringList texts;
    // Reads the display text through the view's model, so a sorted view gives the texts in their
    // shown order, not in pool order.
    for (int r = 0; r < view->model()->rowCount(); ++r) texts << view->model()->index(r, column).data().toString();
    return texts;
}

// The mean x of the pixels of `color` (-1 when there are none).
double MeanX(const QImage& image, const QColor& color) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color) {
                sum += x;
                ++count;
            }
    // Only exact colour matches count; for a 200-pixel-wide frame, a mean above 100 means the
    // matching pixels lie mostly in the right half.
    return count ? sum / count : -1;
}

}  // namespace

class ListsTest : public QObject {
    Q_OBJECT
private slots:
    void ListsShowTheModelWithTheirColumns() {
        TempDir dir;
        auto w = StartWithModel(dir);
        QTreeView* vertices = ListView(*w, "ListView1");
        QVERIFY(vertices->isVisible());
        // Six rows for the six fixture vertices, and four columns: index plus x, y and z.
        QCOMPARE(vertices->model()->rowCount(), 6);
        QCOMPARE(vertices->model()->columnCount(), 4);
        const QStringList captions = {"Vertex", "X-Coordinate", "Y-Coordinate", "Z-Coordiante"};
        // Expected section widths are the rounded pixel widths noted here: 53.59 gives 54 and
        // 82.43 gives 82.
        const int widths[4] = {54, 82, 82, 82};  // 53.59 and 82.43 pixels
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(vertices->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
            QCOMPARE(vertices->header()->sectionSize(c), widths[c]);
        }
        QCOMPARE(Column(vertices, 0), QStringList({"000", "001", "002", "003", "004", "005"}));
        QCOMPARE(Column(vertices, 1), QStringList({"-40", "-5", "-22", "5", "40", "22"}));
        QCOMPARE(ListView(*w, "ListView3")->model()->columnCount(), 10);
        // Row 0 of the colour list holds the left triangle's colour, whose red component is 230.
        QCOMPARE(ListView(*w, "ListView2")->model()->index(0, 1).data().toString(), QString("230"));
        QCOMPARE(ListView(*w, "ListView5")->model()->rowCount(), 0);  // the model has no edges
    }

    void ARefillKeepsTheColumnWidthsTheUserSet() {
        TempDir dir;
        auto w = StartWithModel(dir);
        QTreeView* vertices = ListView(*w, "ListView1");
        // The width is set before closing and reopening, so the later checks show that the refill
        // keeps 120 on this column and 82 on the untouched one.
        vertices->header()->resizeSection(1, 120);
        Action(*w, "mnuCloseFile")->trigger();
        OpenThroughMenu(*w, dir.Write("model.p", TwoTriangles().Bytes()));
        QCOMPARE(vertices->model()->rowCount(), 6);
        QCOMPARE(vertices->header()->sectionSize(1), 120);
        QCOMPARE(vertices->header()->sectionSize(2), 82);
    }

    void AClickedVertexRowIsHighlightedInTheFrontView() {
        TempDir dir;
        auto w = StartWithModel(dir);
        const QImage before = Grab(*w, "picFront");
        // Before any click no pixel may be exact selection blue, so the later counts come from the
        // selection alone.
        QCOMPARE(CountColor(before, kSelectionBlue, 0), 0);

        QTreeView* vertices = ListView(*w, "ListView1");
        ClickRow(vertices, 4);  // the vertex at x = 40, the right triangle's right corner
        QCOMPARE(w->State().model.SelectedVertex, 4);
        QCOMPARE(w->State().model.SelectedPolygon, -1);
        // Clicking row 4 sets four things in step: the model's selected vertex, the listed row,
        // the current entry, and the view's own row selection.
        QCOMPARE(w->State().SelectedListRow.VertexList, 4);
        QCOMPARE(w->State().CurrentRow.entry, 4);
        QVERIFY(vertices->selectionModel()->isRowSelected(4, QModelIndex()));
        LetTick(100);

        const QImage front = Grab(*w, "picFront");
        QVERIFY2(CountColor(front, kSelectionBlue, 0) > 4, "the selected vertex in the selection colour");
        // The vertex at x = 40 is drawn right of the frame's centre, so the blue pixels' mean x
        // must exceed half the width.
        QVERIFY2(MeanX(front, kSelectionBlue) > front.width() / 2.0, "on the right, where x = 40 is");

        // Another row moves the highlight to the left.
        ClickRow(vertices, 0);
        LetTick(100);
        QVERIFY(MeanX(Grab(*w, "picFront"), kSelectionBlue) < front.width() / 2.0);
    }

    void TwoClicksOnAHeaderTurnTheOrderRound() {
        TempDir dir;
        auto w = StartWithModel(dir);
        QTreeView* vertices = ListView(*w, "ListView1");
        ClickHeader(vertices, 1);  // "X-Coordinate" of a fresh list: descending, as text
        // The first click sorts descending as text: '5' > '4' > '2' > '-' gives 5, 40, 22, then
        // among the negatives "-5" > "-40" > "-22".
        QCOMPARE(Column(vertices, 1), QStringList({"5", "40", "22", "-5", "-40", "-22"}));
        QCOMPARE(Column(vertices, 0), QStringList({"003", "004", "005", "001", "000", "002"}));
        QVERIFY(vertices->header()->isSortIndicatorShown());
        QCOMPARE(vertices->header()->sortIndicatorSection(), 1);

        ClickHeader(vertices, 1);
        // Ascending text order "-22", "-40", "-5", "22", "40", "5" gives entries 002, 000, 001,
        // 005, 004, 003.
        QCOMPARE(Column(vertices, 0), QStringList({"002", "000", "001", "005", "004", "003"}));
        QVERIFY(w->State().List(PoolList::Vertex).SortOrder == ListSortOrder::Ascending);

        // A click on a sorted row selects the entry it shows, not the row's number.
        ClickRow(vertices, 0);
        // Row 0 shows entry 002 under the ascending sort, so the model selects vertex 2.
        QCOMPARE(w->State().model.SelectedVertex, 2);
        // Sorting again keeps that entry selected where it now stands.
        ClickHeader(vertices, 0);
        QCOMPARE(Column(vertices, 0), QStringList({"005", "004", "003", "002", "001", "000"}));
        // Sorting on column 0 gives 005 down to 000, which puts entry 002 in row 3, where the
        // selection follows it.
        QVERIFY(vertices->selectionModel()->isRowSelected(3, QModelIndex()));

        // A read switches the vertex list's sorting off: its rows come in pool order again.
        OpenThroughMenu(*w, dir.Write("model.p", TwoTriangles().Bytes()));
        QVERIFY(!vertices->header()->isSortIndicatorShown());
        // After the read turns sorting off, ListMyDay(1) followed by SyncLists brings the rows
        // back into pool order.
        w->State().ListMyDay(1);
        w->SyncLists();
        QCOMPARE(Column(vertices, 0), QStringList({"000", "001", "002", "003", "004", "005"}));
    }

    void SelectNoneFromTheListsPopUp() {
        TempDir dir;
        auto w = StartWithModel(dir);
        QTreeView* vertices = ListView(*w, "ListView1");
        ClickRow(vertices, 2);
        QCOMPARE(w->State().model.SelectedVertex, 2);
        QString title;
        QStringList entries;
        bool bold = false;
        // The menu runs its own loop: look at it from inside, then choose its one entry.
        QTimer::singleShot(50, w.get(), [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            title = menu->objectName();
            for (QAction* a : menu->actions()) entries << a->text();
            bold = menu->defaultAction() && menu->defaultAction()->font().bold();
            menu->defaultAction()->trigger();
            menu->close();
        });
        // Returns only after the lambda above has closed the menu, so title, entries and bold are
        // filled when the checks below run.
        ClickRow(vertices, 2, Qt::RightButton);
        QCOMPARE(title, QString("mnuList1"));
        QCOMPARE(entries, QStringList({"&Select None"}));
        QVERIFY(bold);
        QCOMPARE(w->State().model.SelectedVertex, -1);
        LetTick(100);
        // With no selection left, a fresh frame of the Front view holds no exact selection-blue
        // pixel.
        QCOMPARE(CountColor(Grab(*w, "picFront"), kSelectionBlue, 0), 0);
    }

    void AClickBesideTheRowsSelectsNothing() {
        TempDir dir;
        auto w = StartWithModel(dir);
        // Tab 1 shows the polygon list, which must be visible before its rows have geometry to
        // click.
        w->findChild<QTabBar*>("TabS")->setCurrentIndex(1);
        QTreeView* polygons = ListView(*w, "ListView3");
        ClickRow(polygons, 1);
        QCOMPARE(w->State().model.SelectedPolygon, 1);
        Action(*w, "mnuListSelNone3")->trigger();
        QCOMPARE(w->State().model.SelectedPolygon, -1);
        // The fixture has two polygons, so 30 pixels below row 1 is empty list space with no
        // index.
        const QPoint below(CellCentre(polygons, 1, 1) + QPoint(0, 30));
        QVERIFY(!polygons->indexAt(below).isValid());
        QTest::mouseClick(polygons->viewport(), Qt::LeftButton, Qt::NoModifier, below);
        QCOMPARE(w->State().model.SelectedPolygon, -1);
        QCOMPARE(w->State().List(PoolList::Polygon).SelectedEntry, -1);
        QVERIFY(!polygons->selectionModel()->hasSelection());
    }

    void TheEdgeAndUnknownListsOpenNoMenu() {
        TempDir dir;
        auto w = StartWithModel(dir);
        std::vector<PopupMenu> opened;
        // The hook records which pop-up would open instead of showing a menu, so a right click
        // returns at once.
        w->Ui().popupHook = [&opened](PopupMenu menu, int, int) { opened.push_back(menu); };
        auto* tabs = w->findChild<QTabBar*>("TabS");
        // Tab 6 shows the unknown list; tab 3 shows ListView4, whose right click is the only one
        // expected to open a pop-up.
        tabs->setCurrentIndex(6);
        QTreeView* unknown = ListView(*w, "ListView6");
        QVERIFY(unknown->isVisible());
        ClickRow(unknown, 1, Qt::RightButton);
        QVERIFY(opened.empty());
        tabs->setCurrentIndex(3);
        ClickRow(ListView(*w, "ListView4"), 1, Qt::RightButton);
        QCOMPARE(opened.size(), size_t(1));
        QVERIFY(opened[0] == PopupMenu::List4);
    }

    void TheTabStripAndTheBoundingBoxFields() {
        TempDir dir;
        auto w = StartWithModel(dir);
        auto* tabs = w->findChild<QTabBar*>("TabS");
        // A real click on tab 5's rectangle, so the tab bar's own signal path switches to the
        // bounding-box panel.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(5).center());
        QCOMPARE(w->State().TabKey, std::string("BBox"));
        QVERIFY(w->findChild<QWidget*>("picBBox")->isVisible());
        for (const char* list : {"ListView1", "ListView2", "ListView3", "ListView4", "ListView5", "ListView6"})
            QVERIFY2(!w->findChild<QWidget*>(list)->isVisible(), list);

        const char* names[6] = {"txtMaxX", "txtMaxY", "txtMaxZ", "txtMinX", "txtMinY", "txtMinZ"};
        const QStringList texts = {"40", "25", "0", "-40", "-25", "0"};
        // The fields are filled from the fixture's box: maximum x, y, z, then minimum x, y, z.
        for (int i = 0; i < 6; ++i) QCOMPARE(w->findChild<QLineEdit*>(names[i])->text(), texts[i]);

        auto* minY = w->findChild<QLineEdit*>("txtMinY");
        minY->selectAll();
        QTest::keyClick(minY, Qt::Key_Backspace);
        // While the field holds only "-", the model keeps its old minimum of -25.
        QTest::keyClick(minY, Qt::Key_Minus);  // a lone minus is no number yet
        QCOMPARE(w->State().model.BoundingBox.minY, -25.0f);
        // The separator comes from the window's state, so "2", separator, "5" parses as 2.5 under
        // any locale's decimal mark.
        QTest::keyClicks(minY, QString("2") + QChar(w->State().DecimalSeparator) + "5");
        QCOMPARE(w->State().model.BoundingBox.minY, -2.5f);
        QCOMPARE(w->State().model.BoundingBox.maxY, 25.0f);

        // "&Recalc BBox from Vertex Pool" will refill the fields with ListMyDay(7).
        w->State().model.BoundingBox.minY = 0.1f;
        w->State().ListMyDay(7);
        w->SyncLists();
        QCOMPARE(minY->text(), QString("0") + QChar(w->State().DecimalSeparator) + "1");
    }

    void CloseFileEmptiesTheFirstFourListsOnly() {
        TempDir dir;
        auto w = StartWithModel(dir);
        ClickRow(ListView(*w, "ListView1"), 1);
        Action(*w, "mnuCloseFile")->trigger();
        for (const char* list : {"ListView1", "ListView2", "ListView3", "ListView4"})
            QVERIFY2(ListView(*w, list)->model()->rowCount() == 0, list);
        // The unknown list keeps its six rows and the bounding-box field keeps 40 after the close;
        // the four pool lists are emptied.
        QCOMPARE(ListView(*w, "ListView6")->model()->rowCount(), 6);
        QCOMPARE(w->findChild<QLineEdit*>("txtMaxX")->text(), QString("40"));
        QCOMPARE(w->State().SelectedListRow.VertexList, -1);
    }

    void KeysMoveTheSelectedRowButSelectNoEntry() {
        TempDir dir;
        auto w = StartWithModel(dir);
        QTreeView* vertices = ListView(*w, "ListView1");
        ClickRow(vertices, 1);
        QCOMPARE(w->State().model.SelectedVertex, 1);
        QTest::keyClick(vertices, Qt::Key_Down);
        // The Down key moves the listed row from 1 to 2, but the model's selected vertex stays 1.
        QCOMPARE(w->State().SelectedListRow.VertexList, 2);  // the row the views drag
        QCOMPARE(w->State().model.SelectedVertex, 1);        // only a click selects
        // A double-click: its first click selects, the double-click reaches the core, which
        // has no editor to open yet.
        bool doubleClicked = false;
        // The lambda captures locals by reference; connecting with this as context lets the
        // connection end when the test object is destroyed.
        connect(vertices, &QAbstractItemView::doubleClicked, this, [&] { doubleClicked = true; });
        ClickRow(vertices, 3);
        // The double-click's first press selects row 3, which is why both the selected vertex and
        // the listed row end at 3.
        QTest::mouseDClick(vertices->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(vertices, 3, 1));
        QVERIFY(doubleClicked);
        QCOMPARE(w->State().model.SelectedVertex, 3);
        QCOMPARE(w->State().SelectedListRow.VertexList, 3);
    }

    // The whole editing path as a user walks it: a double-click on a row opens the editor,
    // "Ch&ange" writes the entry and its row, "&Undo" from the menu bar takes it back.
    void DoubleClickEditChangeAndUndo() {
        TempDir dir;
        auto w = StartWithModel(dir);
        QTreeView* vertices = ListView(*w, "ListView1");
        const QString before = Column(vertices, 1)[2];
        ClickRow(vertices, 2);
        QTest::mouseDClick(vertices->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(vertices, 2, 1));
        // The editor is opened through the event loop, so the test waits until the window's
        // EntryEditor exists and is visible.
        QTRY_VERIFY(w->Ui().EntryEditor() && w->Ui().EntryEditor()->isVisible());
        QWidget* dialog = w->Ui().EntryEditor();
        auto* x = dialog->findChild<QLineEdit*>("txtVal1");
        x->setFocus();
        // Select all, then delete, so the typed "-7" replaces the old x instead of being added to
        // it.
        x->selectAll();
        QTest::keyClick(x, Qt::Key_Backspace);
        QTest::keyClicks(x, "-7");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdChange"), Qt::LeftButton);
        // Ch&ange closes the dialog; only then are the pool and the list row checked for the new
        // value.
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(w->State().model.VertexPool[2].x, -7.0f);
        QCOMPARE(Column(vertices, 1)[2], QString("-7"));

        QAction* undo = Action(*w, "mnuUndo");
        QVERIFY(undo->isEnabled());
        ClickEditMenuItem(*w, "mnuUndo");
        QCOMPARE(Column(vertices, 1)[2], before);
        // A single change was made, so one undo empties the journal and disables the item again.
        QVERIFY(!undo->isEnabled());
    }

    // A vertex chosen in its list and dragged with the middle button in the Front view: the
    // row follows the vertex, and the journal holds the place it came from.
    void MiddleDragMovesTheListedVertexAndRecordsIt() {
        TempDir dir;
        auto w = StartWithModel(dir);
        QTreeView* vertices = ListView(*w, "ListView1");
        ClickRow(vertices, 1);
        const float xBefore = w->State().model.VertexPool[1].x;
        const int32_t journalBefore = w->State().Journal.JournalTop;
        QWidget* front = w->findChild<QWidget*>("picFront");
        // The press, every move and the release all carry the middle button in their button masks,
        // as a real drag would.
        SendMouse(front, QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, Qt::MiddleButton);
        for (int i = 1; i <= 20; ++i) {
            SendMouse(front, QEvent::MouseMove, {100 + i, 100}, Qt::NoButton, Qt::MiddleButton);
            // Each 20 ms pause lets the redraw timer run between moves, so the drag is handled
            // step by step.
            LetTick(20);
        }
        SendMouse(front, QEvent::MouseButtonRelease, {120, 100}, Qt::MiddleButton, Qt::NoButton);
        LetTick(50);
        const float xAfter = w->State().model.VertexPool[1].x;
        QVERIFY(xAfter != xBefore);
        // The whole drag adds one journal entry, not one per move.
        QCOMPARE(w->State().Journal.JournalTop, journalBefore + 1);
        // The row shows the same text NumberText gives for the new x, after trimming whitespace.
        QCOMPARE(Column(vertices, 1)[1], QString::fromStdString(NumberText(xAfter)).trimmed());
        ClickEditMenuItem(*w, "mnuUndo");
        QCOMPARE(w->State().model.VertexPool[1].x, xBefore);
    }

    void ScreenshotWithAListAndTheViewsFilled() {
        TempDir dir;
        auto w = StartWithModel(dir);
        QTreeView* polygons = ListView(*w, "ListView3");
        auto* tabs = w->findChild<QTabBar*>("TabS");
        tabs->setCurrentIndex(0);
        QTreeView* vertices = ListView(*w, "ListView1");
        ClickHeader(vertices, 2);
        ClickRow(vertices, 1);
        LetTick(150);
        // The polygon list is filled even while its tab is hidden.
        QVERIFY(polygons->model()->rowCount() == 2);
        const QImage shot = w->grab().toImage();
        QVERIFY(shot.save(ArtifactPath("lists.png")));
        // Over 500 pixels within tolerance 2 of the right triangle's green show that the views
        // drew the model.
        QVERIFY(CountColor(shot, kRightTriangleColor) > 500);
        QVERIFY(CountColor(shot, kSelectionBlue, 0) > 4);
        // The widest list and the bounding-box panel, for a look at their places.
        QWidget* band = w->findChild<QWidget*>("client");
        // The band below y = 500 of the client area, full width, where the lists and the
        // bounding-box panel lie.
        const QRect lower(0, 500, band->width(), band->height() - 500);
        tabs->setCurrentIndex(1);
        QVERIFY(band->grab(lower).save(ArtifactPath("lists-polygons.png")));
        tabs->setCurrentIndex(5);
        QVERIFY(band->grab(lower).save(ArtifactPath("lists-bbox.png")));
    }
};

VEXLOR_GUI_TEST_MAIN(ListsTest)
#include "ListsTest.moc"
