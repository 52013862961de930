#include "model/FileAccess.h"

#include "model/ErrorCodes.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <memory>
#include <set>
#include <algorithm>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexlor {

void ByteSource::SetError(int err) {
    errorCode_ = ErrorCodeFromErrno(err);
    errorReason_ = std::strerror(err);
    notRegular_ = false;
}

std::string NotRegularReason() { return "not a regular file"; }

void ByteSource::SetNotRegular() {
    errorCode_ = kErrPathFileAccess;
    errorReason_ = NotRegularReason();
    notRegular_ = true;
}

bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.exists == b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modifiedSeconds == b.modifiedSeconds && a.modifiedNanoseconds == b.modifiedNanoseconds;
}

namespace {

FileStamp StampFrom(const struct stat& st) {
    FileStamp s;
    s.exists = true;
    s.device = static_cast<uint64_t>(st.st_dev);
    s.inode = static_cast<uint64_t>(st.st_ino);
    s.size = static_cast<int64_t>(st.st_size);
    s.modifiedSeconds = static_cast<int64_t>(st.st_mtim.tv_sec);
    s.modifiedNanoseconds = static_cast<int64_t>(st.st_mtim.tv_nsec);
    return s;
}

}  // namespace

FileStamp StampOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return {};
    return StampFrom(st);
}

bool SameFile(const std::string& a, const std::string& b) {
    const FileStamp sa = StampOf(a), sb = StampOf(b);
    return sa.exists && sb.exists && sa.device == sb.device && sa.inode == sb.inode;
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
    // Without O_NONBLOCK, opening a pipe would wait for a writer for ever.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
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
    if (!S_ISREG(st.st_mode)) {
        SetNotRegular();
        Close();
        return false;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    size_ = static_cast<int64_t>(st.st_size);
    stamp_ = StampFrom(st);
    return true;
}

void FileByteSource::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
    stamp_ = {};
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

FileOutcome NotRegularFailure() {
    FileOutcome o;
    o.ok = false;
    o.code = kErrPathFileAccess;
    o.reason = NotRegularReason();
    o.notRegular = true;
    return o;
}

FileOutcome SourceFailure(const ByteSource& src) {
    FileOutcome o;
    o.ok = false;
    o.code = src.ErrorCode();
    o.reason = src.ErrorReason();
    o.notRegular = src.NotRegular();
    return o;
}

}  // namespace

FileOutcome ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    FileByteSource src;
    if (!src.Open(path)) return SourceFailure(src);
    const int64_t size = src.Size();
    if (size > static_cast<int64_t>(INT32_MAX)) return Failure(EFBIG);
    try {
        out.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return Failure(ENOMEM);
    }
    if (!src.ReadAt(0, out.data(), out.size())) return SourceFailure(src);
    return {};
}

const char* const kTempFilePrefix = ".vexlor-save-";

namespace {

// ---- Temporary files removed when a signal ends the program ---------------------------

// The signal handler may only touch what is async-signal-safe: lock-free atomics and
// unlink. The slots form a list that only grows: a batch may hold hundreds of temporary
// files at once, and a slot, once published, is never freed, so the handler can walk the
// list at any moment. A slot is 0 free, 1 being filled, 2 holding a path to remove.
struct CleanupSlot {
    std::atomic<int> state{0};
    CleanupSlot* next = nullptr;  // set before the slot is published, never changed after
    char path[PATH_MAX];
};
std::atomic<CleanupSlot*> gCleanupSlots{nullptr};
static_assert(std::atomic<CleanupSlot*>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTempFilesAndEnd(int sig) {
    for (CleanupSlot* slot = gCleanupSlots.load(); slot != nullptr; slot = slot->next)
        if (slot->state.load() == 2) ::unlink(slot->path);
    // End as the signal would have ended the program without us.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Only signals still at their default action are taken over: a program that handles or
// ignores one itself (nohup, a desktop session) keeps its choice.
void InstallCleanupHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int sig : kCleanupSignals) {
            struct sigaction old {};
            if (::sigaction(sig, nullptr, &old) != 0) continue;
            if ((old.sa_flags & SA_SIGINFO) != 0 || old.sa_handler != SIG_DFL) continue;
            struct sigaction act {};
            act.sa_handler = RemoveTempFilesAndEnd;
            sigemptyset(&act.sa_mask);
            for (int other : kCleanupSignals) sigaddset(&act.sa_mask, other);
            ::sigaction(sig, &act, nullptr);
        }
    });
}

