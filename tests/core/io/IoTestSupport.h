// Small helpers for the export, import and converter tests.
#pragma once

#include "model/PFile.h"
#include "FuzzReplay.h"
#include "PFileBuilder.h"
#include "RecordBuilders.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace vexlor::test {

// The model a .p file built by `b` reads into.
inline Model LoadedModel(const PFileBuilder& b) {
    const std::string bytes = b.Bytes();
    MemoryByteSource src(bytes.data(), bytes.size());
    Model m;
    const CommandOutcome r = ReadPFrom(src, m);
    EXPECT_TRUE(r.ok) << (r.message ? r.message->text : std::string());
    return m;
}

// The lines of a text whose every line ends with CR LF. A text that does not end so
// gives a last line "<unterminated>...".
inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back("<unterminated>" + text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

inline std::string Big16(uint16_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; }

inline std::string Big32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xFF), static_cast<char>(v >> 8 & 0xFF),
            static_cast<char>(v & 0xFF)};
}

// A pool as the bytes of its records.
template <typename T>
std::string BytesOf(const std::vector<T>& pool) {
    return std::string(reinterpret_cast<const char*>(pool.data()), pool.size() * sizeof(T));
}

// A dump in `dir`: the listing "scene.asm" and the five side files made from `b`.
struct AsmDump {
    TempDir dir;
    std::string listing;

    explicit AsmDump(PFileBuilder& b, const std::set<std::string>& leaveOut = {}) {
        b.Fill();
        listing = dir.Write("scene.asm", "; listing text, never read\r\n");
        const std::string files[][2] = {
            {"header.bin", b.Header() + std::string(4, '\0')},
            {"additional.bin", BytesOf(b.vertices)},
            {"color.bin", BytesOf(b.vertexColors) + BytesOf(b.polygonColors)},
            {"edges.bin", BytesOf(b.edges)},
            {"poly.bin", BytesOf(b.polygons)},
        };
        for (const auto& f : files)
            if (!leaveOut.count(f[0])) dir.Write(f[0], f[1]);
    }
};

}  // namespace vexlor::test
