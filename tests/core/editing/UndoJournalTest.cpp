// The undo journal: slots and their shifting when full, the data places, every kind of
// record taken back, the colour snapshot store's saturation, the "Whaaaah !" guard, the two
// undo-base commands, and records whose entries no longer exist.
#include "app/MainWindowFixture.h"
#include "editing/UndoJournal.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vexlor::test {
namespace {

// Compares every byte of the two records, so a difference in any field, padding included, counts.
bool SameBytes(const PolygonRecord& a, const PolygonRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Exact float equality: restored vertices must come back with the same values, not just close
// ones.
bool SameVertex(const Vertex& a, const Vertex& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

TEST(UndoRecordData, ValuesSitAtTheirPlacesAndLeaveTheRestAlone) {
    UndoRecord r;
    // 0xEE marks bytes that nothing wrote. The vertex at kUndoVertexB fills bytes 12 to 23 and
    // leaves 11 and 24. The colour at kUndoColorPlace fills 72 to 75 in field order and leaves 76.
    // The polygon place ends at byte 60.
    r.Data.fill(0xEE);
    PutUndoData(r, kUndoVertexB, Vertex{1, 2, 3});
    PutUndoData(r, kUndoColorPlace, ColorEntry{4, 5, 6, 7});
    EXPECT_TRUE(SameVertex(UndoData<Vertex>(r, 12), Vertex{1, 2, 3}));
    EXPECT_EQ(r.Data[11], 0xEE);
    EXPECT_EQ(r.Data[24], 0xEE);
    EXPECT_EQ(r.Data[72], 4);
    EXPECT_EQ(r.Data[75], 7);
    EXPECT_EQ(r.Data[76], 0xEE);
    EXPECT_EQ(kUndoPolygonPlace + sizeof(PolygonRecord), 60u);
}

TEST(UndoJournalSlots, AFullJournalDropsItsOldestAndShiftsTheRest) {
    UndoJournal j;
    // UndoBase 2 gives slots 0 to 2. The fourth claim drops the record with Index 10, moves the
    // rest down one, and hands out slot 2 again with Used reset to -1.
    j.UndoBase = 2;
    CreateJournal(j);
    for (int32_t k = 1; k <= 4; ++k) ClaimUndoSlot(j, 1).Index = k * 10;
    EXPECT_EQ(j.JournalTop, 2);
    ASSERT_EQ(j.UndoRecords.size(), 3u);
    EXPECT_EQ(j.UndoRecords[0].Index, 20);
    EXPECT_EQ(j.UndoRecords[1].Index, 30);
    EXPECT_EQ(j.UndoRecords[2].Index, 40);
    EXPECT_EQ(j.UndoRecords[2].Used, -1);

    // Lowering the base below what is held: the next push shifts only up to the new base.
    j.UndoBase = 1;
    // With the top at 2 and the base now 1, the claim drops 20 and moves 30 to slot 0, and the new
    // record takes slot 1; the top becomes 1.
    ClaimUndoSlot(j, 1).Index = 50;
    EXPECT_EQ(j.JournalTop, 1);
    EXPECT_EQ(j.UndoRecords[0].Index, 30);
    EXPECT_EQ(j.UndoRecords[1].Index, 50);
    EXPECT_EQ(j.UndoRecords.size(), 3u);  // never shrinks
}

TEST(UndoJournalSlots, OneSlotJournalKeepsOnlyTheNewest) {
    UndoJournal j;
    // Base 0 is a single slot: each claim replaces the last one, and the slot keeps the kind given
    // to the newest claim.
    j.UndoBase = 0;
    CreateJournal(j);
    ClaimUndoSlot(j, 1).Index = 1;
    ClaimUndoSlot(j, 5).Index = 2;
    EXPECT_EQ(j.JournalTop, 0);
    EXPECT_EQ(j.UndoRecords[0].Index, 2);
    EXPECT_EQ(j.UndoRecords[0].UndoKind, 5);
}

TEST(ColorSnapshotStore, SaturatesAtTheTopLevelAndNeverCopiesPastItsEntries) {
    ColorSnapshots store;
    // UndoCPBase 1 gives two levels, each made for 2 entries although the pool holds 4. Saves
    // return the level used (0, 1, 1): the third save overwrites level 1 instead of failing.
    // Restores then go through levels 1 and 0, and a third restore finds the store empty.
    store.UndoCPBase = 1;
    CreateSnapshotStore(store, 2);
    std::vector<ColorEntry> pool(4);
    for (uint8_t k = 1; k <= 3; ++k) {
        for (ColorEntry& c : pool) c.red = k;
        EXPECT_EQ(SaveSnapshot(store, pool, 4), std::min<int32_t>(k - 1, 1));
    }
    EXPECT_EQ(store.Levels[0][0].red, 1);
    EXPECT_EQ(store.Levels[1][1].red, 3);
    ASSERT_EQ(store.Levels[1].size(), 2u);

    for (ColorEntry& c : pool) c.red = 9;
    ASSERT_TRUE(RestoreSnapshot(store, pool, 4));
    EXPECT_EQ(pool[1].red, 3);
    EXPECT_EQ(pool[2].red, 9);  // beyond the store's entries: left alone
    ASSERT_TRUE(RestoreSnapshot(store, pool, 4));
    EXPECT_EQ(pool[0].red, 1);
    EXPECT_EQ(store.SnapshotTop, -1);
    EXPECT_FALSE(RestoreSnapshot(store, pool, 4));
}

class UndoTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Open(SmallFile());
        ui.ClearRecords();
    }

    // Records vertex `index` the way a drag does: the old position goes in DragOrigin[0], and the
    // fixture's other undo values are passed unchanged.
    void PushVertex(int32_t index) {
        state.model.SelectedVertex = index;
        state.View.DragOrigin[0] = state.model.VertexPool[static_cast<size_t>(index)];
        state.PushUndo(kUndoVertex, state.View.DragOrigin[0], state.UndoPolygon, state.UndoColor,
                       state.View.DragOrigin[1], state.View.DragOrigin[2]);
    }

    // The record at JournalTop; valid only while the journal holds one.
    const UndoRecord& Top() const { return state.Journal.UndoRecords[static_cast<size_t>(state.Journal.JournalTop)]; }
};

TEST_F(UndoTest, ThreeSlotsFourPushesThreeUndos) {
    // Three slots for four pushes of vertices 1 to 4: the record for vertex 1 is dropped and the
    // slots hold Index 2, 3 and 4. Three undos restore 4, 3 and 2, while vertex 1 keeps its +100.
    state.Journal.UndoBase = 2;
    std::vector<Vertex> before = state.model.VertexPool;
    for (int32_t v = 1; v <= 4; ++v) {
        PushVertex(v);
        state.model.VertexPool[static_cast<size_t>(v)].x += 100;
    }
    EXPECT_TRUE(state.MenuEnabled("mnuUndo"));
    for (int32_t slot = 0; slot < 3; ++slot) EXPECT_EQ(state.Journal.UndoRecords[static_cast<size_t>(slot)].Index, slot + 2);

    for (int32_t v = 4; v >= 2; --v) {
        EXPECT_TRUE(state.MenuEnabled("mnuUndo"));
        ASSERT_TRUE(state.MenuClick("mnuUndo"));
        EXPECT_TRUE(SameVertex(state.model.VertexPool[static_cast<size_t>(v)], before[static_cast<size_t>(v)])) << v;
    }
    EXPECT_FALSE(state.MenuEnabled("mnuUndo"));
    EXPECT_EQ(state.Journal.JournalTop, -1);
    EXPECT_FLOAT_EQ(state.model.VertexPool[1].x, before[1].x + 100);  // its record was dropped
}

TEST_F(UndoTest, PushesReturnTheRowsTheyShowTheSavedValuesIn) {
    state.model.SelectedPolygon = 2;  // corners 2, 3, 4
    const std::vector<PoolRowRef> drag = state.PushUndo(kUndoPolygonDrag, {}, {}, {}, {}, {});
    // A drag gives one vertex row per corner; a colour record gives the row of the selected
    // colour.
    EXPECT_EQ(drag, (std::vector<PoolRowRef>{{PoolList::Vertex, 2}, {PoolList::Vertex, 3}, {PoolList::Vertex, 4}}));
    state.model.SelectedPolygonColor = 6;
    EXPECT_EQ(state.PushUndo(kUndoPolygonColor, {}, {}, {}, {}, {}),
              (std::vector<PoolRowRef>{{PoolList::PolygonColor, 6}}));
}

TEST_F(UndoTest, ColourRecordsRestoreTheirOwnPoolAndRow) {
    const ColorEntry vertexColor = state.model.VertexColorPool[4];
    const ColorEntry polygonColor = state.model.PolygonColorPool[4];
    state.model.SelectedPolygonColor = 4;
    state.PushUndo(kUndoPolygonColor, {}, {}, polygonColor, {}, {});
    state.model.PolygonColorPool[4] = {1, 2, 3, 4};
    state.model.VertexColorPool[4] = {9, 9, 9, 9};
    // Only the polygon colour row comes back. The vertex colour with the same index keeps its 9s,
    // and each entry's four bytes are compared whole.
    const UndoOutcome out = UndoNewest(state.Journal, state.Snapshots, state.model);
    EXPECT_EQ(out.rows, (std::vector<PoolRowRef>{{PoolList::PolygonColor, 4}}));
    EXPECT_EQ(std::memcmp(&state.model.PolygonColorPool[4], &polygonColor, 4), 0);
    EXPECT_NE(std::memcmp(&state.model.VertexColorPool[4], &vertexColor, 4), 0);
}

TEST_F(UndoTest, ARecordWhoseEntryIsGoneIsDroppedWithoutRestoring) {
    PushVertex(11);
    state.model.VertexPool.resize(5);
    // Vertex 11 no longer exists once the pool is cut to 5, so the record is taken off as Taken,
    // with no rows and nothing written.
    const UndoOutcome out = UndoNewest(state.Journal, state.Snapshots, state.model);
    EXPECT_EQ(out.result, UndoResult::Taken);
    EXPECT_TRUE(out.rows.empty());
    EXPECT_EQ(state.Journal.JournalTop, -1);
}

TEST_F(UndoTest, ANeverWrittenSlotGivesWhaaaahAndChangesNothing) {
    // Top 0 points at a slot that nothing was pushed into. The click shows the error box and
    // leaves both the top and the menu as they were.
    state.Journal.JournalTop = 0;
    state.SetMenuEnabled("mnuUndo", true);
    state.MenuClick("mnuUndo");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], (MessageBox{"Whaaaah !", "Your last action cannot be undo-ed!", MessageIcon::Error,
                                          MessageButtons::Ok}));
    EXPECT_EQ(state.Journal.JournalTop, 0);
    EXPECT_TRUE(state.MenuEnabled("mnuUndo"));
}

