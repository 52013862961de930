/*
 * Keeps the two built-in presets at indexes 0 and 1, where RemoveUserPreset cannot reach them, and
 * user presets from index 2 on.
 */
#include "settings/PresetTable.h"

namespace vexlor {

void InitBuiltInPresets(PresetTable& table) {
    // Grows only a short table. A longer one keeps its user entries, and entries 0 and 1 are
    // overwritten on each call.
    if (table.Entries.size() < 2) table.Entries.resize(2);
    table.Entries[0] = BattleStandardPreset();
    table.Entries[1] = FieldPreset();
}

bool RemoveUserPreset(PresetTable& table, int32_t index) {
    if (index < 2 || static_cast<size_t>(index) >= table.Entries.size()) return false;
    table.Entries.erase(table.Entries.begin() + index);
    return true;
}

const ViewPreset* PresetAt(const PresetTable& table, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= table.Entries.size()) return nullptr;
    return &table.Entries[static_cast<size_t>(index)];
}

}  // namespace vexlor
