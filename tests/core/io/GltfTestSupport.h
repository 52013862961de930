// Helpers of the glTF tests: reading an exported file back with the library, and making
// small glTF files by hand.
#pragma once

#include "io/GltfExport.h"
#include "model/Model.h"

#include <tiny_gltf.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace vexlor::test {

// The document in `bytes` as the library reads it; fails the test when it cannot.
inline tinygltf::Model ParsedGltf(const std::string& bytes) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model g;
    std::string err, warn;
    const bool ok =
        bytes.compare(0, 4, "glTF") == 0
            ? loader.LoadBinaryFromMemory(&g, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                          static_cast<unsigned int>(bytes.size()))
            : loader.LoadASCIIFromString(&g, &err, &warn, bytes.data(), static_cast<unsigned int>(bytes.size()), "");
    EXPECT_TRUE(ok) << err;
    return g;
}

inline std::string ExportedBytes(const Model& m, GltfContainer container = GltfContainer::Binary,
                                 const GltfExportOptions& options = {}) {
    std::string bytes, refusal;
    EXPECT_TRUE(BuildGltf(m, GltfModelName(m, "model"), container, options, bytes, refusal)) << refusal;
    return bytes;
}

// The elements of an accessor as numbers (tightly packed views only, as the export writes).
template <typename T>
std::vector<T> AccessorValues(const tinygltf::Model& g, int index) {
    const tinygltf::Accessor& a = g.accessors.at(static_cast<size_t>(index));
    const tinygltf::BufferView& v = g.bufferViews.at(static_cast<size_t>(a.bufferView));
    const std::vector<unsigned char>& data = g.buffers.at(static_cast<size_t>(v.buffer)).data;
    const size_t n = a.count * static_cast<size_t>(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)));
    std::vector<T> out(n);
    std::memcpy(out.data(), data.data() + v.byteOffset + a.byteOffset, n * sizeof(T));
    return out;
}

inline std::string Base64(const std::string& bytes) {
    static const char* const kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        for (int k = 18; k >= 0; k -= 6) out += kDigits[n >> k & 63];
    }
    if (i + 1 == bytes.size()) {
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        out += std::string{kDigits[n >> 18 & 63], kDigits[n >> 12 & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += std::string{kDigits[n >> 18 & 63], kDigits[n >> 12 & 63], kDigits[n >> 6 & 63], '='};
    }
    return out;
}

template <typename T>
std::string RawBytes(const std::vector<T>& values) {
    return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

// A .gltf text with one buffer holding `buffer` as a data URI (declared `byteLength`, the
// true length when negative), and the given accessors, views and mesh primitives, written
// as JSON fragments.
inline std::string HandMadeGltf(const std::string& buffer, const std::string& bufferViews,
                                const std::string& accessors, const std::string& primitives,
                                long byteLength = -1, const std::string& extra = "") {
    const long length = byteLength < 0 ? static_cast<long>(buffer.size()) : byteLength;
    return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
           R"("buffers":[{"byteLength":)" +
           std::to_string(length) + R"(,"uri":"data:application/octet-stream;base64,)" + Base64(buffer) +
           R"("}],"bufferViews":[)" + bufferViews + R"(],"accessors":[)" + accessors +
           R"(],"meshes":[{"primitives":[)" + primitives + "]}]" + extra + "}";
}

}  // namespace vexlor::test