TEST_F(UndoTest, TwentyPatchesOverSixteenLevels) {
    // 15 means 16 levels, 0 to 15. Twenty patches fill levels 0 to 14 with reds 0 to 14, then
    // write reds 15 to 19 into level 15 in turn. The store stops at top 15 while the journal
    // reaches 19.
    ASSERT_EQ(state.Snapshots.UndoCPBase, 15);
    for (uint8_t k = 0; k < 20; ++k) {
        state.model.VertexColorPool[0].red = k;
        state.PushColorSnapshot(kUndoVertexColorPatch);
    }
    EXPECT_EQ(state.Journal.JournalTop, 19);
    EXPECT_EQ(state.Snapshots.SnapshotTop, 15);
    EXPECT_EQ(Top().Index, 15);
    EXPECT_TRUE(state.MenuEnabled("mnuUndo"));

    // The top level was overwritten by the last five; undoing walks back through the rest.
    const uint8_t expected[3] = {19, 14, 13};
    for (uint8_t red : expected) {
        const UndoOutcome out = UndoNewest(state.Journal, state.Snapshots, state.model);
        // refill is 2 for vertex colour snapshots here and 4 for the polygon colour snapshot in
        // the next test.
        EXPECT_EQ(out.refill, 2);
        EXPECT_EQ(state.model.VertexColorPool[0].red, red);
    }
    // Undos 4 to 16 use up levels 12 to 0. They leave red 0, snapshot top -1 and journal top 19 -
    // 16 = 3.
    for (int k = 3; k < 16; ++k) state.Undo();
    EXPECT_EQ(state.Snapshots.SnapshotTop, -1);
    EXPECT_EQ(state.Journal.JournalTop, 3);
    EXPECT_EQ(state.model.VertexColorPool[0].red, 0);

    // More records than levels: the rest restore nothing and are only taken off.
    state.model.VertexColorPool[0].red = 77;
    const UndoOutcome out = UndoNewest(state.Journal, state.Snapshots, state.model);
    EXPECT_EQ(out.result, UndoResult::Taken);
    EXPECT_EQ(out.refill, 0);
    EXPECT_EQ(state.model.VertexColorPool[0].red, 77);
    EXPECT_EQ(state.Journal.JournalTop, 2);
}

