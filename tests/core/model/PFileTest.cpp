/*
 * Tests the .p layout arithmetic, ReadP and the two writers against files made by PFileBuilder.
 * ComputePLayout turns the six header counts (additional, numverts, value3, numlines, numpolys,
 * hundreds) into byte offsets, and the reader, the builder and the writers all place pools at
 * those offsets. A failed read closes the model the way ClearModel does. SaveOverP rewrites the
 * file at FilePath and keeps every byte it holds no field for, while SaveNewP writes a default
 * header and four pools to a new path.
 */
#include "model/PFile.h"

#include "editing/AddDelete.h"

#include "model/ErrorCodes.h"
#include "model/PLayout.h"
#include "PFileBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vexlor {
namespace {

using test::PFileBuilder;
using test::ReadFile;
using test::TempDir;

// Compares two pools by size and raw bytes, so float fields are checked bit for bit rather than by
// value.
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// Reads a .p image from memory instead of from a file, so tests can feed cut or hand-made bytes.
CommandOutcome ReadBytes(const std::string& bytes, Model& m) {
    MemoryByteSource src(bytes.data(), bytes.size());
    return ReadPFrom(src, m);
}

// A 128-byte header comes first, then 12 bytes per vertex (128 + 1200 = 1328) and 8 per texture
// entry (none here). Then come 4 per vertex colour (+400), 4 per polygon colour (+320), 4 per edge
// (+600) and 24 per polygon (+1920). After that, F0 = U0 + 100 and B0 = F0 + 60 with one hundreds
// record, and the box takes 24 bytes before the unknown pool's 4 per entry.
TEST(PLayout, TheDocumentedExample) {
    PLayout at;
    ASSERT_TRUE(ComputePLayout({100, 0, 0, 150, 80, 1}, at));
    EXPECT_EQ(at.T0, 1328);
    EXPECT_EQ(at.C0, 1328);
    EXPECT_EQ(at.Q0, 1728);
    EXPECT_EQ(at.E0, 2048);
    EXPECT_EQ(at.P0, 2648);
    EXPECT_EQ(at.U0, 4568);
    EXPECT_EQ(at.F0, 4668);
    EXPECT_EQ(at.B0, 4728);
    EXPECT_EQ(at.K0, 4752);
    EXPECT_EQ(at.K0 + 4 * 100, 5152);

    // The builder lays a file out the same way, so the example file is 5152 bytes long.
    EXPECT_EQ(PFileBuilder::Counts(100, 0, 0, 150, 80, 1).Fill().Bytes().size(), 5152u);
}

// Each refused row would exceed int32 in the product or sum named beside it; the last row's
// offsets are large but all of them fit.
TEST(PLayout, OverflowIsReportedNotWrapped) {
    PLayout at;
    EXPECT_FALSE(ComputePLayout({1 << 30, 0, 0, 0, 1, 1}, at));              // 12 * vertices
    EXPECT_FALSE(ComputePLayout({INT32_MAX, 1, 0, 0, 1, 1}, at));            // A + N
    EXPECT_FALSE(ComputePLayout({10, 0, 0, 0, 1, 20000000}, at));            // 100 * H
    EXPECT_FALSE(ComputePLayout({10, 0, 0, INT32_MIN / 2, 1, 1}, at));       // 4 * L
    EXPECT_TRUE(ComputePLayout({32767, 32768, 0, 30000, 32768, 1}, at));
}

// A value3 of 0 keeps PolyCount at numpolys and brings no texture pool.
TEST(ReadP, ReadsEveryPoolAtItsOffset) {
    PFileBuilder b = PFileBuilder::Counts(100, 0, 0, 150, 80, 1);
    b.Fill();
    Model m;
    ASSERT_TRUE(ReadBytes(b.Bytes(), m).ok);

    EXPECT_EQ(m.additional, 100);
    EXPECT_EQ(m.numverts, 0);
    EXPECT_EQ(m.value3, 0);
    EXPECT_EQ(m.numlines, 150);
    EXPECT_EQ(m.numpolys, 80);
    EXPECT_EQ(m.PolyCount, 80);
    EXPECT_EQ(m.Header.numhundreds(), 1);
    EXPECT_EQ(m.Header.words[0], b.headerFill);  // carried words as read
    EXPECT_EQ(m.Header.words[31], b.headerFill + 31);
    EXPECT_TRUE(SameBytes(m.VertexPool, b.vertices));
    EXPECT_TRUE(SameBytes(m.VertexColorPool, b.vertexColors));
    EXPECT_TRUE(SameBytes(m.PolygonColorPool, b.polygonColors));
    EXPECT_TRUE(SameBytes(m.EdgePool, b.edges));
    EXPECT_TRUE(SameBytes(m.PolygonPool, b.polygons));
    EXPECT_TRUE(SameBytes(m.UnknownPool, b.unknown));
    EXPECT_EQ(std::memcmp(&m.BoundingBox, &b.box, sizeof b.box), 0);
    EXPECT_TRUE(m.TexturePool.empty());
    // The 33rd header word overlaps the first vertex.
    int32_t firstVertexX = 0;
    // Compared as int32 bits because the overlapping header word holds the float's bit pattern.
    std::memcpy(&firstVertexX, &b.vertices[0].x, 4);
    EXPECT_EQ(m.Header.words[32], firstVertexX);
}

// With numverts 12 the vertex pool holds 40 + 12 = 52 entries, while VertexCount gives 40 - 8 = 32
// and PolyCount gives 60 - 8 + 6 = 58. A value3 of 8 also brings eight texture entries.
TEST(ReadP, BothVertexGroupsTheTexturePoolAndSeveralHundredsRecords) {
    PFileBuilder b = PFileBuilder::Counts(40, 12, 8, 30, 60, 3);
    b.Fill();
    Model m;
    ASSERT_TRUE(ReadBytes(b.Bytes(), m).ok);
    EXPECT_EQ(m.VertexPool.size(), 52u);
    EXPECT_TRUE(SameBytes(m.VertexPool, b.vertices));
    EXPECT_TRUE(SameBytes(m.TexturePool, b.textures));
    EXPECT_TRUE(SameBytes(m.UnknownPool, b.unknown));
    EXPECT_EQ(m.BoundingBox.maxY, 2.0f);
    EXPECT_EQ(m.PolyCount, 58);
    EXPECT_EQ(VertexCount(m), 32);
}

TEST(ReadP, FromDiskSetsThePathAndClearsTheSelection) {
    TempDir dir;
    const std::string path = dir.Write("model.p", PFileBuilder::Counts(10, 0, 0, 5, 4).Fill().Bytes());
    Model m;
    m.SelectedPolygon = 3;
    m.SelectedVertexColor = 1;
    ASSERT_TRUE(ReadP(path, m).ok);
    EXPECT_EQ(m.FilePath, path);
    EXPECT_EQ(m.SelectedVertex, -1);
    EXPECT_EQ(m.SelectedPolygon, -1);
    EXPECT_EQ(m.SelectedVertexColor, -1);
    EXPECT_EQ(m.SelectedPolygonColor, -1);
}

// With numlines 0 the edge region is empty, so E0 equals P0 and the polygons follow the polygon
// colours directly.
TEST(ReadP, NoEdgesMeansPolygonsRightAfterThePolygonColours) {
    PFileBuilder b = PFileBuilder::Counts(10, 0, 0, 0, 4);
    b.Fill();
    Model m;
    ASSERT_TRUE(ReadBytes(b.Bytes(), m).ok);
    EXPECT_TRUE(m.EdgePool.empty());
    EXPECT_TRUE(SameBytes(m.PolygonPool, b.polygons));
}

// Bytes past the end of the data read as zero instead of failing the read, pool by pool and even
// within one entry.
TEST(ReadP, AShortFileReadsZerosWhereItEnds) {
    PFileBuilder b = PFileBuilder::Counts(10, 0, 0, 5, 4, 1);
    b.Fill();
    PLayout at;
    ASSERT_TRUE(ComputePLayout({10, 0, 0, 5, 4, 1}, at));
    const std::string full = b.Bytes();

    Model m;
    ASSERT_TRUE(ReadBytes(full.substr(0, static_cast<size_t>(at.U0)), m).ok);  // cut after the polygons
    EXPECT_TRUE(SameBytes(m.PolygonPool, b.polygons));
    EXPECT_EQ(m.UnknownPool, std::vector<int32_t>(10, 0));
    EXPECT_EQ(m.BoundingBox.maxX, 0.0f);  // a box the file does not reach reads as zeros
    EXPECT_EQ(m.BoundingBox.minZ, 0.0f);

    // Cut inside the unknown pool: the entries it reaches, then zeros.
    Model m2;
    // K0 + 12 + 2 covers entries 0 to 2 and two bytes of entry 3, which land in its low 16 bits;
    // entry 4 is all zero.
    ASSERT_TRUE(ReadBytes(full.substr(0, static_cast<size_t>(at.K0 + 4 * 3 + 2)), m2).ok);
    EXPECT_EQ(m2.UnknownPool[2], 1002);
    EXPECT_EQ(m2.UnknownPool[3] & 0xFFFF, 1003);
    EXPECT_EQ(m2.UnknownPool[3] >> 16, 0);
    EXPECT_EQ(m2.UnknownPool[4], 0);

    // Cut inside the vertex block.
    Model m3;
    // 128 + 24 + 4 bytes hold the header, two whole vertices and the x of the third, so its y and
    // every polygon read as zero.
    ASSERT_TRUE(ReadBytes(full.substr(0, 128 + 12 * 2 + 4), m3).ok);
    EXPECT_EQ(m3.VertexPool[1].x, b.vertices[1].x);
    EXPECT_EQ(m3.VertexPool[2].x, b.vertices[2].x);
    EXPECT_EQ(m3.VertexPool[2].y, 0.0f);
    EXPECT_EQ(m3.PolygonPool[0].tag, 0);
}

// One failing file with the message box ReadP must return for it.
struct FailureCase {
    const char* name;
    PFileBuilder file;
    MessageBox expected;
};

// Each case feeds only the header bytes, so the outcome is decided from the six counts alone. A
// value3 at or above additional, which includes all counts at 0, gives the crash test box. A
// value3 of 1, 3 or below zero, no vertex colours, no polygons or a negative numverts gives a
// subscript error. Offsets that overflow give the damaged file box, and huge counts give
// out-of-memory codes. A negative numlines puts the polygons before byte 0 and gives a bad record
// number.
TEST(ReadP, EveryFailureHasItsMessageAndClosesTheModel) {
    const FailureCase cases[] = {
        {"value3 equals additional", PFileBuilder::Counts(10, 0, 10, 0, 4), CrashTestMessage()},
        {"value3 above additional", PFileBuilder::Counts(10, 0, 11, 0, 4), CrashTestMessage()},
        {"empty counts", PFileBuilder::Counts(0, 0, 0, 0, 0), CrashTestMessage()},
        {"value3 between 1 and 5", PFileBuilder::Counts(10, 0, 3, 0, 50), UnknownErrorMessage(kErrSubscriptOutOfRange)},
        {"value3 of 1", PFileBuilder::Counts(10, 0, 1, 0, 50), UnknownErrorMessage(kErrSubscriptOutOfRange)},
        {"negative value3", PFileBuilder::Counts(10, 0, -1, 0, 50), UnknownErrorMessage(kErrSubscriptOutOfRange)},
        {"no vertex colours", PFileBuilder::Counts(0, 5, -2, 0, 4), UnknownErrorMessage(kErrSubscriptOutOfRange)},
        {"no polygons", PFileBuilder::Counts(10, 0, 0, 0, 0), UnknownErrorMessage(kErrSubscriptOutOfRange)},
        {"vertex groups below one", PFileBuilder::Counts(10, -10, 0, 0, 4), UnknownErrorMessage(kErrSubscriptOutOfRange)},
        {"vertex block overflows", PFileBuilder::Counts(1 << 30, 0, 0, 0, 4), DamagedFileMessage()},
        {"hundreds overflow", PFileBuilder::Counts(10, 0, 0, 0, 4, 30000000), DamagedFileMessage()},
        {"poly count overflows", PFileBuilder::Counts(10, 0, INT32_MIN, 0, INT32_MAX / 32), DamagedFileMessage()},
        {"absurd vertex count", PFileBuilder::Counts(1 << 24, 0, 0, 0, 4), UnknownErrorMessage(kErrOutOfMemory)},
        {"absurd polygon count", PFileBuilder::Counts(10, 0, 0, 0, 1 << 22), UnknownErrorMessage(kErrOutOfMemory)},
        {"absurd edge count", PFileBuilder::Counts(10, 0, 0, 1 << 22, 4), UnknownErrorMessage(kErrOutOfMemory)},
        {"polygons before the file's start", PFileBuilder::Counts(1, 0, 0, -100, 1), UnknownErrorMessage(kErrBadRecordNumber)},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        // A model is open with an edge pool and an unknown pool of its own.
        ASSERT_TRUE(ReadBytes(PFileBuilder::Counts(5, 0, 0, 3, 2).Fill().Bytes(), m).ok);
        m.FilePath = "/old/open.p";
        const auto oldEdges = m.EdgePool;

        const CommandOutcome r = ReadBytes(c.file.Header(), m);
        EXPECT_FALSE(r.ok);
        ASSERT_TRUE(r.message.has_value());
        EXPECT_EQ(*r.message, c.expected) << r.message->title << ": " << r.message->text;
        // The model is closed: pools and counts empty, the path gone; edges and unknown
        // values stay as the closed model had them.
        EXPECT_TRUE(m.VertexPool.empty());
        EXPECT_TRUE(m.PolygonPool.empty());
        EXPECT_EQ(m.additional, 0);
        EXPECT_EQ(m.PolyCount, 0);
        EXPECT_EQ(m.FilePath, "");
        EXPECT_TRUE(SameBytes(m.EdgePool, oldEdges));
        // 5 is the earlier model's additional, so this is that model's own unknown pool, not one
        // sized from the failed header.
        EXPECT_EQ(m.UnknownPool.size(), 5u);
    }
}

// With value3 6 the derived count 20 - 6 + 6 equals numpolys, and six texture entries are read.
TEST(ReadP, ValueThreeOfSixReadsWithPolyCountEqualToNumpolys) {
    Model m;
    ASSERT_TRUE(ReadBytes(PFileBuilder::Counts(10, 0, 6, 0, 20).Fill().Bytes(), m).ok);
    EXPECT_EQ(m.PolyCount, 20);
    EXPECT_EQ(m.TexturePool.size(), 6u);
}

// Titles and texts must match exactly, including the "\r\n" and "\r" breaks and the two spaces
// before the error code.
TEST(ReadP, TheMessagesWordForWord) {
    EXPECT_EQ(CrashTestMessage().title, "Vexlor Crash Test");
    EXPECT_EQ(CrashTestMessage().text,
              "This file seems to be corrupt, b'cause Value3 >= Additional!\r\nThis would force Vexlor to crash.\r\n"
              "The File won't be opened.");
    EXPECT_EQ(CrashTestMessage().icon, MessageIcon::Error);
    EXPECT_EQ(DamagedFileMessage().title, "Damaged File!");
    EXPECT_EQ(DamagedFileMessage().text, "The File doesn't seem to be a valid .p file!");
    EXPECT_EQ(UnknownErrorMessage(9).title, "Unknown Error!");
    EXPECT_EQ(UnknownErrorMessage(9).text, "An unknown error has occured!\rError Code:  9");
    EXPECT_EQ(UnknownErrorMessage(9).icon, MessageIcon::Error);
    EXPECT_EQ(WriteErrorMessage(76).title, "Error!");
    EXPECT_EQ(WriteErrorMessage(76).text,
              "An Error has occured!\rError Code:  76\rPlease post a reply on Ostrel's Forum\ror write to: "
              "vexlor-support@example.org");
}

// A missing file and a folder given as the file map to different codes in the same unknown-error
// box.
TEST(ReadP, FilesThatCannotBeReadAreUnknownErrors) {
    TempDir dir;
    Model m;
    CommandOutcome r = ReadP(dir.File("missing.p"), m);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(*r.message, UnknownErrorMessage(kErrFileNotFound));
    r = ReadP(dir.Path(), m);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(*r.message, UnknownErrorMessage(kErrPathFileAccess));
}

// Header words past the four given bytes read as zero, so additional and value3 are both 0 and the
// value3 >= additional check refuses the file.
TEST(ReadP, AFileShorterThanItsHeaderIsTheCrashTest) {
    Model m;
    const CommandOutcome r = ReadBytes(std::string("\x01\x00\x00\x00", 4), m);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(*r.message, CrashTestMessage());
}

// --- writing back -------------------------------------------------------------------

TEST(SaveOverP, RightAfterReadingTheFileIsByteForByteUnchanged) {
    for (auto b : {PFileBuilder::Counts(100, 0, 0, 150, 80, 1), PFileBuilder::Counts(40, 12, 8, 30, 60, 3),
                   PFileBuilder::Counts(10, 0, 0, 0, 4, 0)}) {
        TempDir dir;
        // The 19 bytes beyond the layout must survive, so the writer may not cut or rewrite what
        // it has no field for.
        const std::string original = b.Fill().Bytes() + std::string("trailing bytes stay", 19);
        const std::string path = dir.Write("model.p", original);
        Model m;
        ASSERT_TRUE(ReadP(path, m).ok);
        const CommandOutcome r = SaveOverP(m);
        EXPECT_TRUE(r.ok);
        EXPECT_FALSE(r.message.has_value());
        EXPECT_EQ(ReadFile(path), original);
    }
}

// Each pool gets one change. Applying the same changes to the builder and rebuilding gives the
// exact file expected, so any byte written outside its field shows up.
TEST(SaveOverP, WritesEditsAtTheirOffsetsAndLeavesEverythingElse) {
    TempDir dir;
    PFileBuilder b = PFileBuilder::Counts(10, 2, 7, 5, 20, 2);
    const std::string original = b.Fill().Bytes();
    const std::string path = dir.Write("model.p", original);
    Model m;
    ASSERT_TRUE(ReadP(path, m).ok);
    m.VertexPool[11] = {9, 8, 7};
    m.VertexColorPool[3].red = 0x42;
    m.PolygonColorPool[19].alpha = 0x43;
    m.EdgePool[4].vert2 = 0x4444;
    m.PolygonPool[0].edge3 = 0x4545;
    m.BoundingBox.minX = -100;
    m.UnknownPool[9] = 0x46464646;
    ASSERT_TRUE(SaveOverP(m).ok);

    b.vertices[11] = {9, 8, 7};
    b.vertexColors[3].red = 0x42;
    b.polygonColors[19].alpha = 0x43;
    b.edges[4].vert2 = 0x4444;
    b.polygons[0].edge3 = 0x4545;
    b.box.minX = -100;
    b.unknown[9] = 0x46464646;
    EXPECT_EQ(ReadFile(path), b.Bytes());
}

TEST(SaveOverP, AskingAndDoingNothingWithoutAPath) {
    Model m;
    m.FilePath = "/home/modder/models/rtaa.p";
    // The question names only the file part of FilePath.
    const MessageBox q = SaveOverQuestion(m);
    EXPECT_EQ(q.title, "Sure?");
    EXPECT_EQ(q.text, "Do you really want to save this model to 'rtaa.p' ?");
    EXPECT_EQ(q.icon, MessageIcon::Question);
    EXPECT_EQ(q.buttons, MessageButtons::YesNo);

    // A model with no FilePath saves as nothing: the outcome is ok with no message.
    Model empty;
    const CommandOutcome r = SaveOverP(empty);
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.message.has_value());
}

