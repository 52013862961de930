// glTF 2.0 import: the triangles of a .glb or .gltf file (from Blender or any other tool)
// as a new model that "Save As &New FF7 .p File" can write.
#pragma once

#include "model/Model.h"
#include "model/PFile.h"

#include <string>

namespace vexlor {

// What a .p file can hold: vertex numbers in polygons are signed 16-bit, and polygons are
// counted with a 16-bit counter.
constexpr int64_t kMaxImportVertices = 32768;
constexpr int64_t kMaxImportPolygons = 32768;

// Whether the bytes start like a binary glTF file.
bool LooksLikeGlb(const std::string& bytes);

// Fills `model` from the glTF file at `path`: every triangle primitive of every mesh node of
// the default scene (the first scene when none is named), with the node transforms applied
// and the axes turned back (GltfConventions.h). COLOR_0 gives the vertex colours, else the
// material's base colour, else grey; the polygon colours are the averages of their corners'
// vertex colours; the edges are the triangles' sides, each once; the bounding box holds
// the vertices; the header is the default one. FilePath = path. On failure the message says
// why and the model is cleared.
CommandOutcome ImportGltf(const std::string& path, Model& model);

// The same from the file's bytes; `folder` is where external buffers are looked for and
// `name` what the messages call the file. FilePath is left to the caller.
CommandOutcome ImportGltfFrom(const std::string& bytes, const std::string& folder, const std::string& name,
                              Model& model);

}  // namespace vexlor
