// The menu bar and the pop-up menus, built from the core's table of menu entries.
#pragma once

#include <QString>

#include <functional>
#include <map>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vexlor::gui {

struct BuiltMenus {
    std::map<std::string, QAction*> actions;  // every command entry by its control name
    std::map<std::string, QMenu*> menus;      // every menu and pop-up by its control name
};

// Fills `bar` and makes the pop-ups (owned by `owner`). Every command entry calls
// `onClick` with its control name.
BuiltMenus BuildMenus(QMenuBar* bar, QWidget* owner, const std::function<void(const std::string&)>& onClick);

}  // namespace vexlor::gui
