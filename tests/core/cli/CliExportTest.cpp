// vexlor-cli's export and conversion commands, run as a user runs them.
#include "converters/PtoRaw.h"
#include "io/IoTestSupport.h"
#include "io/LwoExport.h"
#include "io/RawExport.h"
#include "io/ThreeDFExport.h"
#include "ports/MessageBox.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <sys/stat.h>
#include <sys/wait.h>

namespace vexlor {
namespace {

using test::BytesOf;
using test::PFileBuilder;
using test::TempDir;

// Outcome of one CLI process. exitCode is -1 when the process did not exit normally, for example
// when a signal ended it. No test expects -1, so such a run fails its checks. out and err hold
// what the process wrote to standard output and standard error.
struct CliRun {
    int exitCode = -1;
    std::string out, err;
};

// Single quotes make the shell hand over each path or argument as one word, even when it holds
// spaces.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Builds a shell command line, runs it through std::system and sends standard output and standard
// error to cli.out and cli.err in dir. It then reads both files back. It deletes them afterwards,
// so one run's leftovers are never read as the next run's output.
CliRun RunCli(const TempDir& dir, std::initializer_list<std::string> args) {
    std::string command = Quoted(VEXLOR_CLI_PATH);
    for (const std::string& a : args) command += " " + Quoted(a);
    command += " >" + Quoted(dir.File("cli.out")) + " 2>" + Quoted(dir.File("cli.err"));
    const int status = std::system(command.c_str());
    CliRun r;
    // WEXITSTATUS is only meaningful after WIFEXITED, so a run ended by a signal maps to -1
    // instead.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = test::ReadFile(dir.File("cli.out"));
    r.err = test::ReadFile(dir.File("cli.err"));
    ::unlink(dir.File("cli.out").c_str());
    ::unlink(dir.File("cli.err").c_str());
    return r;
}

// The failure line as vexlor-cli prints it.
std::string Printed(const MessageBox& box) { return box.title + ": " + TextWithNewlines(box.text) + "\n"; }

// The same model goes through each export command. Each output must match, byte for byte, what the
// in-process exporter gives for the model loaded from the same file. Standard error must stay
// empty.
TEST(CliExport, ExportsAPFileInEveryFormat) {
    TempDir dir;
    PFileBuilder b = PFileBuilder::Counts(12, 3, 0, 5, 8);
    const std::string in = dir.Write("model.p", b.Fill().Bytes());
    const Model m = test::LoadedModel(b);
    std::string lwo;
    ASSERT_TRUE(LwoBytes(m, lwo));
    struct Case {
        const char* command;
        std::string out, expected;
    };
    // The raw text depends on the path it is written to, so the expected text is built with the
    // same output path the CLI is given.
    const Case cases[] = {
        {"export-raw", dir.File("m.raw"), RawText(m, dir.File("m.raw"))},
        {"export-3df", dir.File("m.3df"), ThreeDFText(m)},
        {"export-lwo", dir.File("m.lwo"), lwo},
    };
    for (const Case& c : cases) {
        // Every export command takes its arguments in the order command, input, output.
        const CliRun r = RunCli(dir, {c.command, in, c.out});
        EXPECT_EQ(r.exitCode, 0) << c.command << r.err;
        EXPECT_EQ(r.err, "") << c.command;
        EXPECT_EQ(test::ReadFile(c.out), c.expected) << c.command;
    }
}

// The listing file is empty. The model comes from the header, additional, color, edges and poly
// side files written beside it. The color file holds the vertex colours followed by the polygon
// colours.
TEST(CliExport, ReadsAnAssemblerListingWithItsSideFiles) {
    TempDir dir;
    PFileBuilder b = PFileBuilder::Counts(10, 0, 0, 4, 6);
    b.Fill();
    dir.Write("header.bin", b.Header());
    dir.Write("additional.bin", BytesOf(b.vertices));
    dir.Write("color.bin", BytesOf(b.vertexColors) + BytesOf(b.polygonColors));
    dir.Write("edges.bin", BytesOf(b.edges));
    dir.Write("poly.bin", BytesOf(b.polygons));
    const std::string listing = dir.Write("Scene.ASM", "");

    const CliRun info = RunCli(dir, {"info", listing});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("additional: 10\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("PolyCount: 6\n"), std::string::npos) << info.out;

    const CliRun dump = RunCli(dir, {"dump", listing});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;

    const CliRun raw = RunCli(dir, {"export-raw", listing, dir.File("s.raw")});
    EXPECT_EQ(raw.exitCode, 0) << raw.err;
    EXPECT_EQ(test::ReadFile(dir.File("s.raw")), RawText(test::LoadedModel(b), dir.File("s.raw")));

    const CliRun saved = RunCli(dir, {"save-new", listing, dir.File("s.p")});
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    // The expected size is 128 + 120 + 40 + 24 + 16 + 144 = 472 bytes.
    EXPECT_EQ(test::ReadFile(dir.File("s.p")).size(), 128u + 12 * 10 + 4 * 10 + 4 * 6 + 4 * 4 + 24 * 6);

    ::unlink(dir.File("edges.bin").c_str());
    // With edges.bin removed, loading fails. The message names only the side file's base name, and
    // the exit status is 1.
    const CliRun missing = RunCli(dir, {"export-lwo", listing, dir.File("s.lwo")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "Error!: The file 'edges.bin' doesn't exists!\n");
}

// A failure prints "title: text" on standard error and exits with 1. A missing argument exits with
// 2 instead.
TEST(CliExport, FailuresPrintTitleAndText) {
    TempDir dir;
    const std::string crash = dir.Write("crash.p", PFileBuilder::Counts(4, 0, 4, 0, 2).Fill().Bytes());
    const std::string good = dir.Write("good.p", PFileBuilder::Counts(4, 0, 0, 0, 2).Fill().Bytes());

    CliRun r = RunCli(dir, {"export-3df", crash, dir.File("x.3df")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, Printed(CrashTestMessage()));

    // The no-folder directory does not exist, so the output cannot be opened. The message carries
    // the system's reason and Error Code 76.
    const std::string nowhere = dir.File("no-folder/x.raw");
    r = RunCli(dir, {"export-raw", good, nowhere});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Error!: An Error has occured!\nThe file '" + nowhere +
                         "' could not be written: No such file or directory\nError Code:  76\n");

    // The missing-input message shows the base name only, not the full path given.
    r = RunCli(dir, {"convert", dir.File("gone.p"), dir.File("x.raw")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "File???: The File 'gone.p' doesn't exist!\n");

    // No output path is given, which is a usage error with status 2.
    r = RunCli(dir, {"export-lwo", good});
    EXPECT_EQ(r.exitCode, 2);
}

TEST(CliExport, ConvertWritesTheSourceNameFirst) {
    TempDir dir;
    const std::string in = dir.Write("ship.p", PFileBuilder::Counts(4, 0, 0, 0, 2).Fill().Bytes());
    const CliRun r = RunCli(dir, {"convert", in, dir.File("ship.raw")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // The raw output uses CRLF line ends. This model gives three lines, and the first is the
    // input's base name.
    const auto lines = test::CrLfLines(test::ReadFile(dir.File("ship.raw")));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "ship.p");
}

// A name ending in .p is picked up in either case, so two.P counts and other.raw is skipped. Each
// failure goes to standard error with the file name in front. The summary line goes to standard
// output, and the status is 1 when any file failed.
TEST(CliExport, ConvertFolderGoesOnPastABadFile) {
    TempDir dir, out;
    ::mkdir(dir.File("in").c_str(), 0755);
    const std::string good = PFileBuilder::Counts(4, 0, 0, 0, 2).Fill().Bytes();
    dir.Write("in/one.p", good);
    dir.Write("in/two.P", good);
    // The file is a header only, with no pools after it, so it cannot be read as a model.
    dir.Write("in/bad.p", PFileBuilder::Counts(5, 0, 0, 0, 40000).Header());  // too many polygons
    dir.Write("in/other.raw", "left alone");

    const CliRun r = RunCli(dir, {"convert-folder", dir.File("in"), out.Path()});
    EXPECT_EQ(r.exitCode, 1);
    // Standard error is no terminal here: no progress, only the bad file with its message.
    EXPECT_EQ(r.err, "bad.p: " + Printed(NotValidPFileMessage("bad.p")));
    EXPECT_EQ(r.out, "convert-folder: 2 of 3 files converted, 1 failed\n");
    // The bad file leaves no output behind, and other.raw is not carried over, so only two entries
    // appear.
    EXPECT_EQ(test::EntriesIn(out.Path()), 2);
    // two.P becomes two.raw, and its first line keeps the source name exactly as spelled.
    EXPECT_EQ(test::CrLfLines(test::ReadFile(out.File("two.raw")))[0], "two.P");

    ::unlink(dir.File("in/bad.p").c_str());
    // A second run writes over the existing outputs without complaint.
    const CliRun clean = RunCli(dir, {"convert-folder", dir.File("in"), out.Path()});
    EXPECT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_EQ(clean.out, "convert-folder: 2 of 2 files converted, 0 failed\n");

    // The output folder now holds only .raw files, so there is nothing to convert, and that is an
    // error.
    const CliRun empty = RunCli(dir, {"convert-folder", out.Path(), out.Path()});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.err, "No Files!: No Files in Folder!\n");
}

}  // namespace
}  // namespace vexlor
