// The six colour swatches of the main window and the display options the views read at
// every frame. Colours are colour numbers 0x00BBGGRR, red in the lowest byte.
#pragma once

#include "views/DrawList.h"

#include <cstdint>

namespace vexlor {

constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kBlack = 0x00000000;
constexpr uint32_t kBlue = 0x00FF0000;
constexpr uint32_t kRed = 0x000000FF;

struct ViewColors {
    uint32_t Clr2Db = kWhite;  // flat views' background
    uint32_t Clr2Dl = kBlack;  // flat views' points and outlines; the 3D wire frame
    uint32_t Clr2Ds = kBlue;   // flat views' selection
    uint32_t Clr3Db = kWhite;  // 3D background
    uint32_t Clr3Da = kRed;    // 3D axes
    uint32_t Clr3Ds = kBlue;   // 3D selection and the bounding box
};

// "Reset &Colors to Standard".
void ResetColorsToStandard(ViewColors& colors);

int16_t RedPart(uint32_t color);
int16_t GreenPart(uint32_t color);
int16_t BluePart(uint32_t color);

// The colour number as the graphics library takes it: each component divided by 255.
DrawColor ToDrawColor(uint32_t color);

// "Model View" option group: optModel(0..2).
enum class ModelView : int32_t { Big = 0, Small = 1, Edge = 2 };
// "Color-Options" option group: optColor(0..1).
enum class ColorOption : int32_t { Vertex = 0, Polygon = 1 };

// What the 3D view reads at every frame besides the model and the camera.
struct DisplayOptions {
    bool Check1 = true;    // "Show Axis"
    bool chkBBox = false;  // "Show Bounding Box"
    ModelView optModel = ModelView::Big;
    ColorOption optColor = ColorOption::Vertex;
};

}  // namespace vexlor
