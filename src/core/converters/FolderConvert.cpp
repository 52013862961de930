#include "converters/FolderConvert.h"

#include "converters/PtoRaw.h"
#include "converters/PtoRawWindow.h"
#include "model/ErrorCodes.h"
#include "model/NumberText.h"

#include "model/FileAccess.h"
#include "model/PFile.h"
#include "model/ParallelWork.h"

#include <algorithm>
#include <map>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace vexlor {

bool HasPExtension(const std::string& name) {
    const size_t n = name.size();
    return n >= 2 && name[n - 2] == '.' && (name[n - 1] == 'p' || name[n - 1] == 'P');
}

std::string RawNameFor(const std::string& pName) {
    return (HasPExtension(pName) ? pName.substr(0, pName.size() - 2) : pName) + ".raw";
}

MessageBox NameClashMessage(const std::string& name, const std::string& rawName, const std::string& earlier) {
    return {"Name Clash!", "'" + name + "' would overwrite " + rawName + " from " + earlier, MessageIcon::Error,
            MessageButtons::Ok};
}

namespace {

// Files whose texts are held in memory and written together: enough for the disk to flush
// them as one, few enough that a folder of thousands of models stays small in memory.
constexpr size_t kFilesPerWrite = 64;

MessageBox FolderErrorMessage(const std::string& text, int err) {
    return {"Error!", text + ": " + std::strerror(err) + "\r\nError Code: " + NumberText(ErrorCodeFromErrno(err)),
            MessageIcon::Error, MessageButtons::Ok};
}

}  // namespace

bool ListPFiles(const std::string& dir, std::vector<std::string>& names, int& err) {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) {
        err = errno;
        return false;
    }
    while (const struct dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (!HasPExtension(name)) continue;
        struct stat st {};
        if (::stat(JoinPath(dir, name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return true;
}

MessageBox FolderReadMessage(const std::string& dir, int err) {
    return FolderErrorMessage("The folder '" + dir + "' cannot be read", err);
}

FolderConversion ConvertFolder(const std::string& dir, const std::string& outDir,
                               const ConversionObserver& observer) {
    FolderConversion result;
    struct stat st {};
    if (::stat(outDir.c_str(), &st) != 0) {
        result.folderMessage = FolderErrorMessage("The folder '" + outDir + "' cannot be written to", errno);
        return result;
    }
    if (!S_ISDIR(st.st_mode)) {
        result.folderMessage = FolderErrorMessage("The folder '" + outDir + "' cannot be written to", ENOTDIR);
        return result;
    }

    std::vector<std::string> names;
    int err = 0;
    if (!ListPFiles(dir, names, err)) {
        result.folderMessage = FolderReadMessage(dir, err);
        return result;
    }
    result.files = static_cast<int32_t>(names.size());
    if (const auto none = Command4Click(result.files)) {
        result.folderMessage = *none;
        return result;
    }

    // "m.p" and "m.P" both become "m.raw": the first in name order keeps it. Which file may
    // be written where is settled here, in name order, before any work starts.
    std::vector<CommandOutcome> outcomes(names.size());
    std::vector<std::string> sources(names.size()), dests(names.size());
    std::map<std::string, std::string> writtenFrom;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const std::string rawName = RawNameFor(name);
        sources[i] = JoinPath(dir, name);
        const std::string dest = JoinPath(outDir, rawName);
        const auto earlier = writtenFrom.find(rawName);
        if (earlier != writtenFrom.end()) {
            outcomes[i] = {false, NameClashMessage(name, rawName, earlier->second)};
        } else if (SameFile(sources[i], dest)) {
            outcomes[i] = {false, OutputIsInputMessage(dest)};
        } else {
            writtenFrom.emplace(rawName, name);
            dests[i] = dest;
        }
    }

    // The files are independent, so their texts are made on every core; they are written a
    // batch at a time, so the disk flushes many files together, and what happened is
    // reported in name order as each batch is in place.
    const auto report = [&](size_t i) {
        if (observer.starting) observer.starting(static_cast<int32_t>(i) + 1, result.files, names[i]);
        const CommandOutcome& r = outcomes[i];
        if (r.ok) {
            ++result.converted;
        } else {
            result.failures.push_back({names[i], r.message.value_or(ConverterUnknownErrorMessage(kErrDeviceIO))});
            if (observer.failed) observer.failed(result.failures.back());
        }
    };
    for (size_t first = 0; first < names.size(); first += kFilesPerWrite) {
        const size_t count = std::min(kFilesPerWrite, names.size() - first);
        std::vector<std::string> texts(count);
        RunInOrder(
            count,
            [&](size_t k) {
                const size_t i = first + k;
                if (!dests[i].empty()) outcomes[i] = PtoRawFileText(sources[i], names[i], texts[k]);
            },
            {});
        std::vector<FileToWrite> files;
        std::vector<size_t> written;
        for (size_t k = 0; k < count; ++k) {
            const size_t i = first + k;
            if (dests[i].empty() || !outcomes[i].ok) continue;
            files.push_back({dests[i], texts[k]});
            written.push_back(i);
        }
        const std::vector<FileOutcome> w = ReplaceFiles(files);
        for (size_t j = 0; j < written.size(); ++j)
            outcomes[written[j]] = RawWriteOutcome(w[j], names[written[j]], /*showSuccess=*/false);
        for (size_t k = 0; k < count; ++k) report(first + k);
    }
    return result;
}

}  // namespace vexlor
