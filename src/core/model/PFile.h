// The .p reader and its two writers.
#pragma once

#include "model/FileAccess.h"
#include "ports/MessageBox.h"
#include "model/Model.h"

#include <optional>
#include <string>

namespace vexlor {

// Largest count a header may ask for in any pool: 2^20 entries. The 16-bit indices of the
// format reach 32768 entries of a pool (65536 vertices with both groups), so every file
// they can use is far inside it, while a damaged header cannot make the program try to
// hold more than about a hundred megabytes.
constexpr int32_t kMaxPoolEntries = 1 << 20;

struct CommandOutcome {
    bool ok = true;
    std::optional<MessageBox> message;  // to show, on success as on failure
};

// Fills `model` from the .p file at `path`. On success the model is loaded: counts,
// pools, header and PolyCount from the file, FilePath = path, no selection. On failure the
// returned message says why and the model is cleared (ClearModel), whatever it held.
CommandOutcome ReadP(const std::string& path, Model& model);

// The same from any byte source (fuzzing, tests). FilePath is left to the caller.
CommandOutcome ReadPFrom(ByteSource& source, Model& model);

// The question "Save FF7 .p File" asks before writing over FilePath.
MessageBox SaveOverQuestion(const Model& model);

// Whether the file at FilePath is not the one the model was read from or last saved to any
// more: another program replaced, changed or removed it. False without a path.
bool FileChangedOnDisk(const Model& model);

// The question asked before a save would write over such a changed file.
MessageBox FileChangedQuestion(const Model& model);

// Writes the pools back into the file at FilePath at the offsets of the current counts;
// every other byte of the file stays. Nothing happens when FilePath is empty. No message
// on success.
CommandOutcome SaveOverP(const Model& model);

// Writes a new file at `path`: the default header and the vertex, vertex-colour,
// polygon-colour and polygon pools. Bytes of an existing file outside those regions stay.
// On success the model's header is replaced by DefaultHeader and the success message
// returned; on failure the model is unchanged.
CommandOutcome SaveNewP(Model& model, const std::string& path);

// The three reading failures and the writing failure, as the reader and writers show them.
MessageBox CrashTestMessage();
MessageBox DamagedFileMessage(const std::string& kind = ".p");
MessageBox UnknownErrorMessage(int32_t code);
MessageBox WriteErrorMessage(int32_t code);
// What every reader says of a name that is a pipe, a device or a socket: reading one could
// wait for ever or never end.
MessageBox NotRegularFileMessage(const std::string& path);
// A command asked to write its output over the file it reads.
MessageBox OutputIsInputMessage(const std::string& path);
// The box of a read that failed on the file itself (cannot open, not a regular file).
MessageBox OpenFailureMessage(const std::string& path, const ByteSource& source);

extern const char* const kSupportAddress;

}  // namespace vexlor
