/*
 * Writes finished export files and builds large exports' text on several threads.
 * AppendRecordLines either appends the whole record range in one call, or cuts it into contiguous
 * pieces that RunInOrder builds in separate strings. It then joins those strings in piece order,
 * so the text matches what a single call would write. WriteExportFile turns a failed ReplaceFile
 * into the error box and passes the success box through otherwise.
 */
#include "io/ExportFile.h"

#include "model/NumberText.h"
#include "model/ParallelWork.h"

#include <algorithm>
#include <vector>

namespace vexlor {

MessageBox ExportErrorMessage(const std::string& path, const FileOutcome& failure) {
    return {"Error!",
            "An Error has occured!\r\nThe file '" + path + "' could not be written: " + failure.reason +
                "\r\nError Code: " + NumberText(failure.code),
            MessageIcon::Error, MessageButtons::Ok};
}

void AppendRecordLines(std::string& out, int64_t count, size_t bytesPerRecord,
                       const std::function<void(std::string&, int64_t, int64_t)>& append) {
    // Below this many records the threads would cost more than they save.
    constexpr int64_t kRecordsPerPiece = 4096;
    if (count <= 0) return;
    // Fewer than 8192 records, or fewer than two workers, take the single-call path.
    if (count < 2 * kRecordsPerPiece || WorkerCount() < 2) {
        out.reserve(out.size() + static_cast<size_t>(count) * bytesPerRecord);
        append(out, 0, count);
        return;
    }
    // With 10000 records and 8 workers there are 3 pieces (the cap of 32 is not reached), each of
    // 3334 records: 0 to 3334, 3334 to 6668 and 6668 to 10000.
    const int64_t pieces = std::min<int64_t>((count + kRecordsPerPiece - 1) / kRecordsPerPiece,
                                             static_cast<int64_t>(WorkerCount()) * 4);
    const int64_t perPiece = (count + pieces - 1) / pieces;
    std::vector<std::string> texts(static_cast<size_t>(pieces));
    RunInOrder(
        static_cast<size_t>(pieces),
        [&](size_t piece) {
            const int64_t begin = static_cast<int64_t>(piece) * perPiece;
            const int64_t end = std::min(count, begin + perPiece);
            std::string& text = texts[piece];
            text.reserve(static_cast<size_t>(std::max<int64_t>(0, end - begin)) * bytesPerRecord);
            // Rounding perPiece up can put a trailing piece's begin at or past count, so such a
            // piece stays empty instead of getting a reversed range.
            if (begin < end) append(text, begin, end);
        },
        {});
    size_t total = out.size();
    for (const std::string& t : texts) total += t.size();
    // A single reservation for the joined size keeps the concatenation from reallocating piece by
    // piece.
    out.reserve(total);
    for (const std::string& t : texts) out += t;
}

CommandOutcome WriteExportFile(const std::string& path, std::string_view bytes, MessageBox success) {
    const FileOutcome w = ReplaceFile(path, bytes);
    if (!w.ok) return {false, ExportErrorMessage(path, w)};
    return {true, std::move(success)};
}

}  // namespace vexlor
