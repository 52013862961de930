// LightWave 5.x objects (LWOB): an IFF FORM with the chunks PNTS, SRFS and POLS, every
// number big-endian. Polygon colours become surfaces named "RRR_GGG_BBB" when the model
// has a second vertex group; otherwise all polygons share the one surface "Model".
#pragma once

#include "model/Model.h"
#include "model/PFile.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vexlor {

struct SurfaceColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

// The surfaces of an export in the order colours first occur among the polygons, after a
// black entry that is always there. Surface numbers count from 1.
class SurfacePalette {
public:
    SurfacePalette();
    // The number of the surface with the colour's red, green and blue (alpha plays no
    // part), appending the colour as a new last surface when there is none yet.
    int32_t SurfaceIndex(const ColorEntry& colour);
    const std::vector<SurfaceColor>& Entries() const { return entries_; }

private:
    std::vector<SurfaceColor> entries_;
    std::unordered_map<uint32_t, int32_t> numbers_;  // red, green, blue -> surface number
};

// True when polygon colours become surfaces: the model has vertices in its second group.
bool UseColorSurfaces(const Model& model);

// "RRR_GGG_BBB", three digits each: red 255, green 8, blue 0 gives "255_008_000".
std::string SurfaceName(const SurfaceColor& colour);

// The text followed by NULs to an even length: one NUL after an odd length, two after an
// even one.
std::string EvenName(const std::string& text);

// The bytes of a value in reversed order: writing the result little-endian puts the value
// into the file big-endian.
uint16_t SwapBytes16(uint16_t value);
uint32_t SwapBytes32(uint32_t value);
uint32_t FloatToBigEndian(float value);

// The whole file. PNTS holds `additional` + `numverts` points, those past the end of
// VertexPool at the origin; POLS holds PolyCount polygons, corners Vert 3, Vert 2, Vert 1,
// a polygon past the end of PolygonPool as an all-zero record and a missing colour as
// black. A corner that names no written point (below 0 or at the point count and beyond)
// points at one extra point at the origin, which then ends PNTS. False (and nothing built)
// when the model could be too large for the 32-bit sizes of the format, or needs more
// points or surfaces than the format's 16-bit numbers reach; `refusal` then names the
// limit when it is one of those.
bool LwoBytes(const Model& model, std::string& out, std::string* refusal = nullptr);

// Point numbers are 16 bits without a sign; surface numbers are 16 bits with one, and a
// negative one would make a reader take the polygon for a detail polygon.
constexpr int64_t kLwoMaxPoints = 65536;
constexpr int64_t kLwoMaxSurfaces = 32767;

// Writes LwoBytes(model) to `path`, replacing any file of that name.
CommandOutcome ExportLWO(const Model& model, const std::string& path);

// "SUCCESS!" box of the LWO export.
MessageBox LwoExportedMessage();

}  // namespace vexlor
