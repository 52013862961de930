/*
 * Checks the two built-in view presets, the Add Settings dialog's box table, how the dialog's
 * texts are validated and parsed with a given decimal separator, and how the main window selects,
 * adds and deletes presets. The fixture tests drive MainWindowFixture's state and read back what
 * the fake ui recorded. ui.addSettingsScripts lists, per dialog, the texts submitted in turn, and
 * an empty script acts as a cancel. Built-ins sit at slots 0 and 1 of state.Presets.Entries and
 * Combo1, and user presets follow from slot 2, which is why counts start at 2 and a first addition
 * lands at index 2.
 */
#include "app/MainWindowFixture.h"
#include "settings/PresetDialog.h"
#include "settings/PresetTable.h"

namespace vexlor::test {
namespace {

TEST(Presets, BuiltInValues) {
    const ViewPreset battle = BattleStandardPreset();
    const ViewPreset field = FieldPreset();
    EXPECT_EQ(battle.Name, "Battle (Standard)");
    EXPECT_EQ(field.Name, "Field");
    // Both arrays hold one value per preset field in kPresetFieldNames order, read back by index
    // through PresetField.
    const float battleValues[kPresetFieldCount] = {0, 0, 0, 0.013f, 1000, 0, 0, 0, 1, 1,
                                                   1000, 0.013f, 0, 0, 0.013f, 0, 0, 0.013f, 0, 0};
    const float fieldValues[kPresetFieldCount] = {0, 0, 0, 0.2f, 1000, 0, 0, 0, 0.1f, 0.1f,
                                                  1000, 0.2f, 0, 0, 0.2f, 0, 0, 0.2f, 0, 0};
    for (int i = 0; i < kPresetFieldCount; ++i) {
        EXPECT_EQ(PresetField(battle, i), battleValues[i]) << kPresetFieldNames[static_cast<size_t>(i)];
        EXPECT_EQ(PresetField(field, i), fieldValues[i]) << kPresetFieldNames[static_cast<size_t>(i)];
    }
    // Pinning the first and the last name fixes both ends of the order the value arrays rely on.
    EXPECT_STREQ(kPresetFieldNames[0], "xAngl");
    EXPECT_STREQ(kPresetFieldNames[19], "PoZ2DT");
}

TEST(Presets, InitBuiltInsKeepsLoadedUserPresets) {
    PresetTable table;
    table.Entries.resize(4);
    table.Entries[2].Name = "mine";
    table.Entries[3].Name = "yours";
    // Only slots 0 and 1 are rewritten: the vector keeps its size of 4 and slot 3 keeps its loaded
    // name.
    InitBuiltInPresets(table);
    ASSERT_EQ(table.Entries.size(), 4u);
    EXPECT_EQ(table.Entries[0].Name, "Battle (Standard)");
    EXPECT_EQ(table.Entries[1].Name, "Field");
    EXPECT_EQ(table.Entries[3].Name, "yours");
}

TEST(PresetDialog, BoxesInFieldOrderWithTheirDefaults) {
    EXPECT_STREQ(kPresetNameBox.box, "txtName");
    EXPECT_STREQ(kPresetNameBox.label, "Name:");
    const char* const names[] = {"XA3", "YA3", "ZA3", "Zo", "ZN3", "XP3", "YP3", "ZP3", "PN3", "PN2",
                                 "ZN2", "FZo", "FX",  "FY", "SZo", "SY",  "SZ",  "TZo", "TX",  "TZ"};
    const char* const defaults[] = {"0", "0", "0", "0.013", "1000", "0", "0", "0", "1", "0",
                                    "0.013", "0.013", "0", "0", "0.013", "0", "0", "0.013", "0", "0"};
    // Box i belongs to preset field i, so these names and defaults follow the same order as the
    // value arrays above.
    for (size_t i = 0; i < kPresetDialogBoxes.size(); ++i) {
        EXPECT_STREQ(kPresetDialogBoxes[i].box, names[i]);
        EXPECT_STREQ(kPresetDialogBoxes[i].defaultText, defaults[i]);
    }
    EXPECT_STREQ(kPresetDialogCaption, "Add new Settings");
    EXPECT_STREQ(kPresetDialogAddButton, "&Add Settings...");
    EXPECT_STREQ(kPresetDialogCancelButton, "&Chancel");
}

TEST(PresetDialog, DefaultsReadBackInTheUsersLocale) {
    // The defaults are formatted with the same separator they are parsed with, so they must
    // validate and parse back both for a point and for a comma.
    for (char separator : {'.', ','}) {
        const PresetDialogTexts texts = DefaultPresetDialogTexts(separator);
        EXPECT_FALSE(ValidatePresetTexts(texts, separator).has_value());
        const std::optional<ViewPreset> preset = PresetFromTexts(texts, separator);
        ASSERT_TRUE(preset.has_value());
        EXPECT_FLOAT_EQ(preset->Zoom3D, 0.013f);
        EXPECT_EQ(preset->Zoo3D, 1000.0f);
        EXPECT_EQ(preset->Posi2D, 0.0f);
    }
    // With a comma as the separator, the 0.013 default of field 3 is written as "0,013".
    EXPECT_EQ(DefaultPresetDialogTexts(',').fields[3], "0,013");
}

TEST(PresetDialog, TextThatIsNoNumberIsRefusedByLabelAndFrame) {
    struct Case {
        size_t field;
        const char* text;
        const char* names;
    };
    // An empty box, a second point, a comma when the separator is a point, and trailing letters
    // are each refused.
    const Case cases[] = {
        {0, "abc", "\"X Angle\" in \"3D View - Standards\""},
        {4, "", "\"Zoom\" in \"3D View - Navigation\""},
        {10, "1.2.3", "\"Zoom\" in \"2D Views - Navigation\""},
        {12, "1,5", "\"X Position\" in \"Front Standards\""},
        {19, "5x", "\"Z Position\" in \"Top Standards\""},
    };
    // Each case puts one bad text into otherwise valid defaults, so the refusal can only come from
    // that box.
    for (const Case& c : cases) {
        PresetDialogTexts texts = DefaultPresetDialogTexts('.');
        texts.fields[c.field] = c.text;
        const std::optional<MessageBox> refusal = ValidatePresetTexts(texts, '.');
        ASSERT_TRUE(refusal.has_value()) << c.field;
        // rfind at position 0 checks only that the message starts with the label and frame;
        // whatever follows is not pinned.
        EXPECT_EQ(refusal->text.rfind(std::string(c.names) + " is not a number!", 0), 0u) << refusal->text;
        EXPECT_EQ(refusal->icon, MessageIcon::Exclamation);
        EXPECT_FALSE(PresetFromTexts(texts, '.').has_value());
    }
}

using PresetWindow = MainWindowFixture;

TEST_F(PresetWindow, SelectingAPresetEnablesDeleteOnlyForUserPresets) {
    // A copy of the Battle preset renamed "user" becomes slot 2 in both the table and the combo
    // box, so it counts as a user preset.
    state.Presets.Entries.push_back(BattleStandardPreset());
    state.Presets.Entries.back().Name = "user";
    state.Combo1.Items.push_back("user");
    // Slots 0 and 1 are built-in and leave Delete disabled; going back to 0 after 2 shows the menu
    // is turned off again.
    for (const auto& [index, enabled] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {0, false}}) {
        state.Combo1Click(index);
        EXPECT_EQ(state.Combo1.ListIndex, index);
        EXPECT_EQ(state.MenuEnabled("mnuDelSett"), enabled) << index;
    }
}

TEST_F(PresetWindow, FieldMakesPanningTenTimesSlower) {
    // After selecting Field, a 10-pixel drag with the left button gives a step of 1, a tenth of
    // the drag.
    state.Combo1Click(1);
    state.PicOutputMouseDown(1, 0, 0, 0);
    state.PicOutputMouseMove(1, 0, 10, 0);
    EXPECT_FLOAT_EQ(state.View.PosiXStep, 1.0f);
}

TEST_F(PresetWindow, AddingWithDefaultsAppendsSelectsAndAppliesIt) {
    // One dialog script with one submit of the default texts, renamed "Mine" below; the zoom is
    // set to 5 so that applying the new preset shows as a change to 0.013.
    ui.addSettingsScripts.push_back({{DefaultPresetDialogTexts('.')}});
    ui.addSettingsScripts.front().submits[0].name = "Mine";
    state.View.Zoom = 5;
    ASSERT_TRUE(state.MenuClick("mnuAddSett"));

    ASSERT_EQ(state.Presets.Entries.size(), 3u);
    EXPECT_EQ(state.Presets.Entries[2].Name, "Mine");
    EXPECT_EQ(state.Combo1.Items.back(), "Mine");
    EXPECT_EQ(state.Combo1.ListIndex, 2);
    EXPECT_TRUE(state.MenuEnabled("mnuDelSett"));
    EXPECT_FLOAT_EQ(state.View.Zoom, 0.013f);
    EXPECT_FLOAT_EQ(state.View.FrontZoom, 0.013f);

    // Its 2D position factor is 0: a left drag in a flat view pans nothing.
    state.FlatViewMouseDown(ViewArea::Front, 1, 0, 0, 0);
    state.FlatViewMouseMove(ViewArea::Front, 1, 0, 30, 30);
    EXPECT_EQ(state.View.FrontXStep, 0.0f);
}

TEST_F(PresetWindow, RefusedTextKeepsTheDialogOpenUntilCorrected) {
    state.DecimalSeparator = ',';
    PresetDialogTexts wrong = DefaultPresetDialogTexts(',');
    wrong.fields[8] = "1.5";  // a point is no decimal separator here
    PresetDialogTexts right = wrong;
    right.fields[8] = "1,5";
    // The script submits the wrong texts first and the corrected ones second: the first validation
    // yields a refusal, shown as one message while the dialog stays open, and the second passes
    // and adds the preset.
    ui.addSettingsScripts.push_back({{wrong, right}});
    state.AddSettings();

    ASSERT_EQ(ui.validations.size(), 2u);
    ASSERT_TRUE(ui.validations[0].has_value());
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("\"Position\" in \"3D View - Navigation\" is not a number!", 0), 0u);
    EXPECT_FALSE(ui.validations[1].has_value());
    ASSERT_EQ(state.Presets.Entries.size(), 3u);
    // Field 8 is the 3D position, so "1,5" read with a comma separator lands in Posi3D as 1.5.
    EXPECT_FLOAT_EQ(state.Presets.Entries[2].Posi3D, 1.5f);
}

