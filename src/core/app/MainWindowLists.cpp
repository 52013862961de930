// The main window's pool lists: ListMyDay and single rows, sorting, the selected rows,
// clicks and the "&Select None" menus, the tab strip and the bounding-box fields.
#include "app/MainWindowState.h"

#include <new>

namespace vexlor {

namespace {

PopupMenu ListPopup(PoolList list) {
    switch (list) {
        case PoolList::VertexColor: return PopupMenu::List2;
        case PoolList::Polygon: return PopupMenu::List3;
        case PoolList::PolygonColor: return PopupMenu::List4;
        default: return PopupMenu::List1;
    }
}

}  // namespace

// ---- Start-up, reads and close ----------------------------------------------------------

void MainWindowState::SetupListColumns() {
    for (PoolList list : kPoolLists) SetPoolListColumns(List(list), list);
}

void MainWindowState::ShowFirstTab() { TabSClick(kPoolTabs[0].key); }

void MainWindowState::SwitchOffSorting() {
    for (PoolList list : {PoolList::Vertex, PoolList::VertexColor, PoolList::Polygon})
        SwitchOffPoolListSorting(List(list));
}

void MainWindowState::ClearModelLists() {
    for (PoolList list : {PoolList::Vertex, PoolList::VertexColor, PoolList::Polygon, PoolList::PolygonColor}) {
        EmptyPoolList(List(list));
        ListRowsChanged(list);
    }
}

// The list's rows were made anew: they have no selected row, and a current row of that list
// no longer stands in it.
void MainWindowState::ListRowsChanged(PoolList list) {
    SyncSelectedListRows();
    if (CurrentRow.list == list && PoolListRowOf(List(list), CurrentRow.entry) < 0) CurrentRow = {};
}

// The tick drags the entries of the selected rows of the vertex and polygon lists.
void MainWindowState::SyncSelectedListRows() {
    SelectedListRow = {List(PoolList::Vertex).SelectedEntry, List(PoolList::Polygon).SelectedEntry};
}

// ---- ListMyDay and single rows ----------------------------------------------------------

bool MainWindowState::ListMyDay(int32_t what) {
    const ListMyDayTargets targets = ListMyDayRefills(what);
    try {
        for (PoolList list : targets.lists) {
            FillPoolList(List(list), model, list, DecimalSeparator);
            ListRowsChanged(list);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (targets.boundingBox) WriteBoundingBoxFields();
    return true;
}

void MainWindowState::RewriteListRow(PoolList list, int32_t entry) { RewritePoolListRow(List(list), entry); }

std::string MainWindowState::ListCell(PoolList list, int32_t entry, int32_t column) const {
    return PoolCell(model, list, entry, column, DecimalSeparator);
}

// ---- Sorting, selection and clicks --------------------------------------------------------

void MainWindowState::ListColumnClick(PoolList list, int32_t column) {
    PoolListColumnClick(List(list), model, list, column, DecimalSeparator);
}

void MainWindowState::ListSelectRow(PoolList list, int32_t row) {
    SelectPoolListRow(List(list), row);
    SyncSelectedListRows();
}

void MainWindowState::ListMouseUp(PoolList list, int button, int /*shift*/, float x, float y) {
    if (Closed || !PoolListSelects(list)) return;
    if (button == 1) {
        // The entry of the selected row (its first cell's number); without a model, or
        // without a selected row (an empty list, a click beside the rows), nothing.
        const int32_t entry = List(list).SelectedEntry;
        if (model.FilePath.empty() || entry < 0) return;
        SelectPoolListEntry(model, list, entry);
        CurrentRow = {list, entry};
    } else if (button == 2) {
        ui_.ShowPopupMenu(ListPopup(list), static_cast<int>(x), static_cast<int>(y));
    }
}

void MainWindowState::ListDoubleClick(PoolList list, int32_t row) {
    // The edge and unknown lists have no editor. The click before the double-click made
    // the row the list's selection; the editor opens on it, at its 1-based position.
    if (list == PoolList::Edge || list == PoolList::Unknown) return;
    if (PoolListEntryAt(List(list), row) < 0) return;
    OpenEntryEditor(list, row + 1);
}

void MainWindowState::ListSelectNone(PoolList list) {
    // Only the model's index: the row stays selected in the list, and the highlight goes
    // at the views' next redraw.
    if (int32_t* index = PoolListSelectionIndex(model, list)) *index = -1;
}

// ---- Tab strip and bounding-box fields ------------------------------------------------------

void MainWindowState::TabSClick(const std::string& key) {
    for (const PoolTab& tab : kPoolTabs) {
        if (key != tab.key) continue;
        TabKey = key;
        ShellChanged();
        return;
    }
}

void MainWindowState::BBoxFieldChange(int32_t field, const std::string& text) {
    if (field < 0 || field >= static_cast<int32_t>(BBoxText.size())) return;
    BBoxText[static_cast<size_t>(field)] = text;
    StoreBoundingBoxField(model.BoundingBox, field, text, DecimalSeparator);
}

// Each field gets the seven-digit text of its value and, like a typed text, passes it
// through its change handler: afterwards every value equals its text.
void MainWindowState::WriteBoundingBoxFields() {
    const auto fields = BoundingBoxFields(model.BoundingBox, DecimalSeparator);
    for (size_t i = 0; i < fields.size(); ++i) BBoxFieldChange(static_cast<int32_t>(i), fields[i].text);
    ++BBoxRevision;
}

}  // namespace vexlor
