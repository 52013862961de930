// The main window's settings: the store's version check at start, reading every stored
// value before the graphics are set up, and writing them all back when the window closes.
// Nothing is written in between: changes live in memory until then.
#include "app/MainWindowState.h"

#include "model/NumberText.h"
#include "settings/PresetDialog.h"
#include "settings/StoreLayout.h"

#include <algorithm>

namespace vexlor {

namespace {

struct StoredColor {
    const char* name;
    uint32_t ViewColors::*swatch;
};

// In the order they are read and written.
constexpr StoredColor kStoredColors[] = {
    {"2DBack", &ViewColors::Clr2Db}, {"2DLine", &ViewColors::Clr2Dl}, {"2DSelect", &ViewColors::Clr2Ds},
    {"3DBack", &ViewColors::Clr3Db}, {"3DAxis", &ViewColors::Clr3Da}, {"3DSelect", &ViewColors::Clr3Ds},
};

// The highest undo slot and colour-patch level the undo-base input boxes can give.
constexpr int32_t kHighestUndoBase = 4095;
constexpr int32_t kHighestUndoCPBase = 127;

std::optional<int32_t> StoredNumber(RegistryStore& store, const char* key, const char* name) {
    int32_t number = 0;
    if (store.ReadNumber(key, name, number) != kStoreOk) return std::nullopt;
    return number;
}

// A stored value is taken only when its control can show it; anything else leaves the
// control at its default, so no stored content can put the window in a state it never has.
bool InRange(const std::optional<int32_t>& value, int32_t low, int32_t high) {
    return value && *value >= low && *value <= high;
}

// A preset field as stored. A text written with the other usual decimal separator (the
// user changed their locale since) is still read; a text that is no number at all gives
// the field the default the add-settings dialog offers for it.
float StoredPresetField(const std::string& text, int field, char decimalSeparator) {
    if (const auto value = ParseLocaleFloat(text, decimalSeparator)) return *value;
    const char other = decimalSeparator == ',' ? '.' : ',';
    if (const auto value = ParseLocaleFloat(text, other)) return *value;
    return ParseLocaleFloat(kPresetDialogBoxes[static_cast<size_t>(field)].defaultText).value_or(0.0f);
}

}  // namespace

bool MainWindowState::CheckStoreVersion() {
    if (store_->IsVersionAtLeast(1, 30, 0)) return true;
    ui_.ShowMessage({"Old GWSReg32.dll!",
                     "Vexlor needs GWSReg32.dll Version 1.30 to run properly.\r\n"
                     "But the Version of the installed Version is " +
                         store_->VersionText(false) +
                         "\r\n\r\n"
                         "Please get a newer Version at:\r\n"
                         "http://www.greywater-studio.example/vexlor",
                     MessageIcon::Error, MessageButtons::Ok});
    return false;
}

void MainWindowState::LoadSettings() {
    if (const std::optional<MessageBox> notice = store_->Open()) ui_.ShowMessage(*notice);
    settingsLoaded_ = true;
    RegistryStore& store = *store_;

    for (const StoredColor& c : kStoredColors) {
        const auto color = StoredNumber(store, kGeneralKey, c.name);
        if (InRange(color, 0, 0x00FFFFFF)) Colors.*c.swatch = static_cast<uint32_t>(*color);
    }
    ShellChanged();

    // 2 is the grey state of a check box, which still shows the check mark.
    const auto showAxis = StoredNumber(store, kGeneralKey, "ShowAxis");
    if (InRange(showAxis, 0, 2) && Options.Check1 != (*showAxis != 0)) Check1Click(*showAxis != 0);

    if (const auto matrix = StoredNumber(store, kGeneralKey, "UsePMatrix")) SetMenuChecked("mnuMatrix", *matrix != 0);

    const auto undoBase = StoredNumber(store, kGeneralKey, "UndoBase");
    Journal.UndoBase = InRange(undoBase, 0, kHighestUndoBase) ? static_cast<int16_t>(*undoBase) : kDefaultUndoBase;
    const auto cpBase = StoredNumber(store, kGeneralKey, "UndoCPBase");
    Snapshots.UndoCPBase = InRange(cpBase, 0, kHighestUndoCPBase) ? static_cast<int16_t>(*cpBase) : kDefaultUndoCPBase;

    const auto highest = StoredNumber(store, kSettingsKey, "UserSettings");
    if (!highest || *highest < 2) return;
    // Entries 0 and 1 are the built-in presets, which InitBuiltInPresets fills.
    Presets.Entries.resize(2);
    for (int64_t i = 2; i <= *highest; ++i) {
        const std::string key = PresetKey(static_cast<int32_t>(i));
        ViewPreset preset;
        // The table ends at the first preset the store does not hold, so a count larger
        // than what is stored never fills the list with empty presets.
        if (store.ReadText(key, "Name", preset.Name) != kStoreOk) break;
        for (int f = 0; f < kPresetFieldCount; ++f) {
            std::string text;
            store.ReadText(key, kPresetFieldNames[static_cast<size_t>(f)], text);
            PresetField(preset, f) = StoredPresetField(text, f, DecimalSeparator);
        }
        Presets.Entries.push_back(std::move(preset));
    }
}

void MainWindowState::SaveSettings() {
    // After a failed version check nothing was read, and writing would only put the
    // defaults over what the user has.
    if (!settingsLoaded_) return;
    RegistryStore& store = *store_;

    const int32_t oldHighest = StoredNumber(store, kSettingsKey, "UserSettings").value_or(0);
    const int32_t highest = std::max<int32_t>(1, static_cast<int32_t>(Presets.Entries.size()) - 1);
    store.CreateKey(kSettingsKey);
    store.WriteNumber(kSettingsKey, "UserSettings", highest);
    if (highest < oldHighest) {
        // Preset keys are written without gaps from 2 on, so the first one missing ends them.
        for (int64_t i = 2; i <= oldHighest; ++i)
            if (store.DeleteKey(PresetKey(static_cast<int32_t>(i))) != kStoreOk) break;
    }

    store.CreateKey(kGeneralKey);
    for (const StoredColor& c : kStoredColors)
        store.WriteNumber(kGeneralKey, c.name, static_cast<int32_t>(Colors.*c.swatch));
    store.WriteNumber(kGeneralKey, "ShowAxis", Options.Check1 ? 1 : 0);
    store.WriteNumber(kGeneralKey, "UsePMatrix", MenuChecked("mnuMatrix") ? -1 : 0);
    store.WriteNumber(kGeneralKey, "UndoBase", Journal.UndoBase);
    store.WriteNumber(kGeneralKey, "UndoCPBase", Snapshots.UndoCPBase);

    for (int32_t i = 2; i <= highest; ++i) {
        const std::string key = PresetKey(i);
        const ViewPreset& preset = Presets.Entries[static_cast<size_t>(i)];
        store.CreateKey(key);
        store.WriteText(key, "Name", preset.Name);
        for (int f = 0; f < kPresetFieldCount; ++f)
            store.WriteText(key, kPresetFieldNames[static_cast<size_t>(f)],
                            LocaleNumberText(PresetField(preset, f), DecimalSeparator));
    }

    if (const std::optional<MessageBox> failure = store.Commit()) ui_.ShowMessage(*failure);
}

}  // namespace vexlor