TEST_F(UndoTest, PolygonColourSnapshotsRestoreOnlyThePolygonPool) {
    const std::vector<ColorEntry> polygons = state.model.PolygonColorPool;
    // kUndoVertexToPolygonColors snapshots the polygon colour pool, so undo rewrites all of it and
    // leaves the changed vertex colour.
    state.PushColorSnapshot(kUndoVertexToPolygonColors);
    for (ColorEntry& c : state.model.PolygonColorPool) c = {1, 1, 1, 1};
    state.model.VertexColorPool[0] = {2, 2, 2, 2};
    const UndoOutcome out = UndoNewest(state.Journal, state.Snapshots, state.model);
    EXPECT_EQ(out.refill, 4);
    EXPECT_EQ(std::memcmp(state.model.PolygonColorPool.data(), polygons.data(), polygons.size() * 4), 0);
    EXPECT_EQ(state.model.VertexColorPool[0].red, 2);
}

TEST_F(UndoTest, SnapshotsSkipColoursAddedSinceTheStoreWasMade) {
    // The store was made for additional + numpolys + 1 = 23 entries.
    ASSERT_EQ(state.Snapshots.Levels[0].size(), 23u);
    // Vertex colours grow to 40 after the store was made, so the snapshot covers entries 0 to 22
    // only: entry 22 comes back as 5 and entry 23 keeps the later 7.
    state.model.additional = 40;
    state.model.VertexColorPool.resize(40, ColorEntry{5, 5, 5, 5});
    state.PushColorSnapshot(kUndoVertexColorPatch);
    for (ColorEntry& c : state.model.VertexColorPool) c = {7, 7, 7, 7};
    state.Undo();
    EXPECT_EQ(state.model.VertexColorPool[22].red, 5);
    EXPECT_EQ(state.model.VertexColorPool[23].red, 7);
}

