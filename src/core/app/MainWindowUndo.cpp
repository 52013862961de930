// The main window's undo journal: the pushes, "&Undo" and "&Redo", the two undo-base
// commands, the resets at a read and at "&Close File", and the record a finished flat-view
// drag leaves.
#include "app/MainWindowState.h"

#include "model/NumberText.h"

#include <algorithm>
#include <limits>

namespace vexlor {

// Redraws each pool-list row named in `rows`, in the given order. A row listed twice is rewritten
// twice, and an empty vector redraws nothing.
void MainWindowState::RewriteListRows(const std::vector<PoolRowRef>& rows) {
    for (const PoolRowRef& row : rows) RewriteListRow(row.list, row.entry);
}

// Packs the five slots into UndoSlots and records them through PushUndoRecord. Undo is enabled
// before the push and Redo greyed after it. The rows the record touched are redrawn here and are
// also returned, so a caller can redraw them again after changing the vertices.
std::vector<PoolRowRef> MainWindowState::PushUndo(int32_t kind, const Vertex& vertexA, const PolygonRecord& polygon,
                                                  const ColorEntry& color, const Vertex& vertexB,
                                                  const Vertex& vertexC) {
    SetMenuEnabled("mnuUndo", true);
    const std::vector<PoolRowRef> rows =
        PushUndoRecord(Journal, model, kind, UndoSlots{vertexA, polygon, color, vertexB, vertexC});
    SetMenuEnabled("mnuRedo", false);
    RewriteListRows(rows);
    return rows;
}

// Works like PushUndo, except that the record goes through PushColorSnapshotRecord into the
// snapshot store and no list rows are redrawn.
void MainWindowState::PushColorSnapshot(int32_t kind) {
    SetMenuEnabled("mnuUndo", true);
    PushColorSnapshotRecord(Journal, Snapshots, model, kind);
    SetMenuEnabled("mnuRedo", false);
}

void MainWindowState::ForgetRedo() {
    vexlor::ForgetRedo(Journal);
    SetMenuEnabled("mnuRedo", false);
}

// The outcome picks one of three paths. Empty greys Undo and stops. NeverWritten shows the error
// box and leaves both menus as they were. Any other result redraws the returned rows, refills
// through ListMyDay when refill is non-zero, and then updates both menus.
void MainWindowState::Undo() {
    const UndoOutcome outcome = UndoNewest(Journal, Snapshots, model);
    if (outcome.result == UndoResult::Empty) {
        SetMenuEnabled("mnuUndo", false);
        return;
    }
    if (outcome.result == UndoResult::NeverWritten) {
        ui_.ShowMessage({"Whaaaah !", "Your last action cannot be undo-ed!", MessageIcon::Error, MessageButtons::Ok});
        return;
    }
    RewriteListRows(outcome.rows);
    if (outcome.refill != 0) ListMyDay(outcome.refill);
    // A JournalTop of -1 means no record is left to undo; both resets below write this same value.
    if (Journal.JournalTop == -1) SetMenuEnabled("mnuUndo", false);
    SetMenuEnabled("mnuRedo", CanRedo(Journal));
}

// Only a Taken result redraws rows and re-enables Undo. Every result, Taken or not, ends by
// setting Redo from CanRedo.
void MainWindowState::Redo() {
    const UndoOutcome outcome = RedoNext(Journal, Snapshots, model);
    if (outcome.result == UndoResult::Taken) {
        RewriteListRows(outcome.rows);
        if (outcome.refill != 0) ListMyDay(outcome.refill);
        SetMenuEnabled("mnuUndo", true);
    }
    SetMenuEnabled("mnuRedo", CanRedo(Journal));
}

// The dialog shows the base as a slot count, base + 1, and turns the answer back into a base. For
// example, a base of 127 shows "128". An empty answer, text that does not parse, or a value
// outside the int16 range returns nullopt, so the caller keeps its base.
std::optional<int16_t> MainWindowState::AskUndoBase(const std::string& title, const std::string& prompt, int16_t base,
                                                    int16_t limit) {
    const std::string answer = ui_.InputBox({title, prompt, PlainText(int64_t{base} + 1)});
    if (answer.empty()) return std::nullopt;
    const std::optional<int32_t> value = ParseLocaleInt32(answer, DecimalSeparator);
    if (!value || *value < std::numeric_limits<int16_t>::min() || *value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    // Counts are clamped to 1..limit before the 1 is taken off. With a limit of 4096, typing 5000
    // gives 4095, and typing 0 or -3 gives 0. Typing 40000 is rejected above instead, because it
    // lies outside int16.
    const int32_t slots = *value <= 0 ? 1 : std::min<int32_t>(*value, limit);
    return static_cast<int16_t>(slots - 1);
}

void MainWindowState::SetUndoBase() {
    if (const auto base = AskUndoBase("Undo Base", "Please insert your Undo Base Value:\r\nRecommended: 128",
                                      Journal.UndoBase, 4096)) {
        Journal.UndoBase = *base;
        // A raised base needs slots the storage made at start-up does not have.
        GrowJournal(Journal);
    }
}

// Same dialog as SetUndoBase, with a cap of 128 slots; a raised base makes GrowSnapshotLevels
// extend the snapshot levels.
void MainWindowState::SetCPUndoBase() {
    if (const auto base = AskUndoBase("Color Patch Undo Base",
                                      "Please insert your Color Patch Undo Base Value:\r\nRecommended: 16",
                                      Snapshots.UndoCPBase, 128)) {
        Snapshots.UndoCPBase = *base;
        GrowSnapshotLevels(Snapshots);
    }
}

void MainWindowState::ResetUndoForRead() {
    // The journal's slots keep their old contents; only the top goes back.
    Journal.JournalTop = -1;
    ForgetRedo();
    // The new snapshot store is sized additional + numpolys + 1 from the freshly read model. The
    // Undo menu is not changed here.
    CreateSnapshotStore(Snapshots, int64_t{model.additional} + model.numpolys + 1);
}

void MainWindowState::ResetUndoForClose() {
    Journal.JournalTop = -1;
    ForgetRedo();
    // After a close the snapshot store shrinks to a single entry.
    CreateSnapshotStore(Snapshots, 1);
}

void MainWindowState::PushDragUndo(int kind) {
    // Any other kind from FlatDragRecordKind means the drag changed nothing worth recording, so no
    // record is pushed.
    if (kind != kUndoVertex && kind != kUndoPolygonDrag) return;
    const std::array<Vertex, 3>& origin = View.DragOrigin;
    // The push shows the saved coordinates in the rows; they then show where the vertices
    // are now.
    RewriteListRows(PushUndo(kind, origin[0], UndoPolygon, UndoColor, origin[1], origin[2]));
}

}  // namespace vexlor
