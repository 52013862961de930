// View presets in the window: picking one in Combo1, adding one with "Add new Settings"
// (which waits without blocking the main window), refusing a text that is no number,
// deleting one, and closing the main window while the dialog waits.
#include "GuiTestSupport.h"

#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "views/GlView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vexlor;
using namespace vexlor::test;

namespace {

// Looks up Combo1 again on every call; it returns null if the window has no such child.
QComboBox* Combo(gui::FrmMain& w) { return w.findChild<QComboBox*>("Combo1"); }

// Writes text into the named line edit of the dialog; a missing box is reported by name through
// qWarning.
void SetBox(QWidget* dialog, const char* name, const QString& text) {
    auto* box = dialog->findChild<QLineEdit*>(name);
    if (!box) qWarning("no box %s", name);
    box->setText(text);
}

// A real mouse click, so the button's clicked signal fires as it would for a user.
void Press(QWidget* dialog, const char* button) { QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton); }

}  // namespace

class PresetsTest : public QObject {
    Q_OBJECT
private slots:
    // Key_Down moves Combo1 from "Battle (Standard)" to "Field". The state's ListIndex follows,
    // and both zooms become 0.2. mnuDelSett stays disabled for this preset, which was present at
    // start.
    void PickingFieldAppliesItThroughReset() {
        auto w = StartWindow();
        Combo(*w)->setFocus();
        QTest::keyClick(Combo(*w), Qt::Key_Down);
        QCOMPARE(Combo(*w)->currentIndex(), 1);
        QCOMPARE(w->State().Combo1.ListIndex, 1);
        QCOMPARE(w->State().View.Zoom, 0.2f);
        QCOMPARE(w->State().View.FrontZoom, 0.2f);
        QVERIFY(!Action(*w, "mnuDelSett")->isEnabled());
    }

    void TheDialogHasEveryBoxWithItsDefault() {
        auto w = StartWindow();
        QTimer::singleShot(0, [&] {
            QWidget* dialog = w->Ui().SettingsDialog();
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Add new Settings"));
            QVERIFY(!dialog->isModal());
            QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
            // Box names and their default texts are paired by index, twenty of each.
            const char* const boxes[20] = {"XA3", "YA3", "ZA3", "Zo",  "ZN3", "XP3", "YP3", "ZP3", "PN3", "PN2",
                                           "ZN2", "FZo", "FX",  "FY",  "SZo", "SY",  "SZ",  "TZo", "TX",  "TZ"};
            const char* const defaults[20] = {"0", "0", "0", "0.013", "1000", "0", "0", "0", "1", "0",
                                              "0.013", "0.013", "0", "0", "0.013", "0", "0", "0.013", "0", "0"};
            for (int i = 0; i < 20; ++i) {
                auto* box = dialog->findChild<QLineEdit*>(boxes[i]);
                QVERIFY2(box, boxes[i]);
                QCOMPARE(box->text(), QString(defaults[i]));
            }
            QVERIFY(dialog->findChild<QLineEdit*>("txtName"));
            QVERIFY(dialog->grab().save(ArtifactPath("add-settings.png")));
            QCOMPARE(dialog->findChild<QPushButton*>("cmdAdd")->text(), QString("&Add Settings..."));
            QCOMPARE(dialog->findChild<QPushButton*>("cmdChancel")->text(), QString("&Chancel"));
            // Cancelling ends the wait, so the trigger returns with the combo unchanged and no
            // dialog left.
            Press(dialog, "cmdChancel");
        });
        Action(*w, "mnuAddSett")->trigger();
        QCOMPARE(Combo(*w)->count(), 2);
        QVERIFY(!w->Ui().SettingsDialog());
    }

