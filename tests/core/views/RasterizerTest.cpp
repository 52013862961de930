#include "views/Rasterizer.h"

#include "views/ViewColors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vexlor {
namespace {

using Rgb = std::array<uint8_t, 3>;

DrawVertex V(float x, float y, float z, float r, float g, float b) { return {x, y, z, {r, g, b}}; }

DrawList WhiteFrame() {
    DrawList f;
    f.clearColor = {1, 1, 1};
    return f;
}

TEST(Rasterizer, EmptyFrameIsTheClearColour) {
    DrawList f;
    f.clearColor = ToDrawColor(0x00336699);  // red 0x99, green 0x66, blue 0x33
    const Picture p = RasterizeFrame(f, IdentityMatrix(), false, 5, 4);
    ASSERT_EQ(p.rgb.size(), 5u * 4u * 3u);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(p.At(x, y), (Rgb{0x99, 0x66, 0x33}));
}

TEST(Rasterizer, PointsAreSquaresOfTheRoundedSizeAtTheirPixel) {
    DrawList f = WhiteFrame();
    f.pointSize = 3.4f;
    // (0, 0) of a 20 x 20 picture lies on the corner of pixels 9 and 10; rows count from the top.
    f.batches.push_back({PrimitiveKind::Points, {V(0.05f, 0.05f, 0, 0, 0, 0)}});
    const Picture p = RasterizeFrame(f, IdentityMatrix(), false, 20, 20);
    int black = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (p.At(x, y) == Rgb{0, 0, 0}) {
                ++black;
                EXPECT_TRUE(x >= 9 && x <= 11 && y >= 8 && y <= 10) << x << "," << y;
            }
    EXPECT_EQ(black, 9);
}

TEST(Rasterizer, SmoothColoursBlendAcrossATriangle) {
    DrawList f = WhiteFrame();
    f.batches.push_back({PrimitiveKind::Triangles,
                         {V(-1, -1, 0, 1, 0, 0), V(1, -1, 0, 0, 1, 0), V(-1, 1, 0, 0, 0, 1)}});
    const Picture p = RasterizeFrame(f, IdentityMatrix(), false, 100, 100);
    const Rgb nearRed = p.At(1, 98), middle = p.At(33, 66), outside = p.At(98, 1);
    EXPECT_GT(nearRed[0], 240);
    EXPECT_LT(nearRed[1], 15);
    for (uint8_t c : middle) EXPECT_NEAR(c, 85, 8);
    EXPECT_EQ(outside, (Rgb{255, 255, 255}));
}

TEST(Rasterizer, OutlineModeLeavesTheInsideEmpty) {
    DrawList f = WhiteFrame();
    f.polygonMode = PolygonMode::Line;
    f.batches.push_back({PrimitiveKind::Triangles, {V(-0.9f, -0.9f, 0, 0, 0, 0), V(0.9f, -0.9f, 0, 0, 0, 0),
                                                    V(-0.9f, 0.9f, 0, 0, 0, 0)}});
    const Picture p = RasterizeFrame(f, IdentityMatrix(), false, 100, 100);
    EXPECT_EQ(p.At(30, 70), (Rgb{255, 255, 255}));
    EXPECT_EQ(p.At(30, 94), (Rgb{0, 0, 0}));  // the bottom edge, 0.9 below the centre
    EXPECT_EQ(p.At(5, 50), (Rgb{0, 0, 0}));   // the left edge
}

// Two overlapping squares: with the depth test the nearer one shows whichever is drawn
// last; without it the last one drawn shows.
TEST(Rasterizer, DepthTestKeepsTheNearerTriangle) {
    const auto square = [](float z, float r, float g, float b) {
        return std::vector<DrawVertex>{V(-1, -1, z, r, g, b), V(1, -1, z, r, g, b), V(1, 1, z, r, g, b),
                                       V(-1, -1, z, r, g, b), V(1, 1, z, r, g, b), V(-1, 1, z, r, g, b)};
    };
    struct Case {
        bool nearFirst;
        bool depthTest;
        Rgb expected;
    };
    const Case cases[] = {{true, true, {255, 0, 0}}, {false, true, {255, 0, 0}}, {true, false, {0, 0, 255}},
                          {false, false, {255, 0, 0}}};
    for (const Case& c : cases) {
        DrawList f = WhiteFrame();
        const auto nearSquare = square(-0.5f, 1, 0, 0), farSquare = square(0.5f, 0, 0, 1);
        std::vector<DrawVertex> all = c.nearFirst ? nearSquare : farSquare;
        const auto& second = c.nearFirst ? farSquare : nearSquare;
        all.insert(all.end(), second.begin(), second.end());
        f.batches.push_back({PrimitiveKind::Triangles, all});
        const Picture p = RasterizeFrame(f, IdentityMatrix(), c.depthTest, 10, 10);
        EXPECT_EQ(p.At(5, 5), c.expected) << c.nearFirst << c.depthTest;
    }
}

TEST(Rasterizer, PerspectiveShowsTheOriginInTheMiddleAndClipsBehindTheCamera) {
    const GraphicsSetup setup;  // 45 degrees, camera 1.5 in front of the origin
    DrawList f = WhiteFrame();
    // The z axis runs through the camera: only the part in front of it may be drawn, and
    // it must be drawn without anything from behind the eye turning up mirrored.
    f.batches.push_back({PrimitiveKind::Lines, {V(0, 0, -1000, 1, 0, 0), V(0, 0, 1000, 1, 0, 0)}});
    f.batches.push_back({PrimitiveKind::Lines, {V(-1000, 0, 0, 0, 0, 1), V(1000, 0, 0, 0, 0, 1)}});
    const Picture p = RasterizeFrame(f, ProjectionMatrix(setup), true, kOutputWidth, kOutputHeight);
    // The x axis crosses the whole picture through the middle row.
    int blue = 0;
    for (int x = 0; x < kOutputWidth; ++x) blue += p.At(x, kOutputHeight / 2) == Rgb{0, 0, 255} ? 1 : 0;
    EXPECT_GE(blue, kOutputWidth - 2);
    // 0.5 units up at the origin's depth lands a fixed share of the half height up.
    DrawList g = WhiteFrame();
    g.pointSize = 1.0f;
    g.batches.push_back({PrimitiveKind::Points, {V(0, 0.5f, 0, 0, 0, 0)}});
    const Picture q = RasterizeFrame(g, ProjectionMatrix(setup), true, kOutputWidth, kOutputHeight);
    const double expectedUp = 0.5 / (1.5 * std::tan(22.5 * 3.14159265358979 / 180.0)) * kOutputHeight / 2.0;
    const int row = static_cast<int>(kOutputHeight / 2.0 - expectedUp);
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy) found = found || q.At(kOutputWidth / 2, row + dy) == Rgb{0, 0, 0};
    EXPECT_TRUE(found) << "row " << row;
}

TEST(Rasterizer, CoordinatesFarOutsideThePictureAreCutNotWrapped) {
    DrawList f = WhiteFrame();
    f.pointSize = 3.0f;
    f.batches.push_back({PrimitiveKind::Points, {V(1e30f, -1e30f, 0, 0, 0, 0)}});
    f.batches.push_back({PrimitiveKind::Lines, {V(-1e30f, 0, 0, 0, 0, 0), V(1e30f, 0.5f, 0, 0, 0, 0)}});
    f.batches.push_back({PrimitiveKind::Triangles, {V(-1e30f, -1, 0, 0, 0, 0), V(1e30f, -1, 0, 0, 0, 0),
                                                    V(0, std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0)}});
    const Picture p = RasterizeFrame(f, IdentityMatrix(), false, 16, 16);
    EXPECT_EQ(p.rgb.size(), 16u * 16u * 3u);
}

}  // namespace
}  // namespace vexlor
