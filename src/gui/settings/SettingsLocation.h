// Where the desktop program keeps its settings.
#pragma once

#include <string>

namespace vexlor::gui {

// "vexlor/settings.json" in the user's configuration folder ($XDG_CONFIG_HOME, usually
// ~/.config); empty when the system names no such folder.
std::string SettingsFilePath();

}  // namespace vexlor::gui
