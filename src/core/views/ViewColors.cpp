/*
 * Splits 0x00BBGGRR colour numbers into their bytes and scales them to the 0..1 floats drawing
 * takes; resetting assigns a default-built ViewColors.
 */
#include "views/ViewColors.h"

namespace vexlor {

void ResetColorsToStandard(ViewColors& colors) { colors = ViewColors{}; }

int16_t RedPart(uint32_t color) { return static_cast<int16_t>(color & 0xFF); }
int16_t GreenPart(uint32_t color) { return static_cast<int16_t>((color >> 8) & 0xFF); }
int16_t BluePart(uint32_t color) { return static_cast<int16_t>((color >> 16) & 0xFF); }

DrawColor ToDrawColor(uint32_t color) {
    // For example, 0x000000FF gives (1, 0, 0).
    return {static_cast<float>(RedPart(color)) / 255.0f, static_cast<float>(GreenPart(color)) / 255.0f,
            static_cast<float>(BluePart(color)) / 255.0f};
}

}  // namespace vexlor
