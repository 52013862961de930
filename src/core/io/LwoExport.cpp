/*
 * Builds a LightWave LWOB file in memory and hands it to BuildAndWriteExport. LwoBytes first
 * bounds the worst-case size, then maps each polygon's corners to point numbers, noting whether an
 * extra origin point is needed. In the same pass it assigns each polygon a surface through a
 * SurfacePalette, which numbers distinct polygon colours in order of first use after black. Once
 * the point and surface counts pass the format's limits, it writes the FORM header and the PNTS,
 * SRFS and POLS chunks. Every number goes out byte-swapped and then little-endian, which puts it
 * in the file big-endian.
 */
#include "io/LwoExport.h"

#include "io/ExportFile.h"

#include <cstdio>
#include <cstring>

namespace vexlor {
namespace {

// Packs red, green and blue into one key, so (255, 8, 0) becomes 0xFF0800. Alpha is left out, so
// colours that differ only in alpha share a surface.
uint32_t ColorKey(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 | blue;
}

// Writes a value little-endian whatever the machine's own order is; with the swapped
// values above that puts it into the file big-endian.
void PutLittle16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void PutLittle32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// IFF chunk sizes are 32-bit big-endian. Callers keep the size within kLargestChunk, so the cast
// loses nothing.
void PutSize(std::string& out, uint64_t size) { PutLittle32(out, SwapBytes32(static_cast<uint32_t>(size))); }

constexpr uint64_t kLargestChunk = 0xFFFFFFFFu;

}  // namespace

// Black is always surface 1 and is always named in SRFS, even when no polygon uses it.
SurfacePalette::SurfacePalette() {
    entries_.push_back(SurfaceColor{});
    numbers_.emplace(ColorKey(0, 0, 0), 1);
}

int32_t SurfacePalette::SurfaceIndex(const ColorEntry& colour) {
    const auto found = numbers_.find(ColorKey(colour.red, colour.green, colour.blue));
    if (found != numbers_.end()) return found->second;
    entries_.push_back({colour.red, colour.green, colour.blue});
    // Numbers count from 1, so the first new colour after black is surface 2.
    const auto number = static_cast<int32_t>(entries_.size());
    numbers_.emplace(ColorKey(colour.red, colour.green, colour.blue), number);
    return number;
}

bool UseColorSurfaces(const Model& model) { return model.numverts > 0; }

std::string SurfaceName(const SurfaceColor& colour) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03u_%03u_%03u", static_cast<unsigned>(colour.red),
                  static_cast<unsigned>(colour.green), static_cast<unsigned>(colour.blue));
    return buf;
}

// SurfaceName gives 11 characters, which become 12 bytes with one NUL. "Model" becomes 6 bytes.
std::string EvenName(const std::string& text) {
    return text + (text.size() % 2 == 1 ? std::string(1, '\0') : std::string(2, '\0'));
}

uint16_t SwapBytes16(uint16_t value) { return static_cast<uint16_t>(value << 8 | value >> 8); }

// 0x11223344 becomes 0x44332211. PutLittle32 then writes 11 22 33 44.
uint32_t SwapBytes32(uint32_t value) {
    return value << 24 | (value & 0xFF00u) << 8 | (value >> 8 & 0xFF00u) | value >> 24;
}

uint32_t FloatToBigEndian(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return SwapBytes32(bits);
}