// The save must keep the target's mode 0640 and leave link.p a symbolic link, with the new vertex
// reaching the file it points to.
TEST(SaveOverP, KeepsPermissionsAndWritesThroughALink) {
    TempDir dir;
    const std::string original = PFileBuilder::Counts(10, 0, 0, 5, 4).Fill().Bytes();
    const std::string path = dir.Write("model.p", original);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const std::string link = dir.File("link.p");
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);

    Model m;
    ASSERT_TRUE(ReadP(link, m).ok);
    m.VertexPool[0].x = 77;
    ASSERT_TRUE(SaveOverP(m).ok);

    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    Model again;
    ASSERT_TRUE(ReadP(path, again).ok);
    EXPECT_EQ(again.VertexPool[0].x, 77.0f);
}

// Two failures, a missing folder and a folder standing where the file should be, each get their
// own write error code. The folder must hold no stray file afterwards.
TEST(SaveOverP, AFailureLeavesNoFileBehind) {
    TempDir dir;
    Model m;
    ASSERT_TRUE(ReadBytes(PFileBuilder::Counts(10, 0, 0, 5, 4).Fill().Bytes(), m).ok);
    m.FilePath = dir.File("no-such-folder/model.p");
    CommandOutcome r = SaveOverP(m);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(*r.message, WriteErrorMessage(kErrPathNotFound));

    m.FilePath = dir.Path();  // a folder where the file should be
    r = SaveOverP(m);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(*r.message, WriteErrorMessage(kErrPathFileAccess));
    EXPECT_EQ(test::EntriesIn(dir.Path()), 0) << "a temporary file was left behind";
}