TEST_F(PresetWindow, CancelAddsNothing) {
    // An empty script cancels at once: one wait, no entry added, and the selection left on slot 0.
    ui.addSettingsScripts.push_back({});
    state.AddSettings();
    EXPECT_EQ(ui.waits, 1);
    EXPECT_EQ(state.Presets.Entries.size(), 2u);
    EXPECT_EQ(state.Combo1.ListIndex, 0);
}

TEST_F(PresetWindow, MainWindowKeepsWorkingWhileTheDialogWaits) {
    Open(SmallFile());
    ui.ClearRecords();
    // whileWaiting runs while the dialog is open, standing in for events the main window handles
    // meanwhile; moving a vertex gives the redraw tick something to draw.
    ui.whileWaiting = [this] {
        state.model.VertexPool[0].x += 1;  // something for the tick to draw
        state.RedrawTick();
        state.AddSettings();  // a second "Add Settings" while one waits does nothing
        state.Combo1Click(1);
    };
    ui.addSettingsScripts.push_back({{DefaultPresetDialogTexts('.')}});
    state.AddSettings();
    // Only one wait despite the second AddSettings call made inside it, and the one scripted
    // submit still adds the preset, which ends up selected after the Field selection made during
    // the wait.
    EXPECT_EQ(ui.waits, 1);
    EXPECT_EQ(state.Presets.Entries.size(), 3u);
    EXPECT_EQ(state.Combo1.ListIndex, 2);
    EXPECT_EQ(ui.DrawLog().size(), 12u);  // the tick, Field's reset, the new preset's reset
}

