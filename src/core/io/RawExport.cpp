#include "io/RawExport.h"

#include "io/ExportFile.h"
#include "model/NumberText.h"

namespace vexlor {
namespace {

void AppendNumber(std::string& out, float value, RawNumberForm form) {
    out += form == RawNumberForm::Export ? NumberText(value) : LocaleNumberText(value, '.');
}

void AppendCorner(std::string& out, const Vertex& v, RawNumberForm form) {
    AppendNumber(out, v.x, form);
    out += ' ';
    AppendNumber(out, v.y, form);
    out += ' ';
    AppendNumber(out, v.z, form);
}

}  // namespace

void AppendRawTriangle(std::string& out, const Vertex& first, const Vertex& second, const Vertex& third,
                       RawNumberForm form) {
    AppendCorner(out, first, form);
    out += "   ";
    AppendCorner(out, second, form);
    out += "   ";
    AppendCorner(out, third, form);
    out += "\r\n";
}

std::string RawText(const Model& model, const std::string& firstLine) {
    const int64_t polygons = RecordsToWrite(model.PolyCount);
    std::string out;
    // Nine numbers of up to 14 characters and eight separators a line.
    out.reserve(firstLine.size() + 2 + static_cast<size_t>(polygons) * 96);
    AppendLine(out, firstLine);
    for (int64_t i = 0; i < polygons; ++i) {
        const PolygonRecord p = EntryOrZero(model.PolygonPool, i);
        AppendRawTriangle(out, EntryOrZero(model.VertexPool, p.vert3), EntryOrZero(model.VertexPool, p.vert2),
                          EntryOrZero(model.VertexPool, p.vert1), RawNumberForm::Export);
    }
    return out;
}

MessageBox ExportedMessage(const std::string& path) {
    return {"Success!", "The model has successfully been exported to " + path, MessageIcon::Information,
            MessageButtons::Ok};
}

CommandOutcome ExportRaw(const Model& model, const std::string& path) {
    return BuildAndWriteExport(
        path,
        [&](std::string& bytes, std::string&) {
            bytes = RawText(model, path);
            return true;
        },
        ExportedMessage(path));
}

}  // namespace vexlor
