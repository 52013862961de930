// What vexlor-cli does with the files around the ones it is asked to write: the input
// itself, pipes, devices, links, read-only and foreign-owned files, long names, a full
// disk, a signal in the middle of a save, a full or closed standard output, name clashes
// in a folder, and a file another run is saving. Run as a user runs it: a real process.
#include "cli/CliRun.h"
#include "converters/FolderConvert.h"
#include "converters/PtoRaw.h"
#include "io/IoTestSupport.h"
#include "io/LwoExport.h"
#include "io/RawExport.h"
#include "model/FileAccess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vexlor {
namespace {

using test::CliResult;
using test::PFileBuilder;
using test::ReadFile;
using test::RunCli;
using test::TempDir;
using test::ModeOf;
using test::TempFilesIn;

// Quotes each argument of the command lines that the standard-output test builds by hand.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// A small valid model file in `dir`.
std::string WriteModel(const TempDir& dir, const std::string& name = "m.p") {
    return dir.Write(name, PFileBuilder::Counts(6, 2, 0, 3, 4).Fill().Bytes());
}

// A failed read records a test failure but still returns m, so the caller's comparison also goes
// on and reports.
Model ModelOf(const std::string& path) {
    Model m;
    EXPECT_TRUE(ReadP(path, m).ok) << path;
    return m;
}

// Effective uid 0. Root-only steps (mknod, mount, chown) are skipped without it, and as root the
// read-only case runs as another user.
bool IsRoot() { return ::geteuid() == 0; }

// Every case names an output that resolves to a file the command reads. Each must be refused with
// status 2 and the "Same File!" message, which repeats the output path exactly as given.
// Afterwards no file may have changed and no temporary file may be left.
TEST(CliFileSafety, OutputOverTheInputIsRefusedBeforeAnythingIsWritten) {
    TempDir dir;
    const std::string model = WriteModel(dir);
    const std::string original = ReadFile(model);
    // A relative symlink, a hard link and a path containing "/./" all reach the same file. A check
    // that compared path text would let them through.
    ASSERT_EQ(::symlink("m.p", dir.File("link.p").c_str()), 0);
    ASSERT_EQ(::link(model.c_str(), dir.File("hard.p").c_str()), 0);
    PFileBuilder b = PFileBuilder::Counts(6, 2, 0, 3, 4);
    const test::AsmDump dump(b);
    const std::string header = dump.dir.File("header.bin");
    const std::string headerBytes = ReadFile(header);

    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"export-raw", model, model}, model},
        {{"export-3df", model, model}, model},
        {{"export-lwo", model, model}, model},
        {{"convert", model, model}, model},
        {{"save-new", model, model}, model},
        // The same file under another name is still the same file.
        {{"export-raw", model, dir.File("link.p")}, dir.File("link.p")},
        {{"export-raw", dir.File("link.p"), dir.File("hard.p")}, dir.File("hard.p")},
        {{"export-raw", dir.Path() + "/./m.p", model}, model},
        // A listing's side files are read as much as the listing itself.
        {{"export-raw", dump.listing, dump.listing}, dump.listing},
        {{"export-3df", dump.listing, header}, header},
        {{"save-new", dump.listing, header}, header},
    };
    for (const Case& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 2) << c.args[0] << " " << c.out;
        EXPECT_EQ(r.err, "Same File!: '" + c.out + "' is the input file\n");
    }
    EXPECT_EQ(ReadFile(model), original);
    EXPECT_EQ(ReadFile(header), headerBytes);
    // The listing is left with the text it was written with.
    EXPECT_EQ(ReadFile(dump.listing), "; listing text, never read\r\n");
    EXPECT_EQ(TempFilesIn(dir.Path()), 0);
}

