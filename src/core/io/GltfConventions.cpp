#include "io/GltfConventions.h"

#include <algorithm>
#include <cmath>

namespace vexlor {
namespace {

double SrgbToLinear(double s) { return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); }

// A byte's linear value is worked out once: the export converts every corner's colour.
const std::array<float, 256>& LinearTable() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            t[static_cast<size_t>(i)] = static_cast<float>(SrgbToLinear(i / 255.0));
        }
        return t;
    }();
    return table;
}

// The linear values halfway between neighbouring bytes: a linear value becomes the byte
// whose half-step interval holds it, which is rounding on the sRGB curve without a power
// function per channel (an import converts every vertex colour).
const std::array<float, 255>& ByteThresholds() {
    static const std::array<float, 255> table = [] {
        std::array<float, 255> t{};
        for (int i = 0; i < 255; ++i) t[static_cast<size_t>(i)] = static_cast<float>(SrgbToLinear((i + 0.5) / 255.0));
        return t;
    }();
    return table;
}

}  // namespace

std::array<float, 3> ToGltfAxes(const Vertex& v) { return {v.x, -v.z, v.y}; }

Vertex FromGltfAxes(const std::array<float, 3>& p) { return {p[0], p[2], -p[1]}; }

float SrgbByteToLinear(uint8_t value) { return LinearTable()[value]; }

uint8_t UnitToByte(float value) {
    if (!(value > 0.0f)) return 0;  // also a value that is not a number
    if (value >= 1.0f) return 255;
    return static_cast<uint8_t>(std::lround(value * 255.0f));
}

uint8_t LinearToSrgbByte(float value) {
    if (!(value > 0.0f)) return 0;  // also a value that is not a number
    const std::array<float, 255>& t = ByteThresholds();
    return static_cast<uint8_t>(std::upper_bound(t.begin(), t.end(), value) - t.begin());
}

std::array<float, 4> ToLinearColor(const ColorEntry& c) {
    return {SrgbByteToLinear(c.red), SrgbByteToLinear(c.green), SrgbByteToLinear(c.blue), c.alpha / 255.0f};
}

ColorEntry FromLinearColor(const std::array<float, 4>& rgba) {
    ColorEntry c;
    c.red = LinearToSrgbByte(rgba[0]);
    c.green = LinearToSrgbByte(rgba[1]);
    c.blue = LinearToSrgbByte(rgba[2]);
    c.alpha = UnitToByte(rgba[3]);
    return c;
}

}  // namespace vexlor
