// The import and export commands through the main window's menus, the real save dialog's
// question before replacing a file, and long file work that keeps the window painting.
#include "GuiTestSupport.h"

#include "app/FileWork.h"
#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "io/IoTestSupport.h"
#include "io/LwoExport.h"
#include "io/RawExport.h"
#include "io/ThreeDFExport.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

using namespace vexlor;
using namespace vexlor::test;

namespace {

// Answers the next file dialog with `path` and records the boxes the command shows.
struct Answers {
    std::vector<FileDialogSpec> dialogs;
    std::vector<MessageBox> boxes;

    explicit Answers(gui::FrmMain& w, const std::string& path) : window(w) {
        w.Ui().fileDialogHook = [this, path](const FileDialogSpec& spec, bool) {
            dialogs.push_back(spec);
            return path;
        };
        w.Ui().messageHook = [this](const MessageBox& box) {
            boxes.push_back(box);
            return MessageAnswer::Ok;
        };
    }
    ~Answers() {
        window.Ui().fileDialogHook = nullptr;
        window.Ui().messageHook = nullptr;
    }
    gui::FrmMain& window;
};

}  // namespace

class ImportExportTest : public QObject {
    Q_OBJECT
private slots:
    void ImportShowsCaptionCountersAndMenus() {
        PFileBuilder b = PFileBuilder::Counts(5, 3, 0, 2, 4);
        AsmDump dump(b);
        auto w = StartWindow();
        {
            Answers answers(*w, dump.listing);
            Action(*w, "mnuImportASM")->trigger();
            QCOMPARE(answers.dialogs.size(), size_t(1));
            QCOMPARE(QString::fromStdString(answers.dialogs[0].title), QString("Open Fennimar ASM assembler File..."));
            QVERIFY(answers.boxes.empty());
        }
        QCOMPARE(w->windowTitle(), QString("Vexlor 0.29 - scene.asm"));
        QCOMPARE(w->findChild<QLabel*>("Label10")->text(), QString("Vertexes: 5"));
        QCOMPARE(w->findChild<QLabel*>("Label13")->text(), QString("Colours: 5"));
        QCOMPARE(w->findChild<QLabel*>("Label12")->text(), QString("Polygons: 4"));
        for (const char* name : {"mnuExportRaw", "mnuExport3DF", "mnuSaveP", "mnuSaveNewP", "mnuRecalcPoly"})
            QVERIFY2(Action(*w, name)->isEnabled(), name);
        // The listing read leaves the LWO export as it was: disabled before any .p read.
        QVERIFY(!Action(*w, "mnuExportLWO")->isEnabled());
        QVERIFY(w->Ui().TimerRunning());
        QVERIFY(w->grab().save(ArtifactPath("import.png")));
    }

    void ExportsThroughTheMenusWriteWhatTheCoreWrites() {
        TempDir dir;
        auto w = StartWithModel(dir);
        struct Case {
            const char* item;
            const char* name;
            CommandOutcome (*write)(const Model&, const std::string&);
            const char* title;
        };
        const Case cases[] = {
            {"mnuExportRaw", "out.raw", ExportRaw, "Success!"},
            {"mnuExport3DF", "out.3df", Export3DF, "Success!"},
            {"mnuExportLWO", "out.lwo", ExportLWO, "SUCCESS!"},
        };
        for (const Case& c : cases) {
            const std::string path = dir.File(c.name);
            Answers answers(*w, path);
            Action(*w, c.item)->trigger();
            QCOMPARE(answers.dialogs.size(), size_t(1));
            QVERIFY(answers.dialogs[0].overwritePrompt);
            QVERIFY(!answers.dialogs[0].fileMustExist);
            QCOMPARE(answers.boxes.size(), size_t(1));
            QCOMPARE(QString::fromStdString(answers.boxes[0].title), QString(c.title));
            // The core's export of the same model to a file of the same name.
            const std::string written = ReadFile(path);
            QVERIFY(c.write(w->State().model, path).ok);
            QVERIFY2(written == ReadFile(path), c.name);
        }
    }

