// Access keys that do what they say. A window's own buttons take their Alt keys before any
// menu: when a button and a menu title of the same window (or of the main window behind a
// tool window) share a key, Qt would only alternate between focusing the button and opening
// the menu; here the button is pressed every time. The menu bar stays reachable from the
// keyboard: Alt alone or F10 selects it, and a menu's letter then opens that menu.
#pragma once

class QMainWindow;
class QMenuBar;

namespace vexlor::gui {

// Installs the rule for every window of the program while `window` lives, and the keyboard
// way into its menu bar.
void InstallAccessKeys(QMainWindow* window, QMenuBar* bar);

}  // namespace vexlor::gui
