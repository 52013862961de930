/*
 * Tests the RAW, 3DF and LWO exporters through one function-pointer type, so the same cases run
 * over all three. On success, the file must hold exactly the bytes given by RawText, ThreeDFText
 * or LwoBytes, and an information box is returned. On failure, an error box names the path, the
 * system reason and the error code. Directory entries are counted to show that no extra or partly
 * written file remains, and that an old file is replaced whole with its permission bits kept.
 */
#include "io/ExportFile.h"

#include "io/IoTestSupport.h"
#include "io/LwoExport.h"
#include "io/RawExport.h"
#include "io/ThreeDFExport.h"
#include "model/ErrorCodes.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

namespace vexlor {
namespace {

using test::PFileBuilder;
using test::TempDir;

using ExportFunction = CommandOutcome (*)(const Model&, const std::string&);

// Pairs a label for failure output with the exporter it names.
struct NamedExport {
    const char* name;
    ExportFunction run;
};

const NamedExport kExports[] = {{"RAW", ExportRaw}, {"3DF", Export3DF}, {"LWO", ExportLWO}};

// Each exporter's file must equal its text or byte helper for the same model. The LWO success box
// differs from the other two in title case and in wording.
TEST(ExportFile, WritesTheFileAndReportsSuccess) {
    TempDir dir;
    const Model m = test::LoadedModel(PFileBuilder::Counts(10, 3, 0, 0, 6).Fill());
    std::string lwo;
    ASSERT_TRUE(LwoBytes(m, lwo));
    struct Case {
        ExportFunction run;
        std::string path, content;
        MessageBox message;
    };
    // RawText takes the output path as well as the model, so its expected content is built for
    // this exact path.
    const std::string raw = dir.File("m.raw"), threeDF = dir.File("m.3df");
    const Case cases[] = {
        {ExportRaw, raw, RawText(m, raw),
         {"Success!", "The model has successfully been exported to " + raw, MessageIcon::Information}},
        {Export3DF, threeDF, ThreeDFText(m),
         {"Success!", "The model has successfully been exported to " + threeDF, MessageIcon::Information}},
        {ExportLWO, dir.File("m.lwo"), lwo,
         {"SUCCESS!", "The model has been successfully exported to LWO format!", MessageIcon::Information}},
    };
    for (const Case& c : cases) {
        const CommandOutcome r = c.run(m, c.path);
        ASSERT_TRUE(r.ok) << c.path;
        ASSERT_TRUE(r.message) << c.path;
        EXPECT_EQ(*r.message, c.message);
        EXPECT_EQ(test::ReadFile(c.path), c.content) << c.path;
    }
    // The files and nothing else: no scratch or temporary file anywhere near them.
    EXPECT_EQ(test::EntriesIn(dir.Path()), 3);
}

// There are two ways to fail. A missing folder gives ENOENT with kErrPathNotFound. A directory
// standing at the file's path gives EISDIR with kErrPathFileAccess. The message quotes strerror of
// that errno.
TEST(ExportFile, AFileThatCannotBeWrittenIsReportedWithPathAndReason) {
    TempDir dir;
    ::mkdir(dir.File("taken").c_str(), 0755);
    struct Target {
        std::string path;
        int32_t code;
        int err;
    };
    const Target targets[] = {
        {dir.File("no-such-folder/out.x"), kErrPathNotFound, ENOENT},
        {dir.File("taken"), kErrPathFileAccess, EISDIR},  // a folder stands where the file would go
    };
    const Model m = test::LoadedModel(PFileBuilder::Counts(5, 1, 0, 0, 3).Fill());
    for (const NamedExport& e : kExports) {
        for (const Target& t : targets) {
            const CommandOutcome r = e.run(m, t.path);
            EXPECT_FALSE(r.ok) << e.name << " " << t.path;
            ASSERT_TRUE(r.message);
            EXPECT_EQ(r.message->title, "Error!");
            EXPECT_EQ(r.message->icon, MessageIcon::Error);
            EXPECT_EQ(r.message->text, "An Error has occured!\r\nThe file '" + t.path + "' could not be written: " +
                                           std::strerror(t.err) + "\r\nError Code:  " + std::to_string(t.code))
                << e.name;
        }
        // Nothing half-written, no temporary file left behind.
        EXPECT_EQ(test::EntriesIn(dir.Path()), 1) << e.name;
        // Nothing is created inside the directory that blocked the write.
        EXPECT_EQ(test::EntriesIn(dir.File("taken")), 0) << e.name;
    }
}

// A 1 MiB file of 0x7F bytes with mode 0640 is overwritten by a small model. The result must be
// short and free of 0x7F, so no tail of the old file survives, and the mode must be unchanged.
TEST(ExportFile, AnOldLongerFileIsReplacedWhole) {
    const Model m = test::LoadedModel(PFileBuilder::Counts(5, 1, 0, 0, 3).Fill());
    for (const NamedExport& e : kExports) {
        TempDir dir;
        // Each exporter gets a fresh directory, so the entry count stays at one.
        const std::string path = dir.Write("out", std::string(1 << 20, '\x7F'));
        ::chmod(path.c_str(), 0640);
        ASSERT_TRUE(e.run(m, path).ok) << e.name;
        const std::string written = test::ReadFile(path);
        EXPECT_LT(written.size(), 100000u) << e.name;
        EXPECT_EQ(written.find('\x7F'), std::string::npos) << e.name;
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u) << e.name << ": the file keeps its permissions";
        EXPECT_EQ(test::EntriesIn(dir.Path()), 1) << e.name;
    }
}

// Only LWO is checked. PolyCount INT32_MAX makes the export fail with code 6 before any file is
// created, so the directory stays empty.
TEST(ExportFile, AModelTooLargeForTheFormatIsReportedNotWritten) {
    TempDir dir;
    Model m;
    m.additional = 3;
    m.VertexPool.resize(3);
    m.PolyCount = INT32_MAX;  // ten bytes a polygon would pass the 32-bit chunk size
    const CommandOutcome r = ExportLWO(m, dir.File("big.lwo"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message->text, "An Error has occured!\r\nThe file '" + dir.File("big.lwo") +
                                   "' could not be written: the model is too large for this file format\r\n"
                                   "Error Code:  6");
    EXPECT_EQ(test::EntriesIn(dir.Path()), 0);
}

// EntryOrZero returns 0 for an index past either end and for an empty pool.
TEST(ExportFile, EntryOrZeroStaysInsideThePool) {
    const std::vector<int> pool = {4, 5};
    EXPECT_EQ(EntryOrZero(pool, 0), 4);
    EXPECT_EQ(EntryOrZero(pool, 1), 5);
    EXPECT_EQ(EntryOrZero(pool, 2), 0);
    EXPECT_EQ(EntryOrZero(pool, -1), 0);
    EXPECT_EQ(EntryOrZero(std::vector<int>{}, 0), 0);
}

}  // namespace
}  // namespace vexlor
