#include "io/ThreeDFExport.h"

#include "io/ExportFile.h"
#include "io/RawExport.h"
#include "model/NumberText.h"

namespace vexlor {
namespace {

// A count as the program prints it on a line of its own: a blank, the digits, a blank.
void AppendCountLine(std::string& out, int64_t count) {
    out += ' ';
    AppendPlainText(out, count);
    out += " \r\n";
}

// Three integers joined by one blank, on a line of their own.
void AppendThree(std::string& out, int64_t a, int64_t b, int64_t c) {
    AppendPlainText(out, a);
    out += ' ';
    AppendPlainText(out, b);
    out += ' ';
    AppendPlainText(out, c);
    out += "\r\n";
}

void AppendVertexLine(std::string& out, const Vertex& v) {
    AppendNumberText(out, v.x);
    out += ' ';
    AppendNumberText(out, v.y);
    out += ' ';
    AppendNumberText(out, v.z);
    out += "\r\n";
}

}  // namespace

std::string ThreeDFText(const Model& model) {
    const int64_t vertices = RecordsToWrite(model.additional);
    const int64_t faces = RecordsToWrite(model.numpolys);

    // A corner outside the written vertices gets a vertex of its own at the origin, so the
    // file never names a vertex it does not hold.
    const auto written = [vertices](int16_t corner) { return corner >= 0 && corner < vertices; };
    bool needsOrigin = false;
    for (int64_t i = 0; i < faces && !needsOrigin; ++i) {
        const PolygonRecord p = EntryOrZero(model.PolygonPool, i);
        needsOrigin = !written(p.vert1) || !written(p.vert2) || !written(p.vert3);
    }
    const int64_t originNumber = vertices + 1;  // counted from 1, as the faces count

    std::string out;
    out.reserve(static_cast<size_t>(vertices + 1) * 40 + static_cast<size_t>(faces) * 32 + 32);
    AppendCountLine(out, needsOrigin ? vertices + 1 : vertices);
    for (int64_t i = 0; i < vertices; ++i) AppendVertexLine(out, EntryOrZero(model.VertexPool, i));
    if (needsOrigin) AppendVertexLine(out, Vertex{});

    AppendCountLine(out, faces);
    const auto faceNumber = [&](int16_t corner) { return written(corner) ? corner + 1 : originNumber; };
    for (int64_t i = 0; i < faces; ++i) {
        const PolygonRecord p = EntryOrZero(model.PolygonPool, i);
        AppendThree(out, faceNumber(p.vert1), faceNumber(p.vert2), faceNumber(p.vert3));
    }

    AppendCountLine(out, faces);
    for (int64_t i = 0; i < faces; ++i) {
        const ColorEntry c = EntryOrZero(model.PolygonColorPool, i);
        AppendThree(out, c.red, c.green, c.blue);
    }
    return out;
}

CommandOutcome Export3DF(const Model& model, const std::string& path) {
    return BuildAndWriteExport(
        path,
        [&](std::string& bytes, std::string&) {
            bytes = ThreeDFText(model);
            return true;
        },
        ExportedMessage(path));
}

}  // namespace vexlor
