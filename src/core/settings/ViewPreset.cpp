/*
 * Reaches the twenty preset fields by place through a table of member pointers and builds the two
 * built-in presets. kFields and kPresetFieldNames must list the fields in the same order, because
 * code that walks them pairs a field with its name by index.
 */
#include "settings/ViewPreset.h"

namespace vexlor {

namespace {

// Field order is the order of storage and of the dialog.
float ViewPreset::*const kFields[kPresetFieldCount] = {
    &ViewPreset::xAngl,   &ViewPreset::yAngl,   &ViewPreset::zAngl,   &ViewPreset::Zoom3D, &ViewPreset::Zoo3D,
    &ViewPreset::PoX,     &ViewPreset::PoY,     &ViewPreset::PoZ,     &ViewPreset::Posi3D, &ViewPreset::Posi2D,
    &ViewPreset::Zoo2D,   &ViewPreset::Zoom2DF, &ViewPreset::PoX2DF,  &ViewPreset::PoY2DF, &ViewPreset::Zoom2DS,
    &ViewPreset::PoY2DS,  &ViewPreset::PoZ2DS,  &ViewPreset::Zoom2DT, &ViewPreset::PoX2DT, &ViewPreset::PoZ2DT,
};

// Sets only the zooms and the navigation factors; angles and positions stay 0. Battle gets zoom
// 0.013 and factor 1, Field gets zoom 0.2 and factor 0.1, and both get 1000 pixels per zoom unit.
ViewPreset BuiltIn(const char* name, float zoom, float factor) {
    ViewPreset p;
    p.Name = name;
    p.Zoom3D = zoom;
    p.Zoo3D = 1000.0f;
    p.Posi3D = factor;
    p.Posi2D = factor;
    p.Zoo2D = 1000.0f;
    p.Zoom2DF = zoom;
    p.Zoom2DS = zoom;
    p.Zoom2DT = zoom;
    return p;
}

}  // namespace

const std::array<const char*, kPresetFieldCount> kPresetFieldNames = {
    "xAngl",  "yAngl",  "zAngl",  "Zoom3D", "Zoo3D",   "PoX",    "PoY",    "PoZ",     "Posi3D", "Posi2D",
    "Zoo2D",  "Zoom2DF", "PoX2DF", "PoY2DF", "Zoom2DS", "PoY2DS", "PoZ2DS", "Zoom2DT", "PoX2DT", "PoZ2DT",
};

// `index` must be from 0 to 19; it is not checked here.
float& PresetField(ViewPreset& preset, int index) { return preset.*kFields[index]; }
float PresetField(const ViewPreset& preset, int index) { return preset.*kFields[index]; }

ViewPreset BattleStandardPreset() { return BuiltIn("Battle (Standard)", 0.013f, 1.0f); }
ViewPreset FieldPreset() { return BuiltIn("Field", 0.2f, 0.1f); }

}  // namespace vexlor
