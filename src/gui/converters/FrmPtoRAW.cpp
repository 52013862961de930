/*
 * Runs the .p-to-RAW converter window as a view over the core's FrmPtoRAW state held in `state_`.
 * Each user event calls the core's matching function on that state and then Sync, which copies
 * every field back into the widgets. Signals are blocked while Sync writes, so its own writes do
 * not trigger the event handlers again. The window has a source column and a destination column,
 * each with a drive box, folder list, file list and name box. Between them sit the general counts
 * and two scroll-bar steppers for one vertex and one polygon. Command buttons run the core's click
 * functions and show any message the outcome carries.
 */
#include "converters/FrmPtoRAW.h"

#include "app/AppIcon.h"
#include "app/FileWork.h"
#include "app/LocaleSeparator.h"
#include "app/QtUiPort.h"
#include "converters/FileLists.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vexlor::gui {

namespace {

// Folder list items show an indented name, so the full folder path is stored under this role.
constexpr int kPathRole = Qt::UserRole;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A sunken framed label for a count the core fills in.
QLabel* FramedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(48);
    return label;
}

// An info box: it only displays.
QLineEdit* InfoBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Disabled so the user cannot type into it; Sync alone sets its text.
    box->setEnabled(false);
    box->setFixedWidth(72);
    return box;
}

QScrollBar* ScrollBar(const char* name, QWidget* parent) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    // The range starts at 1..1 and the bar stays disabled until the first Sync sets the core's
    // range.
    bar->setRange(1, 1);
    bar->setValue(1);
    bar->setEnabled(false);
    // Reachable with Tab and moved by the arrow keys, Home and End, as the mouse moves it.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // The button never acts as the default button, so Enter does not press it.
    button->setAutoDefault(false);
    return button;
}

// The "Vertex Infos" and "Polygon Infos" frames: a scroll bar over the position box and the
// count, then three captioned boxes for the entry at that position.
struct StepperSpec {
    // The fields are object names and captions. Object names let widgets be found by name, for
    // example in the window tests.
    const char* frame;
    const char* title;
    const char* bar;
    const char* positionCaption;
    const char* positionBox;
    const char* countLabel;
    std::array<const char*, 3> captions;
    // The three boxes are named from this number up: 13 gives Text13, Text14 and Text15, and 10
    // gives Text10, Text11 and Text12.
    int firstBox;  // the number in the first box's name ("Text13")
};

struct Stepper {
    QGroupBox* frame = nullptr;
    QGridLayout* grid = nullptr;
    QScrollBar* bar = nullptr;
    QLineEdit* position = nullptr;
    QLabel* count = nullptr;
    std::array<QLineEdit*, 3> boxes{};
};

// The grid has the bar across row 0, the caption, position box and count in row 1, and the three
// boxes in rows 2 to 4. Row 5 stays free; the vertex stepper puts its colour frame there.
Stepper BuildStepper(QWidget* parent, const StepperSpec& spec) {
    Stepper s;
    s.frame = new QGroupBox(spec.title, parent);
    s.frame->setObjectName(spec.frame);
    s.grid = new QGridLayout(s.frame);
    s.bar = ScrollBar(spec.bar, s.frame);
    s.position = InfoBox(spec.positionBox, s.frame);
    s.count = FramedLabel(spec.countLabel, s.frame);
    s.grid->addWidget(s.bar, 0, 0, 1, 4);
    s.grid->addWidget(new QLabel(spec.positionCaption, s.frame), 1, 0);
    s.grid->addWidget(s.position, 1, 1);
    s.grid->addWidget(s.count, 1, 2);
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = InfoBox(("Text" + std::to_string(spec.firstBox + i)).c_str(), s.frame);
        s.boxes[static_cast<size_t>(i)] = box;
        s.grid->addWidget(new QLabel(spec.captions[static_cast<size_t>(i)], s.frame), 2 + i, 0);
        s.grid->addWidget(box, 2 + i, 1);
    }
    return s;
}

