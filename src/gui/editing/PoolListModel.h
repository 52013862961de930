// One pool list as a Qt table model over the core's list. It keeps no texts: data() asks
// the core for the cell of the entry a row shows, so only the rows on screen are ever made.
// The model keeps a copy of the row order it last announced, so between two Sync() calls it
// answers consistently whatever the core has done meanwhile.
#pragma once

#include "editing/PoolList.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

namespace vexlor {
class MainWindowState;
}

namespace vexlor::gui {

class PoolListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    PoolListModel(const MainWindowState& state, PoolList list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    PoolList List() const { return list_; }
    // The entry a row shows (-1 outside), and the row of an entry (-1 when none).
    int32_t EntryAt(int row) const;
    int RowOf(int32_t entry) const;

    // What Sync() found changed.
    struct Changes {
        bool reset = false;    // columns or rows made anew
        bool columns = false;  // ... and the columns are new
        bool order = false;  // the same rows in a new order
        bool texts = false;  // rows rewritten in place
    };
    // Brings the model up to the core's list: a reset for new rows, a layout change for a
    // new order (selection and current row follow their entries), a data change for the
    // rewritten row (all rows when several were rewritten since).
    Changes Sync();

private:
    const PoolListState& State() const;

    const MainWindowState& state_;
    PoolList list_;
    std::vector<int32_t> order_;
    std::vector<int32_t> rowOf_;
    std::vector<PoolListColumn> columns_;
    uint64_t shownReset_ = ~uint64_t(0);
    uint64_t shownOrder_ = 0;
    uint64_t shownText_ = 0;
};

}  // namespace vexlor::gui
