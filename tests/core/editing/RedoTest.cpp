// "&Redo": every kind of record undone and applied again in order, a polygon drag whose
// corners name one vertex twice, the menu item enabled exactly when something can be redone,
// and what ends the redo list (a new push, a cancelled edit, a read).
#include "app/MainWindowFixture.h"
#include "editing/UndoJournal.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vexlor::test {
namespace {

// Opens the small model before each test and clears the recorded message and input calls, so each
// test sees only what it caused.
class RedoTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Open(SmallFile());
        ui.ClearRecords();
    }

    // The bytes of every pool a record can restore.
    std::string Pools() const {
        const Model& m = state.model;
        std::string s;
        // Appends each pool's elements as raw bytes (size times element size), so two snapshots
        // are equal only when every pool has the same length and the same bytes, with floats
        // compared exactly.
        const auto add = [&s](const auto& pool) {
            s.append(reinterpret_cast<const char*>(pool.data()), pool.size() * sizeof(pool[0]));
        };
        add(m.VertexPool);
        add(m.PolygonPool);
        add(m.VertexColorPool);
        add(m.PolygonColorPool);
        return s;
    }

    // Records one change of `kind` the way its command does, and makes the change.
    void Change(int32_t kind, uint8_t step) {
        Model& m = state.model;
        switch (kind) {
            case kUndoVertex:
                // The selection is set before the push, which takes the entry to record from it
                // (see the rows a push returns in the undo tests). The push comes before the
                // change, so the record holds the old value.
                m.SelectedVertex = 3;
                state.PushUndo(kind, m.VertexPool[3], {}, {}, {}, {});
                m.VertexPool[3].x += step;
                break;
            case kUndoPolygon:
                m.SelectedPolygon = 4;
                state.PushUndo(kind, {}, m.PolygonPool[4], {}, {}, {});
                // step % 12 keeps the corner a vertex index the small model has, as PushVertex(k %
                // 12) does in the undo tests.
                m.PolygonPool[4].vert2 = static_cast<int16_t>(step % 12);
                break;
            case kUndoPolygonDrag: {
                m.SelectedPolygon = 1;
                const PolygonRecord& p = m.PolygonPool[1];
                // The three corners' vertices go in the first place and the last two places, the
                // order in which a drag record restores them.
                state.PushUndo(kind, m.VertexPool[static_cast<size_t>(p.vert1)], {}, {},
                               m.VertexPool[static_cast<size_t>(p.vert2)], m.VertexPool[static_cast<size_t>(p.vert3)]);
                for (int16_t v : {p.vert1, p.vert2, p.vert3}) m.VertexPool[static_cast<size_t>(v)].z += step;
                break;
            }
            case kUndoVertexColor:
                m.SelectedVertexColor = 5;
                state.PushUndo(kind, {}, {}, m.VertexColorPool[5], {}, {});
                m.VertexColorPool[5].green = static_cast<uint8_t>(m.VertexColorPool[5].green + step);
                break;
            case kUndoPolygonColor:
                m.SelectedPolygonColor = 6;
                state.PushUndo(kind, {}, {}, m.PolygonColorPool[6], {}, {});
                m.PolygonColorPool[6].blue = static_cast<uint8_t>(m.PolygonColorPool[6].blue + step);
                break;
            default:
                // The three patch kinds snapshot a whole colour pool instead of one entry. Only
                // kUndoVertexColorPatch changes vertex colours; the other two change polygon
                // colours.
                state.PushColorSnapshot(kind);
                for (ColorEntry& c : kind == kUndoVertexColorPatch ? m.VertexColorPool : m.PolygonColorPool)
                    c.red = static_cast<uint8_t>(c.red + step);
                break;
        }
    }
};

TEST_F(RedoTest, EveryKindUndoneAndRedoneInOrder) {
    const int32_t kinds[] = {kUndoVertex,       kUndoPolygon,          kUndoPolygonDrag,       kUndoVertexColor,
                             kUndoPolygonColor, kUndoVertexColorPatch, kUndoPolygonColorPatch, kUndoVertexToPolygonColors};
    // For each kind, three changes give states 0 to 3. Three undos walk back to 2, 1 and 0, with
    // Redo enabled each time and Undo disabled at the bottom. Three redos then walk forward, and
    // Redo is disabled at the top.
    for (int32_t kind : kinds) {
        std::vector<std::string> states = {Pools()};
        for (uint8_t step = 1; step <= 3; ++step) {
            Change(kind, step);
            states.push_back(Pools());
        }
        for (int k = 2; k >= 0; --k) {
            state.MenuClick("mnuUndo");
            EXPECT_EQ(Pools(), states[static_cast<size_t>(k)]) << "kind " << kind << " undo to " << k;
            EXPECT_TRUE(state.MenuEnabled("mnuRedo")) << kind;
        }
        EXPECT_FALSE(state.MenuEnabled("mnuUndo")) << kind;
        for (size_t k = 1; k <= 3; ++k) {
            ASSERT_TRUE(state.MenuClick("mnuRedo")) << kind;
            EXPECT_EQ(Pools(), states[k]) << "kind " << kind << " redo to " << k;
            EXPECT_TRUE(state.MenuEnabled("mnuUndo")) << kind;
        }
        EXPECT_FALSE(state.MenuEnabled("mnuRedo")) << kind;
        // Undo works on after a redo, and a redo after a partial undo picks up there.
        state.MenuClick("mnuUndo");
        state.MenuClick("mnuUndo");
        EXPECT_EQ(Pools(), states[1]) << kind;
        state.MenuClick("mnuRedo");
        EXPECT_EQ(Pools(), states[2]) << kind;
        state.MenuClick("mnuRedo");
        EXPECT_EQ(Pools(), states[3]) << kind;
        // Reading a file again resets the journal tops, so the next kind starts with nothing to
        // undo or redo.
        Open(SmallFile(), "fresh.p");
    }
}