// `out` is cleared only after every check has passed, so a refusal leaves it untouched.
bool LwoBytes(const Model& model, std::string& out, std::string* refusal) {
    struct LwoPolygon {
        uint16_t corners[3];
        uint16_t surface;
    };

    const int64_t points = RecordsToWrite(model.additional) + RecordsToWrite(model.numverts);
    const int64_t polygons = RecordsToWrite(model.PolyCount);
    const bool colorSurfaces = UseColorSurfaces(model);

    // Refuse before building anything when even the chunk sizes cannot be written: at most
    // one extra point, and at most one surface name per polygon besides black.
    const uint64_t largest = 4 + 8 + 12 * (static_cast<uint64_t>(points) + 1) + 8 +
                             12 * (static_cast<uint64_t>(polygons) + 1) + 8 + 10 * static_cast<uint64_t>(polygons);
    if (largest > kLargestChunk) return false;

    SurfacePalette palette;
    std::vector<LwoPolygon> pols;
    pols.reserve(static_cast<size_t>(polygons));
    bool needsOrigin = false;
    // The extra origin point takes the number after the last written point.
    const auto pointNumber = [&](int16_t corner) {
        if (corner >= 0 && corner < points) return static_cast<uint16_t>(corner);
        needsOrigin = true;
        return static_cast<uint16_t>(points);
    };
    for (int64_t i = 0; i < polygons; ++i) {
        const PolygonRecord p = EntryOrZero(model.PolygonPool, i);
        LwoPolygon lp{};
        // Corners are written in the order vert3, vert2, vert1, which reverses each triangle's
        // winding.
        lp.corners[0] = pointNumber(p.vert3);
        lp.corners[1] = pointNumber(p.vert2);
        lp.corners[2] = pointNumber(p.vert1);
        // Without colour surfaces, every polygon uses surface 1, the only name written.
        lp.surface = colorSurfaces
                         ? static_cast<uint16_t>(palette.SurfaceIndex(EntryOrZero(model.PolygonColorPool, i)))
                         : 1;
        pols.push_back(lp);
    }

    // The extra point exists only if some corner needed it, so a model whose corners are all in
    // range gets exactly `points` points.
    const int64_t pointsWritten = points + (needsOrigin ? 1 : 0);
    const auto refuse = [&](const std::string& why) {
        if (refusal != nullptr) *refusal = why;
        return false;
    };
    // The limit is 65536 and not 65535 because point numbers run from 0 to 65535.
    if (pointsWritten > kLwoMaxPoints)
        return refuse("LWO 5.6 holds at most " + std::to_string(kLwoMaxPoints) + " points, and this model has " +
                      std::to_string(pointsWritten));
    const auto surfaces = static_cast<int64_t>(palette.Entries().size());
    if (surfaces > kLwoMaxSurfaces)
        return refuse("LWO 5.6 holds at most " + std::to_string(kLwoMaxSurfaces) +
                      " surfaces (one per polygon colour, with black), and this model needs " +
                      std::to_string(surfaces));

    std::string names;
    if (colorSurfaces) {
        for (const SurfaceColor& c : palette.Entries()) names += EvenName(SurfaceName(c));
    } else {
        names = EvenName("Model");
    }

    // Each chunk size is its data length: 12 bytes per point, the even-padded names, and 10 bytes
    // per polygon (count, three corners, surface).
    const uint64_t pntsSize = 12 * static_cast<uint64_t>(pointsWritten);
    const uint64_t srfsSize = names.size();
    const uint64_t polsSize = 10 * static_cast<uint64_t>(polygons);
    // The FORM size counts "LWOB" and each chunk's 8-byte header. The FORM's own 8-byte header is
    // added only to the reserve.
    const uint64_t formSize = 4 + 8 + pntsSize + 8 + srfsSize + 8 + polsSize;

    out.clear();
    out.reserve(static_cast<size_t>(formSize + 8));
    out += "FORM";
    PutSize(out, formSize);
    out += "LWOB";

    out += "PNTS";
    PutSize(out, pntsSize);
    for (int64_t i = 0; i < pointsWritten; ++i) {
        // Index -1 is passed for the extra point so it comes out as the origin.
        const Vertex v = EntryOrZero(model.VertexPool, i < points ? i : -1);
        PutLittle32(out, FloatToBigEndian(v.x));
        PutLittle32(out, FloatToBigEndian(v.y));
        PutLittle32(out, FloatToBigEndian(v.z));
    }

    out += "SRFS";
    PutSize(out, srfsSize);
    out += names;

    out += "POLS";
    PutSize(out, polsSize);
    for (const LwoPolygon& lp : pols) {
        // Each polygon starts with its corner count, 3.
        PutLittle16(out, SwapBytes16(3));
        for (uint16_t c : lp.corners) PutLittle16(out, SwapBytes16(c));
        PutLittle16(out, SwapBytes16(lp.surface));
    }
    return true;
}

MessageBox LwoExportedMessage() {
    return {"SUCCESS!", "The model has been successfully exported to LWO format!", MessageIcon::Information,
            MessageButtons::Ok};
}

CommandOutcome ExportLWO(const Model& model, const std::string& path) {
    return BuildAndWriteExport(
        path, [&](std::string& bytes, std::string& refusal) { return LwoBytes(model, bytes, &refusal); },
        LwoExportedMessage());
}

}  // namespace vexlor