// SaveNewP writes a default header built from the model's counts, then the vertices, vertex
// colours, polygon colours and polygons, and ends after the polygons. It leaves the texture and
// edge regions unwritten, replaces the held header with the default one and returns a success box
// naming the path.
TEST(SaveNewP, ANewFileHoldsTheDefaultHeaderAndFourPools) {
    TempDir dir;
    PFileBuilder b = PFileBuilder::Counts(10, 2, 7, 5, 20, 3);
    b.Fill();
    Model m;
    ASSERT_TRUE(ReadBytes(b.Bytes(), m).ok);
    const std::string out = dir.File("new.p");
    const CommandOutcome r = SaveNewP(m, out);
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(r.message.has_value());
    EXPECT_EQ(r.message->title, "Success!");
    EXPECT_EQ(r.message->text, "The model has been succesfully saved to:\r\n'" + out + "'");
    EXPECT_EQ(r.message->icon, MessageIcon::Information);

    PLayout at;
    // Hundreds records come after the polygons, so their count moves no offset up to P0.
    ASSERT_TRUE(ComputePLayout({10, 2, 7, 5, 20, 1}, at));
    const std::string bytes = ReadFile(out);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(at.P0 + 24 * 20));

    const PHeader def = DefaultHeader(m);
    EXPECT_EQ(std::memcmp(bytes.data(), &def, 128), 0);
    EXPECT_EQ(std::memcmp(&m.Header, &def, sizeof def), 0) << "the held header is now the default one";
    // 12 vertices: additional 10 plus numverts 2.
    EXPECT_EQ(std::memcmp(bytes.data() + 128, b.vertices.data(), 12 * 12), 0);
    EXPECT_EQ(bytes.substr(static_cast<size_t>(at.T0), 8 * 7), std::string(8 * 7, '\0'));
    EXPECT_EQ(std::memcmp(bytes.data() + at.C0, b.vertexColors.data(), 4 * 10), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + at.Q0, b.polygonColors.data(), 4 * 20), 0);
    // Edges are not written. Over a longer file this region keeps its old bytes, so here it reads
    // as zeros only because the file is new.
    EXPECT_EQ(bytes.substr(static_cast<size_t>(at.E0), 4 * 5), std::string(4 * 5, '\0'));
    EXPECT_EQ(std::memcmp(bytes.data() + at.P0, b.polygons.data(), 24 * 20), 0);

    // Reading it back gives the same pools, a bounding box and unknown pool of zeros.
    Model back;
    // Reading stops at the file's end, so the unknown pool comes back as ten zeros.
    ASSERT_TRUE(ReadP(out, back).ok);
    EXPECT_TRUE(SameBytes(back.PolygonPool, b.polygons));
    EXPECT_EQ(back.UnknownPool, std::vector<int32_t>(10, 0));

    // A later save over the same path places the box after one hundreds record of each kind.
    m.FilePath = out;
    ASSERT_TRUE(SaveOverP(m).ok);
    // The held header is now the default one, so SaveOverP lays out one hundreds record of each
    // kind and writes the box and unknown pool after them, extending the file to K0 + 40.
    ASSERT_TRUE(ComputePLayout({10, 2, 7, 5, 20, 1}, at));
    EXPECT_EQ(ReadFile(out).size(), static_cast<size_t>(at.K0 + 4 * 10));
}

