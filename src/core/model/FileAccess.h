// Reading bytes at offsets and replacing whole files. Every command that touches a file
// goes through here: nothing stays open between commands, reads past a file's end give
// zero bytes, and a file is written completely or not at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

protected:
    void SetError(int err);
    int32_t errorCode_ = 0;
    std::string errorReason_;
};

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

    // Opens a regular file for reading; false with ErrorCode() set when it cannot.
    bool Open(const std::string& path);
    void Close();
    bool ReadAt(int64_t offset, void* dst, size_t len) override;
    int64_t Size() const override { return size_; }

private:
    int fd_ = -1;
    int64_t size_ = 0;
};

struct FileOutcome {
    bool ok = true;
    int32_t code = 0;    // the program's error number (ErrorCodes.h)
    std::string reason;  // the system's words for it
};

// Whether a file (or anything else) of that name exists.
bool FileFound(const std::string& path);

// Reads a whole file. A file that does not exist is an error (kErrFileNotFound).
FileOutcome ReadWholeFile(const std::string& path, std::string& out);

// Replaces the file at path by exactly `bytes`: they go to a temporary file in the same
// folder, which is flushed to disk and renamed over the target. An existing target keeps
// its permissions; a symbolic link is followed, so the file it points to is replaced. On
// any failure the target is left as it was and no temporary file remains.
FileOutcome ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace vexlor
