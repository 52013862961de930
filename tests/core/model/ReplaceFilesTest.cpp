// Replacing many files in one batch: every file is treated as a replacement of that file
// alone would treat it (links followed, pipes written into, refusals with their reason, no
// temporary file left), and one file's failure never stops the others.
#include "model/FileAccess.h"

#include "TempDir.h"
#include "model/ErrorCodes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vexlor {
namespace {

using test::ReadFile;
using test::TempDir;
using test::ModeOf;
using test::TempFilesIn;

struct BatchCase {
    const char* name;      // the target, in the test's folder
    bool ok;               // the outcome
    int32_t code;          // the error number when it fails
    const char* reason;    // the system's words when it fails
    const char* landsIn;   // where the bytes end up when it succeeds
};

TEST(ReplaceFiles, EachFileOfABatchIsReplacedOrRefusedOnItsOwn) {
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.File("folder").c_str(), 0755), 0);
    dir.Write("old.txt", "old content");
    ASSERT_EQ(::chmod(dir.File("old.txt").c_str(), 0640), 0);
    dir.Write("linked.txt", "before");
    ASSERT_EQ(::symlink("linked.txt", dir.File("link").c_str()), 0);
    ASSERT_EQ(::symlink("loop2", dir.File("loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", dir.File("loop2").c_str()), 0);
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);

    const BatchCase cases[] = {
        {"new.txt", true, 0, "", "new.txt"},
        {"missing/new.txt", false, kErrPathNotFound, "No such file or directory", ""},
        {"old.txt", true, 0, "", "old.txt"},
        {"folder", false, kErrPathFileAccess, "Is a directory", ""},
        {"link", true, 0, "", "linked.txt"},
        {"loop1", false, kErrDeviceIO, "Too many levels of symbolic links", ""},
        {"pipe", true, 0, "", ""},
        {"last.txt", true, 0, "", "last.txt"},
    };
    std::vector<std::string> contents;
    std::vector<FileToWrite> files;
    for (const BatchCase& c : cases) contents.push_back(std::string("bytes of ") + c.name);
    for (size_t i = 0; i < std::size(cases); ++i) files.push_back({dir.File(cases[i].name), contents[i]});

    std::string fromPipe;
    std::thread reader([&] { fromPipe = ReadFile(dir.File("pipe")); });
    const std::vector<FileOutcome> outcomes = ReplaceFiles(files);
    reader.join();

    ASSERT_EQ(outcomes.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const BatchCase& c = cases[i];
        EXPECT_EQ(outcomes[i].ok, c.ok) << c.name;
        if (!c.ok) {
            EXPECT_EQ(outcomes[i].code, c.code) << c.name;
            EXPECT_EQ(outcomes[i].reason, c.reason) << c.name;
        } else if (*c.landsIn != '\0') {
            EXPECT_EQ(ReadFile(dir.File(c.landsIn)), contents[i]) << c.name;
        }
    }
    EXPECT_EQ(fromPipe, "bytes of pipe");
    EXPECT_TRUE(S_ISFIFO(ModeOf(dir.File("pipe"))));
    EXPECT_TRUE(S_ISLNK(ModeOf(dir.File("link"))));
    EXPECT_EQ(ModeOf(dir.File("old.txt")) & 07777, 0640u);
    EXPECT_TRUE(S_ISDIR(ModeOf(dir.File("folder"))));
    EXPECT_EQ(TempFilesIn(dir.Path()), 0);
    EXPECT_EQ(TempFilesIn(dir.File("folder")), 0);
}

// A file the user may not write is refused with its reason; the rest of the batch is
// written. Root may write anything, so the batch then runs as nobody in a child process.
TEST(ReplaceFiles, AFileTheUserMayNotWriteFailsAloneAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string before = dir.File("a.txt"), locked = dir.Write("locked.txt", "keep me"),
                      after = dir.File("c.txt");
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        const std::vector<FileOutcome> o = ReplaceFiles({{before, "A"}, {locked, "B"}, {after, "C"}});
        // Each finding as one bit, so the parent can say which went wrong.
        int bits = 0;
        bits |= o[0].ok ? 0 : 1;
        bits |= !o[1].ok ? 0 : 2;
        bits |= o[1].code == kErrPathFileAccess ? 0 : 4;
        bits |= o[1].reason == std::strerror(EACCES) ? 0 : 8;
        bits |= o[2].ok ? 0 : 16;
        ::_exit(bits);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(before), "A");
    EXPECT_EQ(ReadFile(locked), "keep me");
    EXPECT_EQ(ReadFile(after), "C");
    EXPECT_EQ(TempFilesIn(dir.Path()), 0);
}

// More files than a batch holds open at once, each with its own bytes, all in place; and a
// signal in the middle of such a batch removes every temporary file it had made.
TEST(ReplaceFiles, ALargeBatchIsWrittenWholeAndASignalLeavesNoTemporaryFile) {
    TempDir dir;
    constexpr int kFiles = 300;
    std::vector<std::string> contents, paths;
    for (int i = 0; i < kFiles; ++i) {
        contents.push_back(std::string(static_cast<size_t>(200000 + i), static_cast<char>('a' + i % 26)));
        paths.push_back(dir.File("f" + std::to_string(i)));
    }
    std::vector<FileToWrite> files;
    for (int i = 0; i < kFiles; ++i) files.push_back({paths[static_cast<size_t>(i)], contents[static_cast<size_t>(i)]});

    for (const FileOutcome& o : ReplaceFiles(files)) EXPECT_TRUE(o.ok) << o.reason;
    for (int i = 0; i < kFiles; ++i)
        ASSERT_EQ(ReadFile(paths[static_cast<size_t>(i)]), contents[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(TempFilesIn(dir.Path()), 0);

    bool caught = false;
    for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ReplaceFiles(files);
            ::_exit(0);
        }
        // Wait until several temporary files exist, then cut the batch off.
        while (TempFilesIn(dir.Path()) < 10) {
            int st = 0;
            if (::waitpid(pid, &st, WNOHANG) == pid) break;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ::kill(pid, SIGTERM);
        int st = 0;
        ::waitpid(pid, &st, 0);
        if (!WIFSIGNALED(st)) continue;  // it finished first: try again
        caught = true;
        EXPECT_EQ(WTERMSIG(st), SIGTERM);
        EXPECT_EQ(TempFilesIn(dir.Path()), 0);
    }
    EXPECT_TRUE(caught) << "the batch was never caught in the middle";
}

}  // namespace
}  // namespace vexlor
