// Signed 32-bit arithmetic that reports overflow instead of wrapping. Counts and offsets
// taken from files go through these, so a damaged header can never cause undefined
// behaviour or a read at a wrapped offset.
#pragma once

#include <cstdint>

namespace vexlor {

inline bool CheckedAdd(int32_t a, int32_t b, int32_t& out) { return !__builtin_add_overflow(a, b, &out); }
inline bool CheckedSub(int32_t a, int32_t b, int32_t& out) { return !__builtin_sub_overflow(a, b, &out); }
inline bool CheckedMul(int32_t a, int32_t b, int32_t& out) { return !__builtin_mul_overflow(a, b, &out); }

// a + b * c
inline bool CheckedAddMul(int32_t a, int32_t b, int32_t c, int32_t& out) {
    int32_t p = 0;
    return CheckedMul(b, c, p) && CheckedAdd(a, p, out);
}

}  // namespace vexlor
