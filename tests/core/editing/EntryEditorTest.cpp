// The entry editor: LeadingNumber, the layout per pool, the typing filter, the range checks
// with their messages and rounding, the palette colour, and the editor as the main window
// opens, changes and cancels it.
#include "app/MainWindowFixture.h"
#include "editing/EntryEditor.h"
#include "editing/LeadingNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace vexlor::test {
namespace {

// Each case pins one reading rule: spaces and tabs are skipped, even inside the number (" 1
// 2.5e1x" reads as 12.5e1 = 125). A second dot, a comma or the first other character ends the
// number ("1.2.3" is 1.2). An exponent without digits is dropped ("3e+" is 3). Text with no digits
// gives 0. Overflow gives plus or minus infinity, and underflow gives 0.
TEST(LeadingNumber, ReadsTheLongestLeadingNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12", 12},       {" 1 2.5e1x", 125}, {"\t7\n", 7},   {"-.5", -0.5},  {"+4", 4},     {"1.2.3", 1.2},
        {"3e", 3},        {"3e+", 3},         {"2E-1", 0.2},  {"abc", 0},     {"", 0},       {".", 0},
        {"-", 0},         {"1,5", 1},         {"1e400", inf}, {"-1e400", -inf}, {"1e-400", 0}, {"0.00e999", 0},
    };
    // The quoted input is streamed only when a row fails, so the failing text can be found.
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DiaManiLayout, EachPoolHasItsCaptionsAndSize) {
    const struct {
        int32_t teg;
        const char* caption;
        const char* frame;
        const char* number;
        std::array<std::string, 4> labels;
        bool colors;
        int height;
        int frameHeight;
    } cases[] = {
        {kTegVertex, "Edit Vertex Coords", "Vertex Infos", "Vertex", {"X-Coord", "Y-Coord", "Z-Coord", ""}, false, 2085, 1695},
        {kTegPolygon, "Edit Polygon List", "Polygon Infos", "Polygon", {"Vertex 1", "Vertex 2", "Vertex 3", ""}, false, 2085, 1695},
        {kTegVertexColor, "Edit Colors", "Color Infos", "Color", {"Red", "Green", "Blue", "Alpha"}, true, 2445, 2055},
        {kTegPolygonColor, "Edit Colors", "Color Infos", "Color", {"Red", "Green", "Blue", "Alpha"}, true, 2445, 2055},
    };
    for (const auto& c : cases) {
        // Every pool is laid out from entry 7 and the values {1.5, 2.5, 300, 4}. The texts keep
        // the values as they are, 300 included, while the colour pools add 360 to both the dialog
        // height (2085 to 2445) and the frame height (1695 to 2055).
        const EntryEditorView v = DiaManiLayout(c.teg, 7, {1.5f, 2.5f, 300, 4}, '.');
        EXPECT_EQ(v.caption, c.caption);
        EXPECT_EQ(v.frameCaption, c.frame);
        EXPECT_EQ(v.numberLabel, c.number);
        EXPECT_EQ(v.valueLabels, c.labels);
        EXPECT_EQ(v.colors, c.colors);
        EXPECT_EQ(v.height, c.height);
        EXPECT_EQ(v.frameHeight, c.frameHeight);
        EXPECT_EQ(v.number, "7");
        EXPECT_EQ(v.texts, (EntryEditorTexts{"1.5", "2.5", "300", "4"}));
    }
    // The swatch: each value rounded (halves to even), above 255 as 255.
    EXPECT_EQ(DiaManiLayout(kTegVertexColor, 0, {1.5f, 2.5f, 300, 4}, '.').swatch, 0xFF0202u);
    // The separator argument replaces the dot in the shown text, so 1.25 becomes "1,25" with ','.
    // A whole value such as -2 gets no fractional part.
    EXPECT_EQ(DiaManiLayout(kTegVertex, 0, {-2, 0, 0, 0}, ',').texts[0], "-2");
    EXPECT_EQ(DiaManiLayout(kTegVertex, 0, {1.25f, 0, 0, 0}, ',').texts[0], "1,25");
}

