// Small helpers for the export, import and converter tests.
#pragma once

#include "model/PFile.h"
#include "FuzzReplay.h"
#include "PFileBuilder.h"
#include "RecordBuilders.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace vexlor::test
