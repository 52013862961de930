// The settings store as the program reaches it: numbers and texts under key paths, the
// paths written in full with their root ("HKEY_LOCAL_MACHINE\Software\..."). The
// operations and their statuses are those the program has always relied on; where the
// values live is up to the store. MemoryRegistryStore keeps them in memory (tests, and a
// program that has nowhere to keep them); FileRegistryStore keeps them in a file.
#pragma once

#include "ports/MessageBox.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace vexlor {

// Statuses: 0 done, anything else not done.
constexpr int32_t kStoreOk = 0;
constexpr int32_t kStoreNotFound = 2;   // no such key or value
constexpr int32_t kStoreWrongKind = 13;  // the value is there, but a text where a number was asked or the reverse

class RegistryStore {
public:
    virtual ~RegistryStore() = default;

    // The key exists afterwards, so values can be written under it.
    virtual int32_t CreateKey(const std::string& key) = 0;
    // The key, its values and every key below it are gone.
    virtual int32_t DeleteKey(const std::string& key) = 0;
    // Writes fail with kStoreNotFound under a key that was never created.
    virtual int32_t WriteText(const std::string& key, const std::string& name, const std::string& text) = 0;
    virtual int32_t ReadText(const std::string& key, const std::string& name, std::string& text) = 0;
    virtual int32_t WriteNumber(const std::string& key, const std::string& name, int32_t number) = 0;
    // `number` is changed only when the status is kStoreOk.
    virtual int32_t ReadNumber(const std::string& key, const std::string& name, int32_t& number) = 0;

    virtual bool IsVersionAtLeast(int32_t major, int32_t minor, int32_t revision) = 0;
    // "1.30"; with the revision "1.30.0".
    virtual std::string VersionText(bool withRevision) = 0;

    // The settings are read once at start and written once at exit. Open reads what the
    // store keeps; Commit makes every write since then last. Each returns a message for the
    // user when something went wrong that they should know of; the store is usable either way.
    virtual std::optional<MessageBox> Open() { return std::nullopt; }
    virtual std::optional<MessageBox> Commit() { return std::nullopt; }
};

// A stored value: a number or a text, never both.
using StoreValue = std::variant<int32_t, std::string>;
// Every key by its full path, each with its values by name.
using StoreKeys = std::map<std::string, std::map<std::string, StoreValue>>;

class MemoryRegistryStore : public RegistryStore {
public:
    int32_t CreateKey(const std::string& key) override;
    int32_t DeleteKey(const std::string& key) override;
    int32_t WriteText(const std::string& key, const std::string& name, const std::string& text) override;
    int32_t ReadText(const std::string& key, const std::string& name, std::string& text) override;
    int32_t WriteNumber(const std::string& key, const std::string& name, int32_t number) override;
    int32_t ReadNumber(const std::string& key, const std::string& name, int32_t& number) override;
    bool IsVersionAtLeast(int32_t major, int32_t minor, int32_t revision) override;
    std::string VersionText(bool withRevision) override;
    std::optional<MessageBox> Commit() override;

    StoreKeys Keys;
    // The version this store reports: major, minor, revision.
    std::array<int32_t, 3> Version{1, 30, 0};
    int Commits = 0;  // how often Commit ran
};

}  // namespace vexlor