TEST(DiaManiTyping, DigitsTheSeparatorAndBackspaceAndMinusForCoordinates) {
    const struct {
        int32_t teg;
        char separator;
        const char* accepted;
        const char* refused;
    } cases[] = {
        {kTegVertex, '.', "0123456789.-\b", "eE+, a\r"},
        {kTegPolygon, '.', "0123456789.\b", "-eE+, "},
        {kTegVertexColor, '.', "0123456789.\b", "-eE"},
        {kTegPolygonColor, ',', "0123456789,\b", "-.eE"},
    };
    for (const auto& c : cases) {
        // The filter returns the set of characters that may be typed. Each of the four pools
        // accepts the digits, its own separator and backspace. Only vertex coordinates accept a
        // minus sign, and none accepts exponent letters, '+' or the other separator.
        const std::string typable = TypableCharacters(c.teg, c.separator);
        // find returning npos means the character is refused. The failure output names the pool
        // code and the character.
        for (const char* p = c.accepted; *p; ++p) EXPECT_NE(typable.find(*p), std::string::npos) << c.teg << " " << *p;
        for (const char* p = c.refused; *p; ++p) EXPECT_EQ(typable.find(*p), std::string::npos) << c.teg << " " << *p;
    }
}

TEST(DiaManiCheck, RangesMessagesAndRounding) {
    // Every refusal text is the field's message, then "\r", then the pool's range. The vertex
    // range is the float limit written as text.
    const std::string vertexRange = "\rEnter a Value between -3.402823E38 and 3.402823E38";
    const struct {
        int32_t teg;
        EntryEditorTexts texts;
        char separator;
        const char* refusal;  // nullptr: accepted with `values`
        std::array<double, 4> values;
    } cases[] = {
        {kTegVertex, {"1.5", "-2", "0", ""}, '.', nullptr, {1.5, -2, 0, 0}},
        {kTegVertex, {"-3.402823E38", "3.402823E38", "1e-50", ""}, '.', nullptr,
         {static_cast<float>(-3.402823E38), static_cast<float>(3.402823E38), 0, 0}},
        {kTegVertex, {"1e39", "0", "0", ""}, '.', "Value for the X-Coordinate is incorrect!", {}},
        {kTegVertex, {"1", "1.2.3", "0", ""}, '.', "Value for the Y-Coordinate is incorrect!", {}},
        {kTegVertex, {"1", "2", "-", ""}, '.', "Value for the Z-Coordinate is incorrect!", {}},
        {kTegVertex, {"", "2", "3", ""}, '.', "Value for the X-Coordinate is incorrect!", {}},
        {kTegVertex, {"1,5", "2", "3", ""}, ',', nullptr, {1.5, 2, 3, 0}},
        {kTegVertex, {"1.5", "2", "3", ""}, ',', "Value for the X-Coordinate is incorrect!", {}},
        {kTegPolygon, {"2.5", "3.5", "11", ""}, '.', nullptr, {2, 4, 11, 0}},
        {kTegPolygon, {"12", "0", "0", ""}, '.', "The Value for Vertex 1 is incorrect!", {}},
        {kTegPolygon, {"1", "-1", "0", ""}, '.', "The Value for Vertex 2 is incorrect!", {}},
        {kTegPolygon, {"1", "2", "11.2", ""}, '.', "The Value for Vertex 3 is incorrect!", {}},
        {kTegVertexColor, {"254.5", "0", "255", "1.5"}, '.', nullptr, {254, 0, 255, 2}},
        {kTegVertexColor, {"256", "0", "0", "0"}, '.', "The Value for RED is incorrect!", {}},
        {kTegPolygonColor, {"1", "2..", "0", "0"}, '.', "The Value for GREEN is incorrect!", {}},
        {kTegPolygonColor, {"1", "2", "0", "300"}, '.', "The Value for ALPHA is incorrect!", {}},
    };
    int row = 0;
    for (const auto& c : cases) {
        // The 11 passed here is the highest vertex a polygon may name. It appears in the polygon
        // range message and is why "12" and "11.2" are refused while "11" is accepted. Accepted
        // values are narrowed to float, so "1e-50" comes back as 0. Polygon and colour values
        // round halves to even: 2.5 gives 2, 3.5 gives 4, 254.5 gives 254 and 1.5 gives 2.
        const EntryCheck check = CheckEntryTexts(c.teg, c.texts, 11, c.separator);
        if (!c.refusal) {
            EXPECT_FALSE(check.refusal) << "row " << row << ": " << check.refusal->text;
            EXPECT_EQ(check.values, c.values) << "row " << row;
        } else {
            // ASSERT ends the whole test here, because the lines below read through the refusal.
            ASSERT_TRUE(check.refusal) << "row " << row;
            EXPECT_EQ(check.refusal->title, "Illegal Value!");
            EXPECT_EQ(check.refusal->icon, MessageIcon::Error);
            // The range suffix depends on the pool: the float limits for vertices, 0 to the vertex
            // bound for polygons, and 0 to 255 for both colour pools.
            const std::string range = c.teg == kTegVertex    ? vertexRange
                                      : c.teg == kTegPolygon ? "\rEnter a Value between 0 and 11"
                                                             : "\rEnter a Value between 0 and 255";
            EXPECT_EQ(check.refusal->text, c.refusal + range) << "row " << row;
        }
        ++row;
    }
}

