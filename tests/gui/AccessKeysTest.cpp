// Access keys as a user meets them: a window's own buttons take their Alt keys before the
// main window's menus, and the menu bar stays reachable from the keyboard.
#include "GuiTestSupport.h"

#include "app/MainWindowState.h"
#include "app/QtUiPort.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace vexlor;
using namespace vexlor::test;

namespace {

// Opens "Add new Settings" through its menu item; the wait runs until the dialog ends.
void WithSettingsDialog(gui::FrmMain& w, const std::function<void(QWidget*)>& act) {
    QTimer::singleShot(0, &w, [&w, act] {
        QWidget* dialog = w.Ui().SettingsDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        act(dialog);
    });
    Action(w, "mnuAddSett")->trigger();
}

// Presses Alt and lets it go again, alone.
void AltAlone(QWidget* window) {
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
}

}  // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT
private slots:
    void TheSettingsDialogsButtonsTakeTheirKeys() {
        auto w = StartWindow();
        // Alt+A presses "&Add Settings...", which adds the preset and ends the dialog; the
        // About box stays shut.
        WithSettingsDialog(*w, [](QWidget* dialog) {
            dialog->grab().save(ArtifactPath("settings-dialog.png"));
            QTest::keyClick(dialog, Qt::Key_A, Qt::AltModifier);
        });
        QCOMPARE(w->State().Combo1.Items.size(), size_t(3));
        QVERIFY(!w->findChild<QWidget*>("frmAbout"));
        QVERIFY(!w->Ui().SettingsDialog());

        // Alt+C presses "&Chancel"; the "&Converter" menu stays shut.
        WithSettingsDialog(*w, [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_C, Qt::AltModifier); });
        QCOMPARE(w->State().Combo1.Items.size(), size_t(3));
        QVERIFY(!w->Ui().SettingsDialog());
        QVERIFY(!QApplication::activePopupWidget());
    }

    void AltRPressesResetEveryTime() {
        auto w = StartWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QSignalSpy pressed(w->findChild<QPushButton*>("cmdReset"), &QPushButton::clicked);
        for (int i = 1; i <= 3; ++i) {
            QTest::keyClick(w.get(), Qt::Key_R, Qt::AltModifier);
            QTRY_COMPARE(pressed.count(), i);
            QVERIFY(!QApplication::activePopupWidget());
        }
    }

    void TheRecalcMenuIsReachableFromTheKeyboard() {
        auto w = StartWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QMenu* recalc = w->menuBar()->actions()[2]->menu();
        QCOMPARE(w->menuBar()->actions()[2]->text(), QString("&Recalc"));
        const std::function<void()> ways[] = {
            [&] { AltAlone(w.get()); },
            [&] { QTest::keyClick(w.get(), Qt::Key_F10); },
        };
        for (const auto& select : ways) {
            select();
            QTest::keyClick(w->menuBar(), Qt::Key_R);
            QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(recalc));
            w->grab().save(ArtifactPath("recalc-menu.png"));
            recalc->close();
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QTest::keyClick(w.get(), Qt::Key_Escape);
        }
    }
};

VEXLOR_GUI_TEST_MAIN(AccessKeysTest)
#include "AccessKeysTest.moc"
