// The models the benchmarks work on, built in code.
#pragma once

#include "PFileBuilder.h"

namespace vexlor::bench {

// The largest model the format's 16-bit indices practically allow.
inline test::PFileBuilder LargestModel() {
    test::PFileBuilder b = test::PFileBuilder::Counts(32767, 0, 0, 30000, 32768, 1);
    b.Fill();
    return b;
}

}  // namespace vexlor::bench
