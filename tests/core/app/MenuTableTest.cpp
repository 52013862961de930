/*
 * Checks the static main menu table through its two entry points: MainMenuTable for walks over the
 * whole table and FindMenuEntry for lookups by name. The tests cover which children each menu
 * holds and in what order, that names are unique and parents come before their children, which
 * menus are popups and which item each opens on, which items start checked, and that only Undo and
 * Redo carry shortcut texts. Each test only reads the table, so the tests do not depend on one
 * another's order.
 */
#include "app/MenuTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace vexlor {
namespace {

// A menu's children as captions, separators as "-".
std::vector<std::string> Children(const char* menu) {
    // Walks the whole table in stored order, so children come out in table order; the parent ""
    // yields the top level, and a menu with no children yields an empty vector. A separator is
    // reduced to "-" so that it matches whatever caption it carries.
    std::vector<std::string> out;
    for (const MenuEntry& e : MainMenuTable())
        if (std::strcmp(e.parent, menu) == 0)
            out.push_back(e.kind == MenuEntryKind::Separator ? std::string("-") : std::string(e.caption));
    return out;
}

TEST(MenuTable, MenusHoldTheirEntriesAndSeparatorsInOrder) {
    struct Case {
        const char* menu;
        std::vector<std::string> children;
    };
    // The top level lists the bar menus followed by the popup captions "Front" through "List4", so
    // popups hang under the root too. mnuList1, mnuList2 and mnuList4 have no case here.
    const Case cases[] = {
        {"", {"&File", "&Edit", "&Recalc", "&Preferences", "&Converter", "&About", "Front", "Side", "Top", "Polygon",
              "List1", "List2", "List3", "List4"}},
        {"mnuFile", {"&Open", "-", "&Save", "-", "&Import", "-", "&Export", "-", "&Close File", "-", "&Quit"}},
        {"mnuOpen", {"Open FF7 .&p File", "Open &Vexlor File"}},
        {"mnuSave", {"Save FF7 .&p File", "Save As &New FF7 .p File", "&Resave FF7 .p File", "-", "Save &Vexlor File",
                     "Save As N&ew Vexlor File"}},
        {"mnuImport", {"&Import Fennimar ASM", "Import &glTF..."}},
        {"mnuExport", {"Export As &RAW", "Export As &3DF", "Export As &LWO 5.6", "Export As &glTF...",
                       "Export As &FF7 .p"}},
        {"mnuEdit", {"&Undo", "&Redo", "-", "&Add New Vertex", "Add &New Polygon", "-", "&Delete Vertex",
                     "Delete &Polygon", "-", "&Color Patch - VC-Pool", "Color Patch - PC P&ool", "Verte&x-C-to-Poly-C"}},
        {"mnuRecalc", {"&Recalc Poly Pool from Edges", "&Recalc BBox from Vertex Pool"}},
        {"mnuPref", {"&2D Settings", "&3D Settings", "-", "Add &Settings", "&Delete Settings", "-",
                     "Reset &Colors to Standard", "Set &Up Projection Matrix", "Set Und&o Base",
                     "Set Color Patch Undo Base"}},
        {"mnu2DSett", {"&Background Color", "&Line Color", "&Selection Color"}},
        {"mnu3DSett", {"&Background Color", "&Axis Color", "-", "&Show Axis"}},
        {"mnuConverter", {".&p to RAW", ".p to &ASCII", "-", "&RAW to .p", "&HRC to RAW"}},
        {"mnuFrnt", {"Reset to Standard", "Change Background Color", "Change Line Color"}},
        {"mnuSide", {"Reset to Standard", "Change Background Color", "Change Line Color"}},
        {"mnuTop", {"Reset to Standard", "Change Background Color", "Change Line Color"}},
        {"mnuPoly", {"Reset to Standard", "Real Front View", "Change Background Color", "Change Axis Color", "-",
                     "Show Axis"}},
        {"mnuList3", {"&Select None"}},
    };
    // Streaming the menu name makes a failure say which case broke, since the loop reports no
    // index.
    for (const Case& c : cases) EXPECT_EQ(Children(c.menu), c.children) << c.menu;
}

TEST(MenuTable, NamesAreUniqueAndParentsComeFirst) {
    std::set<std::string> seen;
    for (const MenuEntry& e : MainMenuTable()) {
        // An empty parent marks a top-level entry and is skipped; any other parent must already be
        // in seen from an earlier entry, so a child placed above its parent fails here.
        if (*e.parent) {
            EXPECT_TRUE(seen.count(e.parent)) << e.name << " before its parent " << e.parent;
        }
        // Separators are skipped before insertion, so they may share names; only non-separators
        // must be unique, and only they are recorded as possible parents.
        if (e.kind == MenuEntryKind::Separator) continue;
        EXPECT_TRUE(seen.insert(e.name).second) << e.name;
    }
}

TEST(MenuTable, PopupsAreHiddenAndOpenOnResetOrSelectNone) {
    for (const char* popup : {"mnuFrnt", "mnuSide", "mnuTop", "mnuPoly", "mnuList1", "mnuList2", "mnuList3", "mnuList4"}) {
        const MenuEntry* e = FindMenuEntry(popup);
        // ASSERT_NE ends the test on a missing popup, so the dereference below never runs on
        // nullptr.
        ASSERT_NE(e, nullptr) << popup;
        EXPECT_TRUE(e->popup) << popup;
    }
    // These lookups are not null-checked, so a renamed item crashes the test instead of failing
    // it.
    for (const char* item : {"mnuFrntReset", "mnuSideReset", "mnuTopReset", "mnuPolyReset", "mnuListSelNone",
                             "mnuListSelNone4"})
        EXPECT_TRUE(FindMenuEntry(item)->isDefault) << item;
    // Counter-check inside mnuPoly: Real Front View sits beside the reset item but is not the
    // default.
    EXPECT_FALSE(FindMenuEntry("mnuRealFront")->isDefault);
    // A bar menu is not a popup.
    EXPECT_FALSE(FindMenuEntry("mnuFile")->popup);
}

TEST(MenuTable, CheckedItemsAtStart) {
    for (const char* item : {"mnuMatrix", "mnu3DSAxis", "mnuPolyShowAxis"}) {
        EXPECT_TRUE(FindMenuEntry(item)->checkable) << item;
        EXPECT_TRUE(FindMenuEntry(item)->checkedAtStart) << item;
    }
    EXPECT_FALSE(FindMenuEntry("mnuOpenP")->checkable);
    EXPECT_EQ(FindMenuEntry("mnuAbout")->kind, MenuEntryKind::Item);
    // The empty name finds nothing, so "" works only as the parent of top-level entries and is not
    // an entry itself.
    EXPECT_EQ(FindMenuEntry(""), nullptr);
}

TEST(MenuTable, UndoAndRedoHaveTheKeysEveryEditorHas) {
    EXPECT_STREQ(FindMenuEntry("mnuUndo")->shortcuts, "Ctrl+Z");
    // Redo's two key combinations share one text, separated by "; ".
    EXPECT_STREQ(FindMenuEntry("mnuRedo")->shortcuts, "Ctrl+Y; Ctrl+Shift+Z");
    for (const MenuEntry& e : MainMenuTable()) {
        if (std::strcmp(e.name, "mnuUndo") == 0 || std::strcmp(e.name, "mnuRedo") == 0) continue;
        // Every other entry, separators included, must hold an empty text; EXPECT_STREQ compares
        // contents, so a null pointer here would fail as well.
        EXPECT_STREQ(e.shortcuts, "") << e.name;
    }
    EXPECT_FALSE(FindMenuEntry("mnuRedo")->enabledAtStart);
}

}  // namespace
}  // namespace vexlor
