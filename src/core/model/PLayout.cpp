/*
 * Lays out a .p file's regions in order, each offset being the previous one plus its record size
 * times its count, in checked 32-bit arithmetic.
 */
#include "model/PLayout.h"

#include "model/Checked.h"

namespace vexlor {

bool ComputePLayout(const PCounts& c, PLayout& o) {
    int32_t vertices = 0;
    int32_t t = 0;
    // The && chain stops at the first overflow, so `o` may be left partly filled on false.
    // Example: A=2, N=3 gives T0 = 128 + 12*5 = 188.
    return CheckedAdd(c.additional, c.numverts, vertices) &&
           CheckedAddMul(128, 12, vertices, o.T0) &&
           CheckedAddMul(o.T0, 8, c.value3, o.C0) &&
           CheckedAddMul(o.C0, 4, c.additional, o.Q0) &&
           CheckedAddMul(o.Q0, 4, c.numpolys, o.E0) &&
           CheckedAddMul(o.E0, 4, c.numlines, o.P0) &&
           CheckedAddMul(o.P0, 24, c.numpolys, o.U0) &&
           CheckedAddMul(o.U0, 100, c.numhundreds, o.F0) &&
           CheckedAddMul(o.F0, 56, c.numhundreds, t) &&
           CheckedAdd(t, 4, o.B0) &&
           CheckedAdd(o.B0, 24, o.K0);
}

}  // namespace vexlor
