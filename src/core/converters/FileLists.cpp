/*
 * Builds the converter's drive, folder and file lists from the mount table and the file system.
 * DrivesFromMounts parses mount text line by line, unescaping each mount point and dropping kernel
 * and system mounts; MountedDrives feeds it /proc/self/mounts. DriveOf picks the longest drive
 * containing a folder. FolderListEntries and FilesMatching each read one directory with
 * non-throwing error codes and sort names with ByName. MatchesPattern is the case-insensitive glob
 * the file list uses.
 */
#include "converters/FileLists.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace vexlor {

namespace fs = std::filesystem;

namespace {

// Mount points write a blank, a tab, a line feed and a backslash as octal escapes.
std::string Unescape(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // A backslash followed by three digits becomes one byte, read as octal. For example,
        // "\040" gives 4*64... no: 0*64 + 4*8 + 0 = 32, a blank, and "\134" gives 1*64 + 3*8 + 4 =
        // 92, a backslash. A shorter tail is copied unchanged.
        if (field[i] == '\\' && i + 3 < field.size() && std::isdigit(static_cast<unsigned char>(field[i + 1])) &&
            std::isdigit(static_cast<unsigned char>(field[i + 2])) &&
            std::isdigit(static_cast<unsigned char>(field[i + 3]))) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool IsUnder(const std::string& path, const std::string& folder) {
    // Otherwise the folder must be the whole path or be followed by '/'. So "/run/media" is under
    // "/run", but "/runx" is not.
    if (folder == "/") return true;
    return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                              path[folder.size()] == '/');
}

bool HoldsNoUserFiles(const std::string& type, const std::string& point) {
    static const std::set<std::string> kKernelTypes = {
        "proc",   "sysfs",   "cgroup",  "cgroup2",   "devpts",      "devtmpfs",   "mqueue", "debugfs",
        "tracefs", "securityfs", "pstore", "bpf", "autofs", "configfs", "fusectl", "hugetlbfs",
        "binfmt_misc", "efivarfs", "nsfs", "rpc_pipefs", "selinuxfs", "ramfs"};
    if (kKernelTypes.count(type)) return true;
    for (const char* system : {"/proc", "/sys", "/dev"})
        if (IsUnder(point, system)) return true;
    // /run is excluded, except for /run/media and anything below it.
    return IsUnder(point, "/run") && !IsUnder(point, "/run/media");
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool ByName(const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    // Names are compared without case; ties fall back to a byte comparison so the order stays
    // fixed. For example, "Apple", "Banana", "banana" sorts in that order.
    return la != lb ? la < lb : a < b;
}

}  // namespace

std::vector<std::string> DrivesFromMounts(const std::string& mountsText) {
    // "/" is always first, even when the mount text is empty or does not list it.
    std::vector<std::string> drives = {"/"};
    std::istringstream lines(mountsText);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, point, type;
        // Lines with fewer than three fields are skipped.
        if (!(fields >> device >> point >> type)) continue;
        point = Unescape(point);
        if (point.empty() || point[0] != '/' || HoldsNoUserFiles(type, point)) continue;
        // A point mounted twice is kept once, at its first position.
        if (std::find(drives.begin(), drives.end(), point) == drives.end()) drives.push_back(point);
    }
    return drives;
}

std::vector<std::string> MountedDrives() {
    // If the file cannot be opened, the text stays empty and the list is just "/".
    std::ifstream in("/proc/self/mounts");
    std::ostringstream text;
    text << in.rdbuf();
    return DrivesFromMounts(text.str());
}

std::string DriveOf(const std::string& folder, const std::vector<std::string>& drives) {
    // Starting from "/" means a result always exists. For example, with drives "/", "/mnt" and
    // "/mnt/usb", the folder "/mnt/usb/a" gives "/mnt/usb".
    std::string best = "/";
    for (const std::string& d : drives)
        if (IsUnder(folder, d) && d.size() > best.size()) best = d;
    return best;
}

std::vector<FolderEntry> FolderListEntries(const std::string& folder) {
    std::vector<FolderEntry> entries;
    // lexically_normal resolves "." and ".." in the text without touching the disk.
    const fs::path current = fs::path(folder).lexically_normal();
    fs::path walked = "/";
    entries.push_back({"/", "/", 0, true});
    int depth = 0;
    for (const fs::path& part : current.relative_path()) {
        // A trailing slash leaves an empty last part, which would otherwise add a blank entry.
        if (part.empty()) continue;
        walked /= part;
        // For example, "/home/u" yields "/" at depth 0, "home" at depth 1 and "u" at depth 2, all
        // marked open; its subfolders then follow at depth 3.
        entries.push_back({part.string(), walked.string(), ++depth, true});
    }

    std::vector<std::string> names;
    std::error_code ec;
    // An error ends the loop quietly, so an unreadable folder shows only the path entries.
    for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // With its own error code, an entry whose type cannot be read simply counts as not a
        // directory.
        if (!name.empty() && name[0] != '.' && it->is_directory(typeError)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), ByName);
    for (const std::string& name : names) entries.push_back({name, (current / name).string(), depth + 1, false});
    return entries;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    // Iterative glob with one back-tracking point for the last "*".
    size_t n = 0, p = 0, starAt = std::string::npos, resumeAt = 0;
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::string::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> FilesMatching(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // The regular-file check follows links, and an entry whose type cannot be read is left
        // out.
        if (it->is_regular_file(typeError) && MatchesPattern(name, pattern)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), ByName);
    return names;
}

}  // namespace vexlor
