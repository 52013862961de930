// What the exports share: writing the finished file in one go, the messages they return,
// and reading pool entries without ever stepping outside a pool.
#pragma once

#include "model/ErrorCodes.h"
#include "model/FileAccess.h"
#include "ports/MessageBox.h"
#include "model/PFile.h"

#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexlor {

// The box an export shows when its file cannot be created or written: the path and the
// system's words for the failure.
MessageBox ExportErrorMessage(const std::string& path, const FileOutcome& failure);

// Replaces the file at `path` by `bytes` (temporary file, then rename: an old file is
// either left whole or fully replaced). Returns `success` as the message when it worked.
CommandOutcome WriteExportFile(const std::string& path, std::string_view bytes, MessageBox success);

// Builds the file's bytes with `build` (a callable filling a std::string, false when the
// model does not fit the format, with the format's limit in its second argument when it
// can name one) and writes them. A model too large for the format or for memory is
// reported like a file that cannot be written; nothing is written then.
template <typename Build>
CommandOutcome BuildAndWriteExport(const std::string& path, Build build, MessageBox success) {
    std::string bytes;
    FileOutcome failure{false, 0, "", false};
    try {
        std::string refusal;
        if (build(bytes, refusal)) return WriteExportFile(path, bytes, std::move(success));
        failure.code = kErrOverflow;
        failure.reason = refusal.empty() ? "the model is too large for this file format" : refusal;
    } catch (const std::bad_alloc&) {
        failure.code = kErrOutOfMemory;
        failure.reason = "not enough memory to build the file";
    } catch (const std::length_error&) {
        failure.code = kErrOutOfMemory;
        failure.reason = "not enough memory to build the file";
    }
    return {false, ExportErrorMessage(path, failure)};
}

// Entry `index` of a pool, or a zero entry when the index lies outside it. A polygon
// that names a vertex the pool does not hold is drawn at the origin; a polygon or colour
// past the end of its pool is an all-zero record, as a short file reads.
template <typename T>
T EntryOrZero(const std::vector<T>& pool, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(pool.size())) return T{};
    return pool[static_cast<size_t>(index)];
}

// A count taken from the model as the number of records to write: never below zero.
inline int64_t RecordsToWrite(int32_t count) { return count > 0 ? count : 0; }

// Appends the lines of records 0 to count - 1 to `out`, in order: `append(text, begin, end)`
// writes the lines of records begin to end - 1. A large export builds its text on every core
// in pieces that are then joined; `bytesPerRecord` is a guess for reserving room.
void AppendRecordLines(std::string& out, int64_t count, size_t bytesPerRecord,
                       const std::function<void(std::string&, int64_t, int64_t)>& append);

// Appends text followed by the carriage return and line feed that end every line.
inline void AppendLine(std::string& out, std::string_view text) {
    out.append(text);
    out.append("\r\n");
}

}  // namespace vexlor
