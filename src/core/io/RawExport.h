// Milkshape 3D RAW text: a first line, then one triangle per line with the polygon's
// corners last first, "x y z" per corner and three blanks between corners, every line
// ended by CR LF. The main window's export and the .p-to-RAW converter both write it;
// they differ in the first line, the polygons they walk and the form of the numbers.
#pragma once

#include "model/Model.h"
#include "model/PFile.h"

#include <string>

namespace vexlor {

enum class RawNumberForm {
    Export,     // NumberText: a blank before every number that is not negative
    Converter,  // LocaleNumberText with ".": no leading blank, "0" before the point
};

// Appends one triangle line, corners in the order given, CR LF included.
void AppendRawTriangle(std::string& out, const Vertex& first, const Vertex& second, const Vertex& third,
                       RawNumberForm form);

// The export's text: `firstLine` (the path being written), then polygons 0 to
// PolyCount - 1 as Vert 3, Vert 2, Vert 1. A corner whose vertex number lies outside
// VertexPool is written at the origin; a polygon past the end of PolygonPool reads as an
// all-zero record. Every polygon is written, however many there are.
std::string RawText(const Model& model, const std::string& firstLine);

// Writes RawText(model, path) to `path`, replacing any file of that name.
CommandOutcome ExportRaw(const Model& model, const std::string& path);

// "Success!" box of the RAW and 3DF exports.
MessageBox ExportedMessage(const std::string& path);

}  // namespace vexlor
