/*
 * Reads a .p file's header and its vertex, vertex-colour and polygon pools into a PtoRawTables,
 * then turns those tables into RAW text. ReadPForRaw checks that the file exists and opens it;
 * ReadPForRawFrom does the reading from any byte source. PtoRawFileText chains the reading with
 * PtoRawText, and ConvertPtoRaw writes the text with ReplaceFile, passing the write's result
 * through RawWriteOutcome. Every failure comes back as a CommandOutcome with ok false and one of
 * the converter's message boxes, so callers only pass it on.
 */
#include "converters/PtoRaw.h"

#include "io/RawExport.h"
#include "model/ReadRecords.h"
#include "model/Checked.h"
#include "model/ErrorCodes.h"
#include "model/NumberText.h"

#include <new>

namespace vexlor {

MessageBox SourceMissingMessage(const std::string& name) {
    return {"File???", "The File '" + name + "' doesn't exist!", MessageIcon::Error, MessageButtons::Ok};
}

MessageBox NotValidPFileMessage(const std::string& name) {
    return {"Not a valid .p-File", "The File '" + name + "' seems to be not a valid .p-File!", MessageIcon::Error,
            MessageButtons::Ok};
}

MessageBox ConverterUnknownErrorMessage(int32_t code) {
    return {"Unknown Error!", "An unknown error has occured!\rError-Code: " + PlainText(code), MessageIcon::Error,
            MessageButtons::Ok};
}

MessageBox ConvertedMessage(const std::string& name) {
    return {"Success!", "The File '" + name + "' has successfully been converted!", MessageIcon::Information,
            MessageButtons::Ok};
}

namespace {

CommandOutcome Fail(MessageBox box) { return {false, std::move(box)}; }

}  // namespace

CommandOutcome ReadPForRawFrom(ByteSource& src, const std::string& name, PtoRawTables& tables) {
    PtoRawTables t;
    // A header that cannot be read reports the source's own error code, not a .p-specific message.
    if (!src.ReadAt(0, &t.Header, sizeof t.Header)) return Fail(ConverterUnknownErrorMessage(src.ErrorCode()));
    TakeCounts(t);

    // The crash test comes before any offset arithmetic, so a file that fails it gets
    // CrashTestMessage, not "Not a valid .p-File".
    if (t.value3 >= t.additional) return Fail(CrashTestMessage());

    // The tables lie after the vertex, texture, vertex-colour, polygon-colour and edge pools.
    int32_t vertices = 0, colorAt = 0, polygonAt = 0, skipped = 0;
    // Each step adds one pool's bytes to a running offset and fails on 32-bit overflow. With
    // additional 2, numverts 3, value3 1, numlines 0, numpolys 4 and header size H: vertices 5,
    // skipped H+60, colorAt H+68, then H+76, H+92, and polygonAt H+92. The last step only checks
    // that 24 bytes per polygon fit.
    if (!CheckedAdd(t.additional, t.numverts, vertices) || !CheckedAddMul(kPHeaderFileBytes, 12, vertices, skipped) ||
        !CheckedAddMul(skipped, 8, t.value3, colorAt) || !CheckedAddMul(colorAt, 4, t.additional, skipped) ||
        !CheckedAddMul(skipped, 4, t.numpolys, skipped) || !CheckedAddMul(skipped, 4, t.numlines, polygonAt) ||
        !CheckedMul(24, t.numpolys, skipped))
        return Fail(NotValidPFileMessage(name));

    // Each table must have at least one entry before anything is allocated.
    if (t.additional < 1 || vertices < 1 || t.numpolys < 1)
        return Fail(ConverterUnknownErrorMessage(kErrSubscriptOutOfRange));
    if (AbovePoolBound(vertices) || AbovePoolBound(t.additional) || AbovePoolBound(t.numpolys))
        return Fail(ConverterUnknownErrorMessage(kErrOutOfMemory));

    // Allocation failure becomes the out-of-memory message rather than an exception leaving the
    // reader.
    try {
        t.ColorTable.resize(static_cast<size_t>(t.additional));
        t.VertexTable.resize(static_cast<size_t>(vertices));
        t.PolygonTable.resize(static_cast<size_t>(t.numpolys));
    } catch (const std::bad_alloc&) {
        return Fail(ConverterUnknownErrorMessage(kErrOutOfMemory));
    }

    // The failing ReadRecords call sets code, so the message names the read that failed.
    int32_t code = 0;
    if (!ReadRecords(src, kPHeaderFileBytes, t.VertexTable, code) || !ReadRecords(src, colorAt, t.ColorTable, code) ||
        !ReadRecords(src, polygonAt, t.PolygonTable, code))
        return Fail(ConverterUnknownErrorMessage(code));

    // All reading goes into the local t, so the caller's tables change only when every step
    // succeeded.
    tables = std::move(t);
    return {};
}

CommandOutcome ReadPForRaw(const std::string& path, const std::string& name, PtoRawTables& tables) {
    // The existence check comes first, so a missing file reports the display name rather than an
    // open error.
    if (!FileFound(path)) return Fail(SourceMissingMessage(name));
    FileByteSource src;
    if (!src.Open(path))
        return Fail(src.NotRegular() ? NotRegularFileMessage(path) : ConverterUnknownErrorMessage(src.ErrorCode()));
    return ReadPForRawFrom(src, name, tables);
}

CommandOutcome PtoRawText(const PtoRawTables& tables, const std::string& name, std::string& out) {
    out.clear();
    // The polygon limit is checked before any text is built.
    if (tables.numpolys > kMaxConvertedPolygons) return Fail(NotValidPFileMessage(name));
    const auto& vertices = tables.VertexTable;
    // Rejects negative int16 indices as well as ones past the end of the vertex table.
    const auto inTable = [&vertices](int16_t index) {
        return index >= 0 && static_cast<size_t>(index) < vertices.size();
    };

    // Text is built in a local string and moved out only at the end, so a bad index part-way
    // through leaves out empty.
    std::string text;
    // Reserves about 96 bytes per polygon line plus the name line, so the string rarely grows
    // while being built.
    text.reserve(name.size() + 2 + tables.PolygonTable.size() * 96);
    text += name;
    text += "\r\n";
    for (const PolygonRecord& p : tables.PolygonTable) {
        if (!inTable(p.vert1) || !inTable(p.vert2) || !inTable(p.vert3))
            return Fail(ConverterUnknownErrorMessage(kErrSubscriptOutOfRange));
        AppendRawTriangle(text, vertices[static_cast<size_t>(p.vert3)], vertices[static_cast<size_t>(p.vert2)],
                          vertices[static_cast<size_t>(p.vert1)], RawNumberForm::Converter);
    }
    out = std::move(text);
    return {};
}

CommandOutcome PtoRawFileText(const std::string& source, const std::string& name, std::string& out) {
    out.clear();
    PtoRawTables tables;
    const CommandOutcome r = ReadPForRaw(source, name, tables);
    if (!r.ok) return r;
    return PtoRawText(tables, name, out);
}

CommandOutcome RawWriteOutcome(const FileOutcome& written, const std::string& name, bool showSuccess) {
    // A failed write reports the write's own error code.
    if (!written.ok) return Fail(ConverterUnknownErrorMessage(written.code));
    if (!showSuccess) return {};
    return {true, ConvertedMessage(name)};
}

CommandOutcome ConvertPtoRaw(const std::string& source, const std::string& name, const std::string& dest,
                             bool showSuccess) {
    std::string text;
    const CommandOutcome r = PtoRawFileText(source, name, text);
    if (!r.ok) return r;
    return RawWriteOutcome(ReplaceFile(dest, text), name, showSuccess);
}

}  // namespace vexlor
