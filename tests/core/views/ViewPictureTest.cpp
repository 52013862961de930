// Pictures of the four views of one model, held to golden pictures. The goldens were made
// by this renderer and checked by eye against the window; set VEXLOR_UPDATE_GOLDEN=1 to
// write them anew after a deliberate change, and look at them before committing.
#include "views/ViewPicture.h"

#include "PictureFixture.h"
#include "TempDir.h"
#include "io/PngFile.h"
#include "model/PFile.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vexlor {
namespace {

Model Octahedron() {
    const std::string bytes = test::OctahedronFile().Bytes();
    MemoryByteSource src(bytes.data(), bytes.size());
    Model m;
    EXPECT_TRUE(ReadPFrom(src, m).ok);
    return m;
}

// How many pixels differ by more than `tolerance` in some channel: edges may fall one
// pixel either way between renderers, the picture as a whole may not.
int DifferentPixels(const Picture& a, const Picture& b, int tolerance) {
    int n = 0;
    for (size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
        bool differs = false;
        for (size_t c = 0; c < 3; ++c) differs = differs || std::abs(a.rgb[i + c] - b.rgb[i + c]) > tolerance;
        n += differs ? 1 : 0;
    }
    return n;
}

struct ViewCase {
    ViewArea area;
    const char* golden;
    ColorOption colors;
};

TEST(ViewPicture, EachViewMatchesItsGoldenPicture) {
    const Model model = Octahedron();
    const ViewState view = ViewStateForPreset(BattleStandardPreset());
    const ViewCase cases[] = {{ViewArea::Output, "3d.png", ColorOption::Vertex},
                              {ViewArea::Output, "3d-polygon-colours.png", ColorOption::Polygon},
                              {ViewArea::Front, "front.png", ColorOption::Vertex},
                              {ViewArea::Side, "side.png", ColorOption::Vertex},
                              {ViewArea::Top, "top.png", ColorOption::Vertex}};
    const bool update = std::getenv("VEXLOR_UPDATE_GOLDEN") != nullptr;
    for (const ViewCase& c : cases) {
        DisplayOptions options;
        options.optColor = c.colors;
        const Picture picture = PictureOfView(c.area, model, view, ViewColors{}, options);
        const std::string path = std::string(VEXLOR_TEST_DATA_DIR) + "/golden/" + c.golden;
        if (update) ASSERT_TRUE(WritePng(picture, path).ok) << path;
        std::string bytes, error;
        ASSERT_TRUE(ReadWholeFile(path, bytes).ok) << path;
        Picture golden;
        ASSERT_TRUE(DecodePng(bytes, golden, error)) << path << ": " << error;
        ASSERT_EQ(golden.width, picture.width) << c.golden;
        ASSERT_EQ(golden.height, picture.height) << c.golden;
        EXPECT_LE(DifferentPixels(picture, golden, 40), picture.width * picture.height / 200) << c.golden;
        // The picture is no blank: the model covers a fair share of it.
        const Picture blank = PictureOfView(c.area, Model{}, view, ViewColors{}, DisplayOptions{});
        EXPECT_GT(DifferentPixels(picture, blank, 40), picture.width * picture.height / 500) << c.golden;
    }
}

TEST(ViewPicture, SizesKeepTheViewsProportions) {
    EXPECT_EQ(PictureHeight(ViewArea::Output, 0), kOutputHeight);
    EXPECT_EQ(PictureHeight(ViewArea::Front, 0), kFlatViewHeight);
    EXPECT_EQ(PictureHeight(ViewArea::Output, 536), 2 * kOutputHeight);
    EXPECT_EQ(PictureHeight(ViewArea::Top, 114), 105);  // 104.5 rounded up
    const Picture p = PictureOfView(ViewArea::Side, Octahedron(), ViewStateForPreset(BattleStandardPreset()),
                                    ViewColors{}, DisplayOptions{}, 456);
    EXPECT_EQ(p.width, 456);
    EXPECT_EQ(p.height, 2 * kFlatViewHeight);
}

TEST(ViewPicture, PngBytesReadBackToTheSamePicture) {
    const Picture p = PictureOfView(ViewArea::Front, Octahedron(), ViewStateForPreset(BattleStandardPreset()),
                                    ViewColors{}, DisplayOptions{});
    std::string bytes, error;
    ASSERT_TRUE(EncodePng(p, bytes, error)) << error;
    Picture back;
    ASSERT_TRUE(DecodePng(bytes, back, error)) << error;
    EXPECT_EQ(back.width, p.width);
    EXPECT_EQ(back.rgb, p.rgb);
    EXPECT_FALSE(DecodePng(bytes.substr(0, bytes.size() / 2), back, error));
    EXPECT_FALSE(DecodePng("not a picture", back, error));
    EXPECT_FALSE(EncodePng(Picture{}, bytes, error));
}

}  // namespace
}  // namespace vexlor
