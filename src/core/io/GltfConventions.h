// What the glTF export and import agree on: how a .p file's axes and colours become glTF's
// and back again.
#pragma once

#include "model/Records.h"

#include <array>
#include <cstdint>

namespace vexlor {

// The "'Real' Front View" turns the model by 90 degrees about x: the model's x goes to the
// right, its -z up and its y towards the viewer. glTF has +Y up and the viewer at +Z, so a
// point (x, y, z) is written as (x, -z, y). A turn keeps every triangle's winding.
std::array<float, 3> ToGltfAxes(const Vertex& v);
Vertex FromGltfAxes(const std::array<float, 3>& p);

// The file's colour bytes are sRGB; glTF colours are linear. Alpha is not gamma-encoded and
// is a plain fraction of 255 both ways.
float SrgbByteToLinear(uint8_t value);
// The nearest byte; anything below 0 or above 1 (or not a number) is held at the ends.
uint8_t LinearToSrgbByte(float value);
uint8_t UnitToByte(float value);

// Red, green, blue, alpha as glTF's linear COLOR_0 holds them.
std::array<float, 4> ToLinearColor(const ColorEntry& c);
ColorEntry FromLinearColor(const std::array<float, 4>& rgba);

}  // namespace vexlor
