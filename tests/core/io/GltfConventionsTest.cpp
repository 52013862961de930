// The axes and colours the glTF export and import share, and the colour average.
#include "editing/ColorAverage.h"
#include "io/GltfConventions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlor {
namespace {

TEST(GltfConventions, EverySrgbByteComesBackFromItsLinearValue) {
    for (int i = 0; i < 256; ++i) {
        const auto byte = static_cast<uint8_t>(i);
        EXPECT_EQ(LinearToSrgbByte(SrgbByteToLinear(byte)), byte) << i;
    }
}

TEST(GltfConventions, LinearValuesFollowTheSrgbCurve) {
    EXPECT_FLOAT_EQ(SrgbByteToLinear(0), 0.0f);
    EXPECT_FLOAT_EQ(SrgbByteToLinear(255), 1.0f);
    // The straight part near black and the power curve above it.
    EXPECT_NEAR(SrgbByteToLinear(10), 10 / 255.0 / 12.92, 1e-7);
    EXPECT_NEAR(SrgbByteToLinear(128), 0.2158605, 1e-6);
    // Out of range and not-a-number values are held at the ends.
    EXPECT_EQ(LinearToSrgbByte(-0.5f), 0);
    EXPECT_EQ(LinearToSrgbByte(7.0f), 255);
    EXPECT_EQ(LinearToSrgbByte(std::nanf("")), 0);
    EXPECT_EQ(UnitToByte(0.5f), 128);
}

TEST(GltfConventions, AlphaIsAPlainFraction) {
    const ColorEntry c{10, 20, 30, 128};
    const auto linear = ToLinearColor(c);
    EXPECT_FLOAT_EQ(linear[3], 128 / 255.0f);
    EXPECT_FLOAT_EQ(linear[0], SrgbByteToLinear(30));  // red first
    const ColorEntry back = FromLinearColor(linear);
    EXPECT_EQ(back.blue, 10);
    EXPECT_EQ(back.green, 20);
    EXPECT_EQ(back.red, 30);
    EXPECT_EQ(back.alpha, 128);
}

TEST(GltfConventions, AxesTurnAsTheRealFrontViewShowsTheModel) {
    // In the real front view x points right, -z up and y towards the viewer; glTF has +X
    // right, +Y up and the viewer at +Z.
    struct Case {
        Vertex model;
        std::array<float, 3> gltf;
    };
    const Case cases[] = {
        {{1, 0, 0}, {1, 0, 0}},
        {{0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}},
        {{2.5f, -3, 4}, {2.5f, -4, -3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToGltfAxes(c.model), c.gltf);
        const Vertex back = FromGltfAxes(c.gltf);
        EXPECT_EQ(back.x, c.model.x);
        EXPECT_EQ(back.y, c.model.y);
        EXPECT_EQ(back.z, c.model.z);
    }
}

TEST(ColorAverage, EachChannelIsTheRoundedDownMean) {
    struct Case {
        uint8_t a, b, c, expected;
    };
    const Case cases[] = {{10, 20, 31, 20}, {255, 255, 254, 254}, {0, 0, 2, 0}, {255, 255, 255, 255}};
    for (const Case& k : cases) {
        const ColorEntry out = AverageColor({k.a, 1, k.a, k.a}, {k.b, 2, k.b, k.b}, {k.c, 3, k.c, k.c});
        EXPECT_EQ(out.red, k.expected);
        EXPECT_EQ(out.blue, k.expected);
        EXPECT_EQ(out.alpha, k.expected);
        EXPECT_EQ(out.green, 2);
    }
}

}  // namespace
}  // namespace vexlor
