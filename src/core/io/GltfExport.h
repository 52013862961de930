// glTF 2.0 export: the model as one mesh of triangles with its colours, in a binary .glb
// or a .gltf JSON file with its buffer embedded, for Blender and the other tools of today.
#pragma once

#include "model/Model.h"
#include "model/PFile.h"

#include <string>

namespace vexlor {

struct GltfExportOptions {
    // Each polygon gets three vertices of its own in its polygon colour, as "Polygon-Colors"
    // draws it; otherwise the vertices are shared and carry the vertex colours.
    bool polygonColours = false;
};

enum class GltfContainer { Binary, Json };

// ".gltf" (any case) is the JSON form; every other name gets the binary form.
GltfContainer GltfContainerFor(const std::string& path);
// Whether the path ends in ".glb" or ".gltf" (any case).
bool HasGltfEnding(const std::string& path);

// The name the mesh and the node carry: the model's file name without its ending, else
// `fallback`'s.
std::string GltfModelName(const Model& model, const std::string& fallback);

// The file's bytes. Polygons 0 to PolyCount - 1, each as Vert 1, Vert 2, Vert 3; a corner
// whose vertex number lies outside VertexPool stands at the origin and a polygon past the
// end of PolygonPool reads as an all-zero record, as in the other exports. False, with the
// reason in `refusal`, when the model has a coordinate glTF cannot hold.
bool BuildGltf(const Model& model, const std::string& name, GltfContainer container,
               const GltfExportOptions& options, std::string& bytes, std::string& refusal);

// Writes BuildGltf's bytes to `path`, replacing any file of that name.
CommandOutcome ExportGltf(const Model& model, const std::string& path, const GltfExportOptions& options = {});

}  // namespace vexlor