// A free slot, or a new one put at the head of the list; the caller owns it in state 1.
CleanupSlot* TakeCleanupSlot() {
    for (CleanupSlot* s = gCleanupSlots.load(); s != nullptr; s = s->next) {
        int expected = 0;
        if (s->state.compare_exchange_strong(expected, 1)) return s;
    }
    auto* s = new CleanupSlot;
    s->state.store(1);
    s->next = gCleanupSlots.load();
    while (!gCleanupSlots.compare_exchange_weak(s->next, s)) {
    }
    return s;
}

// Holds a temporary file's name in a cleanup slot while it exists.
class CleanupRegistration {
public:
    // Registers the name for removal; the caller has the signals blocked from before the
    // file was made until this returns, so no signal can end the program in between.
    explicit CleanupRegistration(const std::string& path) {
        if (path.size() >= PATH_MAX) return;
        CleanupSlot* s = TakeCleanupSlot();
        std::memcpy(s->path, path.c_str(), path.size() + 1);
        s->state.store(2);
        slot_ = s;
    }
    ~CleanupRegistration() {
        if (slot_ != nullptr) slot_->state.store(0);
    }
    CleanupRegistration(const CleanupRegistration&) = delete;
    CleanupRegistration& operator=(const CleanupRegistration&) = delete;

private:
    CleanupSlot* slot_ = nullptr;
};

// ---- Where a write lands -----------------------------------------------------------

std::string FolderPart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows a chain of symbolic links to the name the content lives under. A dangling chain
// ends at the missing name, where the file is then made. False with ELOOP for a loop.
bool FollowLinks(const std::string& path, std::string& out, int& err) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            out = current;
            return true;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<size_t>(n) >= link.size()) {
            err = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        link.resize(static_cast<size_t>(n));
        current = link[0] == '/' ? link : FolderPart(current) + link;
    }
    err = ELOOP;
    return false;
}

FileOutcome WriteFailure(int err) {
    // A missing folder is a path that was not found, not a missing file.
    FileOutcome o = Failure(err);
    if (err == ENOENT) o.code = kErrPathNotFound;
    return o;
}

// A pipe or a device takes the bytes as they come; there is nothing to replace.
// Opening a pipe waits for its reader, as cp does.
FileOutcome WriteThrough(const std::string& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return WriteFailure(errno);
    if (!WriteAll(fd, bytes.data(), bytes.size())) {
        const int e = errno;
        ::close(fd);
        return WriteFailure(e);
    }
    if (::close(fd) != 0) return WriteFailure(errno);
    return {};
}

}  // namespace

namespace {

// A file of a batch on its way: its temporary file written and open, not yet in place.
struct PendingReplace {
    std::string target;
    std::string temp;
    int fd = -1;
    std::unique_ptr<CleanupRegistration> cleanup;

    PendingReplace() = default;
    PendingReplace(const PendingReplace&) = delete;
    PendingReplace& operator=(const PendingReplace&) = delete;
    // A batch cut short (out of memory) leaves no temporary file behind either.
    ~PendingReplace() {
        if (fd >= 0) Abandon(0);
    }

