// The colour snapshot store: whole colour pools saved before a colour patch or a
// vertex-to-polygon colour conversion. Vertex and polygon colours share its levels; a level
// holds whichever pool was saved into it last. When the levels run out the newest one is
// overwritten: the store never shifts.
#pragma once

#include "model/Records.h"

#include <cstdint>
#include <vector>

namespace vexlor {

constexpr int16_t kDefaultUndoCPBase = 15;  // 16 levels

struct ColorSnapshots {
    // Levels[level][entry]. Every level has the same number of entries, fixed when the store
    // is made; colours beyond it (a pool grown by adding entries) are not saved.
    std::vector<std::vector<ColorEntry>> Levels;
    int32_t SnapshotTop = -1;  // the newest level, -1 when none
    int16_t UndoCPBase = kDefaultUndoCPBase;
};

// A zeroed store of levels 0 .. UndoCPBase with `entries` entries each (at least one), and
// no snapshot in it.
void CreateSnapshotStore(ColorSnapshots& store, int64_t entries);

// Adds zeroed levels up to UndoCPBase; never removes any.
void GrowSnapshotLevels(ColorSnapshots& store);

// Advances SnapshotTop (staying at UndoCPBase once there) and copies the first `count`
// colours of `pool` into that level. Returns the level.
int32_t SaveSnapshot(ColorSnapshots& store, const std::vector<ColorEntry>& pool, int32_t count);

// Copies the newest level back into the first `count` colours of `pool` and lowers
// SnapshotTop. False, with nothing copied, when the store holds no level.
bool RestoreSnapshot(ColorSnapshots& store, std::vector<ColorEntry>& pool, int32_t count);

// What "&Undo" does with a snapshot: the newest level and the first `count` colours of
// `pool` trade places, so the pool gets its old colours back and the level keeps the ones
// the command made, for "&Redo"; then SnapshotTop falls. A level above SnapshotTop is never
// read before a new snapshot overwrites it, so undo sees no difference to a copy. False,
// with nothing exchanged, when the store holds no level.
bool UndoSnapshot(ColorSnapshots& store, std::vector<ColorEntry>& pool, int32_t count);

// What "&Redo" does: SnapshotTop rises to `level`, the level an undo exchanged, and the two
// trade places again. False, with nothing changed, when the level does not exist.
bool RedoSnapshot(ColorSnapshots& store, int32_t level, std::vector<ColorEntry>& pool, int32_t count);

}  // namespace vexlor
