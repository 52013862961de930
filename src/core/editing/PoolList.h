// The rules of the six pool lists: their columns and widths, which entries stand in which
// rows, text sorting with each list's own direction flag, the selected row, what a click
// selects in the model, what ListMyDay refills, and the bounding-box fields.
//
// A list keeps no texts. It keeps which entry each row shows; a row's cells are made from
// the pool when they are shown (PoolCell, the same source vexlor-cli dump prints), so a
// refill of the largest model costs no more than numbering its rows.
#pragma once

#include "editing/PoolRows.h"
#include "model/Model.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexlor {

// The six lists in the order ListMyDay(0) refills them: ListView1 to ListView6.
extern const std::array<PoolList, 6> kPoolLists;

// The place of a list in arrays of six (ListView1 first).
constexpr size_t PoolListSlot(PoolList list) { return static_cast<size_t>(list) - 1; }

// "ListView1" ... "ListView6".
const char* PoolListName(PoolList list);

// The control's width: in twips as the window was laid out, and in the window's pixels
// (15 twips to the pixel), the W of the column formulas.
int32_t PoolListWidthTwips(PoolList list);
double PoolListWidthPixels(PoolList list);

struct PoolListColumn {
    std::string caption;
    double width = 0;  // pixels, as computed; the window rounds it
};

// The columns of a list `width` pixels wide, in order, each width computed in floating
// point: ListView1 321 pixels wide gives 53.59, 82.43, 82.43, 82.43.
std::vector<PoolListColumn> PoolListColumns(PoolList list, double width);

enum class ListSortOrder { Ascending, Descending };

// One list control as plain data.
struct PoolListState {
    // Added once at start-up; none before.
    std::vector<PoolListColumn> Columns;

    // Row r shows entry Order[r]; RowOf[e] is the row of entry e. One element per row.
    std::vector<int32_t> Order;
    std::vector<int32_t> RowOf;

    // Sorting: the list's own direction flag, flipped by every header click, whichever
    // column; on or off; by which column (0: the entry numbers).
    bool Sorted = false;
    int32_t SortKey = 0;
    ListSortOrder SortOrder = ListSortOrder::Ascending;

    // The entry of the list's selected row; -1 while no row is selected.
    int32_t SelectedEntry = -1;

    // Counters for the window layer, each grown by one when that part changes:
    uint64_t Revision = 0;           // anything below
    uint64_t ResetRevision = 0;      // columns added, or rows emptied or refilled
    uint64_t OrderRevision = 0;      // the same rows sorted into a new order
    uint64_t TextRevision = 0;       // a row's texts rewritten in place
    int32_t LastRewrittenEntry = -1;  // ... the entry of the latest of those
    uint64_t SelectionRevision = 0;  // SelectedEntry changed
};

int32_t PoolListRowCount(const PoolListState& list);

// The entry shown in `row`, or -1 outside the rows.
int32_t PoolListEntryAt(const PoolListState& list, int32_t row);
// The row showing `entry`, or -1 when the list has no row for it.
int32_t PoolListRowOf(const PoolListState& list, int32_t entry);

// The columns once, at start-up.
void SetPoolListColumns(PoolListState& list, PoolList which);

// Removes every row (and so the selected row).
void EmptyPoolList(PoolListState& list);

// Empties the list, then adds a row for each entry of the pool in pool order (as many as
// PoolRowCount gives). A list whose sorting is on is then sorted by its column and
// direction.
void FillPoolList(PoolListState& list, const Model& model, PoolList which, char decimalSeparator);

// A click on the header of `column`: flips the direction, switches sorting on, makes the
// column the sort column and sorts. A list never sorted starts ascending, so its first
// click sorts descending. A column the list does not have changes nothing.
void PoolListColumnClick(PoolListState& list, const Model& model, PoolList which, int32_t column,
                         char decimalSeparator);

// Orders the rows by the texts of the sort column, compared as text ("10" before "9");
// rows with equal texts stand in entry order, and descending is ascending reversed.
void SortPoolList(PoolListState& list, const Model& model, PoolList which, char decimalSeparator);

// Sorting off; the rows stay where they are.
void SwitchOffPoolListSorting(PoolListState& list);

// A single-entry change: the entry's row shows its new texts. The row stays where it
// stands, even in a sorted list: rows are put in order when they are added and when a
// header is clicked. An entry without a row changes nothing.
void RewritePoolListRow(PoolListState& list, int32_t entry);

// The list control's selected row moved (a click, a key); -1 or a row outside the list:
// no selected row.
void SelectPoolListRow(PoolListState& list, int32_t row);

// ---- Selection in the model -----------------------------------------------------------

// ListView1 to ListView4 select entries, open a pop-up menu and the entry editor; the
// edge and unknown lists do none of that.
bool PoolListSelects(PoolList list);

// The model's selection index of a list (SelectedVertex for ListView1, SelectedVertexColor
// for ListView2, SelectedPolygon for ListView3, SelectedPolygonColor for ListView4), or
// nullptr for the edge and unknown lists.
int32_t* PoolListSelectionIndex(Model& model, PoolList list);

// The list's index takes `entry`, the other three become -1: at most one entry of the
// four pools is selected.
void SelectPoolListEntry(Model& model, PoolList list, int32_t entry);

// One row of one list: the row last clicked in ListView1 to ListView4 or last opened for
// editing. `entry` -1: none.
struct PoolListRow {
    PoolList list = PoolList::Vertex;
    int32_t entry = -1;
};

// ---- ListMyDay ------------------------------------------------------------------------

// What ListMyDay(what) refills: 0 all six lists in ListView order and the bounding-box
// fields, 1 to 6 the list of that number, 7 the fields alone, anything else nothing.
struct ListMyDayTargets {
    std::vector<PoolList> lists;
    bool boundingBox = false;
};
ListMyDayTargets ListMyDayRefills(int32_t what);

// The argument each command gives ListMyDay, by the command's control name: the reads
// (mnuOpenP, mnuImportASM) 0, mnuAddVert 1, mnuAddPoly 3, mnuDelVert and mnuDelPoly 0,
// mnuVCPtoPCP 4, mnuRecalcPoly 3, mnuRecalcBBox 7, mnuColorPatch 2, mnuColorPatchPoly 4.
struct ListMyDayCaller {
    const char* command;
    int32_t what;
};
extern const std::array<ListMyDayCaller, 11> kListMyDayCallers;
// The argument of `command`; -1 (which refills nothing) for a command not in the table.
int32_t ListMyDayArgument(const std::string& command);

// ---- Bounding-box fields ----------------------------------------------------------------

// txtMaxX, txtMaxY, txtMaxZ, txtMinX, txtMinY, txtMinZ.
extern const std::array<const char*, 6> kBoundingBoxFieldNames;

// A field's change handler: the text, read as a number with the user's decimal
// separator, becomes the field's value (max x, max y, max z, min x, min y, min z). A text
// that is no number (empty, a lone "-" while typing) leaves the value as it is, and the
// other five never change. False when nothing was stored.
bool StoreBoundingBoxField(BoundingBox& box, int32_t field, const std::string& text, char decimalSeparator);

}  // namespace vexlor
