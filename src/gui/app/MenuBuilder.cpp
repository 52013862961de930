/*
 * Turns the core's menu table into Qt menus in a single pass, in table order. Each entry becomes a
 * separator, a menu or a command action, and every menu and action is recorded by its control name
 * in the returned maps. Child entries look up their parent in the menus built so far, so the table
 * must list each menu before anything placed inside it. Every action's triggered signal reports
 * its control name through `onClick`, which lets the caller handle all commands in one place.
 */
#include "app/MenuBuilder.h"

#include "app/MenuTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace vexlor::gui {

BuiltMenus BuildMenus(QMenuBar* bar, QWidget* owner, const std::function<void(const std::string&)>& onClick) {
    BuiltMenus built;
    for (const MenuEntry& entry : MainMenuTable()) {
        const std::string parentName = entry.parent;
        // `at` throws std::out_of_range for a parent name not yet built, so a child listed before
        // its menu stops the whole build; an empty parent name means the top level.
        QMenu* parent = parentName.empty() ? nullptr : built.menus.at(parentName);
        const QString caption = QString::fromUtf8(entry.caption);
        switch (entry.kind) {
            case MenuEntryKind::Separator:
                // A separator has no place at the top level, so one without a parent is skipped.
                if (parent) parent->addSeparator()->setObjectName(QString());
                break;
            case MenuEntryKind::Menu: {
                QMenu* menu = nullptr;
                // A nested menu goes into its parent, a pop-up gets no place in the bar and is
                // only owned by `owner`, and any other top-level menu is added to the bar.
                if (parent)
                    menu = parent->addMenu(caption);
                else if (entry.popup)
                    menu = new QMenu(caption, owner);
                else
                    menu = bar->addMenu(caption);
                menu->setObjectName(entry.name);
                menu->menuAction()->setObjectName(entry.name);
                menu->menuAction()->setEnabled(entry.enabledAtStart);
                built.menus[entry.name] = menu;
                break;
            }
            case MenuEntryKind::Item: {
                QAction* action = parent ? parent->addAction(caption) : bar->addAction(caption);
                action->setObjectName(entry.name);
                action->setEnabled(entry.enabledAtStart);
                action->setCheckable(entry.checkable);
                action->setChecked(entry.checkedAtStart);
                // An empty shortcut text leaves the action with no shortcut.
                if (*entry.shortcuts)
                    action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(entry.shortcuts)));
                // The default entry is shown bold; an item on the bar itself has no menu to be the
                // default of.
                if (entry.isDefault && parent) {
                    parent->setDefaultAction(action);
                    QFont bold = action->font();
                    bold.setBold(true);
                    action->setFont(bold);
                }
                // The name is copied into a std::string so that the lambda keeps its own copy.
                const std::string name = entry.name;
                QObject::connect(action, &QAction::triggered, owner, [onClick, name] { onClick(name); });
                built.actions[name] = action;
                break;
            }
        }
    }
    return built;
}

}  // namespace vexlor::gui
