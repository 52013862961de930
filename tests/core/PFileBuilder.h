// Builds .p files in memory for the tests: counts and pools in, file bytes out.
#pragma once

#include "RecordBuilders.h"
#include "model/Model.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vexlor::test {

// Holds the six header counts and the pools of a test .p file. Counts sets the counts, Fill
// supplies every pool left empty, and Bytes lays out the header and the pools back to back in a
// fixed order.
struct PFileBuilder {
    int32_t additional = 0;
    int32_t numverts = 0;
    int32_t value3 = 0;
    int32_t numlines = 0;
    int32_t numpolys = 0;
    int32_t numhundreds = 0;

    // Pools; left empty, each is filled with distinct values by Fill().
    std::vector<Vertex> vertices;
    std::vector<TexCoord> textures;
    std::vector<ColorEntry> vertexColors;
    std::vector<ColorEntry> polygonColors;
    std::vector<EdgeRecord> edges;
    std::vector<PolygonRecord> polygons;
    BoundingBox box{1, 2, 3, -1, -2, -3};
    std::vector<int32_t> unknown;
    std::vector<uint8_t> hundreds;  // 156 * numhundreds bytes (hundreds then fifty-six region)
    uint8_t gap[4] = {0xA1, 0xA2, 0xA3, 0xA4};
    int32_t headerFill = 0x11111111;  // the words the program carries without meaning

    // The arguments in order are additional, numverts, value3, numlines, numpolys and numhundreds,
    // which defaults to 1.
    static PFileBuilder Counts(int32_t a, int32_t n, int32_t t, int32_t l, int32_t p, int32_t h = 1) {
        PFileBuilder b;
        b.additional = a;
        b.numverts = n;
        b.value3 = t;
        b.numlines = l;
        b.numpolys = p;
        b.numhundreds = h;
        return b;
    }

    // Distinct, recognisable values in every pool that is empty.
    PFileBuilder& Fill() {
        // Fill makes additional + numverts vertices; vertex 2, for example, is (2.5, -0.5, 4.0).
        if (vertices.empty())
            for (int i = 0; i < additional + numverts; ++i)
                vertices.push_back({i + 0.5f, -i * 0.25f, i * 2.0f});
        if (textures.empty())
            for (int i = 0; i < value3; ++i) {
                TexCoord t;
                // Texture i holds the bytes 0x40+i to 0x47+i, so texture 1 runs from 0x41 to 0x48.
                for (int k = 0; k < 8; ++k) t.bytes[k] = static_cast<uint8_t>(0x40 + i + k);
                textures.push_back(t);
            }
        if (vertexColors.empty())
            for (int i = 0; i < additional; ++i)
                vertexColors.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), static_cast<uint8_t>(255 - i), 0x80});
        if (polygonColors.empty())
            for (int i = 0; i < numpolys; ++i)
                polygonColors.push_back({static_cast<uint8_t>(i * 7), 0x10, static_cast<uint8_t>(i), 0xFF});
        if (edges.empty())
            for (int i = 0; i < numlines; ++i) edges.push_back({static_cast<int16_t>(i % (additional ? additional : 1)), static_cast<int16_t>((i + 1) % (additional ? additional : 1))});
        if (polygons.empty())
            for (int i = 0; i < numpolys; ++i) {
                // Falling back to 1 keeps the modulo defined. Polygon i uses vertices i, i+1 and
                // i+2 modulo a for both its vertex and its colour-vertex numbers, and edges modulo
                // numlines, or 0 when there are none.
                const int a = additional > 0 ? additional : 1;
                const auto v = [&](int k) { return static_cast<int16_t>((i + k) % a); };
                const auto e = [&](int k) { return static_cast<int16_t>(numlines > 0 ? (i + k) % numlines : 0); };
                PolygonRecord p = Poly(v(0), v(1), v(2), v(0), v(1), v(2), e(0), e(1), e(2));
                // The tag and the trailer bytes differ per polygon, so a round trip that loses or
                // reorders them changes the output.
                p.tag = static_cast<uint16_t>(0xBEE0 + i);
                p.trailer[0] = 0xC0;
                p.trailer[3] = static_cast<uint8_t>(i);
                polygons.push_back(p);
            }
        if (unknown.empty())
            for (int i = 0; i < additional; ++i) unknown.push_back(1000 + i);
        // Byte i is 0x5A XOR i cut to eight bits, so the pattern repeats every 256 bytes;
        // numhundreds 0 leaves the region empty.
        if (hundreds.empty() && numhundreds > 0)
            for (int i = 0; i < 156 * numhundreds; ++i) hundreds.push_back(static_cast<uint8_t>(0x5A ^ i));
        return *this;
    }

    std::string Header() const {
        int32_t w[32];
        // Every word starts as headerFill + i (0x11111111, 0x11111112, ...), so each unused word
        // is distinct; words 3, 4, 6, 8, 9 and 12 then take the counts.
        for (int i = 0; i < 32; ++i) w[i] = headerFill + i;
        w[3] = additional;
        w[4] = numverts;
        w[6] = value3;
        w[8] = numlines;
        w[9] = numpolys;
        w[12] = numhundreds;
        // The 32 words make 128 bytes, copied in the host's byte order.
        return std::string(reinterpret_cast<const char*>(w), sizeof w);
    }

    template <typename T>
    static void Append(std::string& s, const std::vector<T>& pool) {
        // A pool is copied as raw memory, so the record layout and the host's byte order decide
        // the file bytes.
        s.append(reinterpret_cast<const char*>(pool.data()), pool.size() * sizeof(T));
    }

    // The complete file: header and every region in order.
    std::string Bytes() const {
        std::string s = Header();
        Append(s, vertices);
        Append(s, textures);
        Append(s, vertexColors);
        Append(s, polygonColors);
        Append(s, edges);
        Append(s, polygons);
        Append(s, hundreds);
        s.append(reinterpret_cast<const char*>(gap), 4);
        // The box follows the four gap bytes, and the unknown words come last.
        s.append(reinterpret_cast<const char*>(&box), sizeof box);
        Append(s, unknown);
        return s;
    }
};

}  // namespace vexlor::test
