/*
 * Keeps a fixed number of colour-pool copies as levels, with SnapshotTop marking the newest.
 * SaveSnapshot raises SnapshotTop up to UndoCPBase and copies a pool in. Restore and Undo read the
 * top level and lower SnapshotTop, while Redo exchanges a named level back. CreateSnapshotStore
 * sets the entries per level, and Save grows the level count if UndoCPBase has risen.
 */
#include "editing/ColorSnapshots.h"

#include <algorithm>

namespace vexlor {

namespace {

// A negative UndoCPBase counts as 0, so a store has at least one level. With 15 it has 16.
size_t LevelCount(const ColorSnapshots& store) { return static_cast<size_t>(std::max<int16_t>(store.UndoCPBase, 0)) + 1; }

// An empty store reports 0 entries, so every copy touches nothing.
size_t EntryCount(const ColorSnapshots& store) { return store.Levels.empty() ? 0 : store.Levels.front().size(); }

// How many colours a copy between a level and a pool may touch: never past either end.
size_t CopyCount(const ColorSnapshots& store, size_t poolSize, int32_t count) {
    if (count <= 0) return 0;
    return std::min({static_cast<size_t>(count), poolSize, EntryCount(store)});
}

}  // namespace

void CreateSnapshotStore(ColorSnapshots& store, int64_t entries) {
    // An entry count of zero or below still gives each level one entry.
    const size_t perLevel = static_cast<size_t>(std::max<int64_t>(entries, 1));
    store.Levels.assign(LevelCount(store), std::vector<ColorEntry>(perLevel));
    store.SnapshotTop = -1;
}

void GrowSnapshotLevels(ColorSnapshots& store) {
    const size_t perLevel = std::max<size_t>(EntryCount(store), 1);
    if (store.Levels.size() < LevelCount(store)) store.Levels.resize(LevelCount(store), std::vector<ColorEntry>(perLevel));
}

int32_t SaveSnapshot(ColorSnapshots& store, const std::vector<ColorEntry>& pool, int32_t count) {
    GrowSnapshotLevels(store);
    const int32_t base = std::max<int16_t>(store.UndoCPBase, 0);
    // With base 15, SnapshotTop runs -1, 0, up to 15 and then stays at 15, overwriting the newest
    // level. A top above a lowered base drops to that base.
    store.SnapshotTop = store.SnapshotTop < base ? store.SnapshotTop + 1 : base;
    std::vector<ColorEntry>& level = store.Levels[static_cast<size_t>(store.SnapshotTop)];
    const size_t n = CopyCount(store, pool.size(), count);
    // Entries of the level beyond n keep what an earlier snapshot left there.
    std::copy(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(n), level.begin());
    return store.SnapshotTop;
}

bool RestoreSnapshot(ColorSnapshots& store, std::vector<ColorEntry>& pool, int32_t count) {
    if (store.SnapshotTop < 0 || static_cast<size_t>(store.SnapshotTop) >= store.Levels.size()) return false;
    const std::vector<ColorEntry>& level = store.Levels[static_cast<size_t>(store.SnapshotTop)];
    const size_t n = CopyCount(store, pool.size(), count);
    std::copy(level.begin(), level.begin() + static_cast<std::ptrdiff_t>(n), pool.begin());
    --store.SnapshotTop;
    return true;
}

namespace {

void Exchange(std::vector<ColorEntry>& level, std::vector<ColorEntry>& pool, size_t n) {
    std::swap_ranges(level.begin(), level.begin() + static_cast<std::ptrdiff_t>(n), pool.begin());
}

}  // namespace

bool UndoSnapshot(ColorSnapshots& store, std::vector<ColorEntry>& pool, int32_t count) {
    if (store.SnapshotTop < 0 || static_cast<size_t>(store.SnapshotTop) >= store.Levels.size()) return false;
    Exchange(store.Levels[static_cast<size_t>(store.SnapshotTop)], pool, CopyCount(store, pool.size(), count));
    --store.SnapshotTop;
    return true;
}

// Only the level's existence is checked, not whether it lies within UndoCPBase.
bool RedoSnapshot(ColorSnapshots& store, int32_t level, std::vector<ColorEntry>& pool, int32_t count) {
    if (level < 0 || static_cast<size_t>(level) >= store.Levels.size()) return false;
    store.SnapshotTop = level;
    Exchange(store.Levels[static_cast<size_t>(level)], pool, CopyCount(store, pool.size(), count));
    return true;
}

}  // namespace vexlor
