// The undo journal: a bounded stack of previous values. A single-entry edit saves the one
// entry it is about to change in a record; a command that rewrites a whole colour pool saves
// the pool in the colour snapshot store and puts a record pointing there into the same
// journal, so one "&Undo" sequence takes back both.
//
// Undoing lowers JournalTop and leaves the record in its slot holding the values it took
// away (an undo exchanges the saved values with the pool's), so "&Redo" can walk forward
// through the undone records up to RedoTop and put those values back, in order, until the
// next push claims the slots.
#pragma once

#include "editing/ColorSnapshots.h"
#include "editing/PoolRows.h"
#include "model/Model.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace vexlor {

// What a record restores (UndoKind). 4 was never used.
constexpr int32_t kUndoVertex = 1;            // entry editor on ListView1, vertex drag
constexpr int32_t kUndoPolygon = 2;           // entry editor on ListView3
constexpr int32_t kUndoPolygonDrag = 3;       // polygon drag: its three vertices
constexpr int32_t kUndoVertexColor = 5;       // entry editor on ListView2
constexpr int32_t kUndoPolygonColor = 6;      // entry editor on ListView4
constexpr int32_t kUndoVertexColorPatch = 7;  // whole vertex colour pool, in the snapshot store
constexpr int32_t kUndoPolygonColorPatch = 8; // whole polygon colour pool, in the snapshot store
constexpr int32_t kUndoVertexToPolygonColors = 9;

// Where the saved values sit in a record's data block. The rest of the block is unused and
// keeps whatever an earlier record left there.
constexpr size_t kUndoDataSize = 100;
constexpr size_t kUndoVertexA = 0;   // kind 1, or the first corner of kind 3
constexpr size_t kUndoVertexB = 12;  // second corner of kind 3
constexpr size_t kUndoVertexC = 24;  // third corner of kind 3
constexpr size_t kUndoPolygonPlace = 36;
constexpr size_t kUndoColorPlace = 72;

struct UndoRecord {
    int16_t Used = 0;  // -1 once written; 0 in a slot that never was
    int32_t UndoKind = 0;
    int32_t Index = 0;  // entry number, polygon number or snapshot level
    std::array<uint8_t, kUndoDataSize> Data{};
};

template <typename T>
void PutUndoData(UndoRecord& record, size_t place, const T& value) {
    static_assert(std::is_trivially_copyable<T>::value, "records are saved as bytes");
    static_assert(sizeof(T) <= kUndoDataSize, "a saved value fits the block");
    if (place + sizeof(T) <= kUndoDataSize) std::memcpy(record.Data.data() + place, &value, sizeof(T));
}

template <typename T>
T UndoData(const UndoRecord& record, size_t place) {
    T value{};
    if (place + sizeof(T) <= kUndoDataSize) std::memcpy(&value, record.Data.data() + place, sizeof(T));
    return value;
}

constexpr int16_t kDefaultUndoBase = 127;  // 128 records

struct UndoJournal {
    // Slots 0 .. UndoBase at least. Raising UndoBase grows the storage; lowering it keeps the
    // slots, so records above the new base simply become unreachable.
    std::vector<UndoRecord> UndoRecords;
    int32_t JournalTop = -1;  // the newest record's slot, -1 when empty
    // The newest undone record "&Redo" can apply again; equal to JournalTop when nothing can
    // be redone. A push, and every change the journal does not record that would make an
    // undone record land on the wrong entry, bring it down to JournalTop.
    int32_t RedoTop = -1;
    int16_t UndoBase = kDefaultUndoBase;
};

// A fresh storage of UndoBase + 1 zeroed slots, and an empty journal with nothing to redo.
void CreateJournal(UndoJournal& journal);

// Grows the storage to hold slots 0 .. UndoBase; never shrinks it.
void GrowJournal(UndoJournal& journal);

// The slot a new record of `kind` goes into: the one above the top, or, with the journal
// full, the top after every record has moved down one slot and the oldest is gone. The
// undone records above the old top can no longer be redone.
UndoRecord& ClaimUndoSlot(UndoJournal& journal, int32_t kind);

// A row of a pool list, named by its entry number.
struct PoolRowRef {
    PoolList list;
    int32_t entry;
};
inline bool operator==(const PoolRowRef& a, const PoolRowRef& b) { return a.list == b.list && a.entry == b.entry; }

// The values a single-entry push saves, as the main window holds them: DragOrigin's three
// places, UndoPolygon and UndoColor.
struct UndoSlots {
    Vertex VertexA;
    PolygonRecord Polygon;
    ColorEntry Color;
    Vertex VertexB;
    Vertex VertexC;
};

// Records the previous value of the selected entry of `kind` (1, 2, 3, 5 or 6). Returns the
// list rows that now show the saved values, in order.
std::vector<PoolRowRef> PushUndoRecord(UndoJournal& journal, const Model& model, int32_t kind,
                                       const UndoSlots& slots);

// Saves the colour pool of `kind` (7: vertex colours; 8, 9: polygon colours) into a new
// snapshot level and records the level.
void PushColorSnapshotRecord(UndoJournal& journal, ColorSnapshots& store, const Model& model, int32_t kind);

enum class UndoResult { Empty, NeverWritten, Taken };

struct UndoOutcome {
    UndoResult result = UndoResult::Empty;
    std::vector<PoolRowRef> rows;  // single rows that show the restored values, in order
    int32_t refill = 0;            // the list to refill (ListMyDay's What), 0 for none
};

// Takes back the newest record. An entry or level that no longer exists restores nothing,
// but the record is still taken off. The record keeps the values it replaced, for a redo.
UndoOutcome UndoNewest(UndoJournal& journal, ColorSnapshots& store, Model& model);

// True when an undone record lies above JournalTop, up to RedoTop.
bool CanRedo(const UndoJournal& journal);

// Nothing undone can be redone any more (RedoTop comes down to JournalTop).
void ForgetRedo(UndoJournal& journal);

// Applies the oldest undone record again: the values its undo replaced go back, JournalTop
// rises by one. Empty when nothing can be redone. The rows and the list to refill are those
// that show the values put back.
UndoOutcome RedoNext(UndoJournal& journal, ColorSnapshots& store, Model& model);

}  // namespace vexlor
