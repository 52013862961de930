// Replays the inputs kept from fuzzing the .p reader and the glTF import, and their seed files.
#include "io/GltfImport.h"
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

// A damaged .glb whose JSON made the glTF library throw once ended the program.
TEST(FuzzReplay, ImportGltfRefusesOrLoadsEveryKeptInput) {
    test::ReplaySavedFuzzInputs("ImportGltfFuzz", [](const uint8_t* data, size_t size) {
        Model m;
        const std::string bytes(reinterpret_cast<const char*>(data), size);
        const CommandOutcome r = ImportGltfFrom(bytes, "/nonexistent/", "fuzz.gltf", m);
        if (r.ok) return m.PolyCount > 0;
        return r.message.has_value() && m.VertexPool.empty() && m.PolyCount == 0;
    });
}

}  // namespace
}  // namespace vexlor
