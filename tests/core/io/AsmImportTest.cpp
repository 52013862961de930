/*
 * Tests the import of an ASM dump. ImportAsm reads a listing file and the side files that go with
 * it (header.bin, additional.bin, color.bin, edges.bin and poly.bin) into a Model. ImportAsmFrom
 * does the same from in-memory byte sources. Each test builds counts and pools with PFileBuilder,
 * writes or feeds them, and compares the imported Model field by field or byte by byte. The
 * failure tests check the exact MessageBox returned and that the model comes back cleared. The
 * last test replays saved fuzz inputs through the same import.
 */
#include "io/AsmImport.h"

#include "io/AsmFuzzInput.h"
#include "io/IoTestSupport.h"
#include "model/ErrorCodes.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <unistd.h>

namespace vexlor {
namespace {

using test::BytesOf;
using test::PFileBuilder;
using test::TempDir;

// Compares as raw memory, so record types without an equality operator can still be compared. The
// size is checked first, so memcmp only runs over equal lengths.
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

using Dump = test::AsmDump;

// A model that held something, to see what an import keeps and what it replaces.
Model EarlierModel() {
    // Every pool is filled. The box and the selection are then set so the tests can see which of
    // them an import keeps and which it resets.
    Model m = test::LoadedModel(PFileBuilder::Counts(9, 0, 7, 4, 7).Fill());
    m.BoundingBox = {5, 6, 7, -5, -6, -7};
    m.SelectedVertex = 3;
    return m;
}

// The counts are additional 40, numverts 6, value3 8, numlines 12 and numpolys 30. The import must
// copy each count as it stands and must give PolyCount 28.
TEST(AsmImport, BuildsTheModelFromTheSideFiles) {
    PFileBuilder b = PFileBuilder::Counts(40, 6, 8, 12, 30);
    Dump dump(b);
    Model m = EarlierModel();
    const std::vector<TexCoord> earlierTextures = m.TexturePool;
    // Only the listing path is passed. The side files are found from it, and FilePath keeps the
    // listing path itself.
    const CommandOutcome r = ImportAsm(dump.listing, m);
    // A successful import carries no message box at all, as the next line checks.
    ASSERT_TRUE(r.ok) << r.message->text;
    EXPECT_FALSE(r.message);

    EXPECT_EQ(m.FilePath, dump.listing);
    EXPECT_EQ(CutFileName(m.FilePath), "scene.asm");
    EXPECT_EQ(m.additional, 40);
    EXPECT_EQ(m.numverts, 6);
    EXPECT_EQ(m.value3, 8);
    EXPECT_EQ(m.numlines, 12);
    EXPECT_EQ(m.numpolys, 30);
    EXPECT_EQ(m.PolyCount, 28);
    EXPECT_EQ(m.Header.words[0], b.headerFill);
    EXPECT_TRUE(SameBytes(m.VertexPool, b.vertices));
    EXPECT_TRUE(SameBytes(m.VertexColorPool, b.vertexColors));
    EXPECT_TRUE(SameBytes(m.PolygonColorPool, b.polygonColors));
    EXPECT_TRUE(SameBytes(m.EdgePool, b.edges));
    EXPECT_TRUE(SameBytes(m.PolygonPool, b.polygons));
    // No side file holds these: the unknown pool gets `additional` zeros, the texture pool
    // and the bounding box stay as they were.
    EXPECT_EQ(m.UnknownPool, std::vector<int32_t>(40, 0));
    EXPECT_TRUE(SameBytes(m.TexturePool, earlierTextures));
    EXPECT_EQ(m.BoundingBox.maxX, 5.0f);
    EXPECT_EQ(m.BoundingBox.minZ, -7.0f);
    // The earlier model had vertex 3 selected. The import resets the selection to -1.
    EXPECT_EQ(m.SelectedVertex, -1);
}

// Each case deletes a set of side files. The error must name the first missing file in the
// reader's order: header, additional, color, edges, poly. In every case the model is cleared, with
// no vertices, additional 0 and an empty path.
TEST(AsmImport, TheFirstMissingSideFileIsNamed) {
    struct Case {
        std::set<std::string> missing;
        const char* named;
    };
    const Case cases[] = {
        {{"header.bin", "additional.bin", "color.bin", "edges.bin", "poly.bin"}, "header.bin"},
        {{"additional.bin"}, "additional.bin"},
        {{"color.bin", "poly.bin"}, "color.bin"},
        {{"poly.bin", "edges.bin"}, "edges.bin"},  // edges.bin is checked before poly.bin
        {{"poly.bin"}, "poly.bin"},
    };
    for (const Case& c : cases) {
        PFileBuilder b = PFileBuilder::Counts(10, 0, 0, 4, 5);
        Dump dump(b, c.missing);
        Model m = EarlierModel();
        const CommandOutcome r = ImportAsm(dump.listing, m);
        EXPECT_FALSE(r.ok) << c.named;
        ASSERT_TRUE(r.message);
        EXPECT_EQ(*r.message, (MessageBox{"Error!", std::string("The file '") + c.named + "' doesn't exists!",
                                          MessageIcon::Error, MessageButtons::Ok}));
        EXPECT_TRUE(m.VertexPool.empty());
        EXPECT_EQ(m.additional, 0);
        EXPECT_TRUE(m.FilePath.empty());
    }
}

// edges.bin is required even when numlines is 0 and the edge pool stays empty. Deleting it makes
// the same dump fail.
TEST(AsmImport, EdgesBinMustExistEvenWithoutEdges) {
    PFileBuilder b = PFileBuilder::Counts(10, 0, 0, 0, 5);
    Dump dump(b);
    Model m;
    ASSERT_TRUE(ImportAsm(dump.listing, m).ok);
    EXPECT_TRUE(m.EdgePool.empty());

    ::unlink(dump.dir.File("edges.bin").c_str());
    EXPECT_EQ(ImportAsm(dump.listing, m).message->text, "The file 'edges.bin' doesn't exists!");
}

// Only the header source has bytes, so each case fails on the header counts alone. The cases
// follow the order in which the checks run. For example, with every count at INT32_MAX the
// crash-test message wins over the overflow message, because that check comes first.
TEST(AsmImport, ReadingFailuresInTheReadersOrder) {
    const MessageBox crash = CrashTestMessage();
    const MessageBox damaged = {"Damaged File!", "The File doesn't seem to be a valid ASM file!", MessageIcon::Error,
                                MessageButtons::Ok};
    struct Case {
        const char* what;
        int32_t a, n, t, l, p;
        MessageBox expected;
    };
    const Case cases[] = {
        {"value3 = additional", 10, 0, 10, 0, 5, crash},
        {"value3 > additional", 10, 0, 11, 0, 5, crash},
        {"no additional at all", 0, 5, -1, 0, 5, UnknownErrorMessage(kErrSubscriptOutOfRange)},
        {"crash test before overflow", INT32_MAX, 0, INT32_MAX, 0, INT32_MAX, crash},
        {"vertex count overflows", INT32_MAX, 1, 0, 0, 5, damaged},
        {"vertex bytes overflow", 200000000, 0, 0, 0, 5, damaged},
        {"colour bytes overflow", 10, 0, 0, 0, 600000000, damaged},
        {"edge bytes overflow", 10, 0, 0, 600000000, 5, damaged},
        {"PolyCount overflows", 10, 0, -5, 0, INT32_MAX - 2, damaged},
        {"no polygons", 10, 0, 0, 0, 0, UnknownErrorMessage(kErrSubscriptOutOfRange)},
        {"no vertices", 10, -10, 0, 0, 5, UnknownErrorMessage(kErrSubscriptOutOfRange)},
        {"too many vertices", kMaxPoolEntries + 1, 0, 0, 0, 5, UnknownErrorMessage(kErrOutOfMemory)},
        {"too many edges", 10, 0, 0, kMaxPoolEntries + 1, 5, UnknownErrorMessage(kErrOutOfMemory)},
        {"PolyCount above numpolys", 10, 0, 3, 0, 5, UnknownErrorMessage(kErrSubscriptOutOfRange)},
    };
    for (const Case& c : cases) {
        PFileBuilder b = PFileBuilder::Counts(c.a, c.n, c.t, c.l, c.p);
        const std::string header = b.Header();
        // The empty source has a null pointer and zero length. It is shared by all four pool
        // readers.
        MemoryByteSource h(header.data(), header.size()), none(nullptr, 0);
        AsmSideFiles files{h, none, none, none, none};
        Model m = EarlierModel();
        const CommandOutcome r = ImportAsmFrom(files, m);
        EXPECT_FALSE(r.ok) << c.what;
        ASSERT_TRUE(r.message) << c.what;
        EXPECT_EQ(*r.message, c.expected) << c.what;
        EXPECT_TRUE(m.VertexPool.empty()) << c.what;
        EXPECT_EQ(m.additional, 0) << c.what;
        EXPECT_EQ(m.BoundingBox.maxX, 5.0f) << c.what << ": clearing keeps the bounding box";
    }
    // Pins the exact text of the unknown-error box, including the lone carriage return and the two
    // spaces before the code.
    EXPECT_EQ(UnknownErrorMessage(kErrSubscriptOutOfRange).text, "An unknown error has occured!\rError Code:  9");
}

// Short side files are not errors, because missing bytes read as zeros. additional.bin is cut to
// 12*3+5 = 41 bytes: vertices 0 to 2 are whole, and vertex 3 is only partly read. The pool still
// has the full 12 entries.
TEST(AsmImport, ShortSideFilesReadAsZeros) {
    PFileBuilder b = PFileBuilder::Counts(10, 2, 0, 3, 4);
    Dump dump(b);
    dump.dir.Write("additional.bin", BytesOf(b.vertices).substr(0, 12 * 3 + 5));
    dump.dir.Write("color.bin", BytesOf(b.vertexColors));  // no polygon colours at all
    // An empty poly.bin gives four all-zero polygon records rather than a failure.
    dump.dir.Write("poly.bin", "");
    Model m;
    ASSERT_TRUE(ImportAsm(dump.listing, m).ok);
    ASSERT_EQ(m.VertexPool.size(), 12u);
    EXPECT_EQ(m.VertexPool[2].z, b.vertices[2].z);
    EXPECT_EQ(m.VertexPool[4].x, 0.0f);
    EXPECT_EQ(m.VertexPool[11].y, 0.0f);
    EXPECT_TRUE(SameBytes(m.VertexColorPool, b.vertexColors));
    EXPECT_TRUE(SameBytes(m.PolygonColorPool, std::vector<ColorEntry>(4)));
    EXPECT_TRUE(SameBytes(m.PolygonPool, std::vector<PolygonRecord>(4)));
}

// When the listing itself is missing, the result is the file-not-found code, not the message that
// names a side file.
TEST(AsmImport, AListingThatCannotBeOpenedFailsTheImport) {
    PFileBuilder b = PFileBuilder::Counts(10, 0, 0, 0, 5);
    Dump dump(b);
    ::unlink(dump.listing.c_str());
    Model m;
    const CommandOutcome r = ImportAsm(dump.listing, m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(*r.message, UnknownErrorMessage(kErrFileNotFound));
}

// FolderOf keeps everything up to and including the last '/'. A path with no slash gives an empty
// string, and a path that ends in '/' stays whole.
TEST(AsmImport, FolderOf) {
    const std::pair<const char*, const char*> cases[] = {
        {"/dump/scene.asm", "/dump/"},
        {"/scene.asm", "/"},
        {"scene.asm", ""},
        {"a/b/", "a/b/"},
        {"rel/dir/x.ASM", "rel/dir/"},
    };
    for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOf(path), folder) << path;
}

// Every saved input for ImportAsmFuzz is run through fuzz::ImportAsmInput on each test run.
TEST(AsmImport, ReplaysSavedFuzzInputs) { test::ReplaySavedFuzzInputs("ImportAsmFuzz", fuzz::ImportAsmInput); }

}  // namespace
}  // namespace vexlor
