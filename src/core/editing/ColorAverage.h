// The colour a polygon takes from its three corners' vertex colours.
#pragma once

#include "model/Records.h"

namespace vexlor {

// Channel by channel, alpha included: the integer sum of the three divided by 3 and rounded
// down, so three equal colours give that colour back and the result always fits a byte.
ColorEntry AverageColor(const ColorEntry& a, const ColorEntry& b, const ColorEntry& c);

}  // namespace vexlor
