/*
 * Checks that DropOverdrawnPoints removes an earlier point in a point batch when a later one
 * matches it exactly in position and colour. The surviving points keep their drawing order, an
 * empty batch stays empty, and line and triangle batches keep every vertex.
 */
#include "views/Overdraw.h"

#include <gtest/gtest.h>

namespace vexlor {
namespace {

// All points lie at z 0 and differ only in x, y and the red channel.
DrawVertex P(float x, float y, float r) { return {x, y, 0.0f, {r, 0.0f, 0.0f}}; }

// Exact float equality on every field, since the function under test is expected to match points
// exactly.
bool Same(const DrawVertex& a, const DrawVertex& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.color == b.color;
}

TEST(Overdraw, KeepsTheLastCopyOfEachPointInDrawingOrder) {
    struct Case {
        const char* name;
        std::vector<DrawVertex> in, out;
    };
    const DrawVertex a = P(1, 1, 0), b = P(2, 2, 0), aBlue = P(1, 1, 1);
    const Case cases[] = {
        {"no repeats", {a, b}, {a, b}},
        {"a repeat moves to its last place", {a, b, a}, {b, a}},
        // Another colour at the same place is another point: the later red must still win.
        {"a different colour between two copies", {a, aBlue, a}, {aBlue, a}},
        {"all the same", {a, a, a, a}, {a}},
        {"one point", {a}, {a}},
        {"none", {}, {}},
    };
    // Each case runs through a frame holding a single point batch, so index 0 is the batch under
    // test.
    for (const Case& c : cases) {
        DrawList frame;
        frame.batches.push_back({PrimitiveKind::Points, c.in});
        DropOverdrawnPoints(frame);
        const auto& got = frame.batches[0].vertices;
        ASSERT_EQ(got.size(), c.out.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(Same(got[i], c.out[i])) << c.name << " at " << i;
    }
}

// Repeated vertices here are parts of lines and triangles, so removing any would change the shape.
TEST(Overdraw, LinesAndTrianglesAreLeftAlone) {
    const DrawVertex a = P(1, 1, 0), b = P(2, 2, 0);
    DrawList frame;
    frame.batches.push_back({PrimitiveKind::Lines, {a, b, a, b}});
    frame.batches.push_back({PrimitiveKind::Triangles, {a, b, a, a, b, a}});
    DropOverdrawnPoints(frame);
    EXPECT_EQ(frame.batches[0].vertices.size(), 4u);
    EXPECT_EQ(frame.batches[1].vertices.size(), 6u);
}

}  // namespace
}  // namespace vexlor
