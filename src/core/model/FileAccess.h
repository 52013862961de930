// Reading bytes at offsets and replacing whole files. Every command that touches a file
// goes through here: nothing stays open between commands, reads past a file's end give
// zero bytes, only regular files are read, and a file is written completely or not at
// all. What that means for links, special files, permissions and interruptions is decided
// once, in ReplaceFile, so every writer of the program behaves the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexlor {

// Random-access bytes: a file on disk, or a buffer (tests and fuzzing).
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Copies len bytes from offset into dst. Bytes past the end read as zero. Returns
    // false on a failure of the underlying file; ErrorCode() then says which.
    virtual bool ReadAt(int64_t offset, void* dst, size_t len) = 0;
    virtual int64_t Size() const = 0;
    int32_t ErrorCode() const { return errorCode_; }
    // The system's words for the last failure.
    const std::string& ErrorReason() const { return errorReason_; }
    // The last failure was a name that is not a regular file (a pipe, a device).
    bool NotRegular() const { return notRegular_; }

protected:
    void SetError(int err);
    void SetNotRegular();
    int32_t errorCode_ = 0;
    std::string errorReason_;
    bool notRegular_ = false;
};

// Who a file on disk is and how it looked: enough to notice that another program replaced
// or changed it since it was read.
struct FileStamp {
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedSeconds = 0;
    int64_t modifiedNanoseconds = 0;
};

bool operator==(const FileStamp& a, const FileStamp& b);
inline bool operator!=(const FileStamp& a, const FileStamp& b) { return !(a == b); }

// The stamp of the file a path names now (links followed); `exists` is false when there is
// none.
FileStamp StampOf(const std::string& path);

// Whether two paths name the same file (same device and inode, links followed). False when
// either does not exist.
bool SameFile(const std::string& a, const std::string& b);

class MemoryByteSource final : public ByteSource {
public:
    MemoryByteSource(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(size) {}
    bool ReadAt(int64_t offset, void* dst, size_t len) override;
    int64_t Size() const override { return static_cast<int64_t>(size_); }

private:
    const uint8_t* data_;
    size_t size_;
};

class FileByteSource final : public ByteSource {
public:
    FileByteSource() = default;
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    // Opens a regular file for reading; false with ErrorCode() set when it cannot. Pipes,
    // devices and sockets are refused at once (NotRegular()), without waiting for a writer.
    bool Open(const std::string& path);
    void Close();
    bool ReadAt(int64_t offset, void* dst, size_t len) override;
    int64_t Size() const override { return size_; }
    // The opened file's stamp.
    const FileStamp& Stamp() const { return stamp_; }

private:
    int fd_ = -1;
    int64_t size_ = 0;
    FileStamp stamp_;
};

struct FileOutcome {
    bool ok = true;
    int32_t code = 0;    // the program's error number (ErrorCodes.h)
    std::string reason;  // the system's words for it
    bool notRegular = false;  // a read refused because the name is not a regular file
};

// The words every reader gives for a name that is not a regular file.
std::string NotRegularReason();

// Whether a file (or anything else) of that name exists.
bool FileFound(const std::string& path);

// Reads a whole file. A file that does not exist is an error (kErrFileNotFound).
FileOutcome ReadWholeFile(const std::string& path, std::string& out);

// Replaces the file at path by exactly `bytes`.
// - A regular file (or a new one) is replaced atomically: the bytes go to a temporary file
//   named ".vexlor-save-XXXXXX" in the target's folder, which is flushed to disk and renamed
//   over the target. On any failure the target is left as it was and no temporary file
//   remains; SIGINT, SIGTERM and SIGHUP remove it too before the program ends.
// - An existing file keeps its permissions, owner and group (where the system allows). It
//   must be writable by the user, as a direct write would require. Its other hard links
//   keep the old content: the new file is a new inode.
// - Symbolic links are followed to the end of the chain; a dangling chain creates the file
//   where the last link points.
// - A pipe or a device is written into directly, as cp does; a folder is an error.
FileOutcome ReplaceFile(const std::string& path, std::string_view bytes);

// One file of a batch: where it goes and its bytes (which must outlive the call).
struct FileToWrite {
    std::string path;
    std::string_view bytes;
};

// Replaces many files at once, each as ReplaceFile replaces one, with an outcome per file
// in the batch's order: one file's failure leaves the others written. The temporary files
// are all written before the first is flushed, so the disk works on them together, and
// each folder's entries are flushed once for the batch rather than once per file.
std::vector<FileOutcome> ReplaceFiles(const std::vector<FileToWrite>& files);

// The name pattern of the temporary files ReplaceFile makes: ".vexlor-save-" and six
// characters. One left behind can only come from a crash or a power cut.
extern const char* const kTempFilePrefix;

// An advisory lock on a file for as long as the object lives, so two vexlor-cli runs never
// read and write the same file at once. Acquire waits for another holder and makes sure
// the lock is on the file the path names when it returns (a save by rename replaces it).
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // False with the failure when the file cannot be opened (or is not a regular file).
    FileOutcome Acquire(const std::string& path);
    void Release();

private:
    int fd_ = -1;
};

}  // namespace vexlor
