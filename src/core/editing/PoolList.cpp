/*
 * Keeps each pool list as plain data: a permutation of entry numbers with its inverse, and
 * revision counters that grow whenever the columns, rows, order, a row's texts or the selection
 * change. FillPoolList numbers the rows from the pool and sorts them when sorting is on. A header
 * click flips the direction and resorts. RewritePoolListRow and SelectPoolListRow only touch
 * counters and the selected entry. The file also maps lists to the model's selection indexes,
 * ListMyDay arguments to the lists they refill, and field numbers to BoundingBox members.
 */
#include "editing/PoolList.h"

#include "model/NumberText.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace vexlor {

const std::array<PoolList, 6> kPoolLists = {PoolList::Vertex,       PoolList::VertexColor, PoolList::Polygon,
                                            PoolList::PolygonColor, PoolList::Edge,        PoolList::Unknown};

const char* PoolListName(PoolList list) {
    static const char* const kNames[6] = {"ListView1", "ListView2", "ListView3", "ListView4", "ListView5", "ListView6"};
    // PoolListSlot turns the enum's 1-based value into 0 to 5, so Vertex gives "ListView1".
    return kNames[PoolListSlot(list)];
}

int32_t PoolListWidthTwips(PoolList list) {
    switch (list) {
        case PoolList::Vertex: return 4815;
        case PoolList::Polygon: return 10335;
        case PoolList::VertexColor:
        case PoolList::PolygonColor: return 3495;
        case PoolList::Edge: return 3735;
        case PoolList::Unknown: return 2415;
    }
    return 0;
}

// For example, ListView1 is 4815 twips / 15 = 321 pixels.
double PoolListWidthPixels(PoolList list) { return PoolListWidthTwips(list) / 15.0; }

std::vector<PoolListColumn> PoolListColumns(PoolList list, double w) {
    // The first column's width, then the width each of the others gets.
    double first = 0;
    double other = 0;
    switch (list) {
        case PoolList::Vertex:
            // For ListView1 at 321 pixels, the first column is (321 - 16) / 5.8 + 1 = 53.59 and
            // each other column is (321 - 16) / 3.7 = 82.43.
            first = (w - 16) / 5.8 + 1;
            other = (w - 16) / 3.7;
            break;
        case PoolList::VertexColor:
        case PoolList::PolygonColor:
            first = (w - 19) / 5 - 3;
            other = (w - 19) / 5;
            break;
        case PoolList::Polygon:
            first = (w - 19) / 10 - 3;
            other = (w - 19) / 10;
            break;
        case PoolList::Edge:
            first = (w - 19) / 3 - 5;
            other = (w - 19) / 3;
            break;
        case PoolList::Unknown:
            first = (w - 19) / 2 - 3;
            other = (w - 19) / 2;
            break;
    }
    std::vector<PoolListColumn> columns;
    for (const std::string& caption : PoolColumnCaptions(list))
        columns.push_back({caption, columns.empty() ? first : other});
    return columns;
}

int32_t PoolListRowCount(const PoolListState& list) { return static_cast<int32_t>(list.Order.size()); }

int32_t PoolListEntryAt(const PoolListState& list, int32_t row) {
    if (row < 0 || row >= PoolListRowCount(list)) return -1;
    return list.Order[static_cast<size_t>(row)];
}

int32_t PoolListRowOf(const PoolListState& list, int32_t entry) {
    if (entry < 0 || static_cast<size_t>(entry) >= list.RowOf.size()) return -1;
    return list.RowOf[static_cast<size_t>(entry)];
}

void SetPoolListColumns(PoolListState& list, PoolList which) {
    list.Columns = PoolListColumns(which, PoolListWidthPixels(which));
    ++list.ResetRevision;
    ++list.Revision;
}

