/*
 * Mirrors state that the core pushes into a read-only, single-selection tree view: column widths,
 * the sort arrow and the selected row. It also reports mouse releases back to the core.
 * SelectedRow and ShowSelectedRow work through the view's selection model, so they do nothing
 * until a model is set. MouseReleased is sent only after Qt has handled the release, with its
 * masks built by ButtonMask and ShiftMask from GlView.
 */
#include "editing/PoolListView.h"

#include "editing/PoolListModel.h"
#include "views/GlView.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace vexlor::gui {

PoolListView::PoolListView(PoolList list, QWidget* parent) : QTreeView(parent), list_(list) {
    setObjectName(PoolListName(list));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);  // rows are made only when they come into view
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);  // the core sorts
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* head = header();
    head->setStretchLastSection(false);
    // Sections stay clickable with sorting off, so a header click still raises Qt's sectionClicked
    // and the core can decide how to sort.
    head->setSectionsClickable(true);
    head->setSectionsMovable(false);
    head->setHighlightSections(false);
    head->setSectionResizeMode(QHeaderView::Interactive);
}

PoolListModel* PoolListView::ListModel() const { return qobject_cast<PoolListModel*>(model()); }

void PoolListView::ShowColumnWidths(const std::vector<PoolListColumn>& columns) {
    // Entry i of the vector sizes header section i, rounded with qRound: a width of 80.4 gives 80
    // pixels and 80.5 gives 81.
    for (size_t i = 0; i < columns.size(); ++i) header()->resizeSection(static_cast<int>(i), qRound(columns[i].width));
}

void PoolListView::ShowSorting(const PoolListState& list) {
    header()->setSortIndicatorShown(list.Sorted);
    if (list.Sorted)
        header()->setSortIndicator(list.SortKey, list.SortOrder == ListSortOrder::Ascending ? Qt::AscendingOrder
                                                                                             : Qt::DescendingOrder);
}

int PoolListView::SelectedRow() const {
    if (!selectionModel()) return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    // SingleSelection allows at most one selected row, so the first entry is the answer; an empty
    // selection gives -1.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void PoolListView::ShowSelectedRow(int row) {
    // When the row asked for is already the selected one, the selection model is left untouched.
    if (!selectionModel() || row == SelectedRow()) return;
    if (row < 0) {
        selectionModel()->clearSelection();
        return;
    }
    // Column 0 with the Rows flag selects every cell of the row and moves the current index there;
    // the old selection is cleared first.
    selectionModel()->setCurrentIndex(model()->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PoolListView::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first so that the selection has already moved when MouseReleased goes
    // out.
    QTreeView::mouseReleaseEvent(event);
    // The event position is in viewport pixels; mapTo shifts it past the header so that `at` is in
    // the whole control's pixels.
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    emit MouseReleased(ButtonMask(event->button()), ShiftMask(event->modifiers()), at);
}

}  // namespace vexlor::gui
