#include "editing/UndoJournal.h"

#include "model/PoolEntry.h"

#include <algorithm>

namespace vexlor {

namespace {

int32_t Base(const UndoJournal& journal) { return std::max<int32_t>(journal.UndoBase, 0); }

// The rows of a polygon's three corners in the vertex list, in corner order.
std::vector<PoolRowRef> CornerRows(const PolygonRecord& polygon) {
    return {{PoolList::Vertex, polygon.vert1}, {PoolList::Vertex, polygon.vert2}, {PoolList::Vertex, polygon.vert3}};
}

// The pool a snapshot kind saves, how many of its colours, and the list that shows it.
template <typename Pool>
struct SnapshotPool {
    Pool* pool;
    int32_t count;
    int32_t list;
};

template <typename M>
auto SnapshotPoolOf(M& model, int32_t kind) {
    using Pool = std::remove_pointer_t<decltype(&model.VertexColorPool)>;
    if (kind == kUndoVertexColorPatch) return SnapshotPool<Pool>{&model.VertexColorPool, VertexCount(model), 2};
    return SnapshotPool<Pool>{&model.PolygonColorPool, model.numpolys, 4};
}

// The saved value and the pool's entry trade places: the pool gets the saved value back,
// the record keeps the one it replaced.
template <typename T>
void ExchangeData(UndoRecord& record, size_t place, T& entry) {
    const T saved = UndoData<T>(record, place);
    PutUndoData(record, place, entry);
    entry = saved;
}

// The exchange of a single-entry record (kinds 1, 2, 3, 5, 6) with the model, which undo and
// redo share. A polygon drag goes through the corners the polygon names now; undo takes
// them first to third and redo third to first, so a redo exactly reverses its undo even
// when two corners name the same vertex. Returns the rows that show the exchanged values.
std::vector<PoolRowRef> ExchangeEntry(UndoRecord& record, Model& model, bool undo) {
    const int32_t i = record.Index;
    switch (record.UndoKind) {
        case kUndoVertex:
            if (Vertex* v = EntryAt(model.VertexPool, i)) {
                ExchangeData(record, kUndoVertexA, *v);
                return {{PoolList::Vertex, i}};
            }
            break;
        case kUndoPolygon:
            if (PolygonRecord* p = EntryAt(model.PolygonPool, i)) {
                ExchangeData(record, kUndoPolygonPlace, *p);
                return {{PoolList::Polygon, i}};
            }
            break;
        case kUndoPolygonDrag:
            if (const PolygonRecord* p = EntryAt(model.PolygonPool, i)) {
                const size_t places[3] = {kUndoVertexA, kUndoVertexB, kUndoVertexC};
                const std::vector<PoolRowRef> corners = CornerRows(*p);
                std::vector<PoolRowRef> rows;
                for (size_t n = 0; n < 3; ++n) {
                    const size_t k = undo ? n : 2 - n;
                    if (Vertex* v = EntryAt(model.VertexPool, corners[k].entry)) {
                        ExchangeData(record, places[k], *v);
                        rows.push_back(corners[k]);
                    }
                }
                if (!undo) std::reverse(rows.begin(), rows.end());
                return rows;
            }
            break;
        case kUndoVertexColor:
        case kUndoPolygonColor: {
            const bool vertexColor = record.UndoKind == kUndoVertexColor;
            if (ColorEntry* c = EntryAt(vertexColor ? model.VertexColorPool : model.PolygonColorPool, i)) {
                ExchangeData(record, kUndoColorPlace, *c);
                return {{vertexColor ? PoolList::VertexColor : PoolList::PolygonColor, i}};
            }
            break;
        }
        default:
            break;
    }
    return {};
}

bool IsSnapshotKind(int32_t kind) {
    return kind == kUndoVertexColorPatch || kind == kUndoPolygonColorPatch || kind == kUndoVertexToPolygonColors;
}

}  // namespace

void CreateJournal(UndoJournal& journal) {
    journal.UndoRecords.assign(static_cast<size_t>(Base(journal)) + 1, UndoRecord{});
    journal.JournalTop = -1;
    journal.RedoTop = -1;
}

void GrowJournal(UndoJournal& journal) {
    const size_t slots = static_cast<size_t>(Base(journal)) + 1;
    if (journal.UndoRecords.size() < slots) journal.UndoRecords.resize(slots);
}

UndoRecord& ClaimUndoSlot(UndoJournal& journal, int32_t kind) {
    GrowJournal(journal);
    const int32_t base = Base(journal);
    if (journal.JournalTop < base) {
        ++journal.JournalTop;
    } else {
        // Full: the oldest record goes, every other moves down one slot.
        auto first = journal.UndoRecords.begin();
        std::copy(first + 1, first + base + 1, first);
        journal.JournalTop = base;
    }
    journal.RedoTop = journal.JournalTop;
    UndoRecord& slot = journal.UndoRecords[static_cast<size_t>(journal.JournalTop)];
    slot.Used = -1;
    slot.UndoKind = kind;
    return slot;
}

std::vector<PoolRowRef> PushUndoRecord(UndoJournal& journal, const Model& model, int32_t kind, const UndoSlots& slots) {
    UndoRecord& slot = ClaimUndoSlot(journal, kind);
    switch (kind) {
        case kUndoVertex:
            slot.Index = model.SelectedVertex;
            PutUndoData(slot, kUndoVertexA, slots.VertexA);
            return {{PoolList::Vertex, model.SelectedVertex}};
        case kUndoPolygon: {
            slot.Index = model.SelectedPolygon;
            const PolygonRecord* held = EntryAt(model.PolygonPool, model.SelectedPolygon);
            PutUndoData(slot, kUndoPolygonPlace, held ? *held : slots.Polygon);
            return {{PoolList::Polygon, model.SelectedPolygon}};
        }
        case kUndoPolygonDrag: {
            slot.Index = model.SelectedPolygon;
            PutUndoData(slot, kUndoVertexA, slots.VertexA);
            PutUndoData(slot, kUndoVertexB, slots.VertexB);
            PutUndoData(slot, kUndoVertexC, slots.VertexC);
            const PolygonRecord* polygon = EntryAt(model.PolygonPool, model.SelectedPolygon);
            return polygon ? CornerRows(*polygon) : std::vector<PoolRowRef>{};
        }
        case kUndoVertexColor:
            slot.Index = model.SelectedVertexColor;
            PutUndoData(slot, kUndoColorPlace, slots.Color);
            return {{PoolList::VertexColor, model.SelectedVertexColor}};
        case kUndoPolygonColor:
            slot.Index = model.SelectedPolygonColor;
            PutUndoData(slot, kUndoColorPlace, slots.Color);
            return {{PoolList::PolygonColor, model.SelectedPolygonColor}};
        default:
            return {};
    }
}

void PushColorSnapshotRecord(UndoJournal& journal, ColorSnapshots& store, const Model& model, int32_t kind) {
    const auto source = SnapshotPoolOf(model, kind);
    const int32_t level = SaveSnapshot(store, *source.pool, source.count);
    ClaimUndoSlot(journal, kind).Index = level;
}

UndoOutcome UndoNewest(UndoJournal& journal, ColorSnapshots& store, Model& model) {
    UndoOutcome outcome;
    if (journal.JournalTop < 0 || static_cast<size_t>(journal.JournalTop) >= journal.UndoRecords.size()) return outcome;
    UndoRecord& record = journal.UndoRecords[static_cast<size_t>(journal.JournalTop)];
    if (record.Used == 0) {
        outcome.result = UndoResult::NeverWritten;
        return outcome;
    }
    outcome.result = UndoResult::Taken;
    if (IsSnapshotKind(record.UndoKind)) {
        // Always the newest level: after the store saturated, that is not the level the
        // record was written with. The record keeps it, so a redo finds the level again.
        record.Index = store.SnapshotTop;
        const auto target = SnapshotPoolOf(model, record.UndoKind);
        if (UndoSnapshot(store, *target.pool, target.count)) outcome.refill = target.list;
    } else {
        outcome.rows = ExchangeEntry(record, model, true);
    }
    --journal.JournalTop;
    return outcome;
}

bool CanRedo(const UndoJournal& journal) {
    return journal.RedoTop > journal.JournalTop && journal.JournalTop >= -1 &&
           static_cast<size_t>(journal.RedoTop) < journal.UndoRecords.size();
}

void ForgetRedo(UndoJournal& journal) { journal.RedoTop = journal.JournalTop; }

UndoOutcome RedoNext(UndoJournal& journal, ColorSnapshots& store, Model& model) {
    UndoOutcome outcome;
    if (!CanRedo(journal)) return outcome;
    UndoRecord& record = journal.UndoRecords[static_cast<size_t>(journal.JournalTop + 1)];
    if (record.Used == 0) {
        // Only written slots are ever undone; a slot that never was cannot be redone.
        ForgetRedo(journal);
        return outcome;
    }
    outcome.result = UndoResult::Taken;
    if (IsSnapshotKind(record.UndoKind)) {
        // An undo that found no level (Index -1) exchanged nothing, and so does its redo.
        const auto target = SnapshotPoolOf(model, record.UndoKind);
        if (record.Index >= 0 && RedoSnapshot(store, record.Index, *target.pool, target.count))
            outcome.refill = target.list;
    } else {
        outcome.rows = ExchangeEntry(record, model, false);
    }
    ++journal.JournalTop;
    return outcome;
}

}  // namespace vexlor
