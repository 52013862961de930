// Settings in the window: what the user sets comes back when the program starts again,
// and a damaged settings file is said once, kept beside, and does not stop the start.
#include "GuiTestSupport.h"

#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "settings/SettingsLocation.h"
#include "views/ColorSwatch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vexlor;
using namespace vexlor::test;

namespace {

// Path the window reads its settings from and writes them to. It is a QString so it can be used
// with QFile and compared with the text of a message box.
QString SettingsPath() { return QString::fromStdString(gui::SettingsFilePath()); }

// Returns an empty array when the file can't be opened. A missing file then matches no saved
// content and contains no text.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


// Answers the message boxes the window shows while `start` runs, keeping their texts.
QStringList AnswerMessagesDuring(const std::function<void()>& start) {
    QStringList seen;
    // A modal box keeps start() waiting inside the box's own event loop. This timer still fires in
    // that loop, so it can read the box and press Return while start() has not yet returned.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Each box is recorded as "title: text". The damaged-file test checks that prefix and
            // searches this text for the side file's path.
            seen << box->windowTitle() + ": " + box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    // The timer checks every 20 ms. It lives only until this function returns, so a box shown
    // after start() ends is not answered.
    poll.start(20);
    start();
    return seen;
}

const QColor kPicked(0x99, 0x66, 0x33);  // 0x00336699 as red, green, blue

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    // Two window lifetimes run in one test. The inner block sets a colour, an option and a preset,
    // then quits. The rest starts a new window from the file the first one left behind.
    void ColourPresetAndOptionComeBackAfterARestart() {
        {
            auto w = StartWindow();
            // Every call of this hook answers 0x00336699, whatever colour it is given. The
            // restarted window must show that value in Clr3Db.
            w->Ui().colorDialogHook = [](uint32_t) { return std::optional<uint32_t>(0x00336699u); };
            QTest::mouseClick(w->findChild<QPushButton*>("cmd3Db"), Qt::LeftButton);
            // Unchecking Check1 must also uncheck the menu action that shares the same Show Axis
            // state.
            ClickCheckBox(w->findChild<QCheckBox*>("Check1"));
            QVERIFY(!Action(*w, "mnu3DSAxis")->isChecked());

            // The settings dialog is filled from a zero-delay timer. That timer runs once
            // mnuAddSett has opened the dialog, and the trigger below does not return until cmdAdd
            // has been clicked.
            QTimer::singleShot(0, [&] {
                QWidget* dialog = w->Ui().SettingsDialog();
                QVERIFY(dialog);
                QTest::keyClicks(dialog->findChild<QLineEdit*>("txtName"), "Close Up");
                auto* zoom = dialog->findChild<QLineEdit*>("Zo");
                // Selecting the field first makes the typed 0.5 replace the zoom already there
                // instead of being added to it.
                zoom->selectAll();
                QTest::keyClicks(zoom, "0.5");
                QTest::mouseClick(dialog->findChild<QPushButton*>("cmdAdd"), Qt::LeftButton);
            });
            Action(*w, "mnuAddSett")->trigger();
            // Without a settings file the combo holds two presets, as the damaged-file test shows.
            // The added one makes 3.
            QCOMPARE(w->findChild<QComboBox*>("Combo1")->count(), 3);
            QVERIFY(!QFile::exists(SettingsPath()));  // nothing is written while the program runs

            // Quitting is what writes the file. The inner block then ends and destroys the window
            // before the file is checked.
            Action(*w, "mnuQuit")->trigger();
            QVERIFY(w->State().Closed);
        }
        QVERIFY(QFile::exists(SettingsPath()));
        QVERIFY(ReadAll(SettingsPath()).contains("\"Name\": \"Close Up\""));

        // A second window, started from the file the first one wrote.
        auto w = StartWindowKeepingSettings();
        QCOMPARE(w->findChild<gui::ColorSwatch*>("Clr3Db")->Color(), 0x00336699u);
        QVERIFY(!w->findChild<QCheckBox*>("Check1")->isChecked());
        QVERIFY(!Action(*w, "mnu3DSAxis")->isChecked());
        QVERIFY(!Action(*w, "mnuPolyShowAxis")->isChecked());
        auto* combo = w->findChild<QComboBox*>("Combo1");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(2), QString("Close Up"));
        // The added preset is restored, but the combo still starts on its first entry.
        QCOMPARE(combo->currentIndex(), 0);
        // The zoom typed as 0.5 is kept for entry 2, the preset added above.
        QCOMPARE(w->State().Presets.Entries[2].Zoom3D, 0.5f);
        QVERIFY(w->grab().save(ArtifactPath("settings-restored-window.png")));

        // The 3D view clears to the stored colour, and with the axes off shows nothing else.
        LetTick(50);
        const QImage frame = Grab(*w, "picOutput");
        QVERIFY(frame.save(ArtifactPath("settings-restored-3d.png")));
        // Every pixel must count as kPicked. With the axes off and no model open, nothing but the
        // clear colour may be drawn.
        QCOMPARE(CountColor(frame, kPicked, 1), frame.width() * frame.height());
    }

    void ADamagedFileIsSaidOnceKeptBesideAndReplacedAtExit() {
        QVERIFY(QDir().mkpath(QFileInfo(SettingsPath()).path()));
        {
            QFile file(SettingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The bytes stop inside an unfinished object, so the file cannot be read as settings.
            file.write("{\"HKEY_LOCAL_MACHINE\\\\Software\\\\Greywater Studio\\\\Vexlor\\\\Settings\\\\General\": {\"3DB");
        }
        const QByteArray damaged = ReadAll(SettingsPath());
        // A side file left by an earlier run is removed, so the later comparisons see only what
        // this start writes.
        QFile::remove(SettingsPath() + ".damaged");

        std::unique_ptr<gui::FrmMain> w;
        const QStringList messages = AnswerMessagesDuring([&] { w = StartWindowKeepingSettings(); });
        // Exactly one box is answered while the window starts.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith("Damaged Settings: "), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(SettingsPath() + ".damaged"), qPrintable(messages[0]));
        QVERIFY(w->StartedUp());
        // The defaults apply: a white 3D background and two presets.
        QCOMPARE(w->findChild<gui::ColorSwatch*>("Clr3Db")->Color(), 0x00FFFFFFu);
        QCOMPARE(w->findChild<QComboBox*>("Combo1")->count(), 2);
        QCOMPARE(ReadAll(SettingsPath() + ".damaged"), damaged);

        // Closing shows no further box. The replaced file carries a UserSettings entry of 1, while
        // the side copy keeps the damaged bytes unchanged.
        QVERIFY(AnswerMessagesDuring([&] { w->close(); }).isEmpty());
        QVERIFY(ReadAll(SettingsPath()).contains("\"UserSettings\": 1"));
        QCOMPARE(ReadAll(SettingsPath() + ".damaged"), damaged);
    }
};

VEXLOR_GUI_TEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
