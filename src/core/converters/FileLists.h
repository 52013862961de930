// What the converter's drive, folder and file lists show. On this platform a "drive" is the
// file-system root or a mounted file system that holds the user's files; the folder list
// shows the way from the root down to the current folder, then its subfolders; the file
// list shows the regular files of a folder whose names match a pattern.
#pragma once

#include <string>
#include <vector>

namespace vexlor {

// The drives in the text of /proc/self/mounts: "/" first, then every mount point of a file
// system that can hold files, in mount order, each once. The kernel's own file systems
// (proc, sysfs, cgroups, devices ...) and whatever is mounted under /proc, /sys, /dev or /run
// (except /run/media, where removable media appear) are left out.
std::vector<std::string> DrivesFromMounts(const std::string& mountsText);

// The drives of this machine now.
std::vector<std::string> MountedDrives();

// The drive `folder` lies on: the longest drive that is the folder or one of its ancestors.
std::string DriveOf(const std::string& folder, const std::vector<std::string>& drives);

struct FolderEntry {
    std::string name;  // what the list shows: "/" for the root, else the folder's own name
    std::string path;  // the folder it stands for
    int depth = 0;     // how far it is indented
    bool open = false; // the current folder or one of its ancestors
};

// The folder list of `folder` (an absolute path): the root, each folder on the way down and
// the folder itself, then its subfolders sorted by name, without hidden ones (".name").
std::vector<FolderEntry> FolderListEntries(const std::string& folder);

// Whether `name` matches a pattern of "*" (any run of characters) and "?" (any one), without
// regard to case: files copied from a game disc often have upper-case names.
bool MatchesPattern(const std::string& name, const std::string& pattern);

// The names of the regular files (links followed) in `folder` that match `pattern`, sorted.
// An unreadable folder lists nothing.
std::vector<std::string> FilesMatching(const std::string& folder, const std::string& pattern);

}  // namespace vexlor