TEST(DiaManiCheck, PolygonsMayNameOnlyVerticesThatExist) {
    Model m;
    m.additional = 12;
    m.VertexPool.resize(12);
    // With 12 vertices the highest nameable vertex is 11. Shrinking the pool to 5 while
    // `additional` stays 12 lowers the bound to 4, so the bound follows the vertices actually
    // present.
    EXPECT_EQ(PolygonVertexBound(m), 11);
    m.VertexPool.resize(5);
    EXPECT_EQ(PolygonVertexBound(m), 4);
    m.additional = 40000;
    m.VertexPool.resize(40000);
    // Forty thousand vertices are still capped at 32767, and a model with no vertices gives -1.
    EXPECT_EQ(PolygonVertexBound(m), 32767);
    EXPECT_EQ(PolygonVertexBound(Model{}), -1);
}

TEST(DiaManiPalette, StartsFromTheFieldsAndWritesTheChosenParts) {
    // The dialog's starting colour comes from the fields: red "300" is held at 255 (0xFF, low
    // byte), green "12.5" rounds to 12 (0x0C), and blue "abc" reads as 0.
    EXPECT_EQ(PaletteColor({"300", "12.5", "abc", "7"}, '.'), 0x000C'FFu);
    // With the comma separator, "1,6" reads as 1.6 and rounds to 2 in the red byte.
    EXPECT_EQ(PaletteColor({"1,6", "0", "0", "0"}, ','), 2u);
    // The chosen colour 0x00332211 gives red 0x11 = 17, green 0x22 = 34 and blue 0x33 = 51. The
    // fourth text, "7", is kept as given.
    EXPECT_EQ(PaletteTexts({"300", "12.5", "abc", "7"}, 0x00332211), (EntryEditorTexts{"17", "34", "51", "7"}));
}

class EditorTest : public MainWindowFixture {
protected:
    // Records are cleared after opening SmallFile, so each test sees only the messages, draws and
    // editors caused by its own calls.
    void SetUp() override {
        MainWindowFixture::SetUp();
        Open(SmallFile());
        ui.ClearRecords();
    }
    // Valid only while JournalTop is at least 0, because it indexes the undo records at the
    // journal top.
    const UndoRecord& Top() const { return state.Journal.UndoRecords[static_cast<size_t>(state.Journal.JournalTop)]; }
};

// The editor shows the selected vertex, not the list row. ListInd keeps row 8, and opening pushes
// an undo record of vertex 7 before anything is edited, which enables the Undo menu.
TEST_F(EditorTest, OpeningVertexSevenShowsItAndRecordsIt) {
    state.model.VertexPool[7] = {1.5f, -2, 0};
    state.model.SelectedVertex = 7;
    state.OpenEntryEditor(PoolList::Vertex, 8);
    ASSERT_EQ(ui.editors.size(), 1u);
    const EntryEditorView& v = ui.editors[0];
    EXPECT_EQ(v.caption, "Edit Vertex Coords");
    EXPECT_EQ(v.number, "7");
    EXPECT_EQ(v.texts[0], "1.5");
    EXPECT_EQ(v.texts[1], "-2");
    EXPECT_EQ(v.texts[2], "0");
    EXPECT_FALSE(v.colors);
    EXPECT_EQ(state.Mani.ListInd, 8);
    EXPECT_EQ(Top().UndoKind, kUndoVertex);
    EXPECT_EQ(Top().Index, 7);
    EXPECT_TRUE(state.MenuEnabled("mnuUndo"));
}

// Each call lacks something. Row 0 stands for no row, and no vertex is selected; the polygon
// opening has row 0; the selected polygon colour is beyond the listed ones; and the Edge list has
// no editor. None of them shows an editor or pushes a record.
TEST_F(EditorTest, NothingOpensWithoutARowOrASelection) {
    state.model.SelectedVertex = -1;
    state.OpenEntryEditor(PoolList::Vertex, 1);
    state.model.SelectedPolygon = 2;
    state.OpenEntryEditor(PoolList::Polygon, 0);
    state.model.SelectedPolygonColor = 10;  // past the ten listed polygon colours
    state.OpenEntryEditor(PoolList::PolygonColor, 11);
    state.OpenEntryEditor(PoolList::Edge, 1);
    EXPECT_TRUE(ui.editors.empty());
    EXPECT_EQ(state.Journal.JournalTop, -1);
}

TEST_F(EditorTest, ChancelRightAfterOpeningTakesTheRecordBack) {
    const Vertex before = state.model.VertexPool[5];
    state.model.SelectedVertex = 5;
    state.OpenEntryEditor(PoolList::Vertex, 6);
    state.DiaManiChancel();
    // memcmp compares the vertex as raw bytes, so any change, even one that compares equal as
    // floats, would fail.
    EXPECT_EQ(std::memcmp(&state.model.VertexPool[5], &before, sizeof before), 0);
    EXPECT_EQ(state.Journal.JournalTop, -1);
    EXPECT_EQ(state.Mani.ListInd, 0);
    EXPECT_EQ(ui.editorCloses, 1);
    EXPECT_FALSE(state.MenuEnabled("mnuUndo"));

    // With the journal full, the opening pushed the oldest record out for good.
    state.Journal.UndoBase = 1;
    // After UndoBase is set to 1, records for vertices 1 and 2 are pushed, and then the opening
    // pushes one for vertex 5.
    for (int32_t v : {1, 2}) {
        state.model.SelectedVertex = v;
        state.PushUndo(kUndoVertex, state.model.VertexPool[static_cast<size_t>(v)], {}, {}, {}, {});
    }
    state.model.SelectedVertex = 5;
    state.OpenEntryEditor(PoolList::Vertex, 6);
    state.DiaManiChancel();
    // Cancelling removes the opening's record, leaving only the record for vertex 2. The vertex 1
    // record does not come back.
    EXPECT_EQ(state.Journal.JournalTop, 0);
    EXPECT_EQ(Top().Index, 2);
}

// A second opening shows the exclamation message and no new editor, but it still pushes its
// polygon colour record. That puts JournalTop at 1, above the vertex 3 record.
TEST_F(EditorTest, ASecondOpeningIsRefusedButStillRecorded) {
    state.model.SelectedVertex = 3;
    state.OpenEntryEditor(PoolList::Vertex, 4);
    ui.ClearRecords();
    state.model.SelectedVertex = -1;
    state.model.SelectedPolygonColor = 2;
    state.OpenEntryEditor(PoolList::PolygonColor, 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], (MessageBox{"Error", "An Edit-Window is opened!\rClose it first!",
                                          MessageIcon::Exclamation, MessageButtons::Ok}));
    EXPECT_TRUE(ui.editors.empty());
    EXPECT_EQ(state.Journal.JournalTop, 1);
    EXPECT_EQ(Top().UndoKind, kUndoPolygonColor);
    // The open editor still edits vertex 3.
    EXPECT_EQ(state.Mani.Teg, kTegVertex);
    // The change goes to the first editor's pool and entry because Mani still holds the vertex
    // pool code.
    state.DiaManiChange({"1", "2", "3", "0"});
    EXPECT_FLOAT_EQ(state.model.VertexPool[3].z, 3);
}