    // Gives up the temporary file: closed, removed, and no longer the signals' to remove.
    FileOutcome Abandon(int err) {
        if (fd >= 0) ::close(fd);
        fd = -1;
        ::unlink(temp.c_str());
        cleanup.reset();
        return WriteFailure(err);
    }
};

// Everything of a replacement up to the temporary file's flush: the target found, refused,
// or written through when it is a pipe or a device; else the temporary file made beside
// it, registered for removal, filled, given the target's permissions and owner, and sent
// on its way to the disk. `pending.fd` is -1 when nothing is left to do.
FileOutcome StartReplace(const std::string& path, std::string_view bytes, PendingReplace& pending) {
    if (path.empty()) return WriteFailure(ENOENT);

    int err = 0;
    if (!FollowLinks(path, pending.target, err)) return WriteFailure(err);
    const std::string& target = pending.target;

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return WriteFailure(EISDIR);
    if (exists && !S_ISREG(st.st_mode)) return WriteThrough(target, bytes);
    // Replacing by rename needs only the folder's permission; a file the user may not write
    // is refused as a direct write would refuse it.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return WriteFailure(errno);

    // A short name: the target's own name may already be as long as the system allows.
    pending.temp = FolderPart(target) + kTempFilePrefix + "XXXXXX";

    // The temporary file is made and registered for removal with the ending signals held
    // back, so none of them can leave it behind between the two steps.
    InstallCleanupHandlers();
    sigset_t ending, previous;
    sigemptyset(&ending);
    for (int sig : kCleanupSignals) sigaddset(&ending, sig);
    pthread_sigmask(SIG_BLOCK, &ending, &previous);
    const int fd = ::mkostemp(pending.temp.data(), O_CLOEXEC);
    const int madeErr = errno;
    if (fd >= 0) pending.cleanup = std::make_unique<CleanupRegistration>(pending.temp);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (fd < 0) return WriteFailure(madeErr);
    pending.fd = fd;

    if (!WriteAll(fd, bytes.data(), bytes.size())) return pending.Abandon(errno);

    // A new file gets the permissions a plain create would give it; an existing one keeps
    // its own, and its owner and group where the system lets us (the group alone when the
    // owner cannot be given away). The mode comes last: a change of owner clears set-id bits.
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
            if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
                // Not ours to keep: the content still goes where the user asked.
            }
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return pending.Abandon(errno);
    // The disk starts on this file while the batch writes the next ones; the flush that
    // follows then mostly waits for writes already under way.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return {};
}

// The temporary file flushed to disk and renamed over its target.
FileOutcome FinishReplace(PendingReplace& pending) {
    if (::fsync(pending.fd) != 0) return pending.Abandon(errno);
    const int closed = ::close(pending.fd);
    pending.fd = -1;
    if (closed != 0) return pending.Abandon(errno);
    if (::rename(pending.temp.c_str(), pending.target.c_str()) != 0) return pending.Abandon(errno);
    pending.cleanup.reset();
    return {};
}

// Files a batch holds open at once: well below the usual limit of 1024 descriptors.
constexpr size_t kBatchFiles = 64;

}  // namespace

FileOutcome ReplaceFile(const std::string& path, std::string_view bytes) {
    return ReplaceFiles({FileToWrite{path, bytes}}).front();
}

std::vector<FileOutcome> ReplaceFiles(const std::vector<FileToWrite>& files) {
    std::vector<FileOutcome> outcomes(files.size());
    for (size_t first = 0; first < files.size(); first += kBatchFiles) {
        const size_t end = std::min(files.size(), first + kBatchFiles);
        std::vector<PendingReplace> pending(end - first);
        for (size_t i = first; i < end; ++i)
            outcomes[i] = StartReplace(files[i].path, files[i].bytes, pending[i - first]);
        // Renamed in the batch's order, so of two entries for one file the later one stays.
        std::set<std::string> folders;
        for (size_t i = first; i < end; ++i) {
            PendingReplace& p = pending[i - first];
            if (p.fd < 0) continue;
            outcomes[i] = FinishReplace(p);
            if (outcomes[i].ok) folders.insert(FolderPart(p.target));
        }
        // Make the renames themselves durable: each folder once.
        for (const std::string& folder : folders) {
            const int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dfd >= 0) {
                ::fsync(dfd);
                ::close(dfd);
            }
        }
    }
    return outcomes;
}

FileLock::~FileLock() { Release(); }

void FileLock::Release() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
    fd_ = -1;
}

FileOutcome FileLock::Acquire(const std::string& path) {
    Release();
    for (;;) {
        // Opened as a reader is: a pipe must not make us wait for a writer.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) return Failure(errno);
        struct stat held {};
        if (::fstat(fd, &held) != 0) {
            const int e = errno;
            ::close(fd);
            return Failure(e);
        }
        if (!S_ISREG(held.st_mode)) {
            ::close(fd);
            if (S_ISDIR(held.st_mode)) return Failure(EISDIR);
            return NotRegularFailure();
        }
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return Failure(e);
        }
        // Another holder may have replaced the file while we waited: lock the new one.
        struct stat now {};
        if (::stat(path.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino) {
            fd_ = fd;
            return {};
        }
        ::close(fd);
    }
}

}  // namespace vexlor