// Signals are blocked so that a value set here does not come back through valueChanged into the
// core and Sync.
void ShowBar(QScrollBar* bar, const ScrollBarState& state) {
    const QSignalBlocker block(bar);
    // The range is set before the value. Otherwise, with an old range of 1..1, a new value of 7
    // would be clamped to 1.
    bar->setRange(state.Min, state.Max);
    bar->setValue(state.Value);
    bar->setEnabled(state.Enabled);
}

template <size_t N>
void ShowTexts(const std::array<QLineEdit*, N>& boxes, const std::array<std::string, N>& texts) {
    // The template size N makes the box count and text count match at compile time.
    for (size_t i = 0; i < N; ++i) boxes[i]->setText(Q(texts[i]));
}

}  // namespace

// An empty folder starts the window in the process's current directory.
FrmPtoRAWWindow::FrmPtoRAWWindow(QWidget* parent, const std::string& folder) : QWidget(parent) {
    setObjectName("frmPtoRAW");
    // Its own fixed window without a maximise box; the main window stays usable beside it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Vexlor's .p-to-RAW Converter");
    setWindowIcon(AppIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    // The state must exist before the columns are built, because BuildColumn fills the drive boxes
    // from state_.Drives.
    state_ = OpenPtoRawWindow(folder.empty() ? QDir::currentPath().toStdString() : folder, MountedDrives(),
                              LocaleDecimalSeparator());

    auto* root = new QGridLayout(this);
    root->addWidget(BuildColumn(source_, "Frame1", "Source File", "1", "*.p*"), 0, 0);
    root->addWidget(BuildInfos(), 0, 1);
    root->addWidget(BuildColumn(dest_, "Frame3", "Destination RAW", "2", "*.raw"), 0, 2);

    auto* Command3 = Button("Command3", "&Convert...", this);
    auto* Command4 = Button("Command4", "Convert &Folder...", this);
    // Convert Folder starts disabled.
    Command4->setEnabled(false);
    auto* Command1 = Button("Command1", "&Get File Infos...", this);
    auto* Command2 = Button("Command2", "&Okay", this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command3, Command4, Command1}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Command2);
    root->addLayout(buttons, 1, 0, 1, 3);
    root->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &FrmPtoRAWWindow::GetFileInfos);
    connect(Command3, &QPushButton::clicked, this, &FrmPtoRAWWindow::Convert);
    connect(Command4, &QPushButton::clicked, this, &FrmPtoRAWWindow::ConvertFolder);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // A bar move selects a vertex or polygon in the core, and Sync then shows its values.
    connect(HScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
        HScroll1Change(state_, value);
        Sync();
    });
    connect(HScroll2_, &QScrollBar::valueChanged, this, [this](int value) {
        HScroll2Change(state_, value);
        Sync();
    });
    Connect(source_, true);
    Connect(dest_, false);

    // Sync(true) fills both columns' lists on the first show, whatever folder they are set to.
    Sync(true);
    adjustSize();
    // The window is centred on its screen's available area after adjustSize has given it its final
    // size.
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

QWidget* FrmPtoRAWWindow::BuildColumn(Column& column, const char* frame, const char* caption, const char* suffix,
                                      const char* pattern) {
    auto* box = new QGroupBox(caption, this);
    box->setObjectName(frame);
    const std::string n = suffix;
    column.drive = new QComboBox(box);
    column.drive->setObjectName(Q("Drive" + n));
    for (const std::string& drive : state_.Drives) column.drive->addItem(Q(drive));
    column.dir = new QListWidget(box);
    column.dir->setObjectName(Q("Dir" + n));
    column.file = new QListWidget(box);
    column.file->setObjectName(Q("File" + n));
    // The initial name text comes from the pattern: "*.p*" gives "*.p" and any other pattern gives
    // "*.raw". The first Sync replaces it with the core's text.
    column.name = new QLineEdit(pattern == std::string("*.p*") ? "*.p" : "*.raw", box);
    column.name->setObjectName(Q("Text" + n));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(column.drive);
    layout->addWidget(column.dir);
    layout->addWidget(column.file);
    layout->addWidget(column.name);
    box->setFixedWidth(200);
    return box;
}

