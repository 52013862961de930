/*
 * Checks the folder run that turns every .p file of a source folder into a .raw file in a
 * destination folder. ConvertFolder takes the two paths and an optional ConversionObserver. It
 * calls the observer's starting hook with a 1-based position, the total and the name before each
 * file, and its failed hook for each file that fails. It returns a FolderConversion with the
 * counts, the per-file failures and, when the folder itself cannot be used, a single
 * folderMessage. The tests cover the name rules, byte order, going on past bad reads and bad
 * writes, and the folder-level refusals.
 */
#include "converters/FolderConvert.h"

#include "converters/PtoRaw.h"
#include "model/ErrorCodes.h"
#include "io/IoTestSupport.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace vexlor {
namespace {

using test::PFileBuilder;
using test::TempDir;

TEST(FolderConvert, Names) {
    const std::pair<const char*, bool> pNames[] = {{"a.p", true}, {"A.P", true}, {"a.pp", false}, {"a.raw", false},
                                                   {"p", false},  {".p", true},  {"a.p.bak", false}};
    for (const auto& [name, isP] : pNames) EXPECT_EQ(HasPExtension(name), isP) << name;
    EXPECT_EQ(RawNameFor("ship.p"), "ship.raw");
    EXPECT_EQ(RawNameFor("SHIP.P"), "SHIP.raw");
    EXPECT_EQ(RawNameFor("my.ship.p"), "my.ship.raw");
}

// Only regular .p files count toward files, so notes.txt and the folder named folder.p are left
// out, giving 3; b.p fails on reading because its value3 of 9 is not below its additional of 4,
// and the run goes on to the files after it.
TEST(FolderConvert, ConvertsEveryPFileAndGoesOnPastABadOne) {
    TempDir in, out;
    const std::string good = PFileBuilder::Counts(4, 0, 0, 0, 2).Fill().Bytes();
    in.Write("a.p", good);
    in.Write("b.p", PFileBuilder::Counts(4, 0, 9, 0, 2).Fill().Bytes());  // fails the crash test
    in.Write("C.P", good);
    in.Write("notes.txt", "not a model");
    ::mkdir(in.File("folder.p").c_str(), 0755);  // a folder, not a file

    std::vector<std::string> seen;
    std::vector<std::string> failed;
    ConversionObserver observer;
    observer.starting = [&](int32_t position, int32_t total, const std::string& name) {
        seen.push_back(std::to_string(position) + "/" + std::to_string(total) + " " + name);
    };
    observer.failed = [&](const FolderConversion::Failure& f) { failed.push_back(f.name); };
    const FolderConversion r = ConvertFolder(in.Path(), out.Path(), observer);

    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.folderMessage);
    EXPECT_EQ(r.files, 3);
    EXPECT_EQ(r.converted, 2);
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0].name, "b.p");
    EXPECT_EQ(r.failures[0].message, CrashTestMessage());
    // Order is by bytes, so "C.P" (67) comes before "a.p" (97); positions start at 1 and the total
    // is the 3 .p files.
    EXPECT_EQ(seen, (std::vector<std::string>{"1/3 C.P", "2/3 a.p", "3/3 b.p"}));
    EXPECT_EQ(failed, std::vector<std::string>{"b.p"});

    EXPECT_EQ(test::EntriesIn(out.Path()), 2);
    // The name line plus one line per polygon gives 3 lines for two polygons; C.raw's first line
    // is the source name as found, C.P.
    EXPECT_EQ(test::CrLfLines(test::ReadFile(out.File("a.raw"))).size(), 3u);
    EXPECT_EQ(test::CrLfLines(test::ReadFile(out.File("C.raw")))[0], "C.P");
}

// Across more files than are written together, a target that cannot be written (here a
// folder where the .raw file would go, or a missing folder behind a dangling link) fails on
// its own with the write's message; the rest are written and everything is reported in name
// order.
TEST(FolderConvert, AWriteThatFailsIsReportedAloneAmongManyFiles) {
    TempDir in, out;
    const std::string good = PFileBuilder::Counts(4, 0, 0, 0, 2).Fill().Bytes();
    constexpr int kFiles = 150;
    std::vector<std::string> names;
    for (int i = 0; i < kFiles; ++i) {
        char name[16];
        // Zero-padded names make byte order the same as numeric order, so names also serves as the
        // expected order of the starting calls.
        std::snprintf(name, sizeof name, "m%03d.p", i);
        names.push_back(name);
        in.Write(name, good);
    }
    ::mkdir(out.File("m070.raw").c_str(), 0755);
    // The dangling link for m140.raw points into a folder that does not exist, so that write fails
    // with kErrPathNotFound instead.
    ASSERT_EQ(::symlink("missing/m140.raw", out.File("m140.raw").c_str()), 0);

    std::vector<std::string> seen;
    ConversionObserver observer;
    observer.starting = [&](int32_t, int32_t, const std::string& name) { seen.push_back(name); };
    const FolderConversion r = ConvertFolder(in.Path(), out.Path(), observer);

    EXPECT_EQ(seen, names);
    EXPECT_EQ(r.converted, kFiles - 2);
    ASSERT_EQ(r.failures.size(), 2u);
    EXPECT_EQ(r.failures[0].name, "m070.p");
    EXPECT_EQ(r.failures[0].message, ConverterUnknownErrorMessage(kErrPathFileAccess));
    EXPECT_EQ(r.failures[1].name, "m140.p");
    EXPECT_EQ(r.failures[1].message, ConverterUnknownErrorMessage(kErrPathNotFound));
    // The samples are the first and last files, the neighbours of m070 and files near m140; each
    // must still hold a whole file whose first line is its source name.
    for (int i : {0, 63, 64, 69, 71, 139, 149})
        EXPECT_EQ(test::CrLfLines(test::ReadFile(out.File(RawNameFor(names[static_cast<size_t>(i)]))))[0],
                  names[static_cast<size_t>(i)]);
    // No temporary file may stay in the output folder once the run is over, including after the
    // two failed writes.
    EXPECT_EQ(test::TempFilesIn(out.Path()), 0);
}

TEST(FolderConvert, FoldersThatCannotBeUsed) {
    TempDir in, out;
    struct Case {
        const char* what;
        std::string dir, outDir;
        const char* title;
    };
    // readme.txt leaves the source folder with entries but no .p file, and gives a plain file to
    // pass as the destination in the last case.
    in.Write("readme.txt", "");
    const Case cases[] = {
        {"no .p file", in.Path(), out.Path(), "No Files!"},
        {"no source folder", in.File("missing"), out.Path(), "Error!"},
        {"no destination folder", in.Path(), out.File("missing"), "Error!"},
        {"destination is a file", in.Path(), in.File("readme.txt"), "Error!"},
    };
    // Each case is refused as a whole folder, with folderMessage set and the error icon; the title
    // is No Files! only for a folder without .p files and Error! for a path that cannot be used.
    for (const Case& c : cases) {
        const FolderConversion r = ConvertFolder(c.dir, c.outDir);
        EXPECT_FALSE(r.ok()) << c.what;
        ASSERT_TRUE(r.folderMessage) << c.what;
        EXPECT_EQ(r.folderMessage->title, c.title) << c.what;
        EXPECT_EQ(r.folderMessage->icon, MessageIcon::Error) << c.what;
    }
}

}  // namespace
}  // namespace vexlor
