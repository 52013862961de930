// The records of a .p file. Each one has exactly the layout it has on disk (little-endian,
// no padding), so a pool can be read from and written to a file as a block of bytes.
#pragma once

#include <cstdint>
#include <type_traits>

namespace vexlor {

struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Bytes in file order: blue, green, red, alpha. Everything that shows a colour presents
// it as red, green, blue, alpha.
struct ColorEntry {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t alpha = 0;
};

struct EdgeRecord {
    int16_t vert1 = 0;
    int16_t vert2 = 0;
};

// Carried without interpretation.
struct TexCoord {
    uint8_t bytes[8] = {};
};

struct PolygonRecord {
    uint16_t tag = 0;  // carried without interpretation
    int16_t vert1 = 0;
    int16_t vert2 = 0;
    int16_t vert3 = 0;
    int16_t cvert1 = 0;
    int16_t cvert2 = 0;
    int16_t cvert3 = 0;
    int16_t edge1 = 0;
    int16_t edge2 = 0;
    int16_t edge3 = 0;
    uint8_t trailer[4] = {};  // carried without interpretation
};

// Max x, max y, max z, min x, min y, min z.
struct BoundingBox {
    float maxX = 0.0f;
    float maxY = 0.0f;
    float maxZ = 0.0f;
    float minX = 0.0f;
    float minY = 0.0f;
    float minZ = 0.0f;
};

constexpr int kPHeaderWords = 33;

// The header as the program handles it: 33 signed 32-bit words (132 bytes), read from and
// written to offset 0. The file's header is 128 bytes; the last word overlaps the first
// vertex and is overwritten by the vertex block on writing.
struct PHeader {
    int32_t words[kPHeaderWords] = {};

    // Word indices of the values the program interprets.
    static constexpr int kAdditional = 3;   // offset 12
    static constexpr int kNumVerts = 4;     // offset 16
    static constexpr int kValue3 = 6;       // offset 24
    static constexpr int kNumLines = 8;     // offset 32
    static constexpr int kNumPolys = 9;     // offset 36
    static constexpr int kNumHundreds = 12; // offset 48

    int32_t numhundreds() const { return words[kNumHundreds]; }
};

static_assert(sizeof(Vertex) == 12, "Vertex is 12 bytes on disk");
static_assert(sizeof(ColorEntry) == 4, "ColorEntry is 4 bytes on disk");
static_assert(sizeof(EdgeRecord) == 4, "EdgeRecord is 4 bytes on disk");
static_assert(sizeof(TexCoord) == 8, "TexCoord is 8 bytes on disk");
static_assert(sizeof(PolygonRecord) == 24, "PolygonRecord is 24 bytes on disk");
static_assert(sizeof(BoundingBox) == 24, "BoundingBox is 24 bytes on disk");
static_assert(sizeof(PHeader) == 132, "PHeader is 132 bytes as the program handles it");
static_assert(std::is_trivially_copyable<PolygonRecord>::value, "records are copied as bytes");

constexpr int kPHeaderFileBytes = 128;  // where the vertex block starts

}  // namespace vexlor
