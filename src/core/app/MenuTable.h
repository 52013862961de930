// The main window's menus as data: the menu bar with every item, its access key, its
// separators and its state when the window opens, and the eight pop-up menus that never
// show in the menu bar. The window layer builds its menus from this table and connects
// every item to MainWindowState::MenuClick(name).
#pragma once

#include <vector>

namespace vexlor {

enum class MenuEntryKind {
    Menu,       // a menu or submenu holding entries
    Item,       // a command
    Separator,  // a line between two entries
};

struct MenuEntry {
    MenuEntryKind kind = MenuEntryKind::Item;
    const char* name = "";     // control name ("mnuOpenP"); "" for a separator
    const char* caption = "";  // "&" marks the access key; "" for a separator
    const char* parent = "";   // the menu holding the entry; "" for the menu bar itself and for pop-ups
    bool enabledAtStart = true;
    bool checkable = false;
    bool checkedAtStart = false;
    bool popup = false;      // a top-level menu opened only as a pop-up, never in the menu bar
    bool isDefault = false;  // the pop-up's default (bold) entry
    // The item's keyboard shortcuts as portable key texts ("Ctrl+Z"), several separated by
    // "; "; "" for none. Only "&Undo" and "&Redo" have them.
    const char* shortcuts = "";
};

// Every entry, parents before their children, children in display order. Top-level
// entries in menu-bar order: "&File", "&Edit", "&Recalc", "&Preferences", "&Converter",
// then "&About" (an Item: the title itself is the command), then the pop-ups mnuFrnt,
// mnuSide, mnuTop, mnuPoly, mnuList1 .. mnuList4.
const std::vector<MenuEntry>& MainMenuTable();

// The entry named `name`, or nullptr.
const MenuEntry* FindMenuEntry(const char* name);

}  // namespace vexlor
