/*
 * Builds the main window's menu table once and looks entries up by control name. Small helpers
 * each create or adjust one MenuEntry, and BuildTable lists them with parents before children.
 * MainMenuTable keeps the result in a function-local static created on the first call, so pointers
 * from FindMenuEntry stay valid for the rest of the program. Every string in an entry is a
 * literal, so the table holds only pointers to static text.
 */
#include "app/MenuTable.h"

#include <cstring>

namespace vexlor {

namespace {

// Parent defaults to "", which makes the menu top-level in the menu bar.
MenuEntry Menu(const char* name, const char* caption, const char* parent = "") {
    MenuEntry e;
    e.kind = MenuEntryKind::Menu;
    e.name = name;
    e.caption = caption;
    e.parent = parent;
    return e;
}

// A pop-up is a top-level menu flagged popup; its parent stays "", as MenuTable.h requires.
MenuEntry Popup(const char* name, const char* caption) {
    MenuEntry e = Menu(name, caption);
    e.popup = true;
    return e;
}

// The kind stays the default Item. Items are enabled at start unless kOff is passed.
MenuEntry Item(const char* name, const char* caption, const char* parent, bool enabled = true) {
    MenuEntry e;
    e.name = name;
    e.caption = caption;
    e.parent = parent;
    e.enabledAtStart = enabled;
    return e;
}

// Sets both checkable and checkedAtStart. No helper makes a checkable item that starts unchecked.
MenuEntry Checked(MenuEntry e) {
    e.checkable = true;
    e.checkedAtStart = true;
    return e;
}

MenuEntry Default(MenuEntry e) {
    e.isDefault = true;
    return e;
}

// Several shortcuts go in one string separated by "; ", as in "Ctrl+Y; Ctrl+Shift+Z".
MenuEntry Keys(MenuEntry e, const char* shortcuts) {
    e.shortcuts = shortcuts;
    return e;
}

// A separator keeps "" for name and caption; only its parent places it.
MenuEntry Separator(const char* parent) {
    MenuEntry e;
    e.kind = MenuEntryKind::Separator;
    e.parent = parent;
    return e;
}

// Names the enabledAtStart argument, so the items that start greyed stand out in the table.
constexpr bool kOff = false;

// Order is meaningful. Each parent must come before its children, and siblings appear in display
// order.
std::vector<MenuEntry> BuildTable() {
    return {
        Menu("mnuFile", "&File"),
        Menu("mnuOpen", "&Open", "mnuFile"),
        Item("mnuOpenP", "Open FF7 .&p File", "mnuOpen"),
        Item("mnuOpenVexlor", "Open &Vexlor File", "mnuOpen", kOff),
        Separator("mnuFile"),
        Menu("mnuSave", "&Save", "mnuFile"),
        Item("mnuSaveP", "Save FF7 .&p File", "mnuSave", kOff),
        Item("mnuSaveNewP", "Save As &New FF7 .p File", "mnuSave", kOff),
        Item("mnuReSaveP", "&Resave FF7 .p File", "mnuSave", kOff),
        Separator("mnuSave"),
        Item("mnuSaveVexlor", "Save &Vexlor File", "mnuSave", kOff),
        Item("mnuSaveNewVexlor", "Save As N&ew Vexlor File", "mnuSave", kOff),
        Separator("mnuFile"),
        Menu("mnuImport", "&Import", "mnuFile"),
        Item("mnuImportASM", "&Import Fennimar ASM", "mnuImport"),
        Item("mnuImportGltf", "Import &glTF...", "mnuImport"),
        Separator("mnuFile"),
        Menu("mnuExport", "&Export", "mnuFile"),
        Item("mnuExportRaw", "Export As &RAW", "mnuExport", kOff),
        Item("mnuExport3DF", "Export As &3DF", "mnuExport", kOff),
        Item("mnuExportLWO", "Export As &LWO 5.6", "mnuExport", kOff),
        Item("mnuExportGltf", "Export As &glTF...", "mnuExport", kOff),
        Item("mnuExportFF7", "Export As &FF7 .p", "mnuExport", kOff),
        Separator("mnuFile"),
        Item("mnuCloseFile", "&Close File", "mnuFile"),
        Separator("mnuFile"),
        Item("mnuQuit", "&Quit", "mnuFile"),

        Menu("mnuEdit", "&Edit"),
        // The keys every editor has for these.
        Keys(Item("mnuUndo", "&Undo", "mnuEdit", kOff), "Ctrl+Z"),
        Keys(Item("mnuRedo", "&Redo", "mnuEdit", kOff), "Ctrl+Y; Ctrl+Shift+Z"),
        Separator("mnuEdit"),
        Item("mnuAddVert", "&Add New Vertex", "mnuEdit", kOff),
        Item("mnuAddPoly", "Add &New Polygon", "mnuEdit", kOff),
        Separator("mnuEdit"),
        Item("mnuDelVert", "&Delete Vertex", "mnuEdit", kOff),
        Item("mnuDelPoly", "Delete &Polygon", "mnuEdit", kOff),
        Separator("mnuEdit"),
        Item("mnuColorPatch", "&Color Patch - VC-Pool", "mnuEdit", kOff),
        Item("mnuColorPatchPoly", "Color Patch - PC P&ool", "mnuEdit", kOff),
        Item("mnuVCPtoPCP", "Verte&x-C-to-Poly-C", "mnuEdit", kOff),

        Menu("mnuRecalc", "&Recalc"),
        Item("mnuRecalcPoly", "&Recalc Poly Pool from Edges", "mnuRecalc", kOff),
        Item("mnuRecalcBBox", "&Recalc BBox from Vertex Pool", "mnuRecalc", kOff),

        Menu("mnuPref", "&Preferences"),
        Menu("mnu2DSett", "&2D Settings", "mnuPref"),
        Item("mnu2DBack", "&Background Color", "mnu2DSett"),
        Item("mnu2DLine", "&Line Color", "mnu2DSett"),
        Item("mnu2DSel", "&Selection Color", "mnu2DSett"),
        Menu("mnu3DSett", "&3D Settings", "mnuPref"),
        Item("mnu3DBack", "&Background Color", "mnu3DSett"),
        Item("mnuAxis", "&Axis Color", "mnu3DSett"),
        Separator("mnu3DSett"),
        Checked(Item("mnu3DSAxis", "&Show Axis", "mnu3DSett")),
        Separator("mnuPref"),
        Item("mnuAddSett", "Add &Settings", "mnuPref"),
        Item("mnuDelSett", "&Delete Settings", "mnuPref", kOff),
        Separator("mnuPref"),
        Item("mnuRestetColors", "Reset &Colors to Standard", "mnuPref"),
        Checked(Item("mnuMatrix", "Set &Up Projection Matrix", "mnuPref")),
        Item("mnuUndoBase", "Set Und&o Base", "mnuPref"),
        Item("mnuCPUndoBase", "Set Color Patch Undo Base", "mnuPref"),

        Menu("mnuConverter", "&Converter"),
        Item("mnuPtoRAW", ".&p to RAW", "mnuConverter"),
        Item("mnuPtoASCII", ".p to &ASCII", "mnuConverter", kOff),
        Separator("mnuConverter"),
        Item("mnuRAWtoP", "&RAW to .p", "mnuConverter", kOff),
        Item("mnuHRCtoRAW", "&HRC to RAW", "mnuConverter", kOff),

        Item("mnuAbout", "&About", ""),

        Popup("mnuFrnt", "Front"),
        Default(Item("mnuFrntReset", "Reset to Standard", "mnuFrnt")),
        Item("mnuFrntBack", "Change Background Color", "mnuFrnt"),
        Item("mnuFrntLine", "Change Line Color", "mnuFrnt"),
        Popup("mnuSide", "Side"),
        Default(Item("mnuSideReset", "Reset to Standard", "mnuSide")),
        Item("mnuSideBack", "Change Background Color", "mnuSide"),
        Item("mnuSideLine", "Change Line Color", "mnuSide"),
        Popup("mnuTop", "Top"),
        Default(Item("mnuTopReset", "Reset to Standard", "mnuTop")),
        Item("mnuTopBack", "Change Background Color", "mnuTop"),
        Item("mnuTopLine", "Change Line Color", "mnuTop"),
        Popup("mnuPoly", "Polygon"),
        Default(Item("mnuPolyReset", "Reset to Standard", "mnuPoly")),
        Item("mnuRealFront", "Real Front View", "mnuPoly"),
        Item("mnuPolyBack", "Change Background Color", "mnuPoly"),
        Item("mnuPolyAxis", "Change Axis Color", "mnuPoly"),
        Separator("mnuPoly"),
        Checked(Item("mnuPolyShowAxis", "Show Axis", "mnuPoly")),
        Popup("mnuList1", "List1"),
        Default(Item("mnuListSelNone", "&Select None", "mnuList1")),
        Popup("mnuList2", "List2"),
        Default(Item("mnuListSelNone2", "&Select None", "mnuList2")),
        Popup("mnuList3", "List3"),
        Default(Item("mnuListSelNone3", "&Select None", "mnuList3")),
        Popup("mnuList4", "List4"),
        Default(Item("mnuListSelNone4", "&Select None", "mnuList4")),
    };
}

}  // namespace

const std::vector<MenuEntry>& MainMenuTable() {
    // Built on the first call only; C++11 makes this initialisation happen once, even if several
    // threads call at the same time.
    static const std::vector<MenuEntry> table = BuildTable();
    return table;
}

const MenuEntry* FindMenuEntry(const char* name) {
    // Separators all have the name "", so an empty name would otherwise match the first separator.
    // Returning nullptr first prevents that.
    if (!name || !*name) return nullptr;
    // The scan is linear, and the first entry with that name wins; a repeated name would hide the
    // later entry.
    for (const MenuEntry& e : MainMenuTable())
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

}  // namespace vexlor
