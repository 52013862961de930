// The settings store of the desktop program: one JSON file in the user's configuration
// folder. JSON keeps numbers and texts apart by itself, a text may hold any character,
// and a file cut short or garbled never parses, so damage is always noticed instead of
// half a file being taken for the whole.
//
// The file is an object of key paths, each an object of value names with a number or a
// text:
//   { "HKEY_LOCAL_MACHINE\\Software\\...\\Settings\\General": { "2DBack": 16777215, ... }, ... }
// Numbers are 32-bit signed integers; any other kind of value is skipped when read.
//
// The file is read whole at Open and written whole at Commit through ReplaceFile, so a
// crash or a full disk during the write leaves the previous file as it was, and two
// programs closing one after the other leave the whole state of the last one.
#pragma once

#include "settings/RegistryStore.h"

#include <string>

namespace vexlor {

class FileRegistryStore final : public MemoryRegistryStore {
public:
    // An empty path: a store that reads and writes nothing.
    explicit FileRegistryStore(std::string path);

    // A missing file is an empty store. A damaged one is an empty store too: its bytes are
    // first kept beside it (DamagedCopyName) and the message says where. A file that cannot
    // be read, or a damaged one that cannot be kept, is left alone: the store starts empty
    // and Commit will not write over it.
    std::optional<MessageBox> Open() override;
    // Writes the whole store over the file (making its folder when needed). A failure leaves
    // the file as it was and returns the message saying so.
    std::optional<MessageBox> Commit() override;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool writable_ = true;
};

// The text of a settings file holding `keys`.
std::string SettingsFileText(const StoreKeys& keys);
// The keys a settings file's text holds; nullopt when it is damaged (not JSON, or not an
// object of objects).
std::optional<StoreKeys> ParseSettingsFile(const std::string& text);

// A name beside `path` for a copy of a damaged file: path + ".damaged", or with "-2",
// "-3", ... appended when that is taken.
std::string DamagedCopyName(const std::string& path);

}  // namespace vexlor
