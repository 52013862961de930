/*
 * Creates every main-window control at fixed pixel places inside the client widget and records
 * them in a MainControls. BuildMainControls runs four builders in turn. They make the four drawing
 * views, the two colour frames with the notice label, the control, option and info frames, and the
 * tab bar with its page. The last builder also stacks the six pool lists and the bounding-box
 * panel at one place. Captions and object names are fixed here, while the live texts and states
 * come later from the main window's sync.
 */
#include "app/FrmMainLayout.h"

#include "editing/PoolList.h"
#include "editing/PoolListView.h"
#include "views/ColorSwatch.h"
#include "views/Graphics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace vexlor::gui {

// These names must match the button names given in ColourFrames, since the swatch and button maps
// are looked up with at().
const std::array<const char*, 6> kColorButtons = {"cmd2Db", "cmd2Dl", "cmd2Ds", "cmd3Db", "cmd3Da", "cmd3Ds"};

namespace {

template <typename T>
T* Place(T* widget, const char* name, int x, int y, int w, int h) {
    // A null or empty name leaves the widget's object name as it was.
    if (name && *name) widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

QGroupBox* Frame(QWidget* parent, const char* caption, const char* name, int x, int y, int w, int h) {
    return Place(new QGroupBox(caption, parent), name, x, y, w, h);
}

QLabel* Label(QWidget* parent, const char* text, int x, int y, int w, int h) {
    return Place(new QLabel(text, parent), nullptr, x, y, w, h);
}

// A frame of three colour rows: label, swatch, "..." button.
void ColorRows(MainControls& c, QWidget* frame, const char* const labels[3], const char* const swatches[3],
               const char* const buttons[3]) {
    for (int row = 0; row < 3; ++row) {
        // Rows are 24 pixels apart, so y is 18, 42 and 66; each button sits one pixel above its
        // row and is two pixels taller.
        const int y = 18 + row * 24;
        Label(frame, labels[row], 5, y, 74, 18);
        auto* swatch = Place(new ColorSwatch(frame), swatches[row], 80, y, 16, 18);
        auto* button = Place(new QPushButton("...", frame), buttons[row], 99, y - 1, 22, 20);
        // Both maps are keyed by the button's name, so a swatch is found through its button's
        // name, not its own.
        c.swatches[buttons[row]] = swatch;
        c.colorButtons[buttons[row]] = button;
    }
}

void DrawingAreas(MainControls& c, QWidget* client) {
    struct Area {
        const char* name;
        const char* caption;
        int x, y, w, h;
    };
    const Area areas[4] = {
        {"picFront", "Front", 8, 16, kFlatViewWidth, kFlatViewHeight},
        {"picSide", "Side", 240, 16, kFlatViewWidth, kFlatViewHeight},
        {"picTop", "Top", 8, 240, kFlatViewWidth, kFlatViewHeight},
        {"picOutput", "Polygon", 240, 240, kOutputWidth, kOutputHeight},
    };
    for (int i = 0; i < 4; ++i) {
        const Area& a = areas[i];
        Label(client, a.caption, a.x, a.y - 16, 100, 15);
        // Only the fourth area, picOutput, is a perspective view; views[i] follows the order of
        // the areas array.
        const auto kind = i == 3 ? GlView::Kind::Perspective3D : GlView::Kind::Flat;
        c.views[i] = Place(new GlView(kind, client), a.name, a.x, a.y, a.w, a.h);
    }
}

void ColourFrames(MainControls& c, QWidget* client) {
    static const char* const labels2D[3] = {"Background:", "Line:", "Selection:"};
    static const char* const swatches2D[3] = {"Clr2Db", "Clr2Dl", "Clr2Ds"};
    static const char* const buttons2D[3] = {"cmd2Db", "cmd2Dl", "cmd2Ds"};
    ColorRows(c, Frame(client, "2D Settings", "Frame2D", 472, 0, 129, 89), labels2D, swatches2D, buttons2D);

    static const char* const labels3D[3] = {"Background:", "Axis:", "Selection:"};
    static const char* const swatches3D[3] = {"Clr3Db", "Clr3Da", "Clr3Ds"};
    static const char* const buttons3D[3] = {"cmd3Db", "cmd3Da", "cmd3Ds"};
    QGroupBox* frame3D = Frame(client, "Polygon Settings", "Frame3D", 472, 88, 129, 113);
    ColorRows(c, frame3D, labels3D, swatches3D, buttons3D);
    // Placed at y 90 of the 113-pixel frame, below the three colour rows, which end at 84.
    c.Check1 = Place(new QCheckBox("Show Axis", frame3D), "Check1", 8, 90, 113, 18);
    // Checked from the start; SyncShell later sets it from the state's options.
    c.Check1->setChecked(true);

    c.lblNotice = Place(new QLabel(client), "lblNotice", 472, 201, 135, 31);
    c.lblNotice->setEnabled(false);
    QFont small = c.lblNotice->font();
    // An 8-pixel font with word wrap lets the notice fit its 135 by 31 place.
    small.setPixelSize(8);
    c.lblNotice->setFont(small);
    c.lblNotice->setWordWrap(true);
    c.lblNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ControlFrames(MainControls& c, QWidget* client) {
    QGroupBox* controls = Frame(client, "Controls", "FrameControls", 608, 0, 137, 182);
    c.cmdRealView = Place(new QPushButton("'Real' Front View", controls), "cmdRealView", 8, 24, 121, 33);
    c.cmdReset = Place(new QPushButton("&Reset to Standard", controls), "cmdReset", 8, 64, 121, 33);

    QGroupBox* settings = Frame(client, "Settings", "FrameSettings", 608, 184, 137, 45);
    c.Combo1 = Place(new QComboBox(settings), "Combo1", 8, 17, 121, 22);
    c.Combo1->setEditable(false);

    QGroupBox* other = Frame(client, "Other Options", "FrameOther", 512, 232, 233, 265);
    QGroupBox* colors = Frame(other, "Color-Options", "FrameColorOptions", 8, 16, 217, 58);
    static const char* const colorCaptions[2] = {"Vertex-Colors", "Polygon-Colors"};
    for (int i = 0; i < 2; ++i) {
        // Object names follow the control-array form optColor(0), optColor(1); Place gets no name,
        // so the name is set afterwards.
        const QString name = QStringLiteral("optColor(%1)").arg(i);
        // Buttons stand 19 pixels apart: y 16 and 35 here, and 16, 35 and 54 for the model
        // buttons.
        c.optColor[i] = Place(new QRadioButton(colorCaptions[i], colors), nullptr, 8, 16 + i * 19, 201, 18);
        c.optColor[i]->setObjectName(name);
    }
    QGroupBox* model = Frame(other, "Model View", "FrameModelView", 8, 76, 217, 78);
    static const char* const modelCaptions[3] = {"Big Model", "Small Model", "Edge Model  ( WireFrame )"};
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("optModel(%1)").arg(i);
        c.optModel[i] = Place(new QRadioButton(modelCaptions[i], model), nullptr, 8, 16 + i * 19, 201, 18);
        c.optModel[i]->setObjectName(name);
    }
    QGroupBox* box = Frame(other, "Bounding Box", "FrameBBox", 8, 156, 217, 40);
    c.chkBBox = Place(new QCheckBox("Show Bounding Box", box), "chkBBox", 8, 16, 201, 18);

    c.lblUpdates = Place(new QLabel(other), "lblUpdates", 8, 199, 217, 62);
    c.lblUpdates->setEnabled(false);
    c.lblUpdates->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont updates = c.lblUpdates->font();
    updates.setPixelSize(10);
    c.lblUpdates->setFont(updates);

    QGroupBox* info = Frame(client, "Info", "FrameInfo", 8, 448, 225, 49);
    c.Label10 = Place(new QLabel("Vertexes: -", info), "Label10", 8, 15, 104, 15);
    c.Label12 = Place(new QLabel("Polygons: -", info), "Label12", 116, 15, 104, 15);
    c.Label13 = Place(new QLabel("Colours: -", info), "Label13", 8, 30, 104, 15);
}

void PoolTabs(MainControls& c, QWidget* client) {
    c.TabS = Place(new QTabBar(client), "TabS", 8, 504, 737, 24);
    c.TabS->setExpanding(false);
    c.TabS->setDrawBase(false);
    for (const PoolTab& tab : kPoolTabs) {
        const int index = c.TabS->addTab(tab.caption);
        // Each tab keeps its key as data; SyncShell matches TabKey against it, and the tab bar's
        // currentChanged handler reads it back.
        c.TabS->setTabData(index, QString::fromLatin1(tab.key));
    }
    auto* page = Place(new QFrame(client), "TabSPage", 8, 527, 737, 106);
    page->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);

    // The controls of the seven tabs, all at the same place of the page. Each list is as
    // wide as the core says: its column widths follow from that width.
    for (PoolList list : kPoolLists) {
        // All six lists share the origin 32, 536 and start hidden; only their width differs,
        // rounded from the core's width in pixels.
        auto* view = Place(new PoolListView(list, client), PoolListName(list), 32, 536,
                           qRound(PoolListWidthPixels(list)), 81);
        view->hide();
        c.lists[PoolListSlot(list)] = view;
    }
    // The bounding-box panel stands at the same place as the lists and is also hidden until its
    // tab is shown.
    c.picBBox = Place(new QFrame(client), "picBBox", 32, 536, 345, 81);
    c.picBBox->hide();
    // Each tab's control is looked up by object name among the client's descendants, so the names
    // given above must match the tabs' control names; a name not found stores null.
    for (const PoolTab& tab : kPoolTabs) c.tabPages[tab.key] = client->findChild<QWidget*>(tab.control);

    // Built from an empty box only to read the six field labels.
    const auto fields = BoundingBoxFields(BoundingBox{}, '.');
    for (int i = 0; i < 6; ++i) {
        const int column = i / 3;
        // Fields 0 to 2 fill the left column at y 4, 29 and 54; fields 3 to 5 fill the right
        // column, 172 pixels further right.
        const int y = 4 + (i % 3) * 25;
        Label(c.picBBox, fields[i].label.c_str(), 8 + column * 172, y + 2, 40, 18);
        c.bboxFields[i] = Place(new QLineEdit(c.picBBox), kBoundingBoxFieldNames[i], 50 + column * 172, y, 112, 22);
        c.bboxFields[i]->setAlignment(Qt::AlignRight);
    }
}

}  // namespace

MainControls BuildMainControls(QWidget* client) {
    MainControls c;
    DrawingAreas(c, client);
    ColourFrames(c, client);
    ControlFrames(c, client);
    PoolTabs(c, client);
    return c;
}

}  // namespace vexlor::gui
