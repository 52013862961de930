// The view colours and display options in the window: every entry that opens a colour
// picker reaches its swatch, "Show Axis" shows one state in its three controls and in the
// 3D view, and "Reset &Colors to Standard" puts the six swatches back.
#include "GuiTestSupport.h"

#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "views/ColorSwatch.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace vexlor;
using namespace vexlor::test;

namespace {

// Looks the swatch up by its object name on each call and returns its current colour.
uint32_t SwatchColor(gui::FrmMain& w, const char* swatch) { return w.findChild<gui::ColorSwatch*>(swatch)->Color(); }


const QColor kAxisRed(255, 0, 0);

}  // namespace

class ViewColorsTest : public QObject {
    Q_OBJECT
private slots:
    void EveryEntryPicksTheColourOfItsSwatch() {
        // One row for each way of opening a picker: the control that is clicked or triggered, the
        // swatch it must change, and the colour the picker must be given.
        struct Case {
            const char* entry;   // a menu or pop-up item, or a swatch or button clicked
            const char* swatch;
            uint32_t initial;    // what the picker starts with, and what Cancel leaves
        };
        const Case cases[] = {
            {"mnu2DBack", "Clr2Db", 0x00FFFFFF},   {"mnu2DLine", "Clr2Dl", 0x00FFFFFF},
            {"mnu2DSel", "Clr2Ds", 0x00800000},    {"mnu3DBack", "Clr3Db", 0x00FFFFFF},
            {"mnuAxis", "Clr3Da", 0x00FFFFFF},     {"mnuFrntBack", "Clr2Db", 0x00FFFFFF},
            {"mnuSideBack", "Clr2Db", 0x00FFFFFF}, {"mnuTopBack", "Clr2Db", 0x00FFFFFF},
            {"mnuFrntLine", "Clr2Dl", 0x00FFFFFF}, {"mnuSideLine", "Clr2Dl", 0x00FFFFFF},
            {"mnuTopLine", "Clr2Dl", 0x00FFFFFF},  {"mnuPolyBack", "Clr3Db", 0x00FFFFFF},
            {"mnuPolyAxis", "Clr3Da", 0x00FFFFFF}, {"Clr2Db", "Clr2Db", 0x00FFFFFF},
            {"Clr2Dl", "Clr2Dl", 0x00FFFFFF},      {"Clr2Ds", "Clr2Ds", 0x00800000},
            {"Clr3Db", "Clr3Db", 0x00FFFFFF},      {"Clr3Da", "Clr3Da", 0x00FFFFFF},
            {"Clr3Ds", "Clr3Ds", 0x00800000},      {"cmd2Ds", "Clr2Ds", 0x00800000},
            {"cmd3Ds", "Clr3Ds", 0x00800000},
        };
        auto w = StartWindow();
        // next starts at 0x00010203 and grows by 0x00010101 before each case. The first case
        // therefore expects 0x00020304 and the second 0x00030405, so no case can pass on a colour
        // an earlier case set.
        uint32_t next = 0x00010203;
        std::vector<uint32_t> initials;
        // Records every colour the picker starts with and answers next. Each case must see exactly
        // one call.
        w->Ui().colorDialogHook = [&](uint32_t initial) {
            initials.push_back(initial);
            return std::optional<uint32_t>(next);
        };
        for (const Case& c : cases) {
            // Cleared for each case, so the comparison below sees only this entry's picker calls.
            initials.clear();
            next += 0x00010101;
            // An entry is looked up as a swatch first, then as a push button, and otherwise as a
            // named action.
            if (auto* swatch = w->findChild<gui::ColorSwatch*>(c.entry)) QTest::mouseClick(swatch, Qt::LeftButton);
            else if (auto* button = w->findChild<QPushButton*>(c.entry)) QTest::mouseClick(button, Qt::LeftButton);
            else Action(*w, c.entry)->trigger();
            // The starting colour does not follow earlier picks. mnuFrntBack still starts at
            // 0x00FFFFFF after mnu2DBack has changed Clr2Db.
            QCOMPARE(initials, std::vector<uint32_t>{c.initial});
            QVERIFY2(SwatchColor(*w, c.swatch) == next, c.entry);
        }

        // The reset must overwrite the colours picked above with the standard value for each of
        // the six swatches.
        Action(*w, "mnuRestetColors")->trigger();
        const std::pair<const char*, uint32_t> standard[] = {
            {"Clr2Db", 0x00FFFFFF}, {"Clr2Dl", 0x00000000}, {"Clr2Ds", 0x00FF0000},
            {"Clr3Db", 0x00FFFFFF}, {"Clr3Da", 0x000000FF}, {"Clr3Ds", 0x00FF0000},
        };
        for (const auto& [swatch, color] : standard) QVERIFY2(SwatchColor(*w, swatch) == color, swatch);
    }

    // Check1, mnu3DSAxis and mnuPolyShowAxis switch one state. After a change made through any of
    // them, all three must agree and the 3D view must show or hide the red axes.
    void ShowAxisIsOneStateInItsThreeControlsAndTheView() {
        auto w = StartWindow();
        auto* check = w->findChild<QCheckBox*>("Check1");
        QAction* menu = Action(*w, "mnu3DSAxis");
        QAction* popup = Action(*w, "mnuPolyShowAxis");
        const auto shows = [&](bool on) {
            QCOMPARE(check->isChecked(), on);
            QCOMPARE(menu->isChecked(), on);
            QCOMPARE(popup->isChecked(), on);
            LetTick(30);
            // More than 50 matching red pixels count as the axes being drawn.
            QCOMPARE(CountColor(Grab(*w, "picOutput"), kAxisRed, 0) > 50, on);
        };
        // The axes are shown when the window starts.
        shows(true);
        ClickCheckBox(check);
        shows(false);
        menu->trigger();
        shows(true);
        popup->trigger();
        shows(false);
        ClickCheckBox(check);
        shows(true);
    }

    // The check box and State().Options.chkBBox must change together on each click.
    void ShowBoundingBoxIsSwitchedByItsCheckBox() {
        auto w = StartWindow();
        auto* box = w->findChild<QCheckBox*>("chkBBox");
        ClickCheckBox(box);
        QVERIFY(box->isChecked());
        QVERIFY(w->State().Options.chkBBox);
        ClickCheckBox(box);
        QVERIFY(!w->State().Options.chkBBox);
    }
};

VEXLOR_GUI_TEST_MAIN(ViewColorsTest)
#include "ViewColorsTest.moc"
