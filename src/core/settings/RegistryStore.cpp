/*
 * Keeps every key and value in the Keys map, so reads see writes at once and Commit only counts
 * its calls. Reads and writes go through the same two-level lookup, key path first and then value
 * name, and report kStoreNotFound when either level is missing.
 */
#include "settings/RegistryStore.h"

#include <tuple>

namespace vexlor {

namespace {

const StoreValue* Find(const StoreKeys& keys, const std::string& key, const std::string& name) {
    const auto k = keys.find(key);
    if (k == keys.end()) return nullptr;
    const auto v = k->second.find(name);
    return v == k->second.end() ? nullptr : &v->second;
}

// The key must exist already (CreateKey), but the value need not. An existing value is replaced,
// even by one of the other kind.
int32_t Write(StoreKeys& keys, const std::string& key, const std::string& name, StoreValue value) {
    const auto k = keys.find(key);
    if (k == keys.end()) return kStoreNotFound;
    k->second[name] = std::move(value);
    return kStoreOk;
}

template <typename T>
int32_t Read(const StoreKeys& keys, const std::string& key, const std::string& name, T& out) {
    const StoreValue* value = Find(keys, key, name);
    if (!value) return kStoreNotFound;
    // A text asked for as a number, or the reverse, gives kStoreWrongKind and leaves `out` as it
    // was.
    const T* typed = std::get_if<T>(value);
    if (!typed) return kStoreWrongKind;
    out = *typed;
    return kStoreOk;
}

std::string TwoDigits(int32_t value) {
    std::string text = std::to_string(value);
    // Pads a single digit: minor 5 gives "05", so version 1.5 reads "1.05", while 30 stays "30".
    if (text.size() < 2) text.insert(0, 1, '0');
    return text;
}

}  // namespace

int32_t MemoryRegistryStore::CreateKey(const std::string& key) {
    // operator[] adds an empty key and leaves an existing key's values untouched.
    Keys[key];
    return kStoreOk;
}

int32_t MemoryRegistryStore::DeleteKey(const std::string& key) {
    if (Keys.erase(key) == 0) return kStoreNotFound;
    // The keys below it go with it: "...\Settings\2" goes with "...\Settings".
    const std::string below = key + "\\";
    // The map is sorted, so every key starting with key + "\" lies in one run starting at
    // lower_bound. "...\Settings2" falls outside it because the backslash is part of the prefix.
    auto next = Keys.lower_bound(below);
    while (next != Keys.end() && next->first.compare(0, below.size(), below) == 0) next = Keys.erase(next);
    return kStoreOk;
}

int32_t MemoryRegistryStore::WriteText(const std::string& key, const std::string& name, const std::string& text) {
    return Write(Keys, key, name, text);
}

int32_t MemoryRegistryStore::ReadText(const std::string& key, const std::string& name, std::string& text) {
    return Read(Keys, key, name, text);
}

int32_t MemoryRegistryStore::WriteNumber(const std::string& key, const std::string& name, int32_t number) {
    return Write(Keys, key, name, number);
}

int32_t MemoryRegistryStore::ReadNumber(const std::string& key, const std::string& name, int32_t& number) {
    return Read(Keys, key, name, number);
}

bool MemoryRegistryStore::IsVersionAtLeast(int32_t major, int32_t minor, int32_t revision) {
    // Compares part by part: 1.30.0 is at least 1.29.9, but not at least 1.30.1.
    return std::tie(Version[0], Version[1], Version[2]) >= std::tie(major, minor, revision);
}

std::string MemoryRegistryStore::VersionText(bool withRevision) {
    std::string text = std::to_string(Version[0]) + "." + TwoDigits(Version[1]);
    if (withRevision) text += "." + std::to_string(Version[2]);
    return text;
}

std::optional<MessageBox> MemoryRegistryStore::Commit() {
    ++Commits;
    return std::nullopt;
}

}  // namespace vexlor