TEST_F(UndoTest, ReadAndCloseResetTheTopsAndTheStore) {
    PushVertex(1);
    state.PushColorSnapshot(kUndoPolygonColorPatch);
    // Reading resets both tops but keeps slot contents and leaves Undo enabled. With the top at
    // -1, a click only disables it.
    Open(SmallFile(), "again.p");
    EXPECT_EQ(state.Journal.JournalTop, -1);
    EXPECT_EQ(state.Snapshots.SnapshotTop, -1);
    EXPECT_EQ(state.Journal.UndoRecords[1].UndoKind, kUndoPolygonColorPatch);  // slots keep their contents
    EXPECT_TRUE(state.MenuEnabled("mnuUndo"));
    state.MenuClick("mnuUndo");  // only disables it
    EXPECT_FALSE(state.MenuEnabled("mnuUndo"));

    state.PushColorSnapshot(kUndoPolygonColorPatch);
    state.CloseFile();
    EXPECT_EQ(state.Journal.JournalTop, -1);
    EXPECT_EQ(state.Snapshots.SnapshotTop, -1);
    // Closing keeps the 16 levels and leaves each with one entry.
    EXPECT_EQ(state.Snapshots.Levels.size(), 16u);
    EXPECT_EQ(state.Snapshots.Levels[0].size(), 1u);
}

