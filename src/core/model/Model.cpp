/*
 * Helpers on the Model: counts derived in checked arithmetic that fall back to 0 on overflow, the
 * default header built from the current counts, resetting the whole model or only its selection,
 * and taking the file name from a path.
 */
#include "model/Model.h"

#include "model/Checked.h"

namespace vexlor {

Model::Model() { Header = DefaultHeader(*this); }

int32_t VertexCount(const Model& model) {
    int32_t out = 0;
    // An overflowing difference gives 0 rather than a wrapped value; additional 10 and value3 4
    // give 6.
    if (!CheckedSub(model.additional, model.value3, out)) return 0;
    return out;
}

bool CheckedPolyCount(int32_t numpolys, int32_t value3, int32_t& out) {
    if (value3 == 0) {
        out = numpolys;
        return true;
    }
    int32_t t = 0;
    // For example numpolys 20 and value3 4 give 20 - 4 + 6 = 22; the result is false when either
    // step overflows.
    return CheckedSub(numpolys, value3, t) && CheckedAdd(t, 6, out);
}

int32_t DerivePolyCount(int32_t numpolys, int32_t value3) {
    int32_t out = 0;
    if (!CheckedPolyCount(numpolys, value3, out)) return 0;
    return out;
}

PHeader DefaultHeader(const Model& model) {
    PHeader h;
    h.words[0] = 1;
    h.words[1] = 1;
    h.words[2] = 1;
    h.words[PHeader::kAdditional] = model.additional;
    h.words[PHeader::kNumVerts] = model.numverts;
    h.words[5] = 0;
    h.words[PHeader::kValue3] = model.value3;
    h.words[7] = model.additional;
    h.words[PHeader::kNumLines] = model.numlines;
    h.words[PHeader::kNumPolys] = model.numpolys;
    h.words[PHeader::kNumHundreds] = 1;
    h.words[13] = 1;
    h.words[15] = 1;
    return h;
}

void ClearSelection(Model& model) {
    model.SelectedVertex = -1;
    model.SelectedPolygon = -1;
    model.SelectedVertexColor = -1;
    model.SelectedPolygonColor = -1;
}

void ClearModel(Model& model) {
    model.VertexPool.clear();
    model.VertexColorPool.clear();
    model.PolygonColorPool.clear();
    model.PolygonPool.clear();
    model.FilePath.clear();
    model.DiskStamp = {};
    model.additional = 0;
    model.numverts = 0;
    model.value3 = 0;
    model.numlines = 0;
    model.numpolys = 0;
    model.PolyCount = 0;
    ClearSelection(model);
    // Rebuilt after the counts are zeroed, so the header carries the zero counts.
    model.Header = DefaultHeader(model);
}

std::string CutFileName(const std::string& path) {
    const auto cut = path.find_last_of("\\/");
    // A path ending in a separator gives an empty name.
    if (cut == std::string::npos) return path;
    return path.substr(cut + 1);
}

}  // namespace vexlor
