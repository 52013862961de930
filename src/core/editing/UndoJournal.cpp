#include "editing/UndoJournal.h"

#include <algorithm>

namespace vexlor {

namespace {

int32_t Base(const UndoJournal& journal) { return std::max<int32_t>(journal.UndoBase, 0); }

template <typename T>
T* EntryAt(std::vector<T>& pool, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(pool.size())) return nullptr;
    return &pool[static_cast<size_t>(index)];
}

template <typename T>
const T* EntryAt(const std::vector<T>& pool, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(pool.size())) return nullptr;
    return &pool[static_cast<size_t>(index)];
}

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

}  // namespace

void CreateJournal(UndoJournal& journal) {
    journal.UndoRecords.assign(static_cast<size_t>(Base(journal)) + 1, UndoRecord{});
    journal.JournalTop = -1;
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
    const int32_t i = record.Index;
    switch (record.UndoKind) {
        case kUndoVertex:
            if (Vertex* v = EntryAt(model.VertexPool, i)) {
                *v = UndoData<Vertex>(record, kUndoVertexA);
                outcome.rows = {{PoolList::Vertex, i}};
            }
            break;
        case kUndoPolygon:
            if (PolygonRecord* p = EntryAt(model.PolygonPool, i)) {
                *p = UndoData<PolygonRecord>(record, kUndoPolygonPlace);
                outcome.rows = {{PoolList::Polygon, i}};
            }
            break;
        case kUndoPolygonDrag:
            // Through the corners the polygon names now, not those it named at the drag.
            if (const PolygonRecord* p = EntryAt(model.PolygonPool, i)) {
                const size_t places[3] = {kUndoVertexA, kUndoVertexB, kUndoVertexC};
                const std::vector<PoolRowRef> corners = CornerRows(*p);
                for (size_t k = 0; k < 3; ++k)
                    if (Vertex* v = EntryAt(model.VertexPool, corners[k].entry)) {
                        *v = UndoData<Vertex>(record, places[k]);
                        outcome.rows.push_back(corners[k]);
                    }
            }
            break;
        case kUndoVertexColor:
        case kUndoPolygonColor: {
            const bool vertexColor = record.UndoKind == kUndoVertexColor;
            if (ColorEntry* c = EntryAt(vertexColor ? model.VertexColorPool : model.PolygonColorPool, i)) {
                *c = UndoData<ColorEntry>(record, kUndoColorPlace);
                outcome.rows = {{vertexColor ? PoolList::VertexColor : PoolList::PolygonColor, i}};
            }
            break;
        }
        case kUndoVertexColorPatch:
        case kUndoPolygonColorPatch:
        case kUndoVertexToPolygonColors: {
            // Always the newest level: after the store saturated, that is not the level the
            // record was written with.
            record.Index = store.SnapshotTop;
            const auto target = SnapshotPoolOf(model, record.UndoKind);
            if (RestoreSnapshot(store, *target.pool, target.count)) outcome.refill = target.list;
            break;
        }
        default:
            break;
    }
    --journal.JournalTop;
    return outcome;
}

}  // namespace vexlor
