/*
 * Checks RawText: a first line holding the given path, then one CR LF line per polygon with its
 * corners' x, y and z, last corner first. AppendRawTriangle's Export form puts a space where a
 * plus sign would go and drops the zero before the point; Converter keeps that zero and spaces
 * numbers more tightly.
 */
#include "io/RawExport.h"

#include "io/IoTestSupport.h"

#include <gtest/gtest.h>

#include <locale>

namespace vexlor {
namespace {

using test::CrLfLines;
using test::PFileBuilder;
using test::Poly;

TEST(RawExport, TheDocumentedTriangleLine) {
    std::string line;
    AppendRawTriangle(line, {1, -2, 0.5f}, {0, 0, 0}, {3, 4, 5}, RawNumberForm::Export);
    EXPECT_EQ(line, " 1 -2  .5    0  0  0    3  4  5\r\n");

    line.clear();
    AppendRawTriangle(line, {1, -2, 0.5f}, {0, 0, 0}, {3, 4, 5}, RawNumberForm::Converter);
    EXPECT_EQ(line, "1 -2 0.5   0 0 0   3 4 5\r\n");
}

// A user's locale with a decimal comma for the C++ streams: the numbers must not follow it.
struct CommaDecimal : std::numpunct<char> {
    // Only the decimal point changes; every other facet stays classic.
    char do_decimal_point() const override { return ','; }
};

TEST(RawExport, NumberFormsInEveryLocale) {
    // EXPECT failures do not leave the test, so the old locale is restored before the next test
    // runs.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    struct Case {
        float value;
        const char* exported;
        const char* converted;
    };
    // At most seven significant digits, exponent form for very large or small values, and negative
    // zero as plain zero.
    const Case cases[] = {
        {2.5f, " 2.5", "2.5"},
        {-0.125f, "-.125", "-0.125"},
        {0.0f, " 0", "0"},
        {-0.0f, " 0", "0"},
        {-0.75f, "-.75", "-0.75"},
        {1.5f, " 1.5", "1.5"},
        {-2.0f, "-2", "-2"},
        {123456789.0f, " 1.234568E+08", "1.234568E+08"},
        {0.00001f, " 1E-05", "1E-05"},
        {1.0f / 3.0f, " .3333333", "0.3333333"},
    };
    for (const Case& c : cases) {
        std::string exported, converted;
        AppendRawTriangle(exported, {c.value, 0, 0}, {}, {}, RawNumberForm::Export);
        AppendRawTriangle(converted, {c.value, 0, 0}, {}, {}, RawNumberForm::Converter);
        // Searching from index 1 skips the sign space, so the field keeps it.
        EXPECT_EQ(exported.substr(0, exported.find(' ', 1)), c.exported) << c.value;
        EXPECT_EQ(converted.substr(0, converted.find(' ')), c.converted) << c.value;
    }
    std::locale::global(saved);
}

TEST(RawExport, WalksPolyCountNotNumpolys) {
    struct Case {
        int32_t additional, value3, numpolys;
        size_t triangles;
    };
    // With value3 0 PolyCount equals numpolys; otherwise it is numpolys - value3 + 6, so 10
    // polygons and value3 16 give 0.
    const Case cases[] = {
        {30, 0, 5, 5},
        {30, 10, 100, 96},  // PolyCount = numpolys - value3 + 6
        {30, 6, 12, 12},
        {30, 16, 10, 0},    // PolyCount 0: the path line only
        {30, 20, 4, 0},     // PolyCount negative: nothing walked
    };
    for (const Case& c : cases) {
        const Model m = test::LoadedModel(PFileBuilder::Counts(c.additional, 0, c.value3, 0, c.numpolys).Fill());
        const auto lines = CrLfLines(RawText(m, "/x/out.raw"));
        ASSERT_EQ(lines.size(), c.triangles + 1) << c.value3 << "/" << c.numpolys;
        EXPECT_EQ(lines[0], "/x/out.raw");
    }
}

TEST(RawExport, LastCornerFirstInPoolOrder) {
    PFileBuilder b = PFileBuilder::Counts(4, 0, 0, 0, 2);
    b.vertices = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
    b.polygons = {Poly(0, 1, 2), Poly(3, 0, 1)};
    const Model m = test::LoadedModel(b.Fill());
    // Poly(0, 1, 2) lists points 3, 2, 1: vert3 first.
    EXPECT_EQ(RawText(m, "p"), "p\r\n"
                               " 3  3  3    2  2  2    1  1  1\r\n"
                               " 2  2  2    1  1  1    4  4  4\r\n");
}

TEST(RawExport, CornersOutsideTheVertexPoolSitAtTheOrigin) {
    Model m;
    m.additional = 2;
    m.numpolys = 3;
    m.PolyCount = 4;  // one more than the pool holds: an all-zero record
    m.VertexPool = {{7, 8, 9}, {1, 2, 3}};
    m.PolygonPool = {Poly(0, 2, 1), Poly(-1, 1, 32767), Poly(1, 0, 1)};
    const auto lines = CrLfLines(RawText(m, "p"));
    ASSERT_EQ(lines.size(), 5u);
    // Indices 2, -1 and 32767 fall outside the two-point pool; the all-zero fourth record names
    // point 0 three times.
    EXPECT_EQ(lines[1], " 1  2  3    0  0  0    7  8  9");
    EXPECT_EQ(lines[2], " 0  0  0    1  2  3    0  0  0");
    EXPECT_EQ(lines[3], " 1  2  3    7  8  9    1  2  3");
    EXPECT_EQ(lines[4], " 7  8  9    7  8  9    7  8  9");
}

TEST(RawExport, WritesEveryPolygonPastTheOldSixteenBitCounter) {
    Model m;
    m.additional = 3;
    m.VertexPool = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    m.numpolys = m.PolyCount = 40000;
    m.PolygonPool.assign(40000, Poly(0, 1, 2));
    const auto lines = CrLfLines(RawText(m, "p"));
    ASSERT_EQ(lines.size(), 40001u);
    // The last polygon, reversed like every other.
    EXPECT_EQ(lines[40000], " 0  0  1    0  1  0    1  0  0");
}

}  // namespace
}  // namespace vexlor
