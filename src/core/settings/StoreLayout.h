// Where the program keeps its settings in the store: the key paths and the value names
// under them, exactly as every earlier version wrote them, so a store stays readable.
#pragma once

#include <cstdint>
#include <string>

namespace vexlor {

// "UserSettings": the highest index of the preset table.
inline constexpr const char* kSettingsKey = "HKEY_LOCAL_MACHINE\\Software\\Greywater Studio\\Vexlor\\Settings";
// The colours, the two options and the undo bases.
inline constexpr const char* kGeneralKey = "HKEY_LOCAL_MACHINE\\Software\\Greywater Studio\\Vexlor\\Settings\\General";

// The key of the user preset at `index` of the preset table (2 and up): the settings key,
// a backslash and the index in decimal.
inline std::string PresetKey(int32_t index) { return std::string(kSettingsKey) + "\\" + std::to_string(index); }

}  // namespace vexlor