// The middle column: general counts, then the vertex stepper with its colour frame, then the
// polygon stepper.
QWidget* FrmPtoRAWWindow::BuildInfos() {
    auto* infos = new QWidget(this);
    auto* column = new QVBoxLayout(infos);
    column->setContentsMargins(0, 0, 0, 0);

    auto* general = new QGroupBox("General File Infos:", infos);
    general->setObjectName("Frame2");
    auto* g = new QGridLayout(general);
    const char* countCaptions[5] = {"addtitional:", "numverts:", "value3:", "numlines:", "numpolys:"};
    for (int i = 0; i < 5; ++i) {
        // The five count labels are named Label6 to Label10, in the same order as the core's
        // CountLabels.
        countLabels_[static_cast<size_t>(i)] = FramedLabel(("Label" + std::to_string(6 + i)).c_str(), general);
        g->addWidget(new QLabel(countCaptions[i], general), i, 0);
        g->addWidget(countLabels_[static_cast<size_t>(i)], i, 1);
    }
    Label14_ = FramedLabel("Label14", general);
    Label15_ = FramedLabel("Label15", general);
    Label16_ = FramedLabel("Label16", general);
    const std::pair<const char*, QLabel*> totals[3] = {{"Vertexes:", Label14_}, {"ColorP.", Label15_}, {"Polygons:", Label16_}};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(totals[i].first, general), i, 2);
        g->addWidget(totals[i].second, i, 3);
    }
    column->addWidget(general);

    const Stepper vertex = BuildStepper(infos, {"Frame7", "Vertex Infos", "HScroll1", "Vertex:", "Text4", "Label19",
                                                 {"X-Coord:", "Y-Coord:", "Z-Coord:"}, 13});
    HScroll1_ = vertex.bar;
    Text4_ = vertex.position;
    Label19_ = vertex.count;
    vertexBoxes_ = vertex.boxes;
    auto* color = new QGroupBox("Color Infos", vertex.frame);
    color->setObjectName("Frame8");
    auto* c = new QGridLayout(color);
    const char* colorCaptions[4] = {"Red:", "Blue:", "Green:", "Dummy:"};
    for (int i = 0; i < 4; ++i) {
        // The colour boxes are named Text5 to Text8 and are narrower than the other info boxes.
        colorBoxes_[static_cast<size_t>(i)] = InfoBox(("Text" + std::to_string(5 + i)).c_str(), color);
        colorBoxes_[static_cast<size_t>(i)]->setFixedWidth(40);
        c->addWidget(new QLabel(colorCaptions[i], color), 0, i);
        c->addWidget(colorBoxes_[static_cast<size_t>(i)], 1, i);
    }
    // The colour frame goes into row 5 of the vertex stepper's grid, under its three coordinate
    // boxes.
    vertex.grid->addWidget(color, 5, 0, 1, 4);
    column->addWidget(vertex.frame);

    const Stepper polygon = BuildStepper(infos, {"Frame6", "Polygon Infos", "HScroll2", "Polygon:", "Text9", "Label31",
                                                  {"Vertex1:", "Vertex2:", "Vertex3:"}, 10});
    HScroll2_ = polygon.bar;
    Text9_ = polygon.position;
    Label31_ = polygon.count;
    polygonBoxes_ = polygon.boxes;
    column->addWidget(polygon.frame);
    return infos;
}

// Wires one column's widgets to the core functions for `source` or the destination. `column` is a
// member of the window, so the reference captured by the drive lambda stays valid.
void FrmPtoRAWWindow::Connect(Column& column, bool source) {
    // `activated` fires only on a user choice, not when Sync sets the index.
    connect(column.drive, &QComboBox::activated, this, [this, &column, source](int index) {
        const std::string drive = column.drive->itemText(index).toStdString();
        source ? Drive1Change(state_, drive) : Drive2Change(state_, drive);
        Sync();
    });
    // A folder is entered by a double-click or Enter, as in every folder list.
    connect(column.dir, &QListWidget::itemActivated, this, [this, source](QListWidgetItem* item) {
        const std::string folder = item->data(kPathRole).toString().toStdString();
        source ? Dir1Change(state_, folder) : Dir2Change(state_, folder);
        Sync();
    });
    connect(column.file, &QListWidget::currentItemChanged, this, [this, source](QListWidgetItem* item) {
        // A cleared list can report no current item; that is ignored.
        if (!item) return;
        const std::string name = item->text().toStdString();
        source ? File1Click(state_, name) : File2Click(state_, name);
        Sync();
    });
    // The typed text goes straight into the state without a Sync, so the box is not rewritten
    // while the user types.
    connect(column.name, &QLineEdit::textEdited, this, [this, source](const QString& text) {
        (source ? state_.Text1 : state_.Text2) = text.toStdString();
    });
}

