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

// Three integers joined by one blank, on a line of their own. Lines are built in place and
// appended once: a file holds tens of thousands.
void AppendThree(std::string& out, int64_t a, int64_t b, int64_t c) {
    char line[3 * kNumberTextBuffer + 4];
    char* p = WritePlainText(line, a);
    *p++ = ' ';
    p = WritePlainText(p, b);
    *p++ = ' ';
    p = WritePlainText(p, c);
    *p++ = '\r';
    *p++ = '\n';
    out.append(line, p);
}

void AppendVertexLine(std::string& out, const Vertex& v) {
    char line[3 * kNumberTextBuffer + 4];
    char* p = WriteNumberText(line, v.x);
    *p++ = ' ';
    p = WriteNumberText(p, v.y);
    *p++ = ' ';
    p = WriteNumberText(p, v.z);
    *p++ = '\r';
    *p++ = '\n';
    out.append(line, p);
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
    AppendRecordLines(out, vertices, 40, [&model](std::string& text, int64_t begin, int64_t end) {
        for (int64_t i = begin; i < end; ++i) AppendVertexLine(text, EntryOrZero(model.VertexPool, i));
    });
    if (needsOrigin) AppendVertexLine(out, Vertex{});

    AppendCountLine(out, faces);
    const auto faceNumber = [&](int16_t corner) { return written(corner) ? corner + 1 : originNumber; };
    AppendRecordLines(out, faces, 24, [&](std::string& text, int64_t begin, int64_t end) {
        for (int64_t i = begin; i < end; ++i) {
            const PolygonRecord p = EntryOrZero(model.PolygonPool, i);
            AppendThree(text, faceNumber(p.vert1), faceNumber(p.vert2), faceNumber(p.vert3));
        }
    });

    AppendCountLine(out, faces);
    AppendRecordLines(out, faces, 16, [&model](std::string& text, int64_t begin, int64_t end) {
        for (int64_t i = begin; i < end; ++i) {
            const ColorEntry c = EntryOrZero(model.PolygonColorPool, i);
            AppendThree(text, c.red, c.green, c.blue);
        }
    });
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
