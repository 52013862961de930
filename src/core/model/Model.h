// The one document of the program: the counts of a .p header, the pools, the bounding box,
// the derived polygon count, the selection and the path the model came from.
#pragma once

#include "model/FileAccess.h"
#include "model/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexlor {

struct Model {
    // Counts copied from the header when a model is read.
    int32_t additional = 0;
    int32_t numverts = 0;
    int32_t value3 = 0;
    int32_t numlines = 0;
    int32_t numpolys = 0;

    // Number of polygons the lists, views and RAW/LWO exports walk. Set by every read and
    // changed only by the commands that add or delete polygons.
    int32_t PolyCount = 0;

    PHeader Header;

    std::vector<Vertex> VertexPool;
    std::vector<TexCoord> TexturePool;
    std::vector<ColorEntry> VertexColorPool;
    std::vector<ColorEntry> PolygonColorPool;
    std::vector<EdgeRecord> EdgePool;
    std::vector<PolygonRecord> PolygonPool;
    std::vector<int32_t> UnknownPool;
    vexlor::BoundingBox BoundingBox;

    int32_t SelectedVertex = -1;
    int32_t SelectedPolygon = -1;
    int32_t SelectedVertexColor = -1;
    int32_t SelectedPolygonColor = -1;

    std::string FilePath;
    // The file at FilePath as it was read or last saved, so a save can notice that another
    // program changed it in between.
    FileStamp DiskStamp;

    Model();
};

// additional - value3, never stored. Wraps like the program's 32-bit arithmetic would not
// need to: both counts come from a header that passed the crash test.
int32_t VertexCount(const Model& model);

// numpolys - value3 + 6 when value3 is not 0, else numpolys. The caller checks overflow
// where the counts come from outside (see CheckedPolyCount).
int32_t DerivePolyCount(int32_t numpolys, int32_t value3);

// The same in checked arithmetic; false when the result does not fit 32 bits.
bool CheckedPolyCount(int32_t numpolys, int32_t value3, int32_t& out);

// The header built from the current counts (word 7 repeats additional, numhundreds is 1).
PHeader DefaultHeader(const Model& model);

// Empties the vertex, vertex-colour, polygon-colour and polygon pools, the path, the
// counts and the selection, and resets the header. The texture, edge and unknown pools
// and the bounding box keep their values: the edge and unknown lists go on showing them.
void ClearModel(Model& model);

void ClearSelection(Model& model);

// The characters after the last path separator ("\" or "/").
std::string CutFileName(const std::string& path);

}  // namespace vexlor
