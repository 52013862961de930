// The main window's pool lists and bounding-box fields: their events go to the core, and
// what changed in the core's lists is shown.
#include "app/FrmMain.h"

#include "app/MainWindowState.h"
#include "editing/PoolListModel.h"
#include "editing/PoolListView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace vexlor::gui {

void FrmMain::ConnectLists() {
    for (PoolListView* view : controls_.lists) {
        const PoolList list = view->List();
        connect(view->header(), &QHeaderView::sectionClicked, this,
                [this, list](int column) { Run([&] { state_->ListColumnClick(list, column); }); });
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, view, list] {
            // A selection change made by SyncLists is ignored, so showing the core's row does not
            // send it back as a click.
            if (syncingLists_) return;
            const int row = view->SelectedRow();
            Run([&] { state_->ListSelectRow(list, row); });
        });
        connect(view, &PoolListView::MouseReleased, this, [this, list](int button, int shift, QPoint at) {
            // The release point is passed as floats, with the button and shift state as the view
            // reported them.
            Run([&] { state_->ListMouseUp(list, button, shift, static_cast<float>(at.x()), static_cast<float>(at.y())); });
        });
        connect(view, &QAbstractItemView::doubleClicked, this, [this, list](const QModelIndex& index) {
            Run([&] { state_->ListDoubleClick(list, index.row()); });
        });
    }
    for (size_t i = 0; i < controls_.bboxFields.size(); ++i) {
        const auto field = static_cast<int32_t>(i);
        // textEdited fires only for the user's typing, not for the setText in SyncLists, so a
        // shown text is never sent back.
        connect(controls_.bboxFields[i], &QLineEdit::textEdited, this, [this, field](const QString& text) {
            Run([&] { state_->BBoxFieldChange(field, text.toStdString()); });
        });
    }
}

void FrmMain::SyncLists() {
    const MainWindowState& s = *state_;
    // Showing the core's selected row must not come back to it as a click.
    const QScopedValueRollback<bool> showing(syncingLists_, true);
    for (PoolListView* view : controls_.lists) {
        const PoolList list = view->List();
        const PoolListState& l = s.List(list);
        uint64_t& shown = shownLists_[PoolListSlot(list)];
        // Lists whose revision equals the one last shown are skipped; the shown revision is
        // updated before the model syncs.
        if (l.Revision == shown) continue;
        shown = l.Revision;
        PoolListModel* model = ListModel(list);
        // Column widths are reapplied only when the model's Sync reports changed columns; sorting
        // and the selected row are shown on every revision change.
        if (model->Sync().columns) view->ShowColumnWidths(l.Columns);
        view->ShowSorting(l);
        view->ShowSelectedRow(model->RowOf(l.SelectedEntry));
    }
    // The six fields are rewritten only when BBoxRevision has moved, and each only if its text
    // differs, since setText moves the cursor to the end of a field being typed in.
    if (s.BBoxRevision != shownBBox_) {
        shownBBox_ = s.BBoxRevision;
        for (size_t i = 0; i < controls_.bboxFields.size(); ++i) {
            const QString text = QString::fromStdString(s.BBoxText[i]);
            if (controls_.bboxFields[i]->text() != text) controls_.bboxFields[i]->setText(text);
        }
    }
}

}  // namespace vexlor::gui
