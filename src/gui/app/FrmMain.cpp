/*
 * Implements the main window as a shell over MainWindowState. The constructor builds the fixed
 * controls and menus, the QtUiPort, the state, one PoolListModel per list and the settings store,
 * then wires every signal. Most user events go through Run, which calls the state and then shows
 * the result with SyncShell and SyncLists. Mouse moves and redraw ticks use SyncIfChanged, which
 * redraws the shell only when the state's ShellRevision has moved. The state must be created after
 * the port it references and destroyed before it.
 */
#include "app/FrmMain.h"

#include "app/AccessKeys.h"
#include "app/AppIcon.h"
#include "app/LocaleSeparator.h"
#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "editing/PoolListModel.h"
#include "editing/PoolListView.h"
#include "settings/FileRegistryStore.h"
#include "settings/SettingsLocation.h"
#include "views/ColorSwatch.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>

namespace vexlor::gui {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(TextWithNewlines(text)); }

}  // namespace

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    // A fixed window with no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());

    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(kMainWindowWidth, kMainWindowHeight);
    // The controls stand at fixed pixel places, so their texts use a small fixed size too.
    QFont font = client->font();
    font.setPixelSize(11);
    client->setFont(font);
    setCentralWidget(client);
    controls_ = BuildMainControls(client);
    controls_.lblUpdates->setText(Text(UpdatesLabelText()));
    controls_.lblNotice->setText(Text(MakerNoticeText()));

    // Every menu action reports its name, and the click goes through Run like any control event.
    menus_ = BuildMenus(menuBar(), this, [this](const std::string& name) { Run([&] { state_->MenuClick(name); }); });
    // The eight popup menus come in a fixed order: the first four belong to the views and the last
    // four to the first four lists. A popup missing from the built menus is passed as null.
    const char* const popupNames[8] = {"mnuFrnt", "mnuSide", "mnuTop", "mnuPoly",
                                       "mnuList1", "mnuList2", "mnuList3", "mnuList4"};
    std::array<QMenu*, 8> popups{};
    std::array<QWidget*, 8> owners{};
    for (int i = 0; i < 8; ++i) {
        auto it = menus_.menus.find(popupNames[i]);
        popups[i] = it == menus_.menus.end() ? nullptr : it->second;
        owners[i] = i < 4 ? static_cast<QWidget*>(controls_.views[i]) : controls_.lists[i - 4];
    }
    // The port's tick callback advances the state's redraw and then shows only what changed; it
    // uses state_, which is set on the next line.
    ui_ = new QtUiPort(this, controls_.views, popups, owners, [this] {
        state_->RedrawTick();
        SyncIfChanged();
    });
    state_ = std::make_unique<MainWindowState>(*ui_);
    // A dialog wait blocks commands before the call that started it returns.
    ui_->onWaitStart = [this] { SyncShell(); };
    state_->DecimalSeparator = LocaleDecimalSeparator();
    // Each list view gets its model, and listModels_ keeps the same model by slot for ListModel
    // and SyncLists.
    for (PoolList list : kPoolLists) {
        auto* model = new PoolListModel(*state_, list, this);
        controls_.lists[PoolListSlot(list)]->setModel(model);
        listModels_[PoolListSlot(list)] = model;
    }
    store_ = std::make_unique<FileRegistryStore>(SettingsFilePath());
    // The store is attached before StartUp reads the settings; the destructor resets state_ first,
    // so the store outlives the state.
    state_->UseStore(*store_);

    ConnectControls();
    ConnectViews();
    ConnectEntryEditor();
    ConnectLists();
    InstallAccessKeys(this, menuBar());
    setAcceptDrops(true);

    // The fixed size adds the menu bar's height to the client's, and the window is then centred on
    // the available area of its screen.
    setFixedSize(kMainWindowWidth, kMainWindowHeight + menuBar()->sizeHint().height());
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());

    // A false result is kept for StartedUp; the first full sync runs in either case.
    startedUp_ = state_->StartUp();
    SyncShell();
    SyncLists();
}

FrmMain::~FrmMain() {
    // The port belongs to this window as a QObject child; the state must go first, since
    // it holds a reference to the port.
    state_.reset();
}

