// The .p-to-RAW converter window: its controls, the following lists, the infos with the
// scroll bars, the conversion and its messages, and its closing with the main window.
#include "GuiTestSupport.h"

#include "app/QtUiPort.h"
#include "converters/ConverterFixture.h"
#include "converters/PtoRaw.h"
#include "io/IoTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <filesystem>

using namespace vexlor;
using namespace vexlor::test;

namespace {

// Looks a widget up by object name anywhere under the window. When nothing matches it logs the
// name first, so a renamed control shows up in the log before the null pointer makes the test
// fail. T defaults to QWidget for checks that only need a widget's enabled state.
template <typename T = QWidget>
T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(name);
    if (!child) qWarning("no %s", name);
    return child;
}

// Prefers a label of that name and falls back to a line edit, so one helper reads both the
// counters shown in labels and the values shown in boxes. A name that matches neither reaches
// Child's warning and then a null dereference.
QString Text(QWidget* window, const char* name) {
    if (auto* label = window->findChild<QLabel*>(name)) return label->text();
    return Child<QLineEdit>(window, name)->text();
}

void Click(QWidget* window, const char* button) { QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton); }

// Matches the first row whose text ends with the given text, so rows with leading padding still
// match. It clicks at the row's centre on the viewport, where a list takes its mouse input. With
// twice it adds a double click, which is what enters a folder. A failing QVERIFY2 returns from
// this helper only, not from the calling test.
void ClickItem(QListWidget* list, const QString& text, bool twice = false) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchEndsWith);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    const QPoint at = list->visualItemRect(found[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Clicks 4 pixels in from the bar's right end at half its height, where the right arrow sits. The
// value therefore rises by one single step per call.
void StepRight(QScrollBar* bar) {
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 4, bar->height() / 2));
}

// Ctrl+A selects everything and the typed keys then replace the selection. The box gets keystrokes
// rather than setText, so its edit handling runs as it would for a user.
void Retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// Reads the next message box and presses its "OK".
struct NextBox {
    // Copied from the box before OK is pressed, because the box is gone once the click returns.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The handler is registered in the constructor, so a NextBox must be built before the click
    // that opens the box.
    NextBox() {
        OnModal([this](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Any modal widget that is not a QMessageBox is left alone and the handler returns
            // false.
            if (!box) return false;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            return true;
        });
    }
};

}  // namespace

// QtTest calls init before each slot and cleanup after it. The slots run in declaration order
// against one shared temporary folder.
class ConverterTest : public QObject {
    Q_OBJECT
private:
    // One folder serves the whole object, so files a test writes, such as cloud.raw and core.raw,
    // stay there for the tests that follow it.
    TempDir dir;
    std::unique_ptr<gui::FrmMain> main;

    // The temporary folder is made current before the window starts, so the converter's lists open
    // in it. The menu action creates the converter; the UI port hands it back, or null if none was
    // made, and the call waits until it is shown.
    QWidget* OpenConverter() {
        QDir::setCurrent(QString::fromStdString(dir.Path()));
        main = StartWindow();
        Action(*main, "mnuPtoRAW")->trigger();
        QWidget* converter = main->Ui().Converter();
        if (converter && !QTest::qWaitForWindowExposed(converter)) qWarning("converter not exposed");
        return converter;
    }

private slots:
    // cloud.p is a readable fixture and bad.p is built to fail the crash test. notes.txt must be
    // filtered out by the *.p pattern, and battle/out gives the folder lists something to enter.
    void init() {
        dir.Write("cloud.p", ConverterFixture().Bytes());
        dir.Write("bad.p", PFileBuilder::Counts(2, 0, 2, 0, 1).Fill().Bytes());
        dir.Write("notes.txt", "x");
        std::filesystem::create_directories(dir.File("battle/out"));
    }

