// A pool list control: a report list with column headers, whole-row selection of one row
// at a time and nothing edited in place. It shows the core's column widths and sort state
// and reports the mouse button released over it; everything else it hands on through
// Qt's own signals (header clicks, double-clicks, the selected row).
#pragma once

#include "editing/PoolList.h"

#include <QTreeView>

namespace vexlor::gui {

class PoolListModel;

class PoolListView : public QTreeView {
    Q_OBJECT
public:
    PoolListView(PoolList list, QWidget* parent = nullptr);

    PoolList List() const { return list_; }
    PoolListModel* ListModel() const;

    // The core's column widths, rounded to whole pixels.
    void ShowColumnWidths(const std::vector<PoolListColumn>& columns);
    // The sort arrow on the sort column while sorting is on.
    void ShowSorting(const PoolListState& list);
    // Selects `row` (-1: none) unless it is selected already.
    void ShowSelectedRow(int row);
    // The row selected in the control, or -1.
    int SelectedRow() const;

signals:
    // A mouse button released over the list: the button's mask (1 left, 2 right, 4
    // middle), the shift mask (1 Shift, 2 Ctrl, 4 Alt) and the point in the list's pixels.
    // Sent after the control has moved its selection.
    void MouseReleased(int button, int shift, QPoint at);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PoolList list_;
};

}  // namespace vexlor::gui
