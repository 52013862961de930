// The triangles of a loaded glTF document, in the model's axes and colours: what the glTF
// import takes from the file before it builds the pools.
#pragma once

#include "model/Records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

namespace vexlor {

struct GltfMesh {
    std::vector<Vertex> vertices;
    std::vector<ColorEntry> colours;  // one per vertex
    std::vector<std::array<int32_t, 3>> triangles;
};

// Every triangle primitive of every mesh node of the default scene (the first scene when
// none is named; the nodes no node holds when there is no scene), node transforms applied.
// Each primitive adds its own vertices. False, with the reason in `refusal`, when the
// scene has no triangles, more vertices or polygons than a .p file holds, an accessor that
// reaches past its buffer, or an index outside its POSITION accessor; nothing is read into
// memory before the counts are known to fit.
bool ReadSceneTriangles(const tinygltf::Model& gltf, GltfMesh& mesh, std::string& refusal);

}  // namespace vexlor
