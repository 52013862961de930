// Converting every .p file of a folder to RAW with the converter's rules: the job the
// converter window's "Convert &Folder..." button stands for.
#pragma once

#include "ports/MessageBox.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexlor {

// Whether a file name ends in ".p", in any case.
bool HasPExtension(const std::string& name);

// The RAW file name for a .p file name: "ship.P" gives "ship.raw".
std::string RawNameFor(const std::string& pName);

// Why a file of a folder conversion was skipped: its RAW name is the one an earlier file of
// the same run was written to.
MessageBox NameClashMessage(const std::string& name, const std::string& rawName, const std::string& earlier);

// The names of the regular files of `dir` whose names end in ".p" (any case), sorted;
// false with the system's error number in `err` when the folder cannot be read.
bool ListPFiles(const std::string& dir, std::vector<std::string>& names, int& err);

// "Error!": the folder cannot be read, with the system's words for `err`.
MessageBox FolderReadMessage(const std::string& dir, int err);

struct FolderConversion {
    struct Failure {
        std::string name;    // the .p file's name
        MessageBox message;  // why it was not converted
    };
    int32_t files = 0;      // .p files found
    int32_t converted = 0;
    std::vector<Failure> failures;
    // Set when nothing could be started: the folders cannot be used, or there is no
    // .p file in the source folder.
    std::optional<MessageBox> folderMessage;

    bool ok() const { return !folderMessage && failures.empty(); }
};

// Who wants to follow a folder conversion (a progress display); either may be empty.
struct ConversionObserver {
    // Before each file: its position from 1, the number of files, its name.
    std::function<void(int32_t position, int32_t total, const std::string& name)> starting;
    // After a file that could not be converted.
    std::function<void(const FolderConversion::Failure& failure)> failed;
};

// Converts every regular file of `dir` whose name ends in ".p" (any case) into
// `outDir`/NAME.raw, going on past a file that fails. The files are converted on every
// core; the observer hears of them on the calling thread, in name order. No success
// message is given for the single files.
FolderConversion ConvertFolder(const std::string& dir, const std::string& outDir,
                               const ConversionObserver& observer = {});

}  // namespace vexlor