namespace {

void SetSelectedEntry(PoolListState& list, int32_t entry) {
    // Setting the same entry again bumps no counter, so the window is not told of a change that
    // did not happen.
    if (list.SelectedEntry == entry) return;
    list.SelectedEntry = entry;
    ++list.SelectionRevision;
    ++list.Revision;
}

void MakeRowOf(PoolListState& list) {
    list.RowOf.resize(list.Order.size());
    // This needs Order to hold each number 0 to n-1 exactly once, as FillPoolList and SortRows
    // leave it; RowOf is then its inverse.
    for (size_t r = 0; r < list.Order.size(); ++r) list.RowOf[static_cast<size_t>(list.Order[r])] = static_cast<int32_t>(r);
}

// A cell's text as a sort key, kept in place so that sorting moves no heap memory. Cell
// texts are at most 13 characters ("-1.234568E+38", "-2147483648").
struct SortKey {
    // 22 bytes leave room beyond the longest 13-character cell. A longer text is cut to 22 bytes
    // when it is copied in.
    char text[22];
    uint8_t size;
    int32_t entry;

    bool operator<(const SortKey& other) const {
        // The shared prefix is compared bytewise. On a tie the shorter text comes first ("1"
        // before "10"), then the lower entry, so no two keys compare equal and std::sort's
        // instability cannot show.
        const int c = std::memcmp(text, other.text, std::min(size, other.size));
        if (c != 0) return c < 0;
        if (size != other.size) return size < other.size;
        return entry < other.entry;
    }
};

// Puts the rows in order without telling anyone; false when the order stayed as it was.
bool SortRows(PoolListState& list, const Model& model, PoolList which, char sep) {
    // Keys are indexed by entry, not by row, so the sort starts from pool order whatever the
    // current order is.
    std::vector<SortKey> keys(list.Order.size());
    for (size_t entry = 0; entry < keys.size(); ++entry) {
        SortKey& key = keys[entry];
        const std::string text = PoolCell(model, which, static_cast<int32_t>(entry), list.SortKey, sep);
        key.size = static_cast<uint8_t>(std::min(text.size(), sizeof key.text));
        std::memcpy(key.text, text.data(), key.size);
        key.entry = static_cast<int32_t>(entry);
    }
    // Equal texts stand in entry order; descending is the exact reverse of ascending, so
    // two clicks on one header always turn the list round.
    std::sort(keys.begin(), keys.end());
    // Reversing also reverses the ties, so in descending order equal texts stand in falling entry
    // order.
    if (list.SortOrder == ListSortOrder::Descending) std::reverse(keys.begin(), keys.end());
    bool changed = false;
    for (size_t r = 0; r < keys.size(); ++r) {
        // Every row is compared before it is overwritten, so RowOf is rebuilt only when some row
        // moved.
        changed = changed || list.Order[r] != keys[r].entry;
        list.Order[r] = keys[r].entry;
    }
    if (changed) MakeRowOf(list);
    return changed;
}

}  // namespace

void EmptyPoolList(PoolListState& list) {
    list.Order.clear();
    list.RowOf.clear();
    // The selected entry is cleared through SetSelectedEntry, so the selection counter moves only
    // if a row was selected.
    SetSelectedEntry(list, -1);
    ++list.ResetRevision;
    ++list.Revision;
}

void FillPoolList(PoolListState& list, const Model& model, PoolList which, char sep) {
    EmptyPoolList(list);
    list.Order.resize(static_cast<size_t>(PoolRowCount(model, which)));
    std::iota(list.Order.begin(), list.Order.end(), 0);
    // The unsorted order is the identity, so it is its own inverse.
    list.RowOf = list.Order;
    // The sort adds no order counter; the reset counter from EmptyPoolList already tells the
    // window that every row is new.
    if (list.Sorted) SortRows(list, model, which, sep);
}

void SortPoolList(PoolListState& list, const Model& model, PoolList which, char sep) {
    if (!SortRows(list, model, which, sep)) return;
    ++list.OrderRevision;
    ++list.Revision;
}

void PoolListColumnClick(PoolListState& list, const Model& model, PoolList which, int32_t column, char sep) {
    if (column < 0 || column >= PoolColumnCount(which)) return;
    // The direction flips on every click, whichever column is clicked: after an ascending sort on
    // column 1, a click on column 2 sorts column 2 descending.
    list.SortOrder = list.SortOrder == ListSortOrder::Ascending ? ListSortOrder::Descending : ListSortOrder::Ascending;
    list.Sorted = true;
    list.SortKey = column;
    ++list.Revision;  // the window may show the sort column and direction
    SortPoolList(list, model, which, sep);
}

