// The table of view presets: entry 0 "Battle (Standard)", entry 1 "Field", user presets
// from 2 on in the order they were loaded or added. The drop-down list Combo1 lists the
// names in the same order, so its index is the table's index.
#pragma once

#include "settings/ViewPreset.h"

#include <cstdint>
#include <vector>

namespace vexlor {

struct PresetTable {
    std::vector<ViewPreset> Entries;
};

// Makes sure entries 0 and 1 exist (keeping every user entry behind them) and fills them
// with the two built-in presets.
void InitBuiltInPresets(PresetTable& table);

// Removes user entry `index` (2 or above, inside the table); later entries move down one
// place. False, with nothing changed, for a built-in entry or an index outside the table.
bool RemoveUserPreset(PresetTable& table, int32_t index);

// The entry at `index`, or nullptr outside the table.
const ViewPreset* PresetAt(const PresetTable& table, int32_t index);

}  // namespace vexlor
