// A named set of camera values for the four views, with the factors that turn mouse
// movement into navigation steps.
#pragma once

#include <array>
#include <string>

namespace vexlor {

constexpr int kPresetFieldCount = 20;

struct ViewPreset {
    std::string Name;
    float xAngl = 0.0f;    // 3D rotation about x
    float yAngl = 0.0f;    // 3D rotation about y
    float zAngl = 0.0f;    // 3D rotation about z
    float Zoom3D = 0.0f;   // 3D zoom
    float Zoo3D = 0.0f;    // pixels of vertical movement per unit of 3D zoom (navigation)
    float PoX = 0.0f;      // 3D position
    float PoY = 0.0f;
    float PoZ = 0.0f;
    float Posi3D = 0.0f;   // model units per pixel of movement in the 3D view (navigation)
    float Posi2D = 0.0f;   // model units per pixel in the flat views (navigation)
    float Zoo2D = 0.0f;    // pixels of vertical movement per unit of flat scale (navigation)
    float Zoom2DF = 0.0f;  // Front scale and offsets
    float PoX2DF = 0.0f;
    float PoY2DF = 0.0f;
    float Zoom2DS = 0.0f;  // Side scale and offsets
    float PoY2DS = 0.0f;
    float PoZ2DS = 0.0f;
    float Zoom2DT = 0.0f;  // Top scale and offsets
    float PoX2DT = 0.0f;
    float PoZ2DT = 0.0f;
};

// The twenty fields by their place (0 = xAngl ... 19 = PoZ2DT), for code that walks them
// in order (the dialog, the settings store).
float& PresetField(ViewPreset& preset, int index);
float PresetField(const ViewPreset& preset, int index);

// The field names, which are also the names of the stored values, in field order.
extern const std::array<const char*, kPresetFieldCount> kPresetFieldNames;

// The two built-in presets.
ViewPreset BattleStandardPreset();  // "Battle (Standard)"
ViewPreset FieldPreset();           // "Field"

}  // namespace vexlor
