// The models the benchmarks work on, built in code, and a screen that shows nothing.
#pragma once

#include "PFileBuilder.h"
#include "model/PFile.h"

namespace vexlor::bench {

// The largest model the format's 16-bit indices practically allow.
inline test::PFileBuilder LargestModel() {
    test::PFileBuilder b = test::PFileBuilder::Counts(32767, 0, 0, 30000, 32768, 1);
    b.Fill();
    return b;
}

// The largest model as the .p reader makes it, read once.
inline const Model& LargestLoaded() {
    static const Model model = [] {
        const std::string bytes = LargestModel().Bytes();
        MemoryByteSource src(bytes.data(), bytes.size());
        Model m;
        ReadPFrom(src, m);
        return m;
    }();
    return model;
}

}  // namespace vexlor::bench
