// The controls of the main window at their pixel places in the client area, each named
// as the program names it. Control arrays are named with the index in parentheses:
// "optModel(0)", "optColor(1)".
#pragma once

#include "views/GlView.h"

#include <array>
#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QWidget;

namespace vexlor::gui {

class ColorSwatch;
class PoolListView;

struct MainControls {
    // In the order of ViewArea: picFront, picSide, picTop, picOutput.
    std::array<GlView*, 4> views{};

    // The six swatches and their "..." buttons by the button's name ("cmd2Db" ...).
    std::map<std::string, ColorSwatch*> swatches;
    std::map<std::string, QPushButton*> colorButtons;

    QCheckBox* Check1 = nullptr;
    QCheckBox* chkBBox = nullptr;
    QPushButton* cmdRealView = nullptr;
    QPushButton* cmdReset = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<QRadioButton*, 2> optColor{};
    std::array<QRadioButton*, 3> optModel{};
    QLabel* lblUpdates = nullptr;
    QLabel* lblNotice = nullptr;
    QLabel* Label10 = nullptr;  // "Vertexes: "
    QLabel* Label13 = nullptr;  // "Colours: "
    QLabel* Label12 = nullptr;  // "Polygons: "

    QTabBar* TabS = nullptr;
    // ListView1 .. ListView6 by number (PoolListSlot).
    std::array<PoolListView*, 6> lists{};
    QFrame* picBBox = nullptr;
    // txtMaxX, txtMaxY, txtMaxZ, txtMinX, txtMinY, txtMinZ.
    std::array<QLineEdit*, 6> bboxFields{};
    // The control each tab key shows.
    std::map<std::string, QWidget*> tabPages;
};

// The six colour buttons in the order of their swatches: Clr2Db, Clr2Dl, Clr2Ds, Clr3Db,
// Clr3Da, Clr3Ds.
extern const std::array<const char*, 6> kColorButtons;

MainControls BuildMainControls(QWidget* client);

}  // namespace vexlor::gui
