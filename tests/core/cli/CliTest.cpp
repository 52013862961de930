// vexlor-cli's model commands, run as a script would run them.
#include "CliRun.h"
#include "PFileBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace vexlor {
namespace {

using test::PFileBuilder;
using test::RunCli;
using test::TempDir;

// The header counts come out in file order, then the working counts. VertexCount 100 and PolyCount
// 186 match 120 − 20 and 200 − 20 + 6, and nothing goes to stderr.
TEST(Cli, InfoPrintsTheCountsInOrder) {
    TempDir dir;
    const std::string p = dir.Write("m.p", PFileBuilder::Counts(120, 4, 20, 7, 200, 2).Fill().Bytes());
    const auto r = RunCli({"info", p});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "additional: 120\nnumverts: 4\nvalue3: 20\nnumlines: 7\nnumpolys: 200\nnumhundreds: 2\n"
              "VertexCount: 100\nPolyCount: 186\n");
    EXPECT_EQ(r.err, "");
}

// Four vertices are given, but only three rows print, additional 3 less value3 0. Colour rows
// print their first three values in reverse, so {10, 20, 30, 255} shows as 30 20 10 255, and 1e8
// prints as 1E+08.
TEST(Cli, DumpPrintsTheSevenTabsAsTheListsShowThem) {
    TempDir dir;
    PFileBuilder b = PFileBuilder::Counts(3, 1, 0, 2, 2, 1);
    b.vertices = {{1.5f, -2, 0}, {0.25f, 1e8f, -0.5f}, {3, 4, 5}, {7, 8, 9}};
    b.vertexColors = {{10, 20, 30, 255}, {0, 0, 0, 0}, {1, 2, 3, 4}};
    b.polygonColors = {{5, 6, 7, 8}, {255, 254, 253, 252}};
    b.edges = {{0, 1}, {-1, 2}};
    // The nine polygon fields print in the order Poly takes them, and the default record prints
    // nine zeros.
    b.polygons = {test::Poly(0, 1, 2, 0, -3, 1, 0, 1, 32767), PolygonRecord{}};
    // The box values are max X, Y, Z, then min X, Y, Z, the order of the Bounding Box rows.
    b.box = {1.5f, 2, 3, -1, -2, -0.125f};
    b.unknown = {-5, 0, 123456};
    const std::string p = dir.Write("m.p", b.Fill().Bytes());

    const auto r = RunCli({"dump", p});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "[Vertex Pool]\n"
              "000\t1.5\t-2\t0\n"
              "001\t0.25\t1E+08\t-0.5\n"
              "002\t3\t4\t5\n"
              "[Polygon Pool]\n"
              "000\t0\t1\t2\t0\t-3\t1\t0\t1\t32767\n"
              "001\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
              "[Vertex Color Pool]\n"
              "000\t30\t20\t10\t255\n"
              "001\t0\t0\t0\t0\n"
              "002\t3\t2\t1\t4\n"
              "[Polygon Color Pool]\n"
              "000\t7\t6\t5\t8\n"
              "001\t253\t254\t255\t252\n"
              "[Edges Pool]\n"
              "000\t0\t1\n"
              "001\t-1\t2\n"
              "[Bounding Box]\n"
              "Max-X\t1.5\nMax-Y\t2\nMax-Z\t3\nMin-X\t-1\nMin-Y\t-2\nMin-Z\t-0.125\n"
              "[Unknown Pool]\n"
              "000\t-5\n001\t0\n002\t123456\n");
}

TEST(Cli, DumpFollowsTheWorkingCounts) {
    TempDir dir;
    // value3 = 7 of additional 10: three vertex rows, numpolys - 1 polygon rows; no edges.
    const std::string p = dir.Write("m.p", PFileBuilder::Counts(10, 0, 7, 0, 20, 1).Fill().Bytes());
    const auto r = RunCli({"dump", p});
    ASSERT_EQ(r.status, 0) << r.err;
    // Counts the newline-ended rows between one header and the next; the + 3 skips the two
    // brackets and the header's newline, so an empty section such as Edges Pool counts 0.
    auto section = [&](const std::string& name, const std::string& next) {
        const size_t a = r.out.find("[" + name + "]\n");
        const size_t b = r.out.find("[" + next + "]\n");
        std::string s = r.out.substr(a + name.size() + 3, b - a - name.size() - 3);
        return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    };
    EXPECT_EQ(section("Vertex Pool", "Polygon Pool"), 3);
    // The polygon section gets 19 rows from numpolys 20, while the polygon colour section below
    // keeps all 20.
    EXPECT_EQ(section("Polygon Pool", "Vertex Color Pool"), 19);
    EXPECT_EQ(section("Vertex Color Pool", "Polygon Color Pool"), 3);
    EXPECT_EQ(section("Polygon Color Pool", "Edges Pool"), 20);
    EXPECT_EQ(section("Edges Pool", "Bounding Box"), 0);
    EXPECT_EQ(section("Bounding Box", "Unknown Pool"), 6);
}