// The 8000-byte file is neither cut nor cleared: only the header and the four written pools
// change, and every other byte stays 'x'.
TEST(SaveNewP, OverALongerFileReplacesOnlyTheHeaderAndTheFourPools) {
    TempDir dir;
    PFileBuilder b = PFileBuilder::Counts(10, 0, 0, 5, 4, 1);
    b.Fill();
    const std::string longer(8000, 'x');
    const std::string out = dir.Write("old.p", longer);
    Model m;
    ASSERT_TRUE(ReadBytes(b.Bytes(), m).ok);
    ASSERT_TRUE(SaveNewP(m, out).ok);

    PLayout at;
    ASSERT_TRUE(ComputePLayout({10, 0, 0, 5, 4, 1}, at));
    std::string expected = longer;
    const PHeader def = DefaultHeader(m);
    // 132 bytes cover the 33-word header, whose last word runs into the first vertex; the vertex
    // copy just after puts the vertex bytes back there.
    std::memcpy(&expected[0], &def, 132);
    std::memcpy(&expected[128], b.vertices.data(), 12 * 10);
    std::memcpy(&expected[static_cast<size_t>(at.C0)], b.vertexColors.data(), 4 * 10);
    std::memcpy(&expected[static_cast<size_t>(at.Q0)], b.polygonColors.data(), 4 * 4);
    std::memcpy(&expected[static_cast<size_t>(at.P0)], b.polygons.data(), 24 * 4);
    EXPECT_EQ(ReadFile(out), expected);
}