TEST_F(UndoTest, UndoBaseAnswers) {
    struct Case {
        const char* menu;
        const char* answer;
        int16_t expected;
    };
    const Case cases[] = {
        {"mnuUndoBase", "0", 0},         {"mnuUndoBase", "5000", 4095},   {"mnuUndoBase", "12.6", 12},
        {"mnuUndoBase", "12.5", 11},     {"mnuUndoBase", "-7", 0},        {"mnuUndoBase", "", 127},
        {"mnuUndoBase", "many", 127},    {"mnuUndoBase", "40000", 127},   {"mnuUndoBase", " 64 ", 63},
        {"mnuCPUndoBase", "0", 0},       {"mnuCPUndoBase", "200", 127},   {"mnuCPUndoBase", "16", 15},
        {"mnuCPUndoBase", "2.5", 1},     {"mnuCPUndoBase", "", 15},       {"mnuCPUndoBase", "1.2.3", 15},
    };
    // Each case starts from 127 and 15. Typed values are rounded, with halves going to the even
    // number, then lowered by one and clamped: 12.6 gives 12, 12.5 gives 11, 2.5 gives 1, 64 with
    // spaces gives 63, -7 and 0 give 0, 5000 gives 4095 and 200 gives 127. Empty, non-numeric,
    // 40000 and 1.2.3 leave the base unchanged.
    for (const Case& c : cases) {
        state.Journal.UndoBase = 127;
        state.Snapshots.UndoCPBase = 15;
        ui.inputAnswers.push_back(c.answer);
        ASSERT_TRUE(state.MenuClick(c.menu));
        const bool journal = std::string(c.menu) == "mnuUndoBase";
        EXPECT_EQ(journal ? state.Journal.UndoBase : state.Snapshots.UndoCPBase, c.expected)
            << c.menu << " \"" << c.answer << "\"";
    }
    // One input box per case. The first case shows the journal prompt and the last shows the
    // colour patch prompt.
    ASSERT_EQ(ui.inputs.size(), std::size(cases));
    EXPECT_EQ(ui.inputs[0].title, "Undo Base");
    EXPECT_EQ(ui.inputs[0].prompt, "Please insert your Undo Base Value:\r\nRecommended: 128");
    EXPECT_EQ(ui.inputs[0].defaultText, "128");
    EXPECT_EQ(ui.inputs.back().title, "Color Patch Undo Base");
    EXPECT_EQ(ui.inputs.back().prompt, "Please insert your Color Patch Undo Base Value:\r\nRecommended: 16");
    EXPECT_EQ(ui.inputs.back().defaultText, "16");
}

TEST_F(UndoTest, ARaisedBaseGrowsTheStorageItUses) {
    // Answering 300 and 40 stores bases 299 and 39 and grows the journal to 300 slots and the
    // store to 40 levels. So 310 pushes stop at top 299 and 45 snapshots stop at top 39.
    ASSERT_EQ(state.Journal.UndoRecords.size(), 128u);
    ui.inputAnswers = {"300", "40"};
    state.SetUndoBase();
    state.SetCPUndoBase();
    EXPECT_EQ(state.Journal.UndoRecords.size(), 300u);
    EXPECT_EQ(state.Snapshots.Levels.size(), 40u);
    for (int k = 0; k < 310; ++k) PushVertex(k % 12);
    EXPECT_EQ(state.Journal.JournalTop, 299);
    for (int k = 0; k < 45; ++k) state.PushColorSnapshot(kUndoVertexColorPatch);
    EXPECT_EQ(state.Snapshots.SnapshotTop, 39);
}

TEST_F(UndoTest, PolygonRecordComesBackWhole) {
    PolygonRecord& p = state.model.PolygonPool[3];
    p.vert1 = 4;
    const PolygonRecord before = p;
    state.model.SelectedPolygon = 3;
    // Row 4 is polygon 3. The edit sets vert1 to 6, and the undo must restore every byte of the
    // record as it was.
    state.OpenEntryEditor(PoolList::Polygon, 4);
    state.DiaManiChange({"6", "4", "5", "0"});
    EXPECT_EQ(state.model.PolygonPool[3].vert1, 6);
    state.MenuClick("mnuUndo");
    EXPECT_TRUE(SameBytes(state.model.PolygonPool[3], before));
}

}  // namespace
}  // namespace vexlor::test
