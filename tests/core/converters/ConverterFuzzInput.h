// What the converter's fuzz target does with one input, shared with the replay of its
// saved inputs: the input is a .p file; it is read into the converter's tables and, when
// that works, converted to RAW text in memory.
#pragma once

#include "converters/PtoRaw.h"

#include <cstddef>
#include <cstdint>

namespace vexlor::fuzz {

// False when a promise is broken: a read that fails must leave the tables as they were
// and say why; a read that works must size the tables by the counts; a conversion gives
// one line per polygon or a message.
inline bool ConvertPInput(const uint8_t* data, size_t size) {
    MemoryByteSource src(data, size);
    PtoRawTables tables;
    tables.numpolys = -77;  // what the window showed before
    const CommandOutcome r = ReadPForRawFrom(src, "fuzz.p", tables);
    if (!r.ok) return r.message && tables.numpolys == -77 && tables.VertexTable.empty();
    if (static_cast<int64_t>(tables.VertexTable.size()) != static_cast<int64_t>(tables.additional) + tables.numverts ||
        static_cast<int64_t>(tables.ColorTable.size()) != tables.additional ||
        static_cast<int64_t>(tables.PolygonTable.size()) != tables.numpolys || tables.value3 >= tables.additional)
        return false;
    if (tables.PolygonTable.size() > 4096) return true;  // converting is linear; keep the run quick
    std::string text;
    const CommandOutcome c = PtoRawText(tables, "fuzz.p", text);
    if (!c.ok) return c.message.has_value() && text.empty();
    size_t lines = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n') ++lines;
    return lines == tables.PolygonTable.size() + 1;
}

}  // namespace vexlor::fuzz
