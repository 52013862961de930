// A colour patch dialog's settings in one line for the tests.
#pragma once

#include "ports/UiPort.h"

#include <array>

namespace vexlor::test {

inline ColorPatchSettings PatchOf(int32_t from, int32_t to, std::array<bool, 3> plus,
                                  std::array<const char*, 3> amounts) {
    ColorPatchSettings s;
    s.From = from;
    s.To = to;
    s.Plus = plus;
    for (size_t k = 0; k < 3; ++k) s.Amounts[k] = amounts[k];
    return s;
}

}  // namespace vexlor::test