TEST_F(EditorTest, ChangeChecksThenWritesRedrawsAndCloses) {
    state.model.SelectedPolygon = 4;
    state.OpenEntryEditor(PoolList::Polygon, 5);
    ui.ClearRecords();
    // Twelve vertices but ten polygons: 10 names a vertex, 12 does not.
    state.DiaManiChange({"12", "2.5", "3.5", "0"});
    // On a refused change, the message is shown, the editor stays open, ListInd keeps row 5, and
    // the polygon is unchanged.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The Value for Vertex 1 is incorrect!\rEnter a Value between 0 and 11");
    EXPECT_EQ(state.Mani.ListInd, 5);
    EXPECT_EQ(ui.editorCloses, 0);
    EXPECT_EQ(state.model.PolygonPool[4].vert1, 4);

    // The accepted change rounds 2.5 to 2 and 3.5 to 4, redraws the four views in this order,
    // closes the editor and clears ListInd.
    state.DiaManiChange({"10", "2.5", "3.5", "0"});
    const PolygonRecord& p = state.model.PolygonPool[4];
    EXPECT_EQ(p.vert1, 10);
    EXPECT_EQ(p.vert2, 2);
    EXPECT_EQ(p.vert3, 4);
    EXPECT_EQ(p.tag, 0xBEE4);
    EXPECT_EQ(ui.DrawLog(), (std::vector<std::string>{"draw Front", "draw Side", "draw Top", "draw Output"}));
    EXPECT_EQ(ui.editorCloses, 1);
    EXPECT_EQ(state.Mani.ListInd, 0);
    EXPECT_EQ(Top().UndoKind, kUndoPolygon);  // the opening's record stays for "&Undo"
}