// Corners 5, 5, 6 make vertex 5 be restored twice: a goes to it, then b overwrites it, so undo
// leaves 2, not 1. Redo puts back the 9 and 8 that were current when the undo ran.
TEST_F(RedoTest, ADragWhoseCornersNameOneVertexTwiceComesBackExactly) {
    Model& m = state.model;
    m.PolygonPool[2].vert1 = 5;
    m.PolygonPool[2].vert2 = 5;
    m.PolygonPool[2].vert3 = 6;
    m.SelectedPolygon = 2;
    const Vertex a{1, 1, 1}, b{2, 2, 2}, c{3, 3, 3};
    state.PushUndo(kUndoPolygonDrag, a, {}, {}, b, c);
    m.VertexPool[5] = {9, 9, 9};
    m.VertexPool[6] = {8, 8, 8};
    state.Undo();
    EXPECT_EQ(m.VertexPool[5].x, 2.0f);  // the second corner wins, as it always did
    EXPECT_EQ(m.VertexPool[6].x, 3.0f);
    state.Redo();
    EXPECT_EQ(m.VertexPool[5].x, 9.0f);
    EXPECT_EQ(m.VertexPool[6].x, 8.0f);
    state.Undo();
    EXPECT_EQ(m.VertexPool[5].x, 2.0f);
}

// After two undos, a new push reuses slot 0 and ends the redo list. Redo is then disabled, its
// menu click reports false, and a direct Redo changes nothing.
TEST_F(RedoTest, ANewChangeEndsWhatCouldBeRedone) {
    Change(kUndoVertex, 1);
    Change(kUndoVertex, 2);
    state.Undo();
    state.Undo();
    EXPECT_TRUE(CanRedo(state.Journal));
    Change(kUndoPolygonColor, 1);  // the push claims the slot above the top
    EXPECT_FALSE(state.MenuEnabled("mnuRedo"));
    EXPECT_FALSE(state.MenuClick("mnuRedo"));
    state.Redo();  // also when called directly
    EXPECT_EQ(state.Journal.JournalTop, 0);
    EXPECT_EQ(state.Journal.UndoRecords[0].UndoKind, kUndoPolygonColor);
}

// UndoBase 2 gives three slots, so five pushes drop the two oldest. Three undos empty the journal
// and a fourth does nothing. Only those three records can be redone, and that leaves the pools at
// the last state.
TEST_F(RedoTest, AFullJournalKeepsRedoingInsideItsSlots) {
    state.Journal.UndoBase = 2;
    for (uint8_t step = 1; step <= 5; ++step) Change(kUndoVertexColor, step);
    EXPECT_EQ(state.Journal.JournalTop, 2);
    const std::string last = Pools();
    for (int k = 0; k < 4; ++k) state.Undo();  // the fourth finds the journal empty
    EXPECT_EQ(state.Journal.JournalTop, -1);
    EXPECT_EQ(state.Journal.RedoTop, 2);
    for (int k = 0; k < 5; ++k) state.Redo();  // only three can be redone
    EXPECT_EQ(state.Journal.JournalTop, 2);
    EXPECT_EQ(Pools(), last);
}

TEST_F(RedoTest, ACancelledEntryEditLeavesNothingToRedo) {
    state.model.SelectedVertex = 2;
    // The editor's row is one more than the entry it edits: row 3 here is vertex 2, the selected
    // one, and the redo below changes VertexPool[2].
    state.OpenEntryEditor(PoolList::Vertex, 3);
    state.DiaManiChancel();
    EXPECT_FALSE(state.MenuEnabled("mnuRedo"));
    EXPECT_FALSE(CanRedo(state.Journal));

    state.OpenEntryEditor(PoolList::Vertex, 3);
    state.DiaManiChange({"4", "5", "6", ""});
    state.Undo();
    EXPECT_TRUE(state.MenuEnabled("mnuRedo"));
    state.Redo();
    EXPECT_EQ(state.model.VertexPool[2].x, 4.0f);
}

TEST_F(RedoTest, ReadAndCloseLeaveNothingToRedo) {
    Change(kUndoPolygon, 1);
    state.Undo();
    ASSERT_TRUE(state.MenuEnabled("mnuRedo"));
    // Closing and reading both clear the redo list, and RedoTop is -1 afterwards.
    state.CloseFile();
    EXPECT_FALSE(state.MenuEnabled("mnuRedo"));
    Open(SmallFile(), "again.p");
    Change(kUndoVertexColorPatch, 1);
    state.Undo();
    Open(SmallFile(), "third.p");
    EXPECT_FALSE(state.MenuEnabled("mnuRedo"));
    EXPECT_EQ(state.Journal.RedoTop, -1);
}

}  // namespace
}  // namespace vexlor::test