void SwitchOffPoolListSorting(PoolListState& list) {
    if (!list.Sorted) return;
    list.Sorted = false;
    ++list.Revision;
}

void RewritePoolListRow(PoolListState& list, int32_t entry) {
    // PoolListRowOf gives -1 for an entry outside RowOf, so only an entry that has a row records a
    // rewrite.
    if (PoolListRowOf(list, entry) < 0) return;
    list.LastRewrittenEntry = entry;
    ++list.TextRevision;
    ++list.Revision;
}

// A row outside the list gives entry -1, which deselects.
void SelectPoolListRow(PoolListState& list, int32_t row) { SetSelectedEntry(list, PoolListEntryAt(list, row)); }

// ---- Selection in the model -----------------------------------------------------------

bool PoolListSelects(PoolList list) { return list != PoolList::Edge && list != PoolList::Unknown; }

int32_t* PoolListSelectionIndex(Model& model, PoolList list) {
    switch (list) {
        case PoolList::Vertex: return &model.SelectedVertex;
        case PoolList::VertexColor: return &model.SelectedVertexColor;
        case PoolList::Polygon: return &model.SelectedPolygon;
        case PoolList::PolygonColor: return &model.SelectedPolygonColor;
        default: return nullptr;
    }
}

void SelectPoolListEntry(Model& model, PoolList list, int32_t entry) {
    int32_t* index = PoolListSelectionIndex(model, list);
    // The edge and unknown lists have no index, so for them the model's selection stays as it is.
    if (!index) return;
    // ClearSelection runs before the write, so the new entry is kept whatever ClearSelection
    // resets.
    ClearSelection(model);
    *index = entry;
}

// ---- ListMyDay ------------------------------------------------------------------------

ListMyDayTargets ListMyDayRefills(int32_t what) {
    ListMyDayTargets t;
    if (what == 0) {
        t.lists.assign(kPoolLists.begin(), kPoolLists.end());
        t.boundingBox = true;
    } else if (what >= 1 && what <= 6) {
        // The cast relies on the enum numbering the lists 1 to 6, the same way ListMyDay numbers
        // them.
        t.lists.push_back(static_cast<PoolList>(what));
    } else if (what == 7) {
        t.boundingBox = true;
    }
    return t;
}

const std::array<ListMyDayCaller, 11> kListMyDayCallers = {{
    {"mnuOpenP", 0},
    {"mnuImportASM", 0},
    {"mnuAddVert", 1},
    {"mnuAddPoly", 3},
    {"mnuDelVert", 0},
    {"mnuDelPoly", 0},
    {"mnuVCPtoPCP", 4},
    {"mnuRecalcPoly", 3},
    {"mnuRecalcBBox", 7},
    {"mnuColorPatch", 2},
    {"mnuColorPatchPoly", 4},
}};

int32_t ListMyDayArgument(const std::string& command) {
    for (const ListMyDayCaller& c : kListMyDayCallers)
        if (command == c.command) return c.what;
    return -1;
}

// ---- Bounding-box fields ----------------------------------------------------------------

const std::array<const char*, 6> kBoundingBoxFieldNames = {"txtMaxX", "txtMaxY", "txtMaxZ",
                                                           "txtMinX", "txtMinY", "txtMinZ"};

bool StoreBoundingBoxField(BoundingBox& box, int32_t field, const std::string& text, char sep) {
    // The member pointers are in field order, matching kBoundingBoxFieldNames, so field 3 writes
    // minX.
    float BoundingBox::*const kValues[6] = {&BoundingBox::maxX, &BoundingBox::maxY, &BoundingBox::maxZ,
                                            &BoundingBox::minX, &BoundingBox::minY, &BoundingBox::minZ};
    if (field < 0 || field >= 6) return false;
    const std::optional<float> value = ParseLocaleFloat(text, sep);
    // A text that ParseLocaleFloat cannot read leaves the box untouched.
    if (!value) return false;
    box.*kValues[field] = *value;
    return true;
}

}  // namespace vexlor
