// 3DF text: an indexed mesh with one colour per face. Three sections, each a count line
// (" N ") and its lines: the vertices of the first vertex group, the faces with vertex
// numbers counted from 1 in the pool's corner order, and the faces' colours as red,
// green, blue. Every line ends with CR LF.
#pragma once

#include "model/Model.h"
#include "model/PFile.h"

#include <string>

namespace vexlor {

// The text for the model. It covers `additional` vertices and `numpolys` faces and colours.
// Nothing outside a pool is read: vertices past the end of VertexPool are written at the
// origin, faces and colours past the end of their pools as all-zero records. A face
// corner that names no written vertex (below 0 or at `additional` and beyond) points at
// one extra vertex at the origin, which then follows the others and is counted with them.
std::string ThreeDFText(const Model& model);

// Writes ThreeDFText(model) to `path`, replacing any file of that name.
CommandOutcome Export3DF(const Model& model, const std::string& path);

}  // namespace vexlor
