/*
 * Holds the tables the add-settings dialog is built from and turns its texts into a preset.
 * Default texts are written with '.' and rewritten with the user's decimal separator, so that
 * ValidatePresetTexts and PresetFromTexts, which parse with that same separator, accept them as
 * they stand. Box i of kPresetDialogBoxes is paired by index with preset field i through
 * PresetField.
 */
#include "settings/PresetDialog.h"

#include "model/NumberText.h"

namespace vexlor {

const PresetDialogBox kPresetNameBox = {"txtName", "General", "", "Name:", ""};

const std::array<PresetDialogBox, kPresetFieldCount> kPresetDialogBoxes = {{
    {"XA3", "3D View", "Standards", "X Angle", "0"},
    {"YA3", "3D View", "Standards", "Y Angle", "0"},
    {"ZA3", "3D View", "Standards", "Z Angle", "0"},
    {"Zo", "3D View", "Standards", "Zoom", "0.013"},
    {"ZN3", "3D View", "Navigation", "Zoom", "1000"},
    {"XP3", "3D View", "Standards", "X Position", "0"},
    {"YP3", "3D View", "Standards", "Y Position", "0"},
    {"ZP3", "3D View", "Standards", "Z Position", "0"},
    {"PN3", "3D View", "Navigation", "Position", "1"},
    {"PN2", "2D Views", "Navigation", "Position", "0"},
    {"ZN2", "2D Views", "Navigation", "Zoom", "0.013"},
    {"FZo", "Front Standards", "", "Zoom", "0.013"},
    {"FX", "Front Standards", "", "X Position", "0"},
    {"FY", "Front Standards", "", "Y Position", "0"},
    {"SZo", "Side Standards", "", "Zoom", "0.013"},
    {"SY", "Side Standards", "", "Y Position", "0"},
    {"SZ", "Side Standards", "", "Z Position", "0"},
    {"TZo", "Top Standards", "", "Zoom", "0.013"},
    {"TX", "Top Standards", "", "X Position", "0"},
    {"TZ", "Top Standards", "", "Z Position", "0"},
}};

const char* const kPresetDialogCaption = "Add new Settings";
const char* const kPresetDialogAddButton = "&Add Settings...";
const char* const kPresetDialogCancelButton = "&Chancel";

namespace {

// Swaps every '.' for the separator: with ',' the default "0.013" becomes "0,013". A text without
// a '.' comes back as it was.
std::string WithSeparator(std::string text, char decimalSeparator) {
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

// The frame as the message names it: "3D View - Standards" for a box in an inner frame, or just
// "Front Standards" when subFrame is empty.
std::string FrameText(const PresetDialogBox& box) {
    std::string frame = box.frame;
    if (*box.subFrame) frame += std::string(" - ") + box.subFrame;
    return frame;
}

}  // namespace

PresetDialogTexts DefaultPresetDialogTexts(char decimalSeparator) {
    PresetDialogTexts texts;
    texts.name = kPresetNameBox.defaultText;
    for (int i = 0; i < kPresetFieldCount; ++i)
        texts.fields[static_cast<size_t>(i)] = WithSeparator(kPresetDialogBoxes[static_cast<size_t>(i)].defaultText, decimalSeparator);
    return texts;
}

// Checks the boxes in table order and stops at the first that does not parse, so one message comes
// back even when several boxes are wrong. For the Side Standards Y box it reads "Y Position" in
// "Side Standards" is not a number!
std::optional<MessageBox> ValidatePresetTexts(const PresetDialogTexts& texts, char decimalSeparator) {
    for (size_t i = 0; i < kPresetDialogBoxes.size(); ++i) {
        if (ParseLocaleFloat(texts.fields[i], decimalSeparator)) continue;
        const PresetDialogBox& box = kPresetDialogBoxes[i];
        return MessageBox{"Wrong Input!",
                          std::string("\"") + box.label + "\" in \"" + FrameText(box) +
                              "\" is not a number!\r\nPlease correct it and try again.",
                          MessageIcon::Exclamation, MessageButtons::Ok};
    }
    return std::nullopt;
}

// Parses each box the same way as ValidatePresetTexts. One box that fails drops the whole preset
// rather than leaving that field at 0.
std::optional<ViewPreset> PresetFromTexts(const PresetDialogTexts& texts, char decimalSeparator) {
    ViewPreset preset;
    preset.Name = texts.name;
    for (int i = 0; i < kPresetFieldCount; ++i) {
        const std::optional<float> value = ParseLocaleFloat(texts.fields[static_cast<size_t>(i)], decimalSeparator);
        if (!value) return std::nullopt;
        PresetField(preset, i) = *value;
    }
    return preset;
}

}  // namespace vexlor