TEST_F(PresetWindow, ClosingTheMainWindowEndsTheWaitAsACancel) {
    // Quitting during the wait closes the dialog once and ends the wait as a cancel, so no text is
    // validated and nothing is added.
    ui.whileWaiting = [this] { state.Quit(); };
    ui.addSettingsScripts.push_back({{DefaultPresetDialogTexts('.')}});
    state.AddSettings();
    EXPECT_TRUE(state.Closed);
    EXPECT_EQ(ui.closeOtherCalls, 1);
    EXPECT_EQ(state.Presets.Entries.size(), 2u);
    EXPECT_TRUE(ui.validations.empty());
}

TEST_F(PresetWindow, DeletingABuiltInPresetIsRefused) {
    // Both built-in slots are tried; each attempt shows exactly one error box and changes neither
    // the selection nor the count.
    for (int index : {0, 1}) {
        ui.ClearRecords();
        state.Combo1Click(index);
        state.DeleteSettings();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], (MessageBox{"Error!", "An Error occured while trying to remove the settings!",
                                              MessageIcon::Error, MessageButtons::Ok}));
        EXPECT_EQ(state.Combo1.ListIndex, index);
        EXPECT_EQ(state.Presets.Entries.size(), 2u);
    }
}

TEST_F(PresetWindow, DeletingPresetsMovesLaterOnesDownAndSelectsTheFirst) {
    // Two presets are added first, giving four combo items: the two built-ins, "two" at slot 2 and
    // "three" at slot 3.
    for (const char* name : {"two", "three"}) {
        PresetDialogTexts texts = DefaultPresetDialogTexts('.');
        texts.name = name;
        ui.addSettingsScripts.push_back({{texts}});
        state.AddSettings();
    }
    ASSERT_EQ(state.Combo1.Items.size(), 4u);

    state.Combo1Click(2);  // not the last
    ASSERT_TRUE(state.MenuClick("mnuDelSett"));
    // Deleting "two" moves "three" down to slot 2 in both the combo box and the table, and the
    // selection returns to slot 0, a built-in, so Delete is disabled.
    EXPECT_EQ(state.Combo1.Items, (std::vector<std::string>{"Battle (Standard)", "Field", "three"}));
    EXPECT_EQ(state.Presets.Entries[2].Name, "three");
    EXPECT_EQ(state.Combo1.ListIndex, 0);
    EXPECT_FALSE(state.MenuEnabled("mnuDelSett"));

    state.Combo1Click(2);  // the last
    // Deleting the last slot leaves only the built-ins and shows no message.
    state.DeleteSettings();
    EXPECT_EQ(state.Combo1.Items, (std::vector<std::string>{"Battle (Standard)", "Field"}));
    EXPECT_EQ(state.Presets.Entries.size(), 2u);
    EXPECT_EQ(state.Combo1.ListIndex, 0);
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace vexlor::test