TEST_F(EditorTest, PolygonColourChangeLeavesVertexColoursAlone) {
    const std::vector<ColorEntry> vertexColors = state.model.VertexColorPool;
    state.model.SelectedPolygonColor = 2;
    state.OpenEntryEditor(PoolList::PolygonColor, 3);
    ASSERT_EQ(ui.editors.size(), 1u);
    EXPECT_TRUE(ui.editors[0].colors);
    // Alpha 254.5 rounds to 254, halves going to even.
    state.DiaManiChange({"10", "20", "30", "254.5"});
    const ColorEntry& c = state.model.PolygonColorPool[2];
    EXPECT_EQ(c.red, 10);
    EXPECT_EQ(c.green, 20);
    EXPECT_EQ(c.blue, 30);
    EXPECT_EQ(c.alpha, 254);
    // The whole vertex colour pool is compared as raw bytes, four per entry, to show that the
    // polygon colour write did not touch it.
    EXPECT_EQ(std::memcmp(state.model.VertexColorPool.data(), vertexColors.data(), vertexColors.size() * 4), 0);
    // Undo applies the opening's record and restores the colour's red value of 2 from the small
    // file.
    state.Undo();
    EXPECT_EQ(state.model.PolygonColorPool[2].red, 2);
}

TEST_F(EditorTest, ChangeAfterTheModelWasClosedWritesNothing) {
    state.model.SelectedVertex = 9;
    state.OpenEntryEditor(PoolList::Vertex, 10);
    state.CloseFile();
    // After CloseFile has emptied the pools, the change finds nothing to write to, but it still
    // clears ListInd.
    state.DiaManiChange({"1", "2", "3", "0"});
    EXPECT_TRUE(state.model.VertexPool.empty());
    EXPECT_EQ(state.Mani.ListInd, 0);
}

TEST_F(EditorTest, PaletteFillsTheFieldsFromTheColourDialog) {
    state.model.SelectedVertexColor = 1;
    state.OpenEntryEditor(PoolList::VertexColor, 2);
    // The first palette call gets the colour 0x030201 back. The second gets nullopt, which stands
    // for a cancelled colour dialog.
    ui.colorAnswers = {0x00030201u, std::nullopt};
    state.DiaManiPalette({"300", "12.5", "x", "9"});
    state.DiaManiPalette({"7", "8", "9", "9"});
    // Each dialog starts from the current fields: 300/12.5/x give 0x0CFF, and 7/8/9 give 0x090807.
    EXPECT_EQ(ui.colorInitials, (std::vector<uint32_t>{0x00000CFFu, 0x00090807u}));
    // The chosen colour sets red 1, green 2 and blue 3, and alpha "9" is kept. After the cancel,
    // the fields are written back exactly as they were passed.
    EXPECT_EQ(ui.editorTexts, (std::vector<EntryEditorTexts>{{"1", "2", "3", "9"}, {"7", "8", "9", "9"}}));

    // The coordinate editor has no palette.
    state.DiaManiChancel();
    state.model.SelectedVertex = 1;
    state.OpenEntryEditor(PoolList::Vertex, 2);
    state.DiaManiPalette({"1", "2", "3", "0"});
    // The vertex editor's palette call opens no colour dialog, so the count of starting colours
    // stays at two.
    EXPECT_EQ(ui.colorInitials.size(), 2u);
}

}  // namespace
}  // namespace vexlor::test
