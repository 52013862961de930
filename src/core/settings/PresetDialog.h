// The add-settings dialog diaSettings: its text boxes, their frames, labels and default
// texts, and the conversion of what the user typed into a preset. The window layer builds
// the dialog from these tables.
#pragma once

#include "ports/UiPort.h"
#include "ports/MessageBox.h"
#include "settings/ViewPreset.h"

#include <array>
#include <optional>

namespace vexlor {

struct PresetDialogBox {
    const char* box;       // control name, e.g. "XA3"
    const char* frame;     // outer frame caption, e.g. "3D View"
    const char* subFrame;  // inner frame caption, e.g. "Standards"; "" when the box sits in `frame` itself
    const char* label;     // e.g. "X Angle"
    const char* defaultText;
};

// "txtName" in frame "General", label "Name:", empty at first.
extern const PresetDialogBox kPresetNameBox;

// The twenty number boxes, in the order of the preset's fields (kPresetFieldNames).
extern const std::array<PresetDialogBox, kPresetFieldCount> kPresetDialogBoxes;

extern const char* const kPresetDialogCaption;     // "Add new Settings"
extern const char* const kPresetDialogAddButton;   // "&Add Settings..."
extern const char* const kPresetDialogCancelButton;  // "&Chancel"

// The dialog's texts as it shows them when it opens, decimals written with the user's
// separator so that the defaults are accepted as they stand.
PresetDialogTexts DefaultPresetDialogTexts(char decimalSeparator = '.');

// The message refusing the first box whose text is not a number (it names the box by
// its label and frame), or nullopt when every box holds a number. The name is not checked.
std::optional<MessageBox> ValidatePresetTexts(const PresetDialogTexts& texts, char decimalSeparator);

// The preset the texts describe; nullopt when a box holds no number.
std::optional<ViewPreset> PresetFromTexts(const PresetDialogTexts& texts, char decimalSeparator);

}  // namespace vexlor
