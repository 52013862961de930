// Adding and deleting vertices and polygons on the model: the room an add makes and a
// cancel takes back, the add dialogs' layouts and checks, the deletes with their
// renumbering and refusals, and pools shorter than their counts.
#include "RecordBuilders.h"
#include "editing/AddDelete.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vexlor::test {
namespace {

// `vertices` vertices (x = number) with colours (red = number), and the polygons given.
Model MakeModel(int32_t vertices, std::vector<PolygonRecord> polygons) {
    // additional is the vertex count every test starts from, and both vertex pools are filled to
    // exactly that length.
    Model m;
    m.additional = vertices;
    for (int32_t i = 0; i < vertices; ++i) {
        m.VertexPool.push_back({static_cast<float>(i), 0.5f, -1.0f});
        // ColorEntry's members are blue, green, red, alpha, so each vertex colour carries its own
        // index in red. That lets a test see which vertex a shifted colour came from.
        m.VertexColorPool.push_back({1, 2, static_cast<uint8_t>(i), 0x80});
    }
    // Both polygon counts are set to the record count. Each polygon colour carries its index in
    // blue.
    m.numpolys = m.PolyCount = static_cast<int32_t>(polygons.size());
    for (size_t i = 0; i < polygons.size(); ++i)
        m.PolygonColorPool.push_back({static_cast<uint8_t>(i), 0, 0, 0xFF});
    m.PolygonPool = std::move(polygons);
    return m;
}

// Comparing the raw bytes makes the record's other fields, such as tag and trailer, count in the
// match as well as its corners.
bool SameRecord(const PolygonRecord& a, const PolygonRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Vertex 5 is deleted from ten vertices. Pool entries after 5 move down one, the vertex count
// drops to 9, and every polygon corner above 5 is lowered by one. Poly's fields after the first
// three are expected unchanged.
TEST(DeleteVertex, FiveOfTenMovesTheRestDownAndRenumbersTheCorners) {
    Model m = MakeModel(10, {Poly(3, 5, 7, 11, 12, 13, 1, 2, 3), Poly(5, 6, 9), Poly(0, 4, 2)});
    m.numverts = 2;
    m.VertexPool.push_back({100, 100, 100});  // a second group, dropped with the cut to VertexCount
    m.VertexPool.push_back({101, 101, 101});
    m.EdgePool = {{5, 6}};
    m.UnknownPool = {5, 9};
    m.SelectedVertex = 9;
    // The answer arrives as the text typed into the question box, parsed with the given decimal
    // separator.
    const DeleteOutcome out = DeleteVertex(m, "5", '.');
    EXPECT_TRUE(out.deleted);
    EXPECT_FALSE(out.refusal);
    EXPECT_EQ(m.additional, 9);
    ASSERT_EQ(m.VertexPool.size(), 9u);
    ASSERT_EQ(m.VertexColorPool.size(), 9u);
    // Slots below 5 keep their vertex, and from 5 on each slot holds the next one: slot 5 now has
    // x = 6, and slot 8 has x = 9.
    for (int32_t i = 0; i < 9; ++i) {
        const int32_t was = i < 5 ? i : i + 1;
        EXPECT_EQ(m.VertexPool[static_cast<size_t>(i)].x, static_cast<float>(was)) << i;
        EXPECT_EQ(m.VertexColorPool[static_cast<size_t>(i)].red, was) << i;
    }
    // (3, 5, 7) -> (3, 4, 6); (5, 6, 9) -> (4, 5, 8); corners below 5 keep their numbers.
    EXPECT_TRUE(SameRecord(m.PolygonPool[0], Poly(3, 4, 6, 11, 12, 13, 1, 2, 3)));
    EXPECT_TRUE(SameRecord(m.PolygonPool[1], Poly(4, 5, 8)));
    EXPECT_TRUE(SameRecord(m.PolygonPool[2], Poly(0, 4, 2)));
    // What the command leaves alone.
    EXPECT_EQ(m.EdgePool[0].vert1, 5);
    EXPECT_EQ(m.UnknownPool, (std::vector<int32_t>{5, 9}));
    // The selected vertex, the edge and unknown pools and numverts are expected exactly as set
    // before the delete.
    EXPECT_EQ(m.SelectedVertex, 9);
    EXPECT_EQ(m.numverts, 2);
}

// Only "0" and numbers outside 0 to 9 get an error box. An answer that does not parse as a 32-bit
// number, including an empty Cancel answer, is dropped without one. In every case the model keeps
// all ten vertices.
TEST(DeleteVertex, RefusalsAndAnswersThatAreNoNumber) {
    struct Case {
        const char* answer;
        const char* title;  // "" for no box
        const char* text;
    };
    const Case cases[] = {
        {"0", "Vertex 0 not allowed!", "Vertex 0 can't be deleted!"},
        {"10", "Illegal Value!", "The Vertex you entered does not exists!"},
        {"-1", "Illegal Value!", "The Vertex you entered does not exists!"},
        {"99999999999", "", ""},  // no 32-bit number
        {"", "", ""},             // Cancel
        {"five", "", ""},
        {"-", "", ""},
        {"1.2.3", "", ""},
    };
    for (const Case& c : cases) {
        Model m = MakeModel(10, {Poly(3, 5, 7)});
        const DeleteOutcome out = DeleteVertex(m, c.answer, '.');
        EXPECT_FALSE(out.deleted) << c.answer;
        EXPECT_EQ(m.additional, 10) << c.answer;
        EXPECT_EQ(m.VertexPool.size(), 10u) << c.answer;
        // An empty title marks the cases expected to give no box at all.
        if (*c.title) {
            ASSERT_TRUE(out.refusal) << c.answer;
            EXPECT_EQ(*out.refusal, (MessageBox{c.title, c.text, MessageIcon::Error, MessageButtons::Ok})) << c.answer;
        } else {
            EXPECT_FALSE(out.refusal) << c.answer;
        }
    }
}

// "8,5" with a comma separator is 8.5, which rounds to 8. The vertex that held x = 9 moves into
// slot 8, and the pool shrinks to 9.
TEST(DeleteVertex, AnswersAreRoundedInTheUsersLocale) {
    Model m = MakeModel(10, {});
    EXPECT_TRUE(DeleteVertex(m, "8,5", ',').deleted);  // 8.5 rounds to the even 8
    EXPECT_EQ(m.VertexPool[8].x, 9.0f);
    EXPECT_EQ(m.VertexPool.size(), 9u);
}

// The colour pool holds only 4 entries and PolyCount claims 3 polygons, but only one record
// exists. The delete still succeeds, and the colour pool is grown to the new count of 9, entries 4
// to 8 zeroed. Entry 3 keeps red 3, and the one held polygon's corner 7 becomes 6.
TEST(DeleteVertex, PoolsShorterThanTheirCountsAreWalkedOnlyAsFarAsTheyReach) {
    Model m = MakeModel(10, {Poly(3, 5, 7)});
    m.VertexColorPool.resize(4);
    m.PolyCount = 3;  // more polygons counted than records held
    EXPECT_TRUE(DeleteVertex(m, "6", '.').deleted);
    EXPECT_EQ(m.VertexPool[6].x, 7.0f);
    EXPECT_EQ(m.VertexColorPool.size(), 9u);  // grown to the count with zeroed colours
    EXPECT_EQ(m.VertexColorPool[3].red, 3);
    EXPECT_EQ(m.VertexColorPool[8].red, 0);
    EXPECT_EQ(m.PolygonPool[0].vert3, 6);
}

// Deleting polygon 0 shifts only the three corners of each later record down one slot. Every other
// field stays where it was, and the last record is dropped. The polygon colour pool keeps all
// three entries in place.
TEST(DeletePolygon, TheFirstOfThreeMovesOnlyTheVertexNumbers) {
    PolygonRecord a = Poly(0, 1, 2, 10, 11, 12, 20, 21, 22);
    PolygonRecord b = Poly(3, 4, 5, 13, 14, 15, 23, 24, 25);
    PolygonRecord c = Poly(6, 7, 8, 16, 17, 18, 26, 27, 28);
    a.tag = 0xA;
    a.trailer[0] = 0xAA;
    b.tag = 0xB;
    b.trailer[0] = 0xBB;
    Model m = MakeModel(9, {a, b, c});
    const std::vector<ColorEntry> colors = m.PolygonColorPool;
    const DeleteOutcome out = DeletePolygon(m, "0", '.');
    EXPECT_TRUE(out.deleted);
    EXPECT_EQ(m.PolyCount, 2);
    EXPECT_EQ(m.numpolys, 2);
    ASSERT_EQ(m.PolygonPool.size(), 2u);
    PolygonRecord first = a;  // A's fields with B's corners
    first.vert1 = 3, first.vert2 = 4, first.vert3 = 5;
    PolygonRecord second = b;  // B's fields with C's corners
    second.vert1 = 6, second.vert2 = 7, second.vert3 = 8;
    EXPECT_TRUE(SameRecord(m.PolygonPool[0], first));
    EXPECT_TRUE(SameRecord(m.PolygonPool[1], second));
    ASSERT_EQ(m.PolygonColorPool.size(), 3u);  // not shifted, not shortened
    EXPECT_EQ(m.PolygonColorPool[0].blue, colors[0].blue);
}

TEST(DeletePolygon, RefusalsAndTheLastPolygon) {
    struct Case {
        const char* answer;
        bool deleted;
        bool refused;
    };
    // With three polygons, 3 and -1 are refused. An empty or non-numeric answer is dropped
    // silently, and 1.5 rounds to the even 2, so it deletes the last polygon.
    const Case cases[] = {{"3", false, true}, {"-1", false, true}, {"", false, false},
                          {"x", false, false}, {"2", true, false}, {"1.5", true, false}};
    for (const Case& c : cases) {
        Model m = MakeModel(9, {Poly(0, 1, 2), Poly(3, 4, 5), Poly(6, 7, 8)});
        const DeleteOutcome out = DeletePolygon(m, c.answer, '.');
        EXPECT_EQ(out.deleted, c.deleted) << c.answer;
        EXPECT_EQ(out.refusal.has_value(), c.refused) << c.answer;
        if (c.refused) {
            EXPECT_EQ(*out.refusal, (MessageBox{"Illegal Value!", "The Polygon you entered does not exists!",
                                                 MessageIcon::Error, MessageButtons::Ok}));
        }
        EXPECT_EQ(m.PolyCount, c.deleted ? 2 : 3) << c.answer;
        // Whatever the outcome, the record count and PolyCount must stay equal.
        EXPECT_EQ(m.PolygonPool.size(), static_cast<size_t>(m.PolyCount)) << c.answer;
    }
    // Deleting the only polygon leaves none, so any further number is out of range and refused.
    Model one = MakeModel(3, {Poly(0, 1, 2)});
    EXPECT_TRUE(DeletePolygon(one, "0", '.').deleted);
    EXPECT_EQ(one.PolyCount, 0);
    EXPECT_TRUE(one.PolygonPool.empty());
    EXPECT_TRUE(DeletePolygon(one, "0", '.').refusal);  // nothing left to delete
}

// Each question box offers the last valid index as its default: 9 of ten vertices and 1 of two
// polygons.
TEST(DeleteQuestions, TitlePromptAndTheLastEntryAsDefault) {
    Model m = MakeModel(10, {Poly(0, 1, 2), Poly(3, 4, 5)});
    EXPECT_EQ(DeleteVertexQuestion(m).title, "Delete Vertex");
    EXPECT_EQ(DeleteVertexQuestion(m).prompt, "Please insert the number of the Vertex you want to delete.");
    EXPECT_EQ(DeleteVertexQuestion(m).defaultText, "9");
    EXPECT_EQ(DeletePolygonQuestion(m).title, "Delete Polygon");
    EXPECT_EQ(DeletePolygonQuestion(m).prompt, "Please insert the number of the Polygon you want to delete.");
    EXPECT_EQ(DeletePolygonQuestion(m).defaultText, "1");
}

// MakeRoomForVertex numbers the new vertex with the current count, 8, and raises additional to 9.
// It cuts the vertex pool to 9, dropping the second group beyond it, and grows the colour pool to
// 9 with a zero-alpha entry.
TEST(AddRoom, AVertexGrowsBothPoolsToTheCountAndACancelTakesItBack) {
    Model m = MakeModel(8, {});
    m.numverts = 3;
    m.VertexPool.resize(11, Vertex{7, 7, 7});
    const AddRoom room = MakeRoomForVertex(m);
    EXPECT_EQ(room.number, 8);
    EXPECT_EQ(m.additional, 9);
    ASSERT_EQ(m.VertexPool.size(), 9u);  // the second group is gone
    ASSERT_EQ(m.VertexColorPool.size(), 9u);
    EXPECT_EQ(m.VertexPool[8].x, 7.0f);  // it was there: kept until the dialog writes it
    EXPECT_EQ(m.VertexColorPool[8].alpha, 0);

    // The six texts are x, y, z, red, green, blue. "3e2" is read as 300, and the stored colour's
    // alpha is 255.
    ASSERT_TRUE(StoreNewVertex(m, room.number, {"1.5", "-2", "3e2", "10", "20", "30"}, '.'));
    EXPECT_EQ(m.VertexPool[8].x, 1.5f);
    EXPECT_EQ(m.VertexPool[8].y, -2.0f);
    EXPECT_EQ(m.VertexPool[8].z, 300.0f);
    const ColorEntry c = m.VertexColorPool[8];
    EXPECT_EQ(c.red, 10);
    EXPECT_EQ(c.green, 20);
    EXPECT_EQ(c.blue, 30);
    EXPECT_EQ(c.alpha, 255);

    // A cancel gives back every entry the add cut, the second vertex group too.
    Model cancelled = MakeModel(8, {});
    cancelled.numverts = 3;
    cancelled.VertexPool.resize(11, Vertex{7, 7, 7});
    AddRoom taken = MakeRoomForVertex(cancelled);
    TakeBackVertexRoom(cancelled, taken);
    EXPECT_EQ(cancelled.additional, 8);
    ASSERT_EQ(cancelled.VertexPool.size(), 11u);
    EXPECT_EQ(cancelled.VertexPool[10].x, 7.0f);
    EXPECT_EQ(cancelled.VertexColorPool.size(), 8u);
}

// With a nonzero value3, the new vertex is numbered 6, not 8, and both pools are cut to 7 entries:
// that number plus one.
TEST(AddRoom, WithTexturesTheNewVertexIsNumberedByVertexCount) {
    Model m = MakeModel(8, {});
    m.value3 = 2;  // VertexCount 6
    const AddRoom room = MakeRoomForVertex(m);
    EXPECT_EQ(room.number, 6);
    EXPECT_EQ(m.VertexPool.size(), 7u);
    EXPECT_EQ(m.VertexColorPool.size(), 7u);
}

// The new polygon's number is the old count, 4. Both counts rise to 5, and the pool gets an
// all-zero record and a zero-alpha colour. A cancel returns both pools and counts to four, with
// the old records untouched.
TEST(AddRoom, APolygonGetsAZeroRecordAndAColourAndACancelTakesBothBack) {
    Model m = MakeModel(6, {Poly(0, 1, 2), Poly(1, 2, 3), Poly(2, 3, 4), Poly(3, 4, 5)});
    const PolygonRecord first = m.PolygonPool[0];
    const AddRoom room = MakeRoomForPolygon(m);
    EXPECT_EQ(room.number, 4);
    EXPECT_EQ(m.numpolys, 5);
    EXPECT_EQ(m.PolyCount, 5);
    ASSERT_EQ(m.PolygonPool.size(), 5u);
    EXPECT_TRUE(SameRecord(m.PolygonPool[4], PolygonRecord{}));
    ASSERT_EQ(m.PolygonColorPool.size(), 5u);
    EXPECT_EQ(m.PolygonColorPool[4].alpha, 0);

    ASSERT_TRUE(StoreNewPolygon(m, room.number, {"5", "0", "2.5"}, '.'));
    EXPECT_TRUE(SameRecord(m.PolygonPool[4], Poly(5, 0, 2)));  // 2.5 rounds to the even 2

    Model cancelled = MakeModel(6, {Poly(0, 1, 2), Poly(1, 2, 3), Poly(2, 3, 4), Poly(3, 4, 5)});
    const AddRoom taken = MakeRoomForPolygon(cancelled);
    TakeBackPolygonRoom(cancelled, taken);
    EXPECT_EQ(cancelled.numpolys, 4);
    EXPECT_EQ(cancelled.PolyCount, 4);
    EXPECT_EQ(cancelled.PolygonPool.size(), 4u);
    EXPECT_EQ(cancelled.PolygonColorPool.size(), 4u);
    EXPECT_TRUE(SameRecord(cancelled.PolygonPool[0], first));
}

// A delete leaves two colours for one polygon. The new polygon 1 reuses colour 1 instead of adding
// a third, so the cancel must not shrink the colour pool either.
TEST(AddRoom, APolygonAfterADeleteReusesTheColourThatStayed) {
    Model m = MakeModel(6, {Poly(0, 1, 2), Poly(1, 2, 3)});
    ASSERT_TRUE(DeletePolygon(m, "0", '.').deleted);
    const AddRoom room = MakeRoomForPolygon(m);
    EXPECT_EQ(room.number, 1);
    EXPECT_EQ(m.PolygonColorPool.size(), 2u);
    TakeBackPolygonRoom(m, room);
    EXPECT_EQ(m.PolygonColorPool.size(), 2u);  // it did not grow, so nothing is dropped
}

// Fields are checked in the order x, y, z, red, green, blue, and only the first failing one is
// reported. In the "4e38" case red is also out of range, but the X message is expected. The
// coordinate and colour messages differ only in the range suffix after '\r'.
TEST(AddDialogChecks, TheFirstFieldOutOfRangeIsRefusedWithItsMessage) {
    struct Case {
        std::vector<std::string> texts;
        const char* refusal;  // "" when accepted
    };
    const std::string coordinate = "\rEnter a Value between -3.402823E38 and 3.402823E38";
    const std::string part = "\rEnter a Value between 0 and 255";
    const Case cases[] = {
        {{"0", "0", "0", "0", "0", "0"}, ""},
        {{"-3.402823E38", "3.402823E38", "1", "255", "0", "254.5"}, ""},
        {{"4e38", "0", "0", "300", "0", "0"}, "Value for the X-Coordinate is incorrect!"},
        {{"0", "0", "1.2.3", "0", "0", "0"}, "Value for the Z-Coordinate is incorrect!"},
        {{"0", "0", "0", "256", "0", "0"}, "The Value for RED is incorrect!"},
        {{"0", "0", "0", "0", "0", "-1"}, "The Value for BLUE is incorrect!"},
        {{"0", "0", "0", "0", "255.6", "0"}, "The Value for GREEN is incorrect!"},
    };
    for (const Case& c : cases) {
        const std::optional<MessageBox> refusal = CheckAddVertTexts(c.texts, '.');
        if (!*c.refusal) {
            EXPECT_FALSE(refusal) << c.texts[0];
            continue;
        }
        ASSERT_TRUE(refusal) << c.refusal;
        const bool isCoordinate = std::string(c.refusal).find("Coordinate") != std::string::npos;
        EXPECT_EQ(*refusal, (MessageBox{"Illegal Value!", c.refusal + (isCoordinate ? coordinate : part),
                                        MessageIcon::Error, MessageButtons::Ok}));
    }

    // With 7 as the top vertex number, each corner must lie in 0 to 7. A bad second text is
    // reported as "Vertex 2".
    EXPECT_FALSE(CheckAddPolyTexts({"0", "7", "3"}, 7, '.'));
    const std::optional<MessageBox> refused = CheckAddPolyTexts({"0", "8", "3"}, 7, '.');
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "The Value for Vertex 2 is incorrect!\rEnter a Value between 0 and 7");
    EXPECT_EQ(refused->title, "Illegal Value!");
}

// Both dialogs are built from data: a caption, a size, the names of the typed fields in check
// order and a control list. The vertex view is built for number 8 with a comma separator, and the
// polygon view for number 4.
TEST(AddDialogViews, EveryControlWithItsCaptionDefaultAndPlace) {
    const AddDialogView vert = AddVertView(8, ',');
    EXPECT_EQ(vert.caption, "Add New Vertex");
    EXPECT_EQ(vert.width, 4950);
    EXPECT_EQ(vert.height, 2205);
    EXPECT_EQ(vert.fields, (std::vector<std::string>{"txtValX", "txtValY", "txtValZ", "txtRed", "txtGreen", "txtBlue"}));
    const AddDialogView poly = AddPolyView(4, '.');
    EXPECT_EQ(poly.caption, "Add New Polygon");
    EXPECT_EQ(poly.width, 4725);
    EXPECT_EQ(poly.height, 1530);
    EXPECT_EQ(poly.fields, (std::vector<std::string>{"txtPoly1", "txtPoly2", "txtPoly3"}));

    struct Expected {
        const AddDialogView* view;
        const char* name;
        DialogControlKind kind;
        const char* text;
        const char* frame;
        int left, top, width, height;
        bool enabled, readOnly;
    };
    using K = DialogControlKind;
    const Expected expected[] = {
        {&vert, "cmdAdd", K::Button, "&Add Vertex", "", 120, 1800, 2295, 375, true, false},
        {&vert, "cmdChancel", K::Button, "&Chancel", "", 2520, 1800, 2295, 375, true, false},
        {&vert, "Frame1", K::Frame, "Coords", "", 0, 0, 2415, 1695, true, false},
        {&vert, "Frame2", K::Frame, "Coords", "", 2520, 0, 2415, 1695, true, false},
        {&vert, "txtVertNum", K::Text, "8", "Frame1", 1440, 240, 855, 285, false, false},
        {&vert, "txtValY", K::Text, "0", "Frame1", 600, 960, 1695, 285, true, false},
        {&vert, "txtGreen", K::Text, "0", "Frame2", 600, 600, 1695, 285, true, false},
        {&vert, "txtAlpha", K::Text, "255", "Frame2", 600, 1320, 1695, 285, true, true},
        {&poly, "cmdAdd", K::Button, "&Add Polygon", "", 120, 1080, 2175, 375, true, false},
        {&poly, "cmdChancel", K::Button, "&Chancel", "", 2400, 1080, 2175, 375, true, false},
        {&poly, "Frame1", K::Frame, "Coords", "", 0, 0, 4695, 975, true, false},
        {&poly, "txtPolyNum", K::Text, "4", "Frame1", 1440, 240, 855, 285, false, false},
        {&poly, "txtPoly1", K::Text, "0", "Frame1", 840, 600, 1455, 285, true, false},
        {&poly, "txtPoly2", K::Text, "0", "Frame1", 3120, 240, 1455, 285, true, false},
        {&poly, "txtPoly3", K::Text, "0", "Frame1", 3120, 600, 1455, 285, true, false},
    };
    // Each expected control is looked up by name in its view. It must match in kind, caption or
    // default text, parent frame, position, size, enabled and read-only state. Every text box must
    // also be right-aligned.
    for (const Expected& e : expected) {
        const DialogControl* found = nullptr;
        for (const DialogControl& c : e.view->controls)
            if (c.name == e.name) found = &c;
        ASSERT_NE(found, nullptr) << e.name;
        EXPECT_EQ(found->kind, e.kind) << e.name;
        EXPECT_EQ(found->text, e.text) << e.name;
        EXPECT_EQ(found->frame, e.frame) << e.name;
        EXPECT_EQ((std::array<int, 4>{found->left, found->top, found->width, found->height}),
                  (std::array<int, 4>{e.left, e.top, e.width, e.height}))
            << e.name;
        EXPECT_EQ(found->enabled, e.enabled) << e.name;
        EXPECT_EQ(found->readOnly, e.readOnly) << e.name;
        if (found->kind == K::Text) {
            EXPECT_TRUE(found->rightAligned) << e.name;
        }
    }

    // The labels beside the boxes, and what each box takes when typed.
    std::vector<std::string> labels;
    for (const DialogControl& c : vert.controls)
        if (c.kind == K::Label) labels.push_back(c.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Vertex:", "X:", "Y:", "Z:", "Red:", "Green:", "Blue:", "Alpha:"}));
    // Only enabled, editable boxes are checked. Each accepts the user's decimal separator, but
    // only the coordinate boxes accept '-'. None accepts 'e', so an exponent can be given to
    // StoreNewVertex but not typed.
    for (const DialogControl& c : vert.controls) {
        if (c.kind != K::Text || !c.enabled || c.readOnly) continue;
        const bool coordinate = c.name.rfind("txtVal", 0) == 0;
        EXPECT_NE(c.typable.find(','), std::string::npos) << c.name;  // the user's separator
        EXPECT_EQ(c.typable.find('-') != std::string::npos, coordinate) << c.name;
        EXPECT_EQ(c.typable.find('e'), std::string::npos) << c.name;
    }
    for (const DialogControl& c : poly.controls) {
        if (c.kind == K::Text) {
            EXPECT_EQ(c.typable.find('-'), std::string::npos) << c.name;
        }
    }
}

}  // namespace
}  // namespace vexlor::test