// Syncs the shell and the lists after every forwarded call, even when the call changed nothing.
void FrmMain::Run(const std::function<void()>& call) {
    call();
    SyncShell();
    SyncLists();
}

// Cheaper than Run's sync: the shell is redrawn only if ShellRevision differs from the revision
// last shown, while SyncLists does its own per-list revision checks.
void FrmMain::SyncIfChanged() {
    if (state_->ShellRevision != shownRevision_) SyncShell();
    SyncLists();
}

void FrmMain::SyncShell() {
    const MainWindowState& s = *state_;
    shownRevision_ = s.ShellRevision;
    setWindowTitle(QString::fromStdString(s.Caption));
    controls_.Label10->setText(QString::fromStdString(s.Label10));
    controls_.Label13->setText(QString::fromStdString(s.Label13));
    controls_.Label12->setText(QString::fromStdString(s.Label12));

    for (const auto& [name, action] : menus_.actions) {
        // Blocked so that setting the enabled or checked state does not fire the action back into
        // the state as a menu click.
        const QSignalBlocker block(action);
        action->setEnabled(s.MenuEnabled(name));
        if (action->isCheckable()) action->setChecked(s.MenuChecked(name));
    }

    for (size_t i = 0; i < controls_.optModel.size(); ++i) {
        controls_.optModel[i]->setEnabled(s.OptionsEnabled.optModel[i]);
        // Only the selected button is checked; radio buttons sharing a parent are auto-exclusive
        // in Qt, which unchecks the others. An option index outside the array checks none.
        if (static_cast<size_t>(s.Options.optModel) == i) controls_.optModel[i]->setChecked(true);
    }
    for (size_t i = 0; i < controls_.optColor.size(); ++i) {
        controls_.optColor[i]->setEnabled(s.OptionsEnabled.optColor[i]);
        if (static_cast<size_t>(s.Options.optColor) == i) controls_.optColor[i]->setChecked(true);
    }
    controls_.Check1->setChecked(s.Options.Check1);
    controls_.chkBBox->setChecked(s.Options.chkBBox);

    // Listed in the order of kColorButtons, which pairs each colour with its swatch by index.
    const uint32_t colors[6] = {s.Colors.Clr2Db, s.Colors.Clr2Dl, s.Colors.Clr2Ds,
                                s.Colors.Clr3Db, s.Colors.Clr3Da, s.Colors.Clr3Ds};
    for (size_t i = 0; i < kColorButtons.size(); ++i) controls_.swatches.at(kColorButtons[i])->SetColor(colors[i]);

    QComboBox* combo = controls_.Combo1;
    const QSignalBlocker block(combo);
    QStringList items;
    for (const std::string& item : s.Combo1.Items) items << QString::fromStdString(item);
    // The items are replaced only when the count or any text differs, so an unchanged list keeps
    // its entries.
    bool same = combo->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = combo->itemText(i) == items[i];
    if (!same) {
        combo->clear();
        combo->addItems(items);
    }
    combo->setCurrentIndex(s.Combo1.ListIndex);

    // The tab on show and its control; the other six are hidden.
    const auto shown = controls_.tabPages.find(s.TabKey);
    // A TabKey with no page leaves every page and the tab bar as they were.
    if (shown != controls_.tabPages.end()) {
        for (const auto& [key, page] : controls_.tabPages) page->setVisible(page == shown->second);
        // Blocked so the programmatic tab change does not reach currentChanged and come back as a
        // TabSClick.
        const QSignalBlocker blockTabs(controls_.TabS);
        for (int i = 0; i < controls_.TabS->count(); ++i)
            if (controls_.TabS->tabData(i).toString().toStdString() == s.TabKey) controls_.TabS->setCurrentIndex(i);
    }
}

