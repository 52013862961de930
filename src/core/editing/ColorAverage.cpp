/*
 * Averages three colours channel by channel, alpha included, for the colour a polygon takes from
 * its corners; every channel goes through the one helper that sums in int32_t and divides by
 * three.
 */
#include "editing/ColorAverage.h"

#include <cstdint>

namespace vexlor {
namespace {

uint8_t Average(uint8_t a, uint8_t b, uint8_t c) {
    // At most 765 / 3 = 255.
    return static_cast<uint8_t>((int32_t{a} + b + c) / 3);
}

}  // namespace

ColorEntry AverageColor(const ColorEntry& a, const ColorEntry& b, const ColorEntry& c) {
    ColorEntry out;
    out.red = Average(a.red, b.red, c.red);
    out.green = Average(a.green, b.green, c.green);
    out.blue = Average(a.blue, b.blue, c.blue);
    out.alpha = Average(a.alpha, b.alpha, c.alpha);
    return out;
}

}  // namespace vexlor
