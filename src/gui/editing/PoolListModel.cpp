/*
 * Adapts one of the core's pool lists to a Qt table. The model holds copies of the row order (row
 * to entry), its inverse (entry to row) and the columns, while data() fetches each cell's text
 * from the core by entry number. Sync() compares the list's three revision counters with the ones
 * last shown and sends the smallest Qt notice that fits: a reset, a layout change that remaps
 * persistent indexes, or a data change. shownReset_ starts at the largest 64-bit value, so the
 * first Sync normally takes the reset path. Sync must run after the core changes the list, or
 * views keep the old rows.
 */
#include "editing/PoolListModel.h"

#include "app/MainWindowState.h"

#include <algorithm>

namespace vexlor::gui {

PoolListModel::PoolListModel(const MainWindowState& state, PoolList list, QObject* parent)
    : QAbstractTableModel(parent), state_(state), list_(list) {}

const PoolListState& PoolListModel::State() const { return state_.List(list_); }

int PoolListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int PoolListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant PoolListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return QVariant();
    const int32_t entry = EntryAt(index.row());
    // Rows beyond the copied order show nothing.
    if (entry < 0) return QVariant();
    return QString::fromStdString(state_.ListCell(list_, entry, index.column()));
}

QVariant PoolListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(columns_.size()))
        return QVariant();
    return QString::fromStdString(columns_[static_cast<size_t>(section)].caption);
}

int32_t PoolListModel::EntryAt(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= order_.size()) return -1;
    return order_[static_cast<size_t>(row)];
}

int PoolListModel::RowOf(int32_t entry) const {
    // Entries outside the copy give -1; inside it, whatever row the copy holds.
    if (entry < 0 || static_cast<size_t>(entry) >= rowOf_.size()) return -1;
    return rowOf_[static_cast<size_t>(entry)];
}

PoolListModel::Changes PoolListModel::Sync() {
    const PoolListState& list = State();
    Changes changes;
    // A new reset revision replaces rows and columns whatever else changed, and the order and text
    // revisions are adopted with it, so they do not fire again.
    if (list.ResetRevision != shownReset_) {
        // Columns count as new only when a caption or width differs, so callers know whether the
        // header must be redone.
        changes.columns = columns_.size() != list.Columns.size() ||
                          !std::equal(columns_.begin(), columns_.end(), list.Columns.begin(),
                                      [](const PoolListColumn& a, const PoolListColumn& b) {
                                          return a.caption == b.caption && a.width == b.width;
                                      });
        beginResetModel();
        order_ = list.Order;
        rowOf_ = list.RowOf;
        columns_ = list.Columns;
        endResetModel();
        shownReset_ = list.ResetRevision;
        shownOrder_ = list.OrderRevision;
        shownText_ = list.TextRevision;
        changes.reset = true;
        return changes;
    }
    if (list.OrderRevision != shownOrder_) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // order_ is replaced only after this loop, so EntryAt still maps old rows: entry 7 at old
        // row 2 with a new RowOf[7] of 5 moves to row 5. Entries no longer listed get an invalid
        // index.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before) {
            const int32_t entry = EntryAt(index.row());
            const int32_t row = entry >= 0 && static_cast<size_t>(entry) < list.RowOf.size()
                                    ? list.RowOf[static_cast<size_t>(entry)]
                                    : -1;
            after << (row >= 0 ? createIndex(row, index.column()) : QModelIndex());
        }
        order_ = list.Order;
        rowOf_ = list.RowOf;
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        shownOrder_ = list.OrderRevision;
        changes.order = true;
    }
    // Skipped when there are no rows, where rowCount() - 1 would be -1 and the indexes invalid.
    if (list.TextRevision != shownText_ && !order_.empty()) {
        const int lastColumn = columnCount() - 1;
        const int row = RowOf(list.LastRewrittenEntry);
        // Exactly one rewrite since the last Sync with a shown entry updates that row alone: shown
        // 4, list 5, entry 12 at row 3 gives row 3. Two or more rewrites, or an entry not shown,
        // update every row.
        if (list.TextRevision == shownText_ + 1 && row >= 0)
            emit dataChanged(index(row, 0), index(row, lastColumn), {Qt::DisplayRole});
        else
            emit dataChanged(index(0, 0), index(rowCount() - 1, lastColumn), {Qt::DisplayRole});
        changes.texts = true;
    }
    // Adopted even with no rows, so an empty list does not hold on to an old revision.
    shownText_ = list.TextRevision;
    return changes;
}

}  // namespace vexlor::gui
