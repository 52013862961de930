#include "converters/FolderConvert.h"

#include "converters/PtoRaw.h"
#include "io/IoTestSupport.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    EXPECT_EQ(seen, (std::vector<std::string>{"1/3 C.P", "2/3 a.p", "3/3 b.p"}));
    EXPECT_EQ(failed, std::vector<std::string>{"b.p"});

    EXPECT_EQ(test::EntriesIn(out.Path()), 2);
    EXPECT_EQ(test::CrLfLines(test::ReadFile(out.File("a.raw"))).size(), 3u);
    EXPECT_EQ(test::CrLfLines(test::ReadFile(out.File("C.raw")))[0], "C.P");
}

TEST(FolderConvert, FoldersThatCannotBeUsed) {
    TempDir in, out;
    struct Case {
        const char* what;
        std::string dir, outDir;
        const char* title;
    };
    in.Write("readme.txt", "");
    const Case cases[] = {
        {"no .p file", in.Path(), out.Path(), "No Files!"},
        {"no source folder", in.File("missing"), out.Path(), "Error!"},
        {"no destination folder", in.Path(), out.File("missing"), "Error!"},
        {"destination is a file", in.Path(), in.File("readme.txt"), "Error!"},
    };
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