void FrmMain::ConnectControls() {
    MainControls& c = controls_;
    connect(c.cmdReset, &QPushButton::clicked, this, [this] { Run([this] { state_->CmdReset(); }); });
    connect(c.cmdRealView, &QPushButton::clicked, this, [this] { Run([this] { state_->CmdRealView(); }); });
    connect(c.Combo1, &QComboBox::activated, this, [this](int index) { Run([&] { state_->Combo1Click(index); }); });
    connect(c.Check1, &QCheckBox::clicked, this, [this](bool on) { Run([&] { state_->Check1Click(on); }); });
    connect(c.chkBBox, &QCheckBox::clicked, this, [this](bool on) { Run([&] { state_->BBoxClick(on); }); });
    for (size_t i = 0; i < c.optModel.size(); ++i)
        connect(c.optModel[i], &QRadioButton::clicked, this,
                [this, i] { Run([&] { state_->SelectModelView(static_cast<ModelView>(i)); }); });
    for (size_t i = 0; i < c.optColor.size(); ++i)
        connect(c.optColor[i], &QRadioButton::clicked, this,
                [this, i] { Run([&] { state_->SelectColorOption(static_cast<ColorOption>(i)); }); });
    for (const char* button : kColorButtons) {
        const std::string name = button;
        // The swatch and its "..." button send the same click, named by the button.
        const auto pick = [this, name] { Run([&] { state_->ColorButtonClick(name); }); };
        connect(c.colorButtons.at(name), &QPushButton::clicked, this, pick);
        connect(c.swatches.at(name), &ColorSwatch::Clicked, this, pick);
    }
    connect(c.TabS, &QTabBar::currentChanged, this, [this](int index) {
        const std::string key = controls_.TabS->tabData(index).toString().toStdString();
        Run([&] { state_->TabSClick(key); });
    });
}

void FrmMain::ConnectViews() {
    GlView* output = controls_.views[static_cast<size_t>(ViewArea::Output)];
    output->SetMouseHandlers({
        [this](const MouseArgs& a) { Run([&] { state_->PicOutputMouseDown(a.buttons, a.shift, a.x, a.y); }); },
        [this](const MouseArgs& a) {
            // Moves call the state directly and use SyncIfChanged, which spares a full shell sync
            // on every mouse move.
            state_->PicOutputMouseMove(a.buttons, a.shift, a.x, a.y);
            SyncIfChanged();
        },
        [this](const MouseArgs& a) { Run([&] { state_->PicOutputMouseUp(a.buttons, a.shift, a.x, a.y); }); },
        [this] { Run([this] { state_->PicOutputLostFocus(); }); },
    });
    for (ViewArea area : {ViewArea::Front, ViewArea::Side, ViewArea::Top}) {
        controls_.views[static_cast<size_t>(area)]->SetMouseHandlers({
            [this, area](const MouseArgs& a) { Run([&] { state_->FlatViewMouseDown(area, a.buttons, a.shift, a.x, a.y); }); },
            [this, area](const MouseArgs& a) {
                state_->FlatViewMouseMove(area, a.buttons, a.shift, a.x, a.y);
                SyncIfChanged();
            },
            [this, area](const MouseArgs& a) { Run([&] { state_->FlatViewMouseUp(area, a.buttons, a.shift, a.x, a.y); }); },
            [this, area] { Run([&] { state_->FlatViewLostFocus(area); }); },
        });
    }
}

void FrmMain::ConnectEntryEditor() {
    const auto texts = [this] { return ui_->EntryEditor()->Texts(); };
    connect(ui_, &QtUiPort::EntryEditorChangePressed, this, [this, texts] { Run([&] { state_->DiaManiChange(texts()); }); });
    connect(ui_, &QtUiPort::EntryEditorChancelPressed, this, [this] { Run([this] { state_->DiaManiChancel(); }); });
    connect(ui_, &QtUiPort::EntryEditorPalettePressed, this,
            [this, texts] { Run([&] { state_->DiaManiPalette(texts()); }); });
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // MainWindowClosing runs only while the state is not yet closed; pending dialog waits are
    // cancelled and the close is always accepted.
    if (!state_->Closed) state_->MainWindowClosing();
    ui_->CancelWaits();
    event->accept();
}

void FrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // state_ can be null here, before the constructor creates it or after the destructor resets
    // it, and then no resize is forwarded.
    if (state_) Run([this] { state_->Resize(); });
}

}  // namespace vexlor::gui
