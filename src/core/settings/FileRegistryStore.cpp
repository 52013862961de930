#include "settings/FileRegistryStore.h"

#include "model/ErrorCodes.h"
#include "model/FileAccess.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

namespace vexlor {

namespace {

using Json = nlohmann::json;

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

std::optional<int32_t> AsNumber(const Json& value) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (value.is_number_unsigned()) {
        const uint64_t n = value.get<uint64_t>();
        if (n <= static_cast<uint64_t>(kMax)) return static_cast<int32_t>(n);
    } else if (value.is_number_integer()) {
        const int64_t n = value.get<int64_t>();
        if (n >= kMin && n <= kMax) return static_cast<int32_t>(n);
    }
    return std::nullopt;
}

std::string WithReason(const std::string& reason) { return reason.empty() ? std::string() : " (" + reason + ")"; }

MessageBox SettingsMessage(const std::string& title, const std::string& text) {
    return {title, text, MessageIcon::Exclamation, MessageButtons::Ok};
}

}  // namespace

std::string SettingsFileText(const StoreKeys& keys) {
    Json root = Json::object();
    for (const auto& [key, values] : keys) {
        Json& out = root[key];
        out = Json::object();
        for (const auto& [name, value] : values) {
            if (const int32_t* number = std::get_if<int32_t>(&value)) out[name] = *number;
            else out[name] = std::get<std::string>(value);
        }
    }
    // A text that is not UTF-8 is written with replacement characters rather than refused,
    // so one odd preset name never costs the whole file.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<StoreKeys> ParseSettingsFile(const std::string& text) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    StoreKeys keys;
    for (const auto& [key, values] : root.items()) {
        if (!values.is_object()) return std::nullopt;
        auto& out = keys[key];
        for (const auto& [name, value] : values.items()) {
            // A value of another kind (a fraction, a number beyond 32 bits, true, null, a
            // list) is one no setting can use: it is left out, as if it were not there.
            if (value.is_string()) out[name] = value.get<std::string>();
            else if (const auto number = AsNumber(value)) out[name] = *number;
        }
    }
    return keys;
}

std::string DamagedCopyName(const std::string& path) {
    const std::string base = path + ".damaged";
    std::string name = base;
    for (int n = 2; FileFound(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

FileRegistryStore::FileRegistryStore(std::string path) : path_(std::move(path)), writable_(!path_.empty()) {}

std::optional<MessageBox> FileRegistryStore::Open() {
    Keys.clear();
    if (path_.empty()) return std::nullopt;
    std::string bytes;
    const FileOutcome read = ReadWholeFile(path_, bytes);
    if (!read.ok) {
        // Nothing there (not even the folders): the first run.
        if (read.code == kErrFileNotFound || !FileFound(path_)) return std::nullopt;
        writable_ = false;
        return SettingsMessage("Settings Unreadable",
                               "The settings file\r\n" + path_ + "\r\ncould not be read" + WithReason(read.reason) +
                                   ", so Vexlor starts with its standard settings.\r\n"
                                   "The file is left as it is, and the settings of this run will not be saved.");
    }
    if (IsBlank(bytes)) return std::nullopt;
    if (std::optional<StoreKeys> keys = ParseSettingsFile(bytes)) {
        Keys = std::move(*keys);
        return std::nullopt;
    }
    // A copy rather than a rename: the settings file may be a link the user keeps
    // elsewhere, which the next save must write through, not replace.
    const std::string copy = DamagedCopyName(path_);
    const FileOutcome kept = ReplaceFile(copy, bytes);
    const std::string damaged = "The settings file\r\n" + path_ + "\r\nis damaged, so Vexlor starts with its standard settings.\r\n";
    if (!kept.ok) {
        writable_ = false;
        return SettingsMessage("Damaged Settings", damaged + "It could not be kept aside" + WithReason(kept.reason) +
                                                       ", so it is left as it is, and the settings of this run "
                                                       "will not be saved.");
    }
    return SettingsMessage("Damaged Settings", damaged + "The damaged file was kept as\r\n" + copy);
}

std::optional<MessageBox> FileRegistryStore::Commit() {
    MemoryRegistryStore::Commit();
    // Open has already said why nothing is written.
    if (!writable_) return std::nullopt;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    const FileOutcome written = ReplaceFile(path_, SettingsFileText(Keys));
    if (written.ok) return std::nullopt;
    return SettingsMessage("Settings Not Saved", "Vexlor could not save its settings in\r\n" + path_ +
                                                     WithReason(written.reason) +
                                                     ".\r\nThe settings file was left as it was.");
}

}  // namespace vexlor
