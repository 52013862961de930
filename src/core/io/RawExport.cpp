/*
 * Writes Milkshape RAW text: WriteCorner formats one vertex's three numbers, AppendRawTriangle
 * joins three corners into a single CR LF line, and RawText walks the polygon pool line by line.
 * ExportRaw passes RawText to BuildAndWriteExport together with the success box, so the file
 * reaches disk only through that shared path.
 */
#include "io/RawExport.h"

#include "io/ExportFile.h"
#include "model/NumberText.h"

#include <algorithm>

namespace vexlor {
namespace {

// The Export form uses NumberText; any other form uses the locale writer with '.' as the point.
char* WriteNumber(char* out, float value, RawNumberForm form) {
    return form == RawNumberForm::Export ? WriteNumberText(out, value) : WriteLocaleNumberText(out, value, '.');
}

char* WriteCorner(char* out, const Vertex& v, RawNumberForm form) {
    out = WriteNumber(out, v.x, form);
    *out++ = ' ';
    out = WriteNumber(out, v.y, form);
    *out++ = ' ';
    return WriteNumber(out, v.z, form);
}

}  // namespace

void AppendRawTriangle(std::string& out, const Vertex& first, const Vertex& second, const Vertex& third,
                       RawNumberForm form) {
    // The line is built in place and appended once: a file holds tens of thousands.
    char line[9 * kNumberTextBuffer + 8];
    char* p = WriteCorner(line, first, form);
    p = std::copy_n("   ", 3, p);
    p = WriteCorner(p, second, form);
    p = std::copy_n("   ", 3, p);
    p = WriteCorner(p, third, form);
    *p++ = '\r';
    *p++ = '\n';
    out.append(line, p);
}

std::string RawText(const Model& model, const std::string& firstLine) {
    const int64_t polygons = RecordsToWrite(model.PolyCount);
    std::string out;
    AppendLine(out, firstLine);
    // Nine numbers of up to 14 characters and eight separators a line.
    AppendRecordLines(out, polygons, 96, [&model](std::string& text, int64_t begin, int64_t end) {
        for (int64_t i = begin; i < end; ++i) {
            const PolygonRecord p = EntryOrZero(model.PolygonPool, i);
            // Corners go out as vert3, vert2, vert1, reversing the record's order; EntryOrZero
            // gives the origin for a vertex number outside VertexPool.
            AppendRawTriangle(text, EntryOrZero(model.VertexPool, p.vert3), EntryOrZero(model.VertexPool, p.vert2),
                              EntryOrZero(model.VertexPool, p.vert1), RawNumberForm::Export);
        }
    });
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
            // Building the text cannot fail, so this returns true and leaves the error text
            // untouched.
            bytes = RawText(model, path);
            return true;
        },
        ExportedMessage(path));
}

}  // namespace vexlor