    // Needs an open model so the redraw loop has something to draw while the dialog waits.
    void AddRefusesANonNumberThenAddsAndDeletes() {
        TempDir dir;
        auto w = StartWithModel(dir);
        auto* output = w->findChild<gui::GlView*>("picOutput");
        std::vector<MessageBox> shown;
        w->Ui().messageHook = [&shown](const MessageBox& box) {
            shown.push_back(box);
            return MessageAnswer::Ok;
        };
        bool stayedOpen = false;
        long framesWhileWaiting = 0;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = w->Ui().SettingsDialog();
            QVERIFY(dialog);
            // The redraw loop goes on behind the waiting dialog: a model turning on its
            // own is drawn at every tick.
            const long frames = output->FrameCount();
            // A nonzero yangleStep turns the model on every tick; it is reset to 0 once the frames
            // are counted.
            w->State().View.yangleStep = 1.0;
            LetTick(150);
            w->State().View.yangleStep = 0.0;
            framesWhileWaiting = output->FrameCount() - frames;
            SetBox(dialog, "txtName", "Close up");
            SetBox(dialog, "Zo", "0.5");
            // "fast" is no number, so this Add must be refused with one message while the dialog
            // stays open.
            SetBox(dialog, "ZN3", "fast");
            Press(dialog, "cmdAdd");
            stayedOpen = w->Ui().SettingsDialog() == dialog && dialog->isVisible();
            // With a number in ZN3, the second Add succeeds and ends the wait.
            SetBox(dialog, "ZN3", "500");
            Press(dialog, "cmdAdd");
        });
        Action(*w, "mnuAddSett")->trigger();
        QVERIFY(framesWhileWaiting > 2);
        QVERIFY(stayedOpen);
        QCOMPARE(shown.size(), size_t(1));
        QVERIFY(shown[0].icon != MessageIcon::None);
        QVERIFY2(QString::fromStdString(shown[0].text).contains("Zoom"), shown[0].text.c_str());

        // The new preset is appended as index 2 and selected, and its Zo value of 0.5 becomes the
        // view's zoom.
        QCOMPARE(Combo(*w)->count(), 3);
        QCOMPARE(Combo(*w)->itemText(2), QString("Close up"));
        QCOMPARE(Combo(*w)->currentIndex(), 2);
        QCOMPARE(w->State().View.Zoom, 0.5f);
        QVERIFY(Action(*w, "mnuDelSett")->isEnabled());

        // Deleting the added preset selects index 0 again, disables mnuDelSett and brings the zoom
        // back to 0.013.
        Action(*w, "mnuDelSett")->trigger();
        QCOMPARE(Combo(*w)->count(), 2);
        QCOMPARE(Combo(*w)->currentIndex(), 0);
        QVERIFY(!Action(*w, "mnuDelSett")->isEnabled());
        QCOMPARE(w->State().View.Zoom, 0.013f);
    }

    // Closing the main window while the dialog waits counts as a cancel: the dialog goes, Closed
    // is set, and only the two start presets remain.
    void ClosingTheMainWindowEndsTheWaitAsACancel() {
        auto w = StartWindow();
        QTimer::singleShot(0, [&] {
            QVERIFY(w->Ui().SettingsDialog());
            w->close();
        });
        Action(*w, "mnuAddSett")->trigger();
        QVERIFY(!w->Ui().SettingsDialog());
        QVERIFY(w->State().Closed);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->State().Combo1.Items.size(), size_t(2));
    }

    void ClosingDuringTheWaitEndsTheProgramCleanly() {
        // As in the program: the application runs until its last window closes.
        auto w = StartWindow();
        qApp->setQuitOnLastWindowClosed(true);
        // The trigger is deferred into exec because it does not return until the dialog's wait
        // ends.
        QTimer::singleShot(0, w.get(), [&] { Action(*w, "mnuAddSett")->trigger(); });
        QTimer::singleShot(100, w.get(), [&] {
            QVERIFY(w->Ui().SettingsDialog());
            w->close();
        });
        // If the close fails to end the wait, this timer leaves exec with 99 after ten seconds, so
        // the test fails instead of hanging.
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        safety.start(10000);
        const int code = QApplication::exec();
        qApp->setQuitOnLastWindowClosed(false);
        // 0 means exec ended because the last window closed, not because the safety timer fired.
        QCOMPARE(code, 0);
        QVERIFY(w->State().Closed);
        QVERIFY(!w->Ui().SettingsDialog());
    }
};

VEXLOR_GUI_TEST_MAIN(PresetsTest)
#include "PresetsTest.moc"