// An input that is a FIFO or a device must be refused with status 1 before anything waits on it. A
// listing whose header.bin side file has been replaced by a FIFO is refused too, and the message
// names that side file.
TEST(CliFileSafety, APipeOrDeviceAsInputIsRefusedAtOnce) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("pipe.p").c_str(), 0600), 0);
    PFileBuilder b = PFileBuilder::Counts(6, 2, 0, 3, 4);
    const test::AsmDump dump(b);
    const std::string header = dump.dir.File("header.bin");
    ::unlink(header.c_str());
    ASSERT_EQ(::mkfifo(header.c_str(), 0600), 0);

    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::string pipe = dir.File("pipe.p");
    const Case cases[] = {
        {{"info", pipe}, pipe},
        {{"dump", pipe}, pipe},
        {{"save", pipe}, pipe},
        {{"export-raw", pipe, dir.File("o.raw")}, pipe},
        {{"convert", pipe, dir.File("o.raw")}, pipe},
        {{"info", "/dev/zero"}, "/dev/zero"},
        {{"export-lwo", dump.listing, dir.File("o.lwo")}, header},
    };
    for (const Case& c : cases) {
        // A reader that waited for a writer would be ended by the alarm and fail here.
        const CliResult r = RunCli(c.args, test::CliOptions{20, std::nullopt});
        EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.named;
        EXPECT_EQ(r.err, "Not a File!: '" + c.named + "' is not a regular file!\n") << c.args[0];
    }
    // Only pipe.p is in dir, so no command created an output.
    EXPECT_EQ(test::EntriesIn(dir.Path()), 1) << "nothing written";
}

// A FIFO given as output is written through, not replaced by a new file.
TEST(CliFileSafety, APipeOrDeviceAsOutputIsWrittenInto) {
    TempDir dir;
    const std::string model = WriteModel(dir);
    const std::string pipe = dir.File("out.raw");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO for writing blocks until a reader opens it, so the reader starts first.
    // ReadFile returns when the CLI closes its end.
    std::thread reader([&] { received = ReadFile(pipe); });
    const CliResult r = RunCli({"export-raw", model, pipe}, test::CliOptions{20, std::nullopt});
    reader.join();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(received, RawText(ModelOf(model), pipe));
    // The FIFO is still a FIFO, so no renamed file took its place.
    EXPECT_TRUE(S_ISFIFO(ModeOf(pipe)));
    EXPECT_EQ(TempFilesIn(dir.Path()), 0);

    // save-new keeps the bytes of an existing file around its regions; a device has none
    // to keep and must not be read for them.
    if (!IsRoot()) GTEST_SKIP() << "making a device node needs root";
    const std::string device = dir.File("null");
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    for (const char* command : {"export-lwo", "save-new", "convert"}) {
        const CliResult w = RunCli({command, model, device}, test::CliOptions{20, std::nullopt});
        EXPECT_EQ(w.status, 0) << command << ": " << w.err;
        EXPECT_TRUE(S_ISCHR(ModeOf(device))) << command;
    }
    // A folder stays an error.
    const CliResult folder = RunCli({"export-raw", model, dir.Path()});
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("Is a directory"), std::string::npos) << folder.err;
}

