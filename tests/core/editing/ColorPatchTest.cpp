// The colour patch: the dialogs' layouts, the range spinners keeping each other on their
// side, the amounts' check at "&Patch", clamping and rounding halves to even, the preview's
// colours and its frame.
#include "PatchSettings.h"
#include "RecordBuilders.h"
#include "editing/ColorPatch.h"
#include "views/PatchPreview.h"

#include <gtest/gtest.h>

namespace vexlor::test {
namespace {

// ColorEntry's members are blue, green, red, alpha, so Rgba takes its arguments in red, green,
// blue, alpha order and reorders them.
ColorEntry Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return {b, g, r, a}; }

// With twelve vertex colours, the spinners start across the whole range, 0 to 11. The boxes accept
// digits, both separators and backspace, but no '-'.
TEST(ColorPatchLayout, CaptionsSizesAndTheWholeRangeAtFirst) {
    const ColorPatchView vc = ColorPatchLayout(PatchPool::VertexColors, 12, ',');
    EXPECT_EQ(vc.name, "diaCP");
    EXPECT_EQ(vc.caption, "Vexlor Color Patch - Vertex-Color-Pool");
    EXPECT_EQ(vc.cancelCaption, "&Cancel");
    EXPECT_EQ(vc.width, 5430);
    EXPECT_EQ(vc.height, 1950);
    EXPECT_EQ(vc.spinners.From, 0);
    EXPECT_EQ(vc.spinners.To, 11);
    for (char c : std::string("0123456789.,\b")) EXPECT_NE(vc.typable.find(c), std::string::npos) << c;
    EXPECT_EQ(vc.typable.find('-'), std::string::npos);
    const ColorPatchView pc = ColorPatchLayout(PatchPool::PolygonColors, 5, '.');
    EXPECT_EQ(pc.name, "diaCP2");
    EXPECT_EQ(pc.caption, "Vexlor Color Patch - Polygon-Color-Pool");
    EXPECT_EQ(pc.cancelCaption, "&Chancel");
    EXPECT_EQ(pc.height, 1935);
}

// At first From runs 0 to 8 and To runs 0 to 9. A To of 3 limits From to 2, and a From of 2 raises
// To's minimum to 3. Each move is clamped into the other's limits: 5 becomes 2, 0 becomes 3 and 20
// becomes 9.
TEST(PatchSpinners, EachOnceMovedKeepsTheOtherOnItsSide) {
    PatchSpinners s = OpenPatchSpinners(10);
    EXPECT_EQ((std::array<int32_t, 6>{s.From, s.FromMin, s.FromMax, s.To, s.ToMin, s.ToMax}),
              (std::array<int32_t, 6>{0, 0, 8, 9, 0, 9}));
    s = MoveToSpinner(s, 3);  // the last one can go down to 0 until the first one moves
    EXPECT_EQ(s.To, 3);
    EXPECT_EQ(s.FromMax, 2);
    s = MoveFromSpinner(s, 5);  // kept below the last
    EXPECT_EQ(s.From, 2);
    EXPECT_EQ(s.ToMin, 3);
    s = MoveToSpinner(s, 0);  // kept above the first
    EXPECT_EQ(s.To, 3);
    s = MoveToSpinner(s, 20);
    EXPECT_EQ(s.To, 9);
    EXPECT_EQ(s.FromMax, 8);
    s = MoveFromSpinner(s, -4);
    EXPECT_EQ(s.From, 0);
    EXPECT_EQ(s.ToMin, 1);

    // One entry, or none left after polygons were deleted: the range stays 0 to 0.
    for (int32_t count : {1, 0}) {
        PatchSpinners one = OpenPatchSpinners(count);
        one = MoveFromSpinner(MoveToSpinner(one, 5), 5);
        EXPECT_EQ((std::array<int32_t, 2>{one.From, one.To}), (std::array<int32_t, 2>{0, 0})) << count;
    }
}

// Red, green and blue are checked in that order, and the first outside 0 to 255 is reported. An
// empty amount counts as 0, and "2.5" passes while "255.5" and "1e9" do not.
TEST(PatchAmounts, RedGreenBlueInOrderMustLieBetween0And255) {
    struct Case {
        std::array<const char*, 3> amounts;
        const char* refusal;  // "" when accepted
    };
    const Case cases[] = {
        {{"0", "0", "0"}, ""},
        {{"255", "2.5", ""}, ""},  // no leading number counts as 0
        {{"300", "0", "0"}, "The Value of Red in incorrect! Enter a value between 0 and 255!"},
        {{"0", "256", "999"}, "The Value of Green in incorrect! Enter a value between 0 and 255!"},
        {{"0", "1", "255.5"}, "The Value of Blue in incorrect! Enter a value between 0 and 255!"},
        {{"-1", "0", "0"}, "The Value of Red in incorrect! Enter a value between 0 and 255!"},
        {{"0", "1e9", "0"}, "The Value of Green in incorrect! Enter a value between 0 and 255!"},
    };
    for (const Case& c : cases) {
        const std::optional<MessageBox> refusal = CheckPatchAmounts(PatchOf(0, 0, {true, true, true}, c.amounts), '.');
        if (!*c.refusal) {
            EXPECT_FALSE(refusal) << c.amounts[0];
            continue;
        }
        ASSERT_TRUE(refusal) << c.refusal;
        EXPECT_EQ(*refusal, (MessageBox{"Incorrect Value!", c.refusal, MessageIcon::Error, MessageButtons::Ok}));
    }
}

// Each amount is added or taken away, as plus says, and the sum is rounded half to even and
// clamped to 0 to 255. For example, 101 + 2.5 = 103.5 gives 104, 100 - 2.5 = 97.5 gives 98, and
// 250 + 5.5 gives 255. Alpha is never changed.
TEST(PatchColors, ClampsRoundsHalvesToEvenAndKeepsToTheRange) {
    struct Case {
        ColorEntry before;
        std::array<bool, 3> plus;
        std::array<const char*, 3> amounts;
        ColorEntry after;
    };
    const Case cases[] = {
        {Rgba(200, 100, 7, 9), {false, true, true}, {"255", "255", "0"}, Rgba(0, 255, 7, 9)},
        {Rgba(101, 100, 100, 0), {true, true, false}, {"2.5", "2.5", "2.5"}, Rgba(104, 102, 98, 0)},
        {Rgba(10, 10, 10, 255), {false, false, false}, {"10.5", "9.5", "0"}, Rgba(0, 0, 10, 255)},
        {Rgba(250, 5, 0, 1), {true, false, true}, {"5.5", "4.6", "x"}, Rgba(255, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        std::vector<ColorEntry> pool(4, c.before);
        // PatchOf(1, 2, ...) patches only entries 1 and 2 of the four.
        PatchColors(pool, 4, PatchOf(1, 2, c.plus, c.amounts), '.');
        for (size_t i = 0; i < 4; ++i) {
            const ColorEntry want = (i == 1 || i == 2) ? c.after : c.before;
            EXPECT_EQ((std::array<int, 4>{pool[i].red, pool[i].green, pool[i].blue, pool[i].alpha}),
                      (std::array<int, 4>{want.red, want.green, want.blue, want.alpha}))
                << c.amounts[0] << " entry " << i;
        }
    }
}

// A range of -3 to 40 is cut to the count offered, 2, so only entries 0 and 1 change. A count
// beyond the pool patches only the entries that exist and never grows it, and a count of 0 patches
// nothing.
TEST(PatchColors, NeverTouchesAnEntryOutsideTheOfferedCountOrThePool) {
    std::vector<ColorEntry> pool(3, Rgba(0, 0, 0, 0));
    PatchColors(pool, 2, PatchOf(-3, 40, {true, true, true}, {"1", "1", "1"}), '.');
    EXPECT_EQ(pool[0].red, 1);
    EXPECT_EQ(pool[1].red, 1);
    EXPECT_EQ(pool[2].red, 0);  // beyond the count offered
    std::vector<ColorEntry> shorter(1, Rgba(0, 0, 0, 0));
    PatchColors(shorter, 5, PatchOf(0, 4, {true, true, true}, {"1", "1", "1"}), '.');
    EXPECT_EQ(shorter.size(), 1u);
    EXPECT_EQ(shorter[0].red, 1);
    PatchColors(shorter, 0, PatchOf(0, 0, {true, true, true}, {"1", "1", "1"}), '.');
    EXPECT_EQ(shorter[0].red, 1);  // nothing offered, nothing patched
}

// With a comma separator, "2,5" is 2.5, and 101 + 2.5 = 103.5 rounds to 104.
TEST(PatchColors, AmountsInTheUsersLocale) {
    std::vector<ColorEntry> pool(1, Rgba(101, 0, 0, 0));
    PatchColors(pool, 1, PatchOf(0, 0, {true, true, true}, {"2,5", "0", "0"}), ',');
    EXPECT_EQ(pool[0].red, 104);
}

// The preview is resized to the pool's two entries and copied from it before the patch. Red's 1e99
// clamps to 255, and the empty and "." amounts leave green and blue at 100.
TEST(PatchPreviewColors, ACopyOfThePoolPatchedWithAmountsKeptWithinABytesRange) {
    const std::vector<ColorEntry> pool = {Rgba(100, 100, 100, 7), Rgba(100, 100, 100, 7)};
    std::vector<ColorEntry> preview = {Rgba(1, 1, 1, 1)};  // left over from an earlier update
    PatchPreviewColors(preview, pool, 2, PatchOf(1, 1, {true, false, true}, {"1e99", "", "."}), '.');
    ASSERT_EQ(preview.size(), 2u);
    EXPECT_EQ(preview[0].red, 100);
    EXPECT_EQ(preview[1].red, 255);
    EXPECT_EQ(preview[1].green, 100);
    EXPECT_EQ(preview[1].blue, 100);
    EXPECT_EQ(pool[1].red, 100);  // the pool itself is never touched
}

// Each pass adds one degree. 360 itself is kept, and the next pass goes back to 0.
TEST(DiaCPSpin, OneDegreePerPassAndBackToZeroPast360) {
    DiaCP d;
    d.SpinAngle = 359.0f;
    AdvanceSpin(d);
    EXPECT_EQ(d.SpinAngle, 360.0f);
    AdvanceSpin(d);
    EXPECT_EQ(d.SpinAngle, 0.0f);
}

// Three records share three vertices, but the second names vertex 9, which does not exist. The
// frame clears to white and holds five model-view steps. The first step's x of 0.5 and the last
// step's x of 1 match Zoom and PosiX, and step 3 turns about z by zangle plus the spin, 30 + 45 =
// 75.
TEST(PatchPreviewFrame, TurnsAboutZOnWhiteAndTakesItsOwnColours) {
    Model m;
    m.VertexPool = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.PolygonPool = {Poly(0, 1, 2), Poly(0, 1, 9), Poly(2, 1, 0)};
    m.PolyCount = 3;
    ViewState view;
    view.Zoom = 0.5f;
    view.xangle = 10;
    view.yangle = 20;
    view.zangle = 30;
    view.PosiX = 1;
    const std::vector<ColorEntry> colors = {Rgba(255, 0, 0, 0), Rgba(0, 255, 0, 0), Rgba(0, 0, 255, 0)};

    DrawList frame;
    PatchPreviewFrame(m, colors, false, view, 45.0f, frame);
    EXPECT_EQ(frame.clearColor, (DrawColor{1, 1, 1}));
    ASSERT_EQ(frame.modelView.size(), 5u);
    EXPECT_EQ(frame.modelView[0].x, 0.5f);
    EXPECT_EQ(frame.modelView[3].angle, 75.0f);
    EXPECT_EQ(frame.modelView[3].z, 1.0f);
    EXPECT_EQ(frame.modelView[4].x, 1.0f);
    EXPECT_FALSE(frame.pointSize);
    EXPECT_FALSE(frame.polygonMode);
    ASSERT_EQ(frame.batches.size(), 1u);
    const std::vector<DrawVertex>& v = frame.batches[0].vertices;
    // Two drawn records of three corners each give six vertices. v[1] is corner vertex 1 of the
    // first record, coloured green. v[3] is corner vertex 2 of the last record, coloured blue.
    ASSERT_EQ(v.size(), 6u);  // the record naming vertex 9 is skipped
    EXPECT_EQ(v[1].color, (DrawColor{0, 1, 0}));  // the corner's own vertex colour
    EXPECT_EQ(v[3].color, (DrawColor{0, 0, 1}));

    // Polygon colours: one per record, and a record without a colour is skipped.
    PatchPreviewFrame(m, {Rgba(255, 255, 255, 0), Rgba(9, 9, 9, 0)}, true, view, 0.0f, frame);
    const std::vector<DrawVertex>& p = frame.batches[0].vertices;
    ASSERT_EQ(p.size(), 3u);
    for (const DrawVertex& corner : p) EXPECT_EQ(corner.color, (DrawColor{1, 1, 1}));
}

}  // namespace
}  // namespace vexlor::test
