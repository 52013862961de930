/*
 * Checks the model's count helpers, its default header, what ClearModel resets and what it keeps,
 * and CutFileName. Each table row is a worked example of the count arithmetic, and the header and
 * clearing tests compare every header word against the same pattern of ones.
 */
#include "model/Model.h"

#include <gtest/gtest.h>

namespace vexlor {
namespace {

// Every row has VertexCount = additional - value3. A nonzero value3 gives numpolys - value3 + 6,
// as in 200 - 20 + 6 = 186 and 50 - 59 + 6 = -3, while a value3 of 0 leaves numpolys as it is.
TEST(Model, WorkingCountsFollowTheHeaderCounts) {
    struct Case {
        int32_t additional, value3, numpolys;
        int32_t vertexCount, polyCount;
    };
    const Case cases[] = {
        {50, 0, 40, 50, 40},      // value3 = 0: the counts as they stand
        {120, 20, 200, 100, 186},  // the last 14 polygons are not walked
        {60, 3, 50, 57, 53},      // larger than the pool: the reader refuses such a file
        {60, 6, 50, 54, 50},
        {60, 59, 50, 1, -3},      // negative: no rows, nothing drawn
    };
    for (const Case& c : cases) {
        Model m;
        m.additional = c.additional;
        m.value3 = c.value3;
        m.numpolys = c.numpolys;
        EXPECT_EQ(VertexCount(m), c.vertexCount) << c.additional << "/" << c.value3;
        EXPECT_EQ(DerivePolyCount(c.numpolys, c.value3), c.polyCount) << c.numpolys << "/" << c.value3;
    }
}

// With the sum from the table above, INT32_MAX - (-1) + 6 does not fit, so the call returns false;
// a value3 of 0 passes INT32_MIN through unchanged.
TEST(Model, CheckedPolyCountReportsOverflow) {
    int32_t out = 0;
    EXPECT_FALSE(CheckedPolyCount(INT32_MAX, -1, out));
    EXPECT_FALSE(CheckedPolyCount(INT32_MAX - 2, -5, out));
    EXPECT_TRUE(CheckedPolyCount(INT32_MIN, 0, out));
    EXPECT_EQ(out, INT32_MIN);
}

TEST(Model, DefaultHeaderWordByWord) {
    Model m;
    m.additional = 7;
    m.numverts = 0;
    m.value3 = 0;
    m.numlines = 9;
    m.numpolys = 4;
    const PHeader h = DefaultHeader(m);
    // With additional 7, words 3 and 7 both hold 7, word 8 holds numlines 9 and word 9 holds
    // numpolys 4.
    const int32_t expected[16] = {1, 1, 1, 7, 0, 0, 0, 7, 9, 4, 0, 0, 1, 1, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(h.words[i], expected[i]) << "word " << i;
    for (int i = 16; i < kPHeaderWords; ++i) EXPECT_EQ(h.words[i], 0) << "word " << i;
}

TEST(Model, ClearModelKeepsTheEdgeUnknownTextureAndBoxValues) {
    Model m;
    m.additional = 3;
    m.numverts = 1;
    m.value3 = 1;
    m.numlines = 2;
    m.numpolys = 5;
    m.PolyCount = 10;
    m.VertexPool.resize(4);
    m.VertexColorPool.resize(3);
    m.PolygonColorPool.resize(5);
    m.PolygonPool.resize(5);
    m.EdgePool.resize(300);
    m.UnknownPool = {7, 8, 9};
    m.TexturePool.resize(1);
    m.BoundingBox = {1, 2, 3, 4, 5, 6};
    m.SelectedPolygon = 2;
    m.SelectedVertex = 1;
    m.FilePath = "/data/model.p";
    m.Header.words[20] = 99;

    ClearModel(m);

    EXPECT_TRUE(m.VertexPool.empty());
    EXPECT_TRUE(m.VertexColorPool.empty());
    EXPECT_TRUE(m.PolygonColorPool.empty());
    EXPECT_TRUE(m.PolygonPool.empty());
    EXPECT_EQ(m.FilePath, "");
    EXPECT_EQ(m.additional + m.numverts + m.value3 + m.numlines + m.numpolys + m.PolyCount, 0);
    EXPECT_EQ(m.SelectedVertex, -1);
    EXPECT_EQ(m.SelectedPolygon, -1);
    EXPECT_EQ(m.SelectedVertexColor, -1);
    EXPECT_EQ(m.SelectedPolygonColor, -1);
    // These are the ones of the default header with every count at zero, so the stray word 20 is
    // cleared too.
    for (int i = 0; i < kPHeaderWords; ++i) {
        const bool one = i == 0 || i == 1 || i == 2 || i == 12 || i == 13 || i == 15;
        EXPECT_EQ(m.Header.words[i], one ? 1 : 0) << "word " << i;
    }
    // Edges, unknown values, textures and the box come through clearing unchanged.
    EXPECT_EQ(m.EdgePool.size(), 300u);
    EXPECT_EQ(m.UnknownPool, (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(m.TexturePool.size(), 1u);
    EXPECT_EQ(m.BoundingBox.minZ, 6.0f);
}

TEST(Model, CutFileNameCutsAtEitherSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\models\\aaaa.p", "aaaa.p"},
        {"C:\\models\\", ""},
        {"/home/modder/models/rtaa.p", "rtaa.p"},
        {"/home/modder/models/", ""},
        {"plain.p", "plain.p"},
        {"mixed/dir\\name.p", "name.p"},
        {"mixed\\dir/name.p", "name.p"},
        {"", ""},
    };
    // The name is whatever follows the later of the last '/' and the last '\\'. A trailing
    // separator gives an empty name, and no separator gives the whole text.
    for (const auto& [path, name] : cases) EXPECT_EQ(CutFileName(path), name) << path;
}

}  // namespace
}  // namespace vexlor