    void TheSaveDialogAsksBeforeReplacingAFile() {
        TempDir dir;
        auto w = StartWithModel(dir);
        const std::string path = dir.Write("old.raw", "keep me\r\n");
        std::vector<MessageBox> coreBoxes;
        w->Ui().messageHook = [&](const MessageBox& box) {
            coreBoxes.push_back(box);
            return MessageAnswer::Ok;
        };

        // The real dialog: type the existing name, press Enter, answer the question.
        const auto exportAnswering = [&](QMessageBox::StandardButton answer, const QString& shot) {
            QString question;
            QString title;
            OnModal([&, answer, shot](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (!dialog) return false;
                title = dialog->windowTitle();
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                if (!name) return false;
                // The completer's pop-up would come up while typing, at a moment of its own,
                // and take the Return meant for the dialog.
                name->setCompleter(nullptr);
                OnModal([&, answer, shot, dialog](QWidget* inner) {
                    auto* box = qobject_cast<QMessageBox*>(inner);
                    if (!box) return false;
                    question = box->text();
                    box->grab().save(ArtifactPath(shot));
                    QTest::mouseClick(box->button(answer), Qt::LeftButton);
                    if (answer == QMessageBox::No)
                        QTimer::singleShot(50, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
                    return true;
                });
                dialog->grab().save(ArtifactPath("export-dialog.png"));
                // The dialog fills its folder view in the background and then writes the
                // file it remembers into the name field, at a moment of its own: type again
                // until the name stays what was typed.
                const QString wanted = QString::fromStdString(path);
                for (int i = 0; i < 20; ++i) {
                    QTest::qWait(150);
                    if (name->text() == wanted) break;
                    name->selectAll();
                    QTest::keyClick(name, Qt::Key_Backspace);
                    QTest::keyClicks(name, wanted);
                }
                QTest::keyClick(name, Qt::Key_Return);
                return true;
            });
            // Whatever goes wrong, the test ends: a dialog still open after 30 s is closed,
            // and the checks below then fail.
            QTimer watchdog;
            QObject::connect(&watchdog, &QTimer::timeout, [&watchdog] {
                if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                watchdog.setInterval(1000);  // then the next one, if one was nested
            });
            watchdog.start(30000);
            Action(*w, "mnuExportRaw")->trigger();
            watchdog.stop();
            if (title != "Export Model to RAW") qWarning("dialog title %s", qPrintable(title));
            return question;
        };

        const QString question = exportAnswering(QMessageBox::No, "replace-question.png");
        QVERIFY2(question.contains("already exists"), qPrintable(question));
        QCOMPARE(ReadFile(path), std::string("keep me\r\n"));
        QVERIFY(coreBoxes.empty());

        exportAnswering(QMessageBox::Yes, "replace-question-yes.png");
        QCOMPARE(coreBoxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(coreBoxes[0].title), QString("Success!"));
        QCOMPARE(CrLfLines(ReadFile(path)).at(0), path);
        w->Ui().messageHook = nullptr;
    }

    void LongFileWorkShowsABusyCursorAndKeepsPainting() {
        auto w = StartWindow();
        int ticks = 0;
        QTimer painter;
        connect(&painter, &QTimer::timeout, [&] { ++ticks; });
        painter.start(50);
        bool busyDuringWork = false;
        QTimer::singleShot(gui::kBusyCursorDelayMs + 200, [&] {
            busyDuringWork = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        gui::RunFileWork([] { std::this_thread::sleep_for(std::chrono::milliseconds(1000)); });
        QVERIFY(busyDuringWork);
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QVERIFY(!QApplication::overrideCursor());

        // Quick work never shows the cursor.
        bool busy = false;
        QTimer::singleShot(0, [&] { busy = QApplication::overrideCursor() != nullptr; });
        gui::RunFileWork([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
        QVERIFY(!busy);
        QVERIFY(!QApplication::overrideCursor());
    }
};

VEXLOR_GUI_TEST_MAIN(ImportExportTest)
#include "ImportExportTest.moc"