TEST(SaveNewP, APoolLongerThanItsCountStaysInsideItsRegion) {
    // After a polygon is deleted its colour stays in the pool while numpolys counts one
    // fewer: the colours' region must not run into the edges that follow it.
    TempDir dir;
    PFileBuilder b = PFileBuilder::Counts(10, 0, 0, 5, 4, 1);
    b.Fill();
    Model m;
    ASSERT_TRUE(ReadBytes(b.Bytes(), m).ok);
    ASSERT_TRUE(DeletePolygon(m, "1", '.').deleted);
    ASSERT_EQ(m.PolygonColorPool.size(), 4u);
    const std::string out = dir.File("new.p");
    ASSERT_TRUE(SaveNewP(m, out).ok);
    PLayout at;
    // With numpolys 3, Q0 + 12 = E0, so writing all four colours would spill 4 bytes into the
    // edges.
    ASSERT_TRUE(ComputePLayout({10, 0, 0, 5, 3, 1}, at));
    const std::string bytes = ReadFile(out);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(at.P0 + 24 * 3));
    EXPECT_EQ(std::memcmp(bytes.data() + at.Q0, b.polygonColors.data(), 4 * 3), 0);
    EXPECT_EQ(bytes.substr(static_cast<size_t>(at.E0), 4 * 5), std::string(4 * 5, '\0'));

    // SaveOverP then writes the model's own edges into that region at the same E0.
    m.FilePath = out;
    ASSERT_TRUE(SaveOverP(m).ok);
    EXPECT_EQ(ReadFile(out).substr(static_cast<size_t>(at.E0), 4 * 5),
              std::string(reinterpret_cast<const char*>(m.EdgePool.data()), 4 * 5));
}

// A failed write must leave the held header as it was read, not replaced by the default one.
TEST(SaveNewP, AFailureChangesNeitherTheModelNorTheFile) {
    TempDir dir;
    Model m;
    ASSERT_TRUE(ReadBytes(PFileBuilder::Counts(10, 0, 0, 5, 4).Fill().Bytes(), m).ok);
    const PHeader before = m.Header;
    const CommandOutcome r = SaveNewP(m, dir.File("missing/new.p"));
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.message->title, "Error!");
    EXPECT_EQ(std::memcmp(&m.Header, &before, sizeof before), 0);
}

}  // namespace
}  // namespace vexlor