    void OpensWithItsControlsNotModal() {
        QWidget* w = OpenConverter();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Vexlor's .p-to-RAW Converter"));
        QVERIFY(!w->isModal());
        // The window offers no maximize button.
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Child<QGroupBox>(w, "Frame1")->title(), QString("Source File"));
        QCOMPARE(Child<QGroupBox>(w, "Frame3")->title(), QString("Destination RAW"));
        QCOMPARE(Child<QGroupBox>(w, "Frame2")->title(), QString("General File Infos:"));
        QCOMPARE(Child<QGroupBox>(w, "Frame7")->title(), QString("Vertex Infos"));
        QCOMPARE(Child<QGroupBox>(w, "Frame8")->title(), QString("Color Infos"));
        QCOMPARE(Child<QGroupBox>(w, "Frame6")->title(), QString("Polygon Infos"));
        QCOMPARE(Child<QPushButton>(w, "Command3")->text(), QString("&Convert..."));
        QCOMPARE(Child<QPushButton>(w, "Command4")->text(), QString("Convert &Folder..."));
        QVERIFY(!Child<QPushButton>(w, "Command4")->isEnabled());
        QCOMPARE(Child<QPushButton>(w, "Command1")->text(), QString("&Get File Infos..."));
        QCOMPARE(Child<QPushButton>(w, "Command2")->text(), QString("&Okay"));
        QCOMPARE(Text(w, "Text1"), QString("*.p"));
        QCOMPARE(Text(w, "Text2"), QString("*.raw"));
        // Both bars stay disabled until infos are read, and they count positions from 1.
        for (const char* bar : {"HScroll1", "HScroll2"}) {
            QVERIFY(!Child<QScrollBar>(w, bar)->isEnabled());
            QCOMPARE(Child<QScrollBar>(w, bar)->minimum(), 1);
        }
        for (const char* box : {"Text4", "Text5", "Text8", "Text9", "Text13"}) QVERIFY(!Child(w, box)->isEnabled());
        // Both file lists show the current folder through their patterns.
        auto* File1 = Child<QListWidget>(w, "File1");
        // Only the two .p files are listed, because notes.txt is filtered out; bad.p sorts before
        // cloud.p.
        QCOMPARE(File1->count(), 2);
        QCOMPARE(File1->item(0)->text(), QString("bad.p"));
        // This slot runs first, so no .raw file exists yet.
        QCOMPARE(Child<QListWidget>(w, "File2")->count(), 0);
        // Both drive boxes start from the same current folder, so they must agree.
        QCOMPARE(Child<QComboBox>(w, "Drive1")->currentText(), Child<QComboBox>(w, "Drive2")->currentText());
        QVERIFY(w->grab().save(ArtifactPath("converter.png")));
        // The main window goes on working beside it.
        Action(*main, "mnuMatrix")->trigger();
        QVERIFY(!Action(*main, "mnuMatrix")->isChecked());
    }

    void TheDestinationFollowsTheSourceFolder() {
        QWidget* w = OpenConverter();
        // A double click enters the folder. battle holds only a subfolder, so File1 empties; QTRY
        // polls because the list may refresh after the click.
        ClickItem(Child<QListWidget>(w, "Dir1"), "battle", true);
        QTRY_COMPARE(Child<QListWidget>(w, "File1")->count(), 0);
        // The rows are trimmed before comparing because the directory lists may pad their text.
        const auto current = [](QListWidget* list) { return list->currentItem() ? list->currentItem()->text().trimmed() : QString(); };
        QCOMPARE(current(Child<QListWidget>(w, "Dir1")), QString("battle"));
        QCOMPARE(current(Child<QListWidget>(w, "Dir2")), QString("battle"));
        // The destination may go its own way.
        ClickItem(Child<QListWidget>(w, "Dir2"), "out", true);
        QTRY_COMPARE(current(Child<QListWidget>(w, "Dir2")), QString("out"));
        QCOMPARE(current(Child<QListWidget>(w, "Dir1")), QString("battle"));
    }

    // While Text1 still holds the pattern "*.p", neither button opens a box or fills any info.
    void ThePatternDoesNothing() {
        QWidget* w = OpenConverter();
        for (const char* button : {"Command1", "Command3"}) {
            Click(w, button);
            QVERIFY(!QApplication::activeModalWidget());
        }
        QCOMPARE(Text(w, "Label6"), QString());
        QVERIFY(!Child<QScrollBar>(w, "HScroll1")->isEnabled());
    }

    void TheCrashTestMessage() {
        QWidget* w = OpenConverter();
        // Selecting a file copies its name into Text1.
        ClickItem(Child<QListWidget>(w, "File1"), "bad.p");
        QCOMPARE(Text(w, "Text1"), QString("bad.p"));
        NextBox box;
        Click(w, "Command1");
        QCOMPARE(box.title, QString("Vexlor Crash Test"));
        QCOMPARE(box.text, QString("This file seems to be corrupt, b'cause Value3 >= Additional!\n"
                                   "This would force Vexlor to crash.\nThe File won't be opened."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The refused file leaves the info labels empty.
        QCOMPARE(Text(w, "Label6"), QString());
    }

    void InfosAndScrollBarsFillTheBoxes() {
        QWidget* w = OpenConverter();
        ClickItem(Child<QListWidget>(w, "File1"), "cloud.p");
        Click(w, "Command1");
        QVERIFY(!QApplication::activeModalWidget());
        const QStringList counts = {"3", "1", "0", "0", "2"};
        // Label6 to Label10 take counts in order: i = 0 reads Label6 as "3" and i = 4 reads
        // Label10 as "2".
        for (int i = 0; i < 5; ++i) QCOMPARE(Text(w, qPrintable(QString("Label%1").arg(6 + i))), counts[i]);
        QCOMPARE(Text(w, "Label14"), QString("4"));
        QCOMPARE(Text(w, "Label15"), QString("5"));
        QCOMPARE(Text(w, "Label16"), QString("2"));
        QCOMPARE(Text(w, "Label19"), QString("4"));
        QCOMPARE(Text(w, "Label31"), QString("2"));
        auto* HScroll1 = Child<QScrollBar>(w, "HScroll1");
        QVERIFY(HScroll1->isEnabled());
        // With a minimum of 1 and a maximum of 4, the bar covers four positions.
        QCOMPARE(HScroll1->maximum(), 4);
        QCOMPARE(Text(w, "Text4"), QString());  // empty until the bar moves

        // A click on the bar's right arrow moves it one step.
        StepRight(HScroll1);
        QCOMPARE(Text(w, "Text4"), QString("2"));
        // The decimal point comes from the locale, so the expected value also holds where it is
        // written 0,25.
        const QString point = QString(QLocale().decimalPoint());
        QCOMPARE(Text(w, "Text13"), "0" + point + "25");
        QCOMPARE(Text(w, "Text14"), QString("3"));
        QCOMPARE(Text(w, "Text5"), QString("30"));  // red
        QCOMPARE(Text(w, "Text6"), QString("10"));  // blue
        QCOMPARE(Text(w, "Text7"), QString("20"));  // green
        QCOMPARE(Text(w, "Text8"), QString("40"));  // dummy
        // Two more steps move the bar from 2 to its maximum of 4.
        StepRight(HScroll1);
        StepRight(HScroll1);
        QCOMPARE(Text(w, "Text4"), QString("4"));
        QCOMPARE(Text(w, "Text13"), QString("-8"));
        // At position 4 every colour box is empty again.
        for (const char* colour : {"Text5", "Text6", "Text7", "Text8"}) QCOMPARE(Text(w, colour), QString());

        auto* HScroll2 = Child<QScrollBar>(w, "HScroll2");
        // One step moves HScroll2 from 1 to 2, which Text9 then shows.
        StepRight(HScroll2);
        QCOMPARE(Text(w, "Text9"), QString("2"));
        QCOMPARE(Text(w, "Text10"), QString("3"));
        QCOMPARE(Text(w, "Text11"), QString("2"));
        QCOMPARE(Text(w, "Text12"), QString("1"));
        QVERIFY(w->grab().save(ArtifactPath("converter-infos.png")));
    }

    void ConvertWritesWhatTheCoreWrites() {
        QWidget* w = OpenConverter();
        ClickItem(Child<QListWidget>(w, "File1"), "cloud.p");
        // Replaces the "*.raw" pattern with a real file name.
        Retype(Child<QLineEdit>(w, "Text2"), "cloud.raw");
        NextBox box;
        Click(w, "Command3");
        QCOMPARE(box.title, QString("Success!"));
        QCOMPARE(box.text, QString("The File 'cloud.p' has successfully been converted!"));
        QCOMPARE(box.icon, QMessageBox::Information);
        // The core converter writes core.raw from the same source, and the two outputs must match
        // byte for byte.
        QVERIFY(ConvertPtoRaw(dir.File("cloud.p"), "cloud.p", dir.File("core.raw"), false).ok);
        QCOMPARE(ReadFile(dir.File("cloud.raw")), ReadFile(dir.File("core.raw")));
        // Split at CR LF, the file holds three lines.
        QCOMPARE(CrLfLines(ReadFile(dir.File("cloud.raw"))).size(), size_t(3));
        // The destination list shows the new file.
        QVERIFY(!Child<QListWidget>(w, "File2")->findItems("cloud.raw", Qt::MatchExactly).isEmpty());
    }

    void ClosesWithTheMainWindowAndOnOkay() {
        QWidget* w = OpenConverter();
        // A QPointer turns null when the widget is deleted, so this waits for Okay to destroy the
        // converter and not merely hide it.
        QPointer<QWidget> converter = w;
        Click(w, "Command2");
        QTRY_VERIFY(!converter);

        // The action builds a new converter, so the pointer is taken again.
        Action(*main, "mnuPtoRAW")->trigger();
        converter = main->Ui().Converter();
        QVERIFY(converter && converter->isVisible());
        // Quitting the main window must take the converter with it.
        Action(*main, "mnuQuit")->trigger();
        QTRY_VERIFY(!converter);
    }

    // Destroying the main window here means the next slot's OpenConverter starts from a fresh
    // window.
    void cleanup() { main.reset(); }
};

VEXLOR_GUI_TEST_MAIN(ConverterTest)
#include "ConverterTest.moc"
