#include "model/FileAccess.h"

#include "model/ErrorCodes.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexlor {

void ByteSource::SetError(int err) {
    errorCode_ = ErrorCodeFromErrno(err);
    errorReason_ = std::strerror(err);
}

bool MemoryByteSource::ReadAt(int64_t offset, void* dst, size_t len) {
    auto* out = static_cast<uint8_t*>(dst);
    std::memset(out, 0, len);
    if (offset < 0 || static_cast<uint64_t>(offset) >= size_) return true;
    const size_t avail = size_ - static_cast<size_t>(offset);
    std::memcpy(out, data_ + offset, len < avail ? len : avail);
    return true;
}

FileByteSource::~FileByteSource() { Close(); }

bool FileByteSource::Open(const std::string& path) {
    Close();
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        SetError(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        SetError(errno);
        Close();
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        SetError(EISDIR);
        Close();
        return false;
    }
    size_ = S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
    return true;
}

void FileByteSource::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
}

bool FileByteSource::ReadAt(int64_t offset, void* dst, size_t len) {
    auto* out = static_cast<uint8_t*>(dst);
    size_t done = 0;
    if (offset >= 0) {
        while (done < len) {
            const ssize_t n = ::pread(fd_, out + done, len - done, static_cast<off_t>(offset + static_cast<int64_t>(done)));
            if (n < 0) {
                if (errno == EINTR) continue;
                SetError(errno);
                return false;
            }
            if (n == 0) break;  // end of file: the rest reads as zero
            done += static_cast<size_t>(n);
        }
    }
    std::memset(out + done, 0, len - done);
    return true;
}

bool FileFound(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

namespace {

FileOutcome Failure(int err) {
    FileOutcome o;
    o.ok = false;
    o.code = ErrorCodeFromErrno(err);
    o.reason = std::strerror(err);
    return o;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FileOutcome ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    FileByteSource src;
    if (!src.Open(path)) {
        FileOutcome o;
        o.ok = false;
        o.code = src.ErrorCode();
        o.reason = src.ErrorReason();
        return o;
    }
    const int64_t size = src.Size();
    if (size > static_cast<int64_t>(INT32_MAX)) return Failure(EFBIG);
    try {
        out.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return Failure(ENOMEM);
    }
    if (!src.ReadAt(0, out.data(), out.size())) {
        FileOutcome o;
        o.ok = false;
        o.code = src.ErrorCode();
        o.reason = src.ErrorReason();
        return o;
    }
    return {};
}

FileOutcome ReplaceFile(const std::string& path, std::string_view bytes) {
    // A missing folder is a path that was not found, not a missing file.
    auto Failure = [](int err) {
        FileOutcome o = vexlor::Failure(err);
        if (err == ENOENT) o.code = kErrPathNotFound;
        return o;
    };
    if (path.empty()) return Failure(ENOENT);

    // Write through a link to the file it names; a dangling link is written where it points.
    std::string target = path;
    char resolved[PATH_MAX];
    struct stat lst {};
    if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (::realpath(path.c_str(), resolved) != nullptr) {
            target = resolved;
        } else {
            ssize_t n = ::readlink(path.c_str(), resolved, sizeof resolved - 1);
            if (n > 0) {
                resolved[n] = '\0';
                std::string link(resolved);
                if (link[0] != '/') {
                    const auto slash = path.find_last_of('/');
                    if (slash != std::string::npos) link = path.substr(0, slash + 1) + link;
                }
                target = link;
            }
        }
    }

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return Failure(EISDIR);

    const auto slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string tmpl = folder + "." + name + ".vexlor-XXXXXX";

    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return Failure(errno);

    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return Failure(err);
    };

    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail(errno);

    // A new file gets the permissions a plain create would give it; an existing one keeps its own.
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return fail(errno);
    if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
        // Keeping the owner only works for a privileged user; a file we may write but not
        // re-own still gets its content, as any editor that saves by rename does.
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) { /* not ours to keep */ }
    }
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return Failure(err);
    }
    if (::rename(tmpl.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return Failure(err);
    }
    // Make the rename itself durable.
    const int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

}  // namespace vexlor
