// Replays the inputs kept from fuzzing the .p reader, and its seed files.
#include "model/PFile.h"

#include "FuzzReplay.h"

#include <gtest/gtest.h>

namespace vexlor {
namespace {

TEST(FuzzReplay, ReadPEndsLoadedOrClearedOnEveryKeptInput) {
    test::ReplaySavedFuzzInputs("ReadPFuzz", [](const uint8_t* data, size_t size) {
        Model m;
        MemoryByteSource src(data, size);
        const CommandOutcome r = ReadPFrom(src, m);
        if (r.ok)
            return m.PolyCount <= m.numpolys && m.PolygonPool.size() == static_cast<size_t>(m.numpolys) &&
                   m.VertexColorPool.size() == static_cast<size_t>(m.additional);
        return r.message.has_value() && m.VertexPool.empty() && m.additional == 0;
    });
}

}  // namespace
}  // namespace vexlor
