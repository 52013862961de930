// The .p-to-RAW converter's own reading and conversion. It works on files alone: it reads
// the header, the vertex pool, the vertex-colour pool and the polygon pool of a .p file
// into tables of its own and writes RAW text from them, never touching the open model.
#pragma once

#include "model/FileAccess.h"
#include "model/PFile.h"
#include "model/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexlor {

// What the converter holds of the file it read last.
struct PtoRawTables {
    PHeader Header;
    int32_t additional = 0;
    int32_t numverts = 0;
    int32_t value3 = 0;
    int32_t numlines = 0;
    int32_t numpolys = 0;
    std::vector<Vertex> VertexTable;         // additional + numverts entries
    std::vector<ColorEntry> ColorTable;      // additional entries
    std::vector<PolygonRecord> PolygonTable; // numpolys entries
};

// The conversion counts its polygons in 16 bits: a file with more cannot be converted.
constexpr int32_t kMaxConvertedPolygons = 32768;

// The converter's messages, all with the critical icon but the last. `name` is the source
// file's name as the window's name box holds it.
MessageBox SourceMissingMessage(const std::string& name);   // "File???"
MessageBox NotValidPFileMessage(const std::string& name);   // "Not a valid .p-File"
MessageBox ConverterUnknownErrorMessage(int32_t code);      // "Unknown Error!"
MessageBox ConvertedMessage(const std::string& name);       // "Success!", information icon

// Reads the .p file at `path` into `tables`. Checks, in this order: the file exists, the
// crash test, the sizes and offsets fit 32 bits ("Not a valid .p-File"), the tables hold
// at least one entry (unknown error 9) and no more than kMaxPoolEntries (unknown error 7).
// A file shorter than its counts reads as zero bytes past its end. On failure `tables`
// keep what they held.
CommandOutcome ReadPForRaw(const std::string& path, const std::string& name, PtoRawTables& tables);

// The same from any byte source (fuzzing, tests); the existence check is the caller's.
CommandOutcome ReadPForRawFrom(ByteSource& source, const std::string& name, PtoRawTables& tables);

// The RAW text of the tables: `name` on the first line, then one line for each of the
// numpolys polygons, corners third, second, first, numbers without a leading blank.
// Fails (leaving `out` empty) for more than kMaxConvertedPolygons polygons ("Not a valid
// .p-File") and for a vertex index outside the vertex table (unknown error 9).
CommandOutcome PtoRawText(const PtoRawTables& tables, const std::string& name, std::string& out);

// Reads the .p file at `source` and makes its RAW text, as ConvertPtoRaw writes it.
CommandOutcome PtoRawFileText(const std::string& source, const std::string& name, std::string& out);

// What a write of RAW text by the converter came to: its unknown error on failure, else
// ConvertedMessage(name) when `showSuccess`, no message otherwise.
CommandOutcome RawWriteOutcome(const FileOutcome& written, const std::string& name, bool showSuccess);

// Reads the .p file at `source` and writes its RAW text to `dest` (whole or not at all).
// `name` is what the first line and the messages call the source. On success the message
// is ConvertedMessage(name) when `showSuccess`, none otherwise.
CommandOutcome ConvertPtoRaw(const std::string& source, const std::string& name, const std::string& dest,
                             bool showSuccess = true);

}  // namespace vexlor
