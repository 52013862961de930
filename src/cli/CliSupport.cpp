/*
 * Shared helpers for the command-line commands. They choose between the listing import and the .p
 * reader by the file ending, refuse an output that is one of the command's input files, and route
 * standard output through a checked buffer. CheckedStdout puts its Buffer in as std::cout's stream
 * buffer when constructed and puts the previous one back when destroyed. Finish has to run before
 * destruction: it flushes what is left and turns the first failed write into an error message and
 * kExitFailure. Buffer writes straight to descriptor 1 and keeps the errno of the first write that
 * fails.
 */
#include "CliSupport.h"

#include "io/AsmImport.h"
#include "model/PFile.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <streambuf>
#include <unistd.h>

namespace vexlor::cli {

void PrintFailure(const MessageBox& box) {
    std::cerr << box.title << ": " << TextWithNewlines(box.text) << '\n';
}

bool IsAsmListing(const std::string& path) {
    const std::string ext = ".asm";
    // A path shorter than ".asm" cannot end in it, and this check also keeps the index below from
    // going under zero.
    if (path.size() < ext.size()) return false;
    for (size_t i = 0; i < ext.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[path.size() - ext.size() + i])) != ext[i]) return false;
    return true;
}

bool RefuseOutputOverInput(const std::string& in, const std::string& out) {
    bool same = false;
    if (IsAsmListing(in)) {
        // A listing is loaded from several files, so the output is checked against each of them,
        // and any one match refuses it.
        for (const std::string& input : AsmInputFiles(in)) same = same || SameFile(input, out);
    } else {
        same = SameFile(in, out);
    }
    if (same) PrintFailure(OutputIsInputMessage(out));
    return same;
}

class CheckedStdout::Buffer : public std::streambuf {
public:
    // The whole 64 KiB array is the put area; the stream writes into it until it is full.
    Buffer() { setp(data_, data_ + sizeof data_); }
    int Error() const { return error_; }
    bool Drain() {
        const char* at = pbase();
        size_t left = static_cast<size_t>(pptr() - pbase());
        // write may take fewer bytes than asked, so the loop goes on until all are written. A call
        // interrupted by a signal is retried.
        while (left > 0 && error_ == 0) {
            const ssize_t n = ::write(STDOUT_FILENO, at, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                error_ = errno;
                break;
            }
            at += n;
            left -= static_cast<size_t>(n);
        }
        // After a failure the rest is dropped: the run ends with the error anyway.
        setp(data_, data_ + sizeof data_);
        return error_ == 0;
    }

protected:
    // The stream calls this when the put area is full. It drains the buffer first, then stores the
    // pending character at the start of the empty area. Returning eof makes the ostream mark
    // itself bad.
    int_type overflow(int_type ch) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    char data_[65536];
    int error_ = 0;
};

CheckedStdout::CheckedStdout() : buffer_(new Buffer) {
    // A closed standard stream would let the next file opened take its number, and the
    // output would land in that file. A read-only /dev/null in its place makes every write
    // fail as writing to a closed stream does.
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            // Lower numbers were filled by earlier passes, so open normally returns fd itself. The
            // dup2 covers any other number it returns.
            if (held >= 0 && held != fd) {
                ::dup2(held, fd);
                ::close(held);
            }
        }
    }
    // rdbuf returns the buffer it replaces; keeping it lets the destructor restore std::cout
    // before the Buffer is deleted.
    previous_ = std::cout.rdbuf(buffer_);
}

CheckedStdout::~CheckedStdout() {
    std::cout.rdbuf(previous_);
    delete buffer_;
}

int CheckedStdout::Finish(int status) {
    // flush reaches the Buffer's sync. Error() is checked afterwards, so a failure from any
    // earlier write is still reported even if the last drain writes nothing.
    std::cout.flush();
    buffer_->Drain();
    if (buffer_->Error() == 0) return status;
    std::cerr << "write error: " << std::strerror(buffer_->Error()) << '\n';
    return kExitFailure;
}

bool LoadModel(const std::string& path, Model& model) {
    CommandOutcome r = IsAsmListing(path) ? ImportAsm(path, model) : ReadP(path, model);
    if (!r.ok) {
        if (r.message) PrintFailure(*r.message);
        return false;
    }
    return true;
}

}  // namespace vexlor::cli