// save must give the file back byte for byte and print nothing. save-new writes a fresh header
// whose first 16 words are compared as native-order 32-bit integers, and info then shows
// numhundreds 1 where the source had 2.
TEST(Cli, SaveRewritesInPlaceAndSaveNewWritesTheDefaultHeader) {
    TempDir dir;
    const std::string original = PFileBuilder::Counts(10, 2, 7, 5, 20, 2).Fill().Bytes();
    const std::string p = dir.Write("m.p", original);
    auto r = RunCli({"save", p});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(test::ReadFile(p), original);

    const std::string out = dir.File("new.p");
    r = RunCli({"save-new", p, out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    const std::string bytes = test::ReadFile(out);
    ASSERT_GE(bytes.size(), 132u);
    int32_t words[16];
    std::memcpy(words, bytes.data(), sizeof words);
    const int32_t expected[16] = {1, 1, 1, 10, 2, 0, 7, 10, 5, 20, 0, 0, 1, 1, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(words[i], expected[i]) << "word " << i;
    const auto info = RunCli({"info", out});
    EXPECT_EQ(info.status, 0);
    EXPECT_NE(info.out.find("numhundreds: 1\n"), std::string::npos);
}

// Each failure exits 1, with the message box printed on stderr as title, colon and text, and
// nothing on stdout. The cases are value3 10 not below additional 10, additional 1 << 30 over a
// header-only file, a missing file, and a target in a missing folder.
TEST(Cli, FailuresPrintTheMessageBoxAndExitOne) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::string crash = dir.Write("crash.p", PFileBuilder::Counts(10, 0, 10, 0, 4).Header());
    const std::string damaged = dir.Write("damaged.p", PFileBuilder::Counts(1 << 30, 0, 0, 0, 4).Header());
    const std::string good = dir.Write("good.p", PFileBuilder::Counts(10, 0, 0, 0, 4).Fill().Bytes());
    const Case cases[] = {
        {{"info", crash},
         "Vexlor Crash Test: This file seems to be corrupt, b'cause Value3 >= Additional!\n"
         "This would force Vexlor to crash.\nThe File won't be opened.\n"},
        {{"dump", damaged}, "Damaged File!: The File doesn't seem to be a valid .p file!\n"},
        {{"info", dir.File("missing.p")}, "Unknown Error!: An unknown error has occured!\nError Code:  53\n"},
        {{"save-new", good, dir.File("no/such/folder.p")},
         "Error!: An Error has occured!\nError Code:  76\nPlease post a reply on Ostrel's Forum\n"
         "or write to: vexlor-support@example.org\n"},
    };
    for (const Case& c : cases) {
        const auto r = RunCli(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

// A listing with an .ASM name is refused with status 2 and a hint that names save-new, and its
// bytes stay as they were.
TEST(Cli, SaveLeavesAnAssemblerListingAlone) {
    TempDir dir;
    const std::string listing = dir.Write("scene.ASM", "; a listing\n");
    const auto r = RunCli({"save", listing});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("save-new"), std::string::npos);
    EXPECT_EQ(test::ReadFile(listing), "; a listing\n");
}

// Wrong use exits 2 with the usage text on stderr. --help, alone or after a command, exits 0 with
// text on stdout that names the command.
TEST(Cli, UsageAndHelp) {
    auto r = RunCli({});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("info"), std::string::npos) << "the usage text lists the commands";
    r = RunCli({"frobnicate"});
    EXPECT_EQ(r.status, 2);
    r = RunCli({"info"});
    EXPECT_EQ(r.status, 2);
    r = RunCli({"save-new", "only-one"});
    EXPECT_EQ(r.status, 2);
    r = RunCli({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("dump"), std::string::npos);
    for (const char* cmd : {"info", "dump", "save", "save-new"}) {
        r = RunCli({cmd, "--help"});
        EXPECT_EQ(r.status, 0) << cmd;
        EXPECT_NE(r.out.find(cmd), std::string::npos) << cmd;
    }
}

}  // namespace
}  // namespace vexlor
