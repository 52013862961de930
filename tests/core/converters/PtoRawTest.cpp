/*
 * Checks the P-to-RAW converter from bytes to file. A .p file is read into PtoRawTables from any
 * byte source, and PtoRawText writes RAW text from those tables; ConvertPtoRaw does both against
 * real files. Each returns a CommandOutcome whose optional MessageBox is what the user would be
 * shown. FrmPtoRAW holds the window's fields and tables, and its buttons must run in order,
 * reading before converting. The saved fuzz inputs are replayed through the same check the fuzz
 * target runs.
 */
#include "converters/PtoRaw.h"

#include "converters/ConverterFuzzInput.h"
#include "converters/PtoRawWindow.h"
#include "io/IoTestSupport.h"
#include "model/ErrorCodes.h"
#include "TempDir.h"

#include <gtest/gtest.h>


namespace vexlor {
namespace {

using test::CrLfLines;
using test::PFileBuilder;
using test::TempDir;
using test::Poly;

// Reads from memory under the name ship.p, so any message built from the name says ship.p.
CommandOutcome ReadBytes(const std::string& bytes, PtoRawTables& t) {
    MemoryByteSource src(bytes.data(), bytes.size());
    return ReadPForRawFrom(src, "ship.p", t);
}

// Titles, texts and icons must match exactly, including the lone \r in the unknown-error text and
// the \r\n breaks of the crash test; only the success message carries the information icon.
TEST(PtoRaw, Messages) {
    struct Case {
        MessageBox got;
        MessageBox expected;
    };
    const Case cases[] = {
        {SourceMissingMessage("ship.p"), {"File???", "The File 'ship.p' doesn't exist!", MessageIcon::Error}},
        {NotValidPFileMessage("ship.p"),
         {"Not a valid .p-File", "The File 'ship.p' seems to be not a valid .p-File!", MessageIcon::Error}},
        {ConverterUnknownErrorMessage(9),
         {"Unknown Error!", "An unknown error has occured!\rError-Code: 9", MessageIcon::Error}},
        {ConvertedMessage("ship.p"),
         {"Success!", "The File 'ship.p' has successfully been converted!", MessageIcon::Information}},
        {CrashTestMessage(),
         {"Vexlor Crash Test",
          "This file seems to be corrupt, b'cause Value3 >= Additional!\r\nThis would force Vexlor to crash.\r\n"
          "The File won't be opened.",
          MessageIcon::Error}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.expected.title;
}

// After a first line with the source name, each line lists a polygon's vertices as vert3, vert2,
// vert1, three spaces apart: Poly(0, 1, 2) gives vertex 2 (3 4 5), then vertex 1, then vertex 0,
// and lines end in \r\n.
TEST(PtoRaw, TwoPolygonsGiveThreeLines) {
    TempDir dir;
    PFileBuilder b = PFileBuilder::Counts(3, 0, 0, 2, 2);
    b.vertices = {{1.5f, -2, 0}, {0.25f, 10, -0.5f}, {3, 4, 5}};
    b.polygons = {Poly(0, 1, 2), Poly(2, 2, 1)};
    const std::string source = dir.Write("ship.p", b.Fill().Bytes());
    const std::string dest = dir.File("ship.raw");

    const CommandOutcome r = ConvertPtoRaw(source, "ship.p", dest);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(*r.message, ConvertedMessage("ship.p"));
    EXPECT_EQ(test::ReadFile(dest), "ship.p\r\n"
                                    "3 4 5   0.25 10 -0.5   1.5 -2 0\r\n"
                                    "0.25 10 -0.5   3 4 5   3 4 5\r\n");
}

// The vertex table is additional + numverts (12 + 3 = 15), the colour table is additional (12) and
// the polygon table is numpolys (9); the last entry of each is compared, so a table read from a
// wrong offset would show.
TEST(PtoRaw, ReadsItsTablesWhereThePoolsLie) {
    // Textures, vertex colours, polygon colours and edges all lie before the polygons.
    PFileBuilder b = PFileBuilder::Counts(12, 3, 5, 7, 9, 4);
    const std::string bytes = b.Fill().Bytes();
    PtoRawTables t;
    ASSERT_TRUE(ReadBytes(bytes, t).ok);
    EXPECT_EQ(t.additional, 12);
    EXPECT_EQ(t.numverts, 3);
    EXPECT_EQ(t.value3, 5);
    EXPECT_EQ(t.numlines, 7);
    EXPECT_EQ(t.numpolys, 9);
    ASSERT_EQ(t.VertexTable.size(), 15u);
    ASSERT_EQ(t.ColorTable.size(), 12u);
    ASSERT_EQ(t.PolygonTable.size(), 9u);
    EXPECT_EQ(t.VertexTable[14].x, b.vertices[14].x);
    EXPECT_EQ(t.ColorTable[11].red, b.vertexColors[11].red);
    EXPECT_EQ(t.PolygonTable[8].tag, b.polygons[8].tag);
    EXPECT_EQ(t.PolygonTable[8].vert3, b.polygons[8].vert3);

    // Every polygon of the file is converted, not numpolys - value3 + 6 of them.
    std::string text;
    ASSERT_TRUE(PtoRawText(t, "x.p", text).ok);
    // Nine polygons plus the name line give 10 lines.
    EXPECT_EQ(CrLfLines(text).size(), 10u);
}

// Every case fails on reading, and numpolys stays at 99 in each case, so a failed read keeps the
// values the window showed before.
TEST(PtoRaw, ReadingFailures) {
    const MessageBox notValid = NotValidPFileMessage("ship.p");
    struct Case {
        const char* what;
        int32_t a, n, t, l, p;
        MessageBox expected;
    };
    const Case cases[] = {
        {"value3 = additional", 5, 0, 5, 0, 2, CrashTestMessage()},
        {"table size beyond 32 bits", INT32_MAX, 1, 0, 0, 2, notValid},
        {"offset beyond 32 bits", 150000000, 0, 0, 0, 2, notValid},
        {"polygon offset beyond 32 bits", 10, 0, 0, INT32_MAX / 4, 2, notValid},
        {"polygon table beyond 32 bits", 10, 0, 0, 0, 100000000, notValid},
        {"no colour table", 0, 5, -1, 0, 2, ConverterUnknownErrorMessage(kErrSubscriptOutOfRange)},
        {"no polygon table", 5, 0, 0, 0, 0, ConverterUnknownErrorMessage(kErrSubscriptOutOfRange)},
        {"too large for memory", kMaxPoolEntries + 1, 0, 0, 0, 2, ConverterUnknownErrorMessage(kErrOutOfMemory)},
        {"polygons before the file's start", 5, 0, 0, -2000, 2,
         ConverterUnknownErrorMessage(kErrBadRecordNumber)},
    };
    for (const Case& c : cases) {
        PtoRawTables t;
        t.numpolys = 99;  // what the window showed before
        // Only the header is given, so each case must be refused on its counts alone.
        const CommandOutcome r = ReadBytes(PFileBuilder::Counts(c.a, c.n, c.t, c.l, c.p).Header(), t);
        EXPECT_FALSE(r.ok) << c.what;
        ASSERT_TRUE(r.message) << c.what;
        EXPECT_EQ(*r.message, c.expected) << c.what;
        EXPECT_EQ(t.numpolys, 99) << c.what;
    }
}

TEST(PtoRaw, ConversionFailures) {
    PtoRawTables t;
    ASSERT_TRUE(ReadBytes(PFileBuilder::Counts(3, 0, 0, 0, 1).Fill().Bytes(), t).ok);
    std::string text = "old";
    // Vertex 3 is one past the three vertices and -1 lies before them; both fail with the same
    // text, and "old" is cleared rather than left in place.
    for (const int16_t bad : {int16_t{3}, int16_t{-1}}) {
        t.PolygonTable[0] = Poly(0, bad, 1);
        const CommandOutcome r = PtoRawText(t, "ship.p", text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message->text, "An unknown error has occured!\rError-Code: 9");
        EXPECT_TRUE(text.empty());
    }

    // The conversion counts polygons in 16 bits.
    t.PolygonTable.assign(kMaxConvertedPolygons + 1, Poly(0, 1, 2));
    t.numpolys = kMaxConvertedPolygons + 1;
    // One polygon over kMaxConvertedPolygons is refused as not a valid file; exactly the limit
    // converts, giving that many lines plus the name line.
    EXPECT_EQ(*PtoRawText(t, "ship.p", text).message, NotValidPFileMessage("ship.p"));
    t.PolygonTable.resize(kMaxConvertedPolygons);
    t.numpolys = kMaxConvertedPolygons;
    ASSERT_TRUE(PtoRawText(t, "ship.p", text).ok);
    EXPECT_EQ(CrLfLines(text).size(), kMaxConvertedPolygons + 1u);
}

TEST(PtoRaw, AShortFileReadsAsZeros) {
    PFileBuilder b = PFileBuilder::Counts(4, 0, 0, 0, 3);
    b.polygons = {Poly(3, 2, 1), Poly(1, 2, 3), Poly(0, 1, 2)};
    const std::string bytes = b.Fill().Bytes();
    PtoRawTables t;
    // Cut inside the second polygon: its last fields and the whole third polygon read zero.
    const size_t polygonsAt = 128 + 12 * 4 + 4 * 4 + 4 * 3;
    ASSERT_TRUE(ReadBytes(bytes.substr(0, polygonsAt + 24 + 4), t).ok);
    EXPECT_EQ(t.PolygonTable[0].vert1, 3);
    EXPECT_EQ(t.PolygonTable[1].vert1, 1);
    EXPECT_EQ(t.PolygonTable[1].vert2, 0);
    EXPECT_EQ(t.PolygonTable[2].vert3, 0);
    std::string text;
    // The zeroed indices still name vertex 0, so conversion works and gives the name line plus
    // three polygon lines.
    ASSERT_TRUE(PtoRawText(t, "x.p", text).ok);
    EXPECT_EQ(CrLfLines(text).size(), 4u);
}

TEST(PtoRaw, FileFailures) {
    TempDir dir;
    const std::string source = dir.Write("ship.p", PFileBuilder::Counts(3, 0, 0, 0, 1).Fill().Bytes());

    // A missing source gives SourceMissingMessage, while the destination and folder cases below
    // report through the unknown-error box with kErrPathNotFound and kErrPathFileAccess.
    CommandOutcome r = ConvertPtoRaw(dir.File("gone.p"), "gone.p", dir.File("gone.raw"));
    EXPECT_EQ(*r.message, SourceMissingMessage("gone.p"));

    r = ConvertPtoRaw(source, "ship.p", dir.File("no-folder/ship.raw"));
    EXPECT_EQ(*r.message, ConverterUnknownErrorMessage(kErrPathNotFound));

    r = ConvertPtoRaw(dir.Path(), "folder", dir.File("x.raw"));  // a folder is no file to read
    EXPECT_EQ(*r.message, ConverterUnknownErrorMessage(kErrPathFileAccess));
    // Only ship.p remains in the folder, so none of the failed runs left a file behind.
    EXPECT_EQ(test::EntriesIn(dir.Path()), 1);
}

// Walks the window's buttons in order: reading fills Tables and sets TablesRead, converting writes
// to DestFolder plus Text2, and Command3Tag 1 makes a folder run convert without a message.
TEST(PtoRawWindow, Buttons) {
    TempDir dir;
    dir.Write("bad.p", PFileBuilder::Counts(4, 0, 4, 0, 2).Fill().Bytes());
    dir.Write("good.p", PFileBuilder::Counts(4, 1, 0, 0, 2).Fill().Bytes());
    FrmPtoRAW w;
    w.SourceFolder = dir.Path();
    w.DestFolder = dir.Path() + "/";
    w.Text2 = "good.raw";

    // With the name box at its pattern nothing happens, not even a message.
    for (const CommandOutcome& r : {Command1Click(w), Command3Click(w)}) {
        EXPECT_TRUE(r.ok);
        EXPECT_FALSE(r.message);
    }
    EXPECT_FALSE(w.TablesRead);

    w.Text1 = "bad.p";
    // value3 4 is not below additional 4, so the crash test refuses bad.p and TablesRead stays
    // false.
    EXPECT_EQ(*Command1Click(w).message, CrashTestMessage());
    EXPECT_FALSE(w.TablesRead);

    w.Text1 = "good.p";
    ASSERT_TRUE(Command1Click(w).ok);
    EXPECT_TRUE(w.TablesRead);
    EXPECT_EQ(w.Tables.numverts, 1);
    // The 5 entries are additional 4 plus numverts 1.
    EXPECT_EQ(w.Tables.VertexTable.size(), 5u);

    EXPECT_EQ(*Command3Click(w).message, ConvertedMessage("good.p"));
    EXPECT_EQ(CrLfLines(test::ReadFile(dir.File("good.raw")))[0], "good.p");
    w.Command3Tag = 1;  // a folder run converts without the message
    const CommandOutcome quiet = Command3Click(w);
    EXPECT_TRUE(quiet.ok);
    EXPECT_FALSE(quiet.message);

    // Command4Click gives No Files! for a count of 0 and no message for any other count tried
    // here.
    EXPECT_EQ(*Command4Click(0), (MessageBox{"No Files!", "No Files in Folder!", MessageIcon::Error}));
    EXPECT_FALSE(Command4Click(3));
}

// Totals above 32767 are refused: 30000 + 2768 = 32768 vertices fails, 30000 + 2767 = 32767
// passes, and 32768 polygons fails; the files are headers only, so the passing one reads its pools
// as zeros.
TEST(PtoRawWindow, TheScrollBarsLimitWhatCanBeShown) {
    TempDir dir;
    dir.Write("wide.p", PFileBuilder::Counts(30000, 2768, 0, 0, 1).Header());
    dir.Write("widest.p", PFileBuilder::Counts(30000, 2767, 0, 0, 1).Header());
    dir.Write("many.p", PFileBuilder::Counts(3, 0, 0, 0, 32768).Header());
    struct Case {
        const char* name;
        bool ok;
    };
    for (const Case c : {Case{"wide.p", false}, Case{"widest.p", true}, Case{"many.p", false}}) {
        FrmPtoRAW w;
        w.SourceFolder = dir.Path();
        w.Text1 = c.name;
        const CommandOutcome r = Command1Click(w);
        EXPECT_EQ(r.ok, c.ok) << c.name;
        if (!c.ok) {
            EXPECT_EQ(*r.message, NotValidPFileMessage(c.name));
        }
        EXPECT_EQ(w.TablesRead, c.ok) << c.name;
    }
}

// A slash is added only when the folder lacks one; an empty folder gives the bare name.
TEST(PtoRawWindow, JoinPath) {
    EXPECT_EQ(JoinPath("/a", "b.p"), "/a/b.p");
    EXPECT_EQ(JoinPath("/a/", "b.p"), "/a/b.p");
    EXPECT_EQ(JoinPath("", "b.p"), "b.p");
}

// Each input saved for the converter's fuzz target is run again through ConvertPInput.
TEST(PtoRaw, ReplaysSavedFuzzInputs) { test::ReplaySavedFuzzInputs("ConverterFuzz", fuzz::ConvertPInput); }

}  // namespace
}  // namespace vexlor
