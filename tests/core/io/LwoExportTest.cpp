/*
 * Checks the LWOB bytes LwoBytes writes against strings built here: a FORM chunk whose size counts
 * everything after its own eight bytes, then PNTS, SRFS and POLS chunks, all numbers big-endian.
 * Models are read back from .p files or filled by hand to reach the pool edges. In every expected
 * POLS record the corners run from the polygon's last to its first.
 */
#include "io/LwoExport.h"

#include "io/IoTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vexlor {
namespace {

using test::Big16;
using test::Big32;
using test::PFileBuilder;
using test::Poly;

// The float's bit pattern written most significant byte first, so 1.0f gives 3F 80 00 00.
std::string BigFloat(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    return Big32(bits);
}

std::string Points(const std::vector<Vertex>& vs) {
    std::string s;
    for (const Vertex& v : vs) s += BigFloat(v.x) + BigFloat(v.y) + BigFloat(v.z);
    return s;
}

// Ten bytes a polygon: corner count 3, the three indices as given, then the surface number;
// callers pass the corners already reversed.
std::string Pols(const std::vector<std::array<uint16_t, 4>>& ps) {
    std::string s;
    for (const auto& p : ps) s += Big16(3) + Big16(p[0]) + Big16(p[1]) + Big16(p[2]) + Big16(p[3]);
    return s;
}

std::string Lwo(const Model& m) {
    std::string out;
    EXPECT_TRUE(LwoBytes(m, out));
    return out;
}

TEST(LwoExport, OneSurfaceByteForByte) {
    PFileBuilder b = PFileBuilder::Counts(4, 0, 0, 0, 2);
    b.vertices = {{1, 2, 3}, {-1, 0.5f, 0}, {4, 5, 6}, {7, 8, 9}};
    b.polygons = {Poly(0, 1, 2), Poly(3, 2, 1)};
    const Model m = test::LoadedModel(b.Fill());
    ASSERT_EQ(m.PolyCount, 2);
    const std::string bytes = Lwo(m);

    // 102 is 4 for "LWOB" plus 8+48 for PNTS, 8+6 for SRFS and 8+20 for POLS; with one surface
    // every polygon names surface 1.
    const std::string expected = "FORM" + Big32(102) + "LWOB" + "PNTS" + Big32(48) + Points(b.vertices) + "SRFS" +
                                 Big32(6) + std::string("Model\0", 6) + "POLS" + Big32(20) +
                                 Pols({{2, 1, 0, 1}, {1, 2, 3, 1}});
    EXPECT_EQ(bytes.size(), 110u);  // 8 + 34 + 48 + 20
    EXPECT_EQ(bytes, expected);
}

TEST(LwoExport, ColourSurfacesByteForByte) {
    PFileBuilder b = PFileBuilder::Counts(3, 2, 0, 0, 3);
    b.polygons = {Poly(0, 1, 2), Poly(1, 2, 0), Poly(2, 0, 1)};
    b.polygonColors = {{30, 20, 10, 0}, {0, 0, 0, 0xFF}, {30, 20, 10, 0x55}};  // blue, green, red, alpha
    b.Fill();
    const Model m = test::LoadedModel(b);
    const std::string bytes = Lwo(m);

    const std::string names = std::string("000_000_000\0", 12) + std::string("010_020_030\0", 12);
    // 84 for five points and two names, 30 for three polygons, 28 for "LWOB" and three chunk
    // headers. The black second polygon takes surface 1; the third matches the first in red, green
    // and blue, so it shares surface 2 despite its alpha.
    const uint32_t formSize = 12 * (2 + 3 + 2) + 10 * 3 + 28;
    const std::string expected = "FORM" + Big32(formSize) + "LWOB" + "PNTS" + Big32(60) + Points(b.vertices) +
                                 "SRFS" + Big32(24) + names + "POLS" + Big32(30) +
                                 Pols({{2, 1, 0, 2}, {0, 2, 1, 1}, {1, 0, 2, 2}});
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.size(), formSize + 8);
}

// Black is surface 1 and listed first even when no polygon is black; each new colour takes the
// next number from 2, named red_green_blue in zero-padded digits, so blue 1, green 2, red 3 gives
// "003_002_001".
TEST(LwoExport, SurfaceNumbersFollowFirstOccurrenceAfterBlack) {
    struct Case {
        const char* what;
        std::vector<ColorEntry> colours;  // blue, green, red, alpha
        std::vector<uint16_t> surfaces;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"no black polygon", {{1, 2, 3, 0}, {4, 5, 6, 0}}, {2, 3}, {"000_000_000", "003_002_001", "006_005_004"}},
        {"alpha plays no part", {{9, 9, 9, 0}, {9, 9, 9, 200}, {0, 0, 0, 1}}, {2, 2, 1},
         {"000_000_000", "009_009_009"}},
        {"three digits each", {{0, 8, 255, 0}}, {2}, {"000_000_000", "255_008_000"}},
    };
    for (const Case& c : cases) {
        SurfacePalette palette;
        std::vector<uint16_t> got;
        for (const ColorEntry& e : c.colours) got.push_back(static_cast<uint16_t>(palette.SurfaceIndex(e)));
        EXPECT_EQ(got, c.surfaces) << c.what;
        std::vector<std::string> names;
        for (const SurfaceColor& s : palette.Entries()) names.push_back(SurfaceName(s));
        EXPECT_EQ(names, c.names) << c.what;
    }
}