void FrmPtoRAWWindow::ShowColumn(Column& column, const std::string& drive, const std::string& folder,
                                 const std::string& name, const char* pattern, bool relist) {
    const QSignalBlocker blockDrive(column.drive);
    // A drive that is not in the box gives index -1, which leaves the box with no selection.
    column.drive->setCurrentIndex(column.drive->findText(Q(drive)));
    // The box is only written when the text differs, so an equal text keeps its cursor and
    // selection.
    if (column.name->text() != Q(name)) column.name->setText(Q(name));
    // The lists are rebuilt only when the folder changed or a relist is asked for, which keeps the
    // file list's current item across other Syncs.
    if (!relist && column.shownFolder == folder) return;
    column.shownFolder = folder;

    const QSignalBlocker blockDir(column.dir);
    column.dir->clear();
    for (const FolderEntry& entry : FolderListEntries(folder)) {
        // Each depth level indents the name by two spaces, so depth 3 gives six spaces.
        auto* item = new QListWidgetItem(QString(entry.depth * 2, ' ') + Q(entry.name), column.dir);
        item->setData(kPathRole, Q(entry.path));
        // The item for the folder itself becomes the list's current item.
        if (entry.path == folder) column.dir->setCurrentItem(item);
    }
    const QSignalBlocker blockFile(column.file);
    column.file->clear();
    for (const std::string& file : FilesMatching(folder, pattern)) column.file->addItem(Q(file));
}

// The core's state is the single source: every shown field is rewritten from it on each call, and
// the lists are rewritten only under ShowColumn's rule.
void FrmPtoRAWWindow::Sync(bool relist) {
    const FrmPtoRAW& s = state_;
    ShowColumn(source_, s.Drive1, s.SourceFolder, s.Text1, "*.p*", relist);
    ShowColumn(dest_, s.Drive2, s.DestFolder, s.Text2, "*.raw", relist);
    for (size_t i = 0; i < countLabels_.size(); ++i) countLabels_[i]->setText(Q(s.CountLabels[i]));
    Label14_->setText(Q(s.Label14));
    Label15_->setText(Q(s.Label15));
    Label16_->setText(Q(s.Label16));
    Label19_->setText(Q(s.Label19));
    Label31_->setText(Q(s.Label31));
    ShowBar(HScroll1_, s.HScroll1);
    ShowBar(HScroll2_, s.HScroll2);
    Text4_->setText(Q(s.Text4));
    Text9_->setText(Q(s.Text9));
    ShowTexts(vertexBoxes_, s.VertexBoxes);
    ShowTexts(colorBoxes_, s.ColorBoxes);
    ShowTexts(polygonBoxes_, s.PolygonBoxes);
}

void FrmPtoRAWWindow::Show(const CommandOutcome& outcome) {
    // A command outcome without a message shows nothing.
    if (outcome.message) ShowMessageBox(this, *outcome.message);
}

void FrmPtoRAWWindow::GetFileInfos() {
    const CommandOutcome outcome = Command1Click(state_);
    // Sync runs before the message so the new infos are already visible behind the box.
    Sync();
    Show(outcome);
}

void FrmPtoRAWWindow::Convert() {
    CommandOutcome outcome;
    // The core's conversion runs inside RunFileWork, and its outcome is captured for Sync and Show
    // afterwards.
    RunFileWork([&] { outcome = Command3Click(state_); });
    // The new file shows in the destination list.
    dest_.shownFolder.clear();
    Sync();
    Show(outcome);
}

void FrmPtoRAWWindow::ConvertFolder() {
    // Only the number of files listed in the source column goes to the core; any message it
    // returns is shown over this window.
    if (const std::optional<MessageBox> box = Command4Click(source_.file->count())) ShowMessageBox(this, *box);
}

}  // namespace vexlor::gui
