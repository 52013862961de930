// The main window: shows the state of the core's MainWindowState and forwards every
// event to it. It decides nothing itself.
#pragma once

#include "app/FrmMainLayout.h"
#include "app/MenuBuilder.h"
#include "editing/PoolList.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace vexlor {
class MainWindowState;
class FileRegistryStore;
}

namespace vexlor::gui {

class QtUiPort;
class PoolListModel;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // False when the start-up stopped (the window has already closed itself).
    bool StartedUp() const { return startedUp_; }

    MainWindowState& State() { return *state_; }
    QtUiPort& Ui() { return *ui_; }
    const MainControls& Controls() const { return controls_; }

    // Shows what the state holds: caption, counters, menus, options, swatches, Combo1,
    // the tab on show.
    void SyncShell();
    // Shows what changed in the pool lists and the bounding-box fields.
    void SyncLists();
    PoolListModel* ListModel(PoolList list) const { return listModels_[PoolListSlot(list)]; }
    // Opens a file as the menu command for its kind would (a named or a dropped file).
    void OpenFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A file dragged from a file manager is opened when it is dropped (FrmMainDrop.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Runs a call into the state, then shows what changed.
    void Run(const std::function<void()>& call);
    void SyncIfChanged();
    void ConnectControls();
    void ConnectViews();
    void ConnectEntryEditor();
    void ConnectLists();

    MainControls controls_;
    BuiltMenus menus_;
    QtUiPort* ui_ = nullptr;
    std::unique_ptr<MainWindowState> state_;
    // The settings file the state reads at start and writes at close; outlives the state.
    std::unique_ptr<FileRegistryStore> store_;
    uint64_t shownRevision_ = 0;
    std::array<PoolListModel*, 6> listModels_{};
    std::array<uint64_t, 6> shownLists_{};
    uint64_t shownBBox_ = 0;
    bool syncingLists_ = false;  // the window is showing the core's selection: no echo
    bool startedUp_ = false;
};

}  // namespace vexlor::gui