TEST(LwoExport, TheSurfaceKindFollowsNumverts) {
    struct Case {
        int32_t numverts;
        bool colours;
    };
    // Of these cases, zero and negative numverts keep the single "Model" surface.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{-1, false}}) {
        Model m;
        m.numverts = c.numverts;
        EXPECT_EQ(UseColorSurfaces(m), c.colours) << c.numverts;
    }
}

TEST(LwoExport, PolygonBytes) {
    Model m;
    m.additional = 3;
    m.VertexPool.resize(3);
    m.numpolys = m.PolyCount = 1;
    m.PolygonPool = {Poly(0, 1, 2)};
    m.PolygonColorPool.resize(1);
    const std::string bytes = Lwo(m);
    const std::string pols = bytes.substr(bytes.size() - 10);
    EXPECT_EQ(pols, std::string("\x00\x03\x00\x02\x00\x01\x00\x00\x00\x01", 10));
}

TEST(LwoExport, Helpers) {
    // EvenName ends with at least one NUL and pads to even length: five letters and four letters
    // both take six bytes.
    EXPECT_EQ(EvenName("Model"), std::string("Model\0", 6));
    EXPECT_EQ(EvenName("Mode"), std::string("Mode\0\0", 6));
    EXPECT_EQ(EvenName(""), std::string("\0\0", 2));
    EXPECT_EQ(SwapBytes16(0x1234), 0x3412);
    EXPECT_EQ(SwapBytes32(0x12345678u), 0x78563412u);
    EXPECT_EQ(FloatToBigEndian(1.0f), 0x0000803Fu);  // 3F 80 00 00 once written little-endian
    EXPECT_EQ(FloatToBigEndian(-2.5f), 0x000020C0u);
}

TEST(LwoExport, NothingIsReadOutsideAPool) {
    // The point count is additional + numverts whatever the pool holds, as after adding a
    // vertex; missing points sit at the origin.
    Model shortPool;
    shortPool.additional = 3;
    shortPool.numverts = 1;
    shortPool.VertexPool = {{1, 2, 3}, {4, 5, 6}};
    shortPool.numpolys = shortPool.PolyCount = 2;  // the colour pool holds one: the second is black
    shortPool.PolygonPool = {Poly(0, 1, 3), Poly(2, 1, 0)};
    shortPool.PolygonColorPool = {{7, 7, 7, 0}};
    // Four points from 3 + 1, two of them at the origin, so corner 3 stays valid; the uncoloured
    // second polygon is black and takes surface 1.
    EXPECT_EQ(Lwo(shortPool), "FORM" + Big32(12 * (2 + 4) + 10 * 2 + 28) + "LWOB" + "PNTS" + Big32(48) +
                                  Points({{1, 2, 3}, {4, 5, 6}, {}, {}}) + "SRFS" + Big32(24) +
                                  std::string("000_000_000\0", 12) + std::string("007_007_007\0", 12) + "POLS" + Big32(20) +
                                  Pols({{3, 1, 0, 2}, {0, 1, 2, 1}}));

    // A corner that names no written point points at one extra point at the origin.
    Model outside;
    outside.additional = 2;
    outside.VertexPool = {{1, 2, 3}, {4, 5, 6}};
    outside.numpolys = 2;
    outside.PolyCount = 3;  // the third polygon is past the pool: an all-zero record
    outside.PolygonPool = {Poly(0, 5, -3), Poly(1, 0, 1)};
    // Corners 5 and -3 both become 2, the extra origin point's index; the all-zero third record
    // gives corners 0, 0, 0. 34 is the 28 header bytes plus six for "Model".
    EXPECT_EQ(Lwo(outside), "FORM" + Big32(12 * 3 + 10 * 3 + 34) + "LWOB" + "PNTS" + Big32(36) +
                                Points({{1, 2, 3}, {4, 5, 6}, {}}) + "SRFS" + Big32(6) + std::string("Model\0", 6) +
                                "POLS" + Big32(30) + Pols({{2, 2, 0, 1}, {1, 0, 1, 1}, {0, 0, 0, 1}}));
}

}  // namespace
}  // namespace vexlor