// The link chain is followed to its end, a → deep/b → missing.raw, with each target taken relative
// to its link's directory. The regular file is created at that end and both links stay links. The
// raw text is built from the name given on the command line, dir/a.
TEST(CliFileSafety, ADanglingChainOfLinksIsFollowedToItsEnd) {
    TempDir dir;
    const std::string model = WriteModel(dir);
    ::mkdir(dir.File("deep").c_str(), 0700);
    ASSERT_EQ(::symlink("deep/b", dir.File("a").c_str()), 0);
    ASSERT_EQ(::symlink("missing.raw", dir.File("deep/b").c_str()), 0);
    const CliResult r = RunCli({"export-raw", model, dir.File("a")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(S_ISLNK(ModeOf(dir.File("a"))));
    EXPECT_TRUE(S_ISLNK(ModeOf(dir.File("deep/b"))));
    EXPECT_TRUE(S_ISREG(ModeOf(dir.File("deep/missing.raw"))));
    EXPECT_EQ(ReadFile(dir.File("deep/missing.raw")), RawText(ModelOf(model), dir.File("a")));

    ASSERT_EQ(::symlink("loop2", dir.File("loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", dir.File("loop2").c_str()), 0);
    // Two links that point at each other fail with ELOOP's text and status 1.
    const CliResult loop = RunCli({"export-raw", model, dir.File("loop1")});
    EXPECT_EQ(loop.status, 1);
    EXPECT_NE(loop.err.find("Too many levels of symbolic links"), std::string::npos) << loop.err;
}

// A writable directory would let a new file be renamed over the target. Even so, a read-only
// target is refused and keeps its content.
TEST(CliFileSafety, AReadOnlyFileIsRefusedAsADirectWriteWouldBe) {
    TempDir dir;
    const std::string model = WriteModel(dir);
    const std::string out = dir.Write("out.raw", "keep me");
    ASSERT_EQ(::chmod(out.c_str(), 0444), 0);
    // Root may write any file; the case is a user who may not, so run as nobody.
    test::CliOptions as;
    // Under root, the directory is opened to all and the model made readable, so user 65534 can
    // read the input and could create files there.
    if (IsRoot()) {
        ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
        ASSERT_EQ(::chmod(model.c_str(), 0644), 0);
        as.user = 65534;
    }
    // The exports name the system's reason; the others give its error number.
    const std::pair<const char*, const char*> cases[] = {
        {"export-raw", "could not be written: Permission denied"},
        {"convert", "Error-Code: 75"},
        {"save-new", "Error Code:  75"},
    };
    for (const auto& [command, says] : cases) {
        const CliResult r = RunCli({command, model, out}, as);
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
        EXPECT_EQ(ReadFile(out), "keep me") << command;
    }
    const std::string readOnlyModel = WriteModel(dir, "ro.p");
    const std::string modelBytes = ReadFile(readOnlyModel);
    ASSERT_EQ(::chmod(readOnlyModel.c_str(), 0444), 0);
    // save writes back into its own input, so a read-only input fails the same way and its bytes
    // stay as they were.
    const CliResult save = RunCli({"save", readOnlyModel}, as);
    EXPECT_EQ(save.status, 1);
    EXPECT_NE(save.err.find("Error Code:  75"), std::string::npos) << save.err;
    EXPECT_EQ(ReadFile(readOnlyModel), modelBytes);
    EXPECT_EQ(TempFilesIn(dir.Path()), 0);
}

// After the file is replaced, mode 0640, owner and group must be the same as before. The chown to
// 4321:5432 is done only as root; otherwise the owner is the test's own user.
TEST(CliFileSafety, AReplacedFileKeepsModeOwnerAndGroupAndItsLinksKeepTheOldContent) {
    TempDir dir;
    const std::string model = WriteModel(dir);
    const std::string out = dir.Write("out.raw", "old");
    ASSERT_EQ(::link(out.c_str(), dir.File("other-name.raw").c_str()), 0);
    ASSERT_EQ(::chmod(out.c_str(), 0640), 0);
    if (IsRoot()) {
        ASSERT_EQ(::chown(out.c_str(), 4321, 5432), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(out.c_str(), &before), 0);

    const CliResult r = RunCli({"export-3df", model, out});
    EXPECT_EQ(r.status, 0) << r.err;
    struct stat after {};
    ASSERT_EQ(::stat(out.c_str(), &after), 0);
    // The mask drops the file-type bits and keeps the permission, setuid, setgid and sticky bits.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_NE(ReadFile(out), "old");
    // A save is a new file put in place whole: other hard links go on naming the old one.
    EXPECT_EQ(ReadFile(dir.File("other-name.raw")), "old");
}

TEST(CliFileSafety, TheLongestNamesTheFileSystemTakesCanBeWritten) {
    TempDir dir;
    const std::string model = WriteModel(dir);
    // Full names of 241, 250 and 255 characters, counting ".raw". 255 is the usual per-name limit
    // on Linux file systems.
    for (size_t length : {241u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".raw";
        const CliResult r = RunCli({"export-raw", model, dir.File(name)});
        EXPECT_EQ(r.status, 0) << length << ": " << r.err;
        EXPECT_TRUE(S_ISREG(ModeOf(dir.File(name)))) << length;
    }
}

// A 64 KiB tmpfs cannot hold the export of this model, so every command must fail with status 1.
// The old target must keep its content and no temporary file may remain.
TEST(CliFileSafety, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
    if (!IsRoot()) GTEST_SKIP() << "mounting a small file system needs root";
    TempDir dir;
    const std::string model = dir.Write("big.p", PFileBuilder::Counts(3000, 0, 0, 0, 3000).Fill().Bytes());
    const std::string small = dir.File("small");
    ::mkdir(small.c_str(), 0700);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    // Declared after dir, it is destroyed first. The tmpfs is therefore unmounted before TempDir
    // removes the folder, even when an assertion leaves the test early.
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount(at.c_str()); }
    } unmount{small};
    const std::string out = small + "/out.raw";
    std::ofstream(out) << "the old file";
    for (const char* command : {"export-raw", "save-new", "convert"}) {
        const CliResult r = RunCli({command, model, out});
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_EQ(ReadFile(out), "the old file") << command;
        EXPECT_EQ(TempFilesIn(small), 0) << command;
    }
}

// A save cut off by a signal: the child writes a file large enough to be caught in the
// middle, the test waits until its temporary file is there and then sends the signal.
TEST(CliFileSafety, ASignalDuringASaveRemovesTheTemporaryFile) {
    TempDir dir;
    // About 45 MB of pools: the largest counts a file may hold.
    const int32_t n = 1 << 20;
    PFileBuilder b = PFileBuilder::Counts(n, 0, 0, 0, n / 2);
    b.vertices.assign(static_cast<size_t>(n), Vertex{1.0f, 2.0f, 3.0f});
    b.vertexColors.assign(static_cast<size_t>(n), ColorEntry{1, 2, 3, 4});
    b.polygonColors.assign(static_cast<size_t>(n / 2), ColorEntry{5, 6, 7, 8});
    b.polygons.assign(static_cast<size_t>(n / 2), PolygonRecord{});
    b.Fill();
    const std::string model = dir.Write("big.p", b.Bytes());
    const std::string out = dir.File("out.p");
    // What a save that is not cut off writes, to compare a target left by a signal that came
    // after the file was put in place.
    const std::string reference = dir.File("reference.p");
    // Made with an uninterrupted save, before any signal is sent.
    ASSERT_EQ(RunCli({"save-new", model, reference}).status, 0);
    const std::string whole = ReadFile(reference);

    // Each signal gets up to five attempts. An attempt counts only when the temporary file was
    // seen and the child was then ended by that very signal.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        bool caught = false;
        for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
            ::unlink(out.c_str());
            const pid_t pid = test::StartCli({"save-new", model, out});
            // Wait for the temporary file, then cut the save off.
            while (TempFilesIn(dir.Path()) == 0) {
                int st = 0;
                if (::waitpid(pid, &st, WNOHANG) == pid) break;  // finished first: try again
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            if (TempFilesIn(dir.Path()) == 0) continue;
            ::kill(pid, sig);
            int st = 0;
            ::waitpid(pid, &st, 0);
            // It may have finished just before the signal; then it exited normally.
            if (!WIFSIGNALED(st)) continue;
            caught = true;
            // The CLI must end by the signal itself, not exit with a status, once it has removed
            // its temporary file.
            EXPECT_EQ(WTERMSIG(st), sig);
            EXPECT_EQ(TempFilesIn(dir.Path()), 0) << "signal " << sig;
            // A target that exists must be the complete reference save, never a partial one.
            if (S_ISREG(ModeOf(out))) EXPECT_TRUE(ReadFile(out) == whole) << "a target is whole or not there";
        }
        if (!caught) ADD_FAILURE() << "the save of signal " << sig << " was never caught in the middle";
    }
}

// Writing to /dev/full fails with ENOSPC, and ">&-" closes descriptor 1 before the CLI starts.
// Either way the CLI must report "write error:" with the system text and exit with 1. The command
// line is built here because the redirection is what is being tested.
TEST(CliFileSafety, AFullOrClosedStandardOutputIsAWriteError) {
    TempDir dir;
    const std::string model = WriteModel(dir);
    const std::string folder = dir.File("in");
    ::mkdir(folder.c_str(), 0700);
    ::mkdir(dir.File("raw").c_str(), 0700);
    // With one model in the folder, convert-folder has a summary line to write to standard output.
    WriteModel(dir, "in/a.p");
    struct Case {
        std::string command;
        std::string redirect;
        std::string reason;
    };
    const Case cases[] = {
        {"info " + Quoted(model), ">/dev/full", "No space left on device"},
        {"dump " + Quoted(model), ">/dev/full", "No space left on device"},
        {"convert-folder " + Quoted(folder) + " " + Quoted(dir.File("raw")), ">/dev/full", "No space left on device"},
        {"info " + Quoted(model), ">&-", "Bad file descriptor"},
        {"dump " + Quoted(model), ">&-", "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        const std::string err = dir.File("err.txt");
        const std::string line =
            Quoted(VEXLOR_CLI_PATH) + " " + c.command + " " + c.redirect + " 2>" + Quoted(err);
        const int status = std::system(line.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.command;
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.command << " " << c.redirect;
        EXPECT_EQ(ReadFile(err), "write error: " + c.reason + "\n") << c.command << " " << c.redirect;
    }
}

// m.p and m.P both map to m.raw. "m.P" sorts first because 'P' comes before 'p' in byte order. It
// is converted, and m.p is reported as a clash, not written.
TEST(CliFileSafety, ConvertFolderNeverWritesTwoFilesToOneName) {
    TempDir dir;
    const std::string in = dir.File("in"), out = dir.File("out");
    ::mkdir(in.c_str(), 0700);
    ::mkdir(out.c_str(), 0700);
    const std::string lower = dir.Write("in/m.p", PFileBuilder::Counts(6, 2, 0, 3, 4).Fill().Bytes());
    dir.Write("in/m.P", PFileBuilder::Counts(9, 0, 0, 0, 2).Fill().Bytes());
    const CliResult r = RunCli({"convert-folder", in, out});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "m.p: Name Clash!: 'm.p' would overwrite m.raw from m.P\n");
    EXPECT_EQ(r.out, "convert-folder: 1 of 2 files converted, 1 failed\n");
    // "m.P" comes first in name order and keeps its file.
    std::string expected;
    PtoRawTables tables;
    // The expected text is built in-process, with "m.P" as the source name written into it.
    ASSERT_TRUE(ReadPForRaw(dir.File("in/m.P"), "m.P", tables).ok);
    ASSERT_TRUE(PtoRawText(tables, "m.P", expected).ok);
    EXPECT_EQ(ReadFile(out + "/m.raw"), expected);
    (void)lower;
}

TEST(CliFileSafety, LwoRefusesModelsBeyondItsSixteenBitNumbers) {
    TempDir dir;
    // Distinct polygon colours become surfaces; a second vertex group turns them on.
    const int32_t polygons = 40000;
    PFileBuilder colours = PFileBuilder::Counts(3, 1, 0, 0, polygons);
    for (int32_t i = 0; i < polygons; ++i)
        colours.polygonColors.push_back(
            {static_cast<uint8_t>(i & 0xFF), static_cast<uint8_t>(i >> 8 & 0xFF), 7, 0});
    const std::string manyColours = dir.Write("colours.p", colours.Fill().Bytes());
    const std::string manyPoints = dir.Write("points.p", PFileBuilder::Counts(70000, 0, 0, 0, 1).Fill().Bytes());

    struct Case {
        std::string in;
        std::string reason;
    };
    const Case cases[] = {
        {manyColours,
         "LWO 5.6 holds at most 32767 surfaces (one per polygon colour, with black), and this model needs 40001"},
        {manyPoints, "LWO 5.6 holds at most 65536 points, and this model has 70000"},
    };
    // Each case must fail with Error Code 6 and the LWO limit as its reason, and no output file
    // may be left.
    for (const Case& c : cases) {
        const std::string out = dir.File("out.lwo");
        const CliResult r = RunCli({"export-lwo", c.in, out});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "Error!: An Error has occured!\nThe file '" + out + "' could not be written: " + c.reason +
                             "\nError Code:  6\n");
        EXPECT_FALSE(S_ISREG(ModeOf(out)));
    }
}

TEST(CliFileSafety, AHeaderAskingForAbsurdHundredsIsRefusedNotGrown) {
    TempDir dir;
    // The file is only its 128-byte header.
    const std::string path = dir.Write("tiny.p", PFileBuilder::Counts(1, 0, 0, 0, 1, 10000000).Header());
    const CliResult r = RunCli({"save", path});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Unknown Error!: An unknown error has occured!\nError Code:  7\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The refused save must not grow the file: it stays at its 128 header bytes.
    EXPECT_EQ(st.st_size, 128);
}

// Another descriptor holds an exclusive flock on the model. save must still be waiting after 300
// ms, then finish with status 0 once the lock is released.
TEST(CliFileSafety, SaveWaitsForAnotherRunHoldingTheFile) {
    TempDir dir;
    const std::string model = WriteModel(dir);
    // O_CLOEXEC keeps this descriptor, and with it the lock, out of the CLI process. Otherwise
    // closing it here would not release the lock.
    const int held = ::open(model.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const pid_t pid = test::StartCli({"save", model});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int st = 0;
    EXPECT_EQ(::waitpid(pid, &st, WNOHANG), 0) << "save went on while the file was held";
    ::close(held);
    ASSERT_EQ(::waitpid(pid, &st, 0), pid);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
}

}  // namespace
}  // namespace vexlor
