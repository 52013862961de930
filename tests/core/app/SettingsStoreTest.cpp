// The settings at start and at exit: what an empty, a stored, a damaged or an odd store
// gives the window, and what the window writes back when it closes.
#include "TempDir.h"
#include "app/MainWindowState.h"
#include "app/ScriptedUi.h"
#include "settings/FileRegistryStore.h"
#include "settings/PresetDialog.h"
#include "settings/StoreLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace vexlor::test {
namespace {

// A main window on a scripted screen over a store of the test's choosing, started and
// closed as the program does.
struct Program {
    // ui is declared before state, so it is already built when state takes it in the initializer.
    // window points back at state so that CloseMainWindow reaches MainWindowClosing. The store is
    // attached in the constructor, so every Start reads from the store the test chose.
    explicit Program(RegistryStore& store) : state(ui) {
        ui.window = &state;
        state.UseStore(store);
    }
    // A false result means the start ended early, as with the older store version below.
    bool Start() { return state.StartUp(); }
    void Quit() { state.Quit(); }
    // Adds a preset through "Add &Settings" with the dialog's defaults and this name.
    void AddPreset(const std::string& name, const std::string& zoom = "0.013") {
        // Starts from the dialog defaults for the window's current separator, so only the name and
        // field 3 differ; field 3 is the one read back as Zoom3D. Exactly one scripted submit is
        // queued for the AddSettings wait, which takes it as accepted unless validation refuses
        // it.
        PresetDialogTexts texts = DefaultPresetDialogTexts(state.DecimalSeparator);
        texts.name = name;
        texts.fields[3] = zoom;
        ui.addSettingsScripts.push_back({{texts}});
        state.AddSettings();
    }

    ScriptedUi ui;
    MainWindowState state;
};

int32_t Number(RegistryStore& store, const std::string& key, const char* name) {
    int32_t n = 0;
    // When the read does not give kStoreOk, the test fails and the function returns 0.
    EXPECT_EQ(store.ReadNumber(key, name, n), kStoreOk) << key << " " << name;
    return n;
}

std::string Text(RegistryStore& store, const std::string& key, const char* name) {
    std::string t;
    EXPECT_EQ(store.ReadText(key, name, t), kStoreOk) << key << " " << name;
    return t;
}

void StoreNumber(MemoryRegistryStore& store, const std::string& key, const char* name, int32_t value) {
    store.CreateKey(key);
    store.WriteNumber(key, name, value);
}

// A stored user preset: its name and the texts of its twenty fields.
void StorePreset(MemoryRegistryStore& store, int32_t index, const std::string& name, const std::string& zoom = "0.5") {
    // Every field except index 3 stores its own index as text, so a read-back value shows where it
    // came from; for example, Posi3D reads 8 and PoZ2DT reads 19 in the odd-texts test. Twenty
    // fields plus Name make the 21 values checked later.
    const std::string key = PresetKey(index);
    store.CreateKey(key);
    store.WriteText(key, "Name", name);
    for (int f = 0; f < kPresetFieldCount; ++f)
        store.WriteText(key, kPresetFieldNames[static_cast<size_t>(f)], f == 3 ? zoom : std::to_string(f));
}

// The three "Show Axis" controls, which always show one state, and "Set &Up Projection Matrix".
void ExpectChecks(const MainWindowState& s, bool axis, bool matrix) {
    // Check1 is the window's own check box; both "Show Axis" menu items must agree with it.
    EXPECT_EQ(s.Options.Check1, axis);
    EXPECT_EQ(s.MenuChecked("mnu3DSAxis"), axis);
    EXPECT_EQ(s.MenuChecked("mnuPolyShowAxis"), axis);
    EXPECT_EQ(s.MenuChecked("mnuMatrix"), matrix);
}

// A store in memory that answers its opening or its writing with a message.
struct MessagingStore : MemoryRegistryStore {
    // Returns the chosen message, or nullopt as a working store would; all reads and writes still
    // go to the in-memory keys.
    std::optional<MessageBox> Open() override { return openMessage; }
    std::optional<MessageBox> Commit() override { return commitMessage; }
    std::optional<MessageBox> openMessage;
    std::optional<MessageBox> commitMessage;
};

TEST(Settings, FirstRunWithAnEmptyStore) {
    MemoryRegistryStore store;
    Program run(store);
    ASSERT_TRUE(run.Start());
    const MainWindowState& s = run.state;
    EXPECT_EQ(s.Colors.Clr2Db, 0x00FFFFFFu);
    EXPECT_EQ(s.Colors.Clr2Dl, 0x00000000u);
    EXPECT_EQ(s.Colors.Clr2Ds, 0x00FF0000u);
    EXPECT_EQ(s.Colors.Clr3Db, 0x00FFFFFFu);
    EXPECT_EQ(s.Colors.Clr3Da, 0x000000FFu);
    EXPECT_EQ(s.Colors.Clr3Ds, 0x00FF0000u);
    ExpectChecks(s, true, true);
    // The undo record count is the base plus one: 127 gives 128 here, and 999 gives 1000 later.
    EXPECT_EQ(s.Journal.UndoBase, 127);
    EXPECT_EQ(s.Journal.UndoRecords.size(), 128u);
    EXPECT_EQ(s.Snapshots.UndoCPBase, 15);
    // With no stored presets only the two built-in entries are listed, and the first is selected.
    EXPECT_EQ(s.Combo1.Items, (std::vector<std::string>{"Battle (Standard)", "Field"}));
    EXPECT_EQ(s.Combo1.ListIndex, 0);
    EXPECT_TRUE(run.ui.messages.empty());
    EXPECT_TRUE(store.Keys.empty());  // nothing is written while the program runs
}

TEST(Settings, ExitAfterTheFirstRunWritesEveryValueAndNoPresetKey) {
    MemoryRegistryStore store;
    Program run(store);
    ASSERT_TRUE(run.Start());
    run.Quit();
    // Quit writes everything in a single commit.
    EXPECT_EQ(store.Commits, 1);
    // UserSettings is the item count minus one: two built-ins give 1. User presets are stored from
    // PresetKey(2) up to PresetKey(UserSettings).
    EXPECT_EQ(Number(store, kSettingsKey, "UserSettings"), 1);
    EXPECT_EQ(store.Keys.size(), 2u);  // the settings key and the general key
    // The built-ins at indexes 0 and 1 are never written, so with none added there is no
    // PresetKey(2).
    EXPECT_EQ(store.Keys.count(PresetKey(2)), 0u);
    // ShowAxis is written as 1 when checked, while UsePMatrix is written as -1.
    const std::pair<const char*, int32_t> expected[] = {
        {"2DBack", 0x00FFFFFF}, {"2DLine", 0},       {"2DSelect", 0x00FF0000}, {"3DBack", 0x00FFFFFF},
        {"3DAxis", 0x000000FF}, {"3DSelect", 0x00FF0000}, {"ShowAxis", 1}, {"UsePMatrix", -1},
        {"UndoBase", 127},      {"UndoCPBase", 15},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(Number(store, kGeneralKey, name), value) << name;
    // The general key holds exactly these ten values and nothing more.
    EXPECT_EQ(store.Keys.at(kGeneralKey).size(), std::size(expected));
}

TEST(Settings, SavedAfterReleaseGraphicsAndBeforeTheOtherWindowsClose) {
    // A store whose writing fails shows its message, which marks the moment of the save.
    MessagingStore store;
    store.commitMessage = MessageBox{"Settings Not Saved", "full"};
    Program run(store);
    ASSERT_TRUE(run.Start());
    run.ui.ClearRecords();
    run.Quit();
    // The order is: close the main window, release graphics, save the settings (the failure
    // message marks this point), then close the other windows.
    const std::vector<std::string> expected = {"close main window", "release graphics", "message",
                                               "close other windows"};
    EXPECT_EQ(run.ui.log, expected);
    EXPECT_EQ(run.ui.messages[0].title, "Settings Not Saved");
}

TEST(Settings, ChangedValuesComeBackAtTheNextStart) {
    MemoryRegistryStore store;
    {
        Program run(store);
        ASSERT_TRUE(run.Start());
        // The answers are taken in call order: the first goes to the cmd3Db button, the second to
        // the mnu2DLine menu.
        run.ui.colorAnswers = {0x00123456u, 0x00ABCDEFu};
        run.state.ColorButtonClick("cmd3Db");
        run.state.MenuClick("mnu2DLine");
        run.state.Check1Click(false);
        run.state.MenuClick("mnuMatrix");
        // Each input is a count that becomes a base by subtracting one: "1000" gives UndoBase 999,
        // and "3" gives UndoCPBase 2.
        run.ui.inputAnswers = {"1000", "3"};
        run.state.SetUndoBase();
        run.state.SetCPUndoBase();
        run.Quit();
    }
    EXPECT_EQ(Number(store, kGeneralKey, "ShowAxis"), 0);
    EXPECT_EQ(Number(store, kGeneralKey, "UsePMatrix"), 0);
    Program again(store);
    ASSERT_TRUE(again.Start());
    const MainWindowState& s = again.state;
    EXPECT_EQ(s.Colors.Clr3Db, 0x00123456u);
    EXPECT_EQ(s.Colors.Clr2Dl, 0x00ABCDEFu);
    ExpectChecks(s, false, false);
    ASSERT_EQ(again.ui.setups.size(), 1u);
    // SetupGraphics runs once at start and takes its projection from the stored UsePMatrix value.
    EXPECT_FALSE(again.ui.setups[0].usePerspective);  // the projection follows the stored check
    EXPECT_EQ(s.Journal.UndoBase, 999);
    EXPECT_EQ(s.Journal.UndoRecords.size(), 1000u);
    EXPECT_EQ(s.Snapshots.UndoCPBase, 2);
}

TEST(Settings, TwoPresetsAddedAreWrittenWithTwentyOneTextsEach) {
    MemoryRegistryStore store;
    {
        Program run(store);
        ASSERT_TRUE(run.Start());
        run.AddPreset("Near", "2.5");
        run.AddPreset("Far", "0.001");
        run.Quit();
    }
    // Two built-ins plus two added presets make four items, so 3 is written.
    EXPECT_EQ(Number(store, kSettingsKey, "UserSettings"), 3);
    for (int32_t i : {2, 3}) {
        ASSERT_EQ(store.Keys.count(PresetKey(i)), 1u);
        const auto& values = store.Keys.at(PresetKey(i));
        // 21 values are the name plus twenty field texts, all stored as text, never as numbers.
        EXPECT_EQ(values.size(), 21u);
        for (const auto& [name, value] : values) EXPECT_TRUE(std::holds_alternative<std::string>(value)) << name;
    }
    EXPECT_EQ(Text(store, PresetKey(2), "Name"), "Near");
    EXPECT_EQ(Text(store, PresetKey(2), "Zoom3D"), "2.5");
    // Zoo3D was left at its dialog default, so it is written as "1000".
    EXPECT_EQ(Text(store, PresetKey(2), "Zoo3D"), "1000");
    EXPECT_EQ(Text(store, PresetKey(3), "Zoom3D"), "0.001");

    Program again(store);
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(again.state.Combo1.Items, (std::vector<std::string>{"Battle (Standard)", "Field", "Near", "Far"}));
    // Entries[3] is the second preset added. A field the helper left at its dialog default reads
    // back as 0.013.
    EXPECT_EQ(again.state.Presets.Entries[3].Zoom3D, 0.001f);
    EXPECT_EQ(again.state.Presets.Entries[2].Zoo2D, 0.013f);
}

TEST(Settings, DeletingThePresetAtIndexTwoOfFourRewritesTheKeys) {
    MemoryRegistryStore store;
    // A count of 3 with presets at keys 2 and 3 gives four items.
    StoreNumber(store, kSettingsKey, "UserSettings", 3);
    StorePreset(store, 2, "Old");
    StorePreset(store, 3, "Moved", "0.25");
    Program run(store);
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(run.state.Combo1.Items.size(), 4u);
    // Deleting "Old" at index 2 moves "Moved" down to key 2, removes key 3 and writes a count of
    // 2.
    run.state.Combo1Click(2);
    run.state.DeleteSettings();
    run.Quit();
    EXPECT_EQ(Number(store, kSettingsKey, "UserSettings"), 2);
    EXPECT_EQ(store.Keys.count(PresetKey(3)), 0u);
    EXPECT_EQ(Text(store, PresetKey(2), "Name"), "Moved");
    EXPECT_EQ(Text(store, PresetKey(2), "Zoom3D"), "0.25");
    EXPECT_EQ(store.Keys.at(PresetKey(2)).size(), 21u);
}

TEST(Settings, UsePMatrixIsCheckedByAnyNonZeroNumberAndWrittenAsMinusOne) {
    // Any non-zero value reads as checked, and writing always gives -1 or 0; for example, 7 in
    // gives -1 out.
    const std::pair<int32_t, bool> cases[] = {{1, true}, {-1, true}, {7, true}, {0, false}};
    for (const auto& [stored, checked] : cases) {
        MemoryRegistryStore store;
        StoreNumber(store, kGeneralKey, "UsePMatrix", stored);
        Program run(store);
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(run.state.MenuChecked("mnuMatrix"), checked) << stored;
        run.Quit();
        EXPECT_EQ(Number(store, kGeneralKey, "UsePMatrix"), checked ? -1 : 0) << stored;
    }
}

TEST(Settings, StoredValuesTheControlsCannotTakeKeepTheDefaults) {
    struct Case {
        const char* name;
        StoreValue stored;
        int32_t expected;  // what the window holds after the start, as it would write it
    };
    // A value of the wrong type or out of range is dropped without a message (checked below) and
    // the default is kept. UndoBase accepts 0 through 4095, so 4096 falls back to 127. UndoCPBase
    // accepts 127, while 128 falls back to 15. ShowAxis reads any non-zero value as 1. Colors
    // above 0x00FFFFFF, or negative, fall back to the default.
    const Case cases[] = {
        {"2DBack", int32_t{0x00336699}, 0x00336699},
        {"2DBack", std::string("16777215"), 0x00FFFFFF},  // a text where a number belongs
        {"3DAxis", int32_t{-1}, 0x000000FF},
        {"3DAxis", int32_t{0x01000000}, 0x000000FF},
        {"3DAxis", int32_t{0x00FFFFFF}, 0x00FFFFFF},
        {"ShowAxis", int32_t{0}, 0},
        {"ShowAxis", int32_t{2}, 1},  // the grey state still shows the check mark
        {"ShowAxis", int32_t{3}, 1},
        {"ShowAxis", int32_t{-1}, 1},
        {"UndoBase", int32_t{0}, 0},
        {"UndoBase", int32_t{4095}, 4095},
        {"UndoBase", int32_t{4096}, 127},
        {"UndoBase", int32_t{-1}, 127},
        {"UndoBase", int32_t{70000}, 127},  // beyond 16 bits
        {"UndoBase", std::string("128"), 127},
        {"UndoCPBase", int32_t{127}, 127},
        {"UndoCPBase", int32_t{128}, 15},
        {"UndoCPBase", int32_t{-32768}, 15},
    };
    for (const Case& c : cases) {
        MemoryRegistryStore store;
        store.CreateKey(kGeneralKey);
        // Writing into Keys directly can store a value of any type, such as a text where a number
        // is expected.
        store.Keys[kGeneralKey][c.name] = c.stored;
        Program run(store);
        ASSERT_TRUE(run.Start()) << c.name;
        EXPECT_TRUE(run.ui.messages.empty()) << c.name;
        run.Quit();
        EXPECT_EQ(Number(store, kGeneralKey, c.name), c.expected) << c.name << " " << c.expected;
    }
}

TEST(Settings, StoredPresetTextsThatAreNoNumbersTakeTheDialogDefaults) {
    MemoryRegistryStore store;
    StoreNumber(store, kSettingsKey, "UserSettings", 2);
    StorePreset(store, 2, "Odd");
    store.WriteText(PresetKey(2), "Zoom3D", "zoom");    // dialog default "0.013"
    store.WriteText(PresetKey(2), "Zoo3D", "");         // dialog default "1000"
    store.WriteText(PresetKey(2), "PoX", "1,5");        // written under a locale with a comma
    store.Keys[PresetKey(2)]["PoY"] = int32_t{9};       // a number where a text belongs
    store.Keys[PresetKey(2)].erase("PoZ");              // not there at all
    Program run(store);
    ASSERT_TRUE(run.Start());
    // Two built-ins plus "Odd" give three entries.
    ASSERT_EQ(run.state.Presets.Entries.size(), 3u);
    const ViewPreset& p = run.state.Presets.Entries[2];
    EXPECT_EQ(p.Name, "Odd");
    EXPECT_EQ(p.Zoom3D, 0.013f);
    EXPECT_EQ(p.Zoo3D, 1000.0f);
    // The comma text reads as 1.5 with the window's default separator.
    EXPECT_EQ(p.PoX, 1.5f);
    // A number where a text belongs, and a missing value, both read as 0.
    EXPECT_EQ(p.PoY, 0.0f);
    EXPECT_EQ(p.PoZ, 0.0f);
    EXPECT_EQ(p.Posi3D, 8.0f);  // the fields around them are read as stored
    EXPECT_EQ(p.PoZ2DT, 19.0f);
}

TEST(Settings, PresetCountBeyondTheStoredKeysEndsAtTheFirstMissingKey) {
    const int32_t counts[] = {-5, 0, 1, 4, 2147483647};
    for (int32_t count : counts) {
        MemoryRegistryStore store;
        StoreNumber(store, kSettingsKey, "UserSettings", count);
        StorePreset(store, 2, "Two");
        StorePreset(store, 3, "Three");
        StorePreset(store, 5, "Five");  // behind a gap: never reached
        Program run(store);
        ASSERT_TRUE(run.Start()) << count;
        // A count of 3 or more gives four items, 2 gives three, and anything lower gives only the
        // built-ins. For example, 2147483647 stops at the missing PresetKey(4), so key 5 is never
        // read.
        const size_t expected = count >= 3 ? 4u : (count == 2 ? 3u : 2u);
        EXPECT_EQ(run.state.Combo1.Items.size(), expected) << count;
        run.Quit();
        // The count written back is the item count minus one, so a stray stored count is corrected
        // at exit.
        EXPECT_EQ(Number(store, kSettingsKey, "UserSettings"), static_cast<int32_t>(expected) - 1) << count;
    }
}

TEST(Settings, PresetNumbersAreWrittenWithTheUsersDecimalSeparator) {
    MemoryRegistryStore store;
    {
        Program run(store);
        // The separator is set before Start, so the dialog defaults and the written texts both use
        // it.
        run.state.DecimalSeparator = ',';
        ASSERT_TRUE(run.Start());
        run.AddPreset("Komma", "0,013");
        run.Quit();
    }
    EXPECT_EQ(Text(store, PresetKey(2), "Zoom3D"), "0,013");
    // The same stored "0,013" reads as 0.013 whichever separator the window uses.
    for (char separator : {',', '.'}) {
        Program run(store);
        run.state.DecimalSeparator = separator;
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(run.state.Presets.Entries.at(2).Zoom3D, 0.013f) << separator;
    }
}

TEST(Settings, AnOlderStoreEndsTheStartAndWritesNothing) {
    MemoryRegistryStore store;
    // A store below the required version makes the start show an error box, close the main window
    // and return false.
    store.Version = {1, 29, 0};
    StoreNumber(store, kGeneralKey, "3DBack", 0x00123456);
    const StoreKeys before = store.Keys;
    Program run(store);
    EXPECT_FALSE(run.Start());
    ASSERT_EQ(run.ui.messages.size(), 1u);
    const MessageBox& box = run.ui.messages[0];
    EXPECT_EQ(box.title, "Old GWSReg32.dll!");
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.text,
              "Vexlor needs GWSReg32.dll Version 1.30 to run properly.\r\n"
              "But the Version of the installed Version is 1.29\r\n\r\n"
              "Please get a newer Version at:\r\n"
              "http://www.greywater-studio.example/vexlor");
    EXPECT_EQ(run.ui.closeMainCalls, 1);
    EXPECT_TRUE(run.state.Closed);
    EXPECT_TRUE(run.ui.setups.empty());  // the rest of the start-up did not run
    EXPECT_EQ(store.Commits, 0);
    // With no commit, the store keeps exactly the keys it had.
    EXPECT_TRUE(store.Keys == before);
}

TEST(Settings, TheStoresMessageAtOpeningIsShownOnceBeforeTheGraphics) {
    MessagingStore store;
    store.openMessage = MessageBox{"Damaged Settings", "kept"};
    Program run(store);
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(run.ui.messages.size(), 1u);
    EXPECT_EQ(run.ui.messages[0].title, "Damaged Settings");
    // The store's message is the first call logged, ahead of the graphics setup, and it is not
    // shown again at Quit.
    EXPECT_EQ(run.ui.log.front(), "message");
    run.Quit();
    EXPECT_EQ(run.ui.messages.size(), 1u);
}

// ---- On the settings file -------------------------------------------------------------------

TEST(SettingsOnFile, ADamagedFileStartsWithTheDefaultsAndSavesTheNewState) {
    TempDir dir;
    // A settings text cut off mid-way, which the store reports as damaged.
    const std::string path = dir.Write("settings.json", "{\"HKEY_LOCAL_MACHINE\\\\Software\\\\Gre");
    FileRegistryStore store(path);
    Program run(store);
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(run.ui.messages.size(), 1u);
    EXPECT_EQ(run.ui.messages[0].title, "Damaged Settings");
    EXPECT_EQ(run.state.Colors.Clr3Db, 0x00FFFFFFu);
    EXPECT_EQ(run.state.Combo1.Items.size(), 2u);
    run.Quit();
    EXPECT_EQ(run.ui.messages.size(), 1u);

    FileRegistryStore again(path);
    // No message on reopening shows that Quit rewrote the whole file from the default state.
    EXPECT_FALSE(again.Open());
    EXPECT_EQ(Number(again, kSettingsKey, "UserSettings"), 1);
}

TEST(SettingsOnFile, OfTwoProgramsTheOneClosingLastLeavesItsWholeState) {
    TempDir dir;
    const std::string path = dir.File("vexlor/settings.json");
    // Two stores on one path, each reading at Start and writing its whole state at Quit, so B's
    // later commit replaces everything A wrote.
    FileRegistryStore storeA(path), storeB(path);
    Program a(storeA), b(storeB);
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());
    a.AddPreset("From A");
    a.AddPreset("Also from A");
    a.ui.colorAnswers = {0x00111111u};
    a.state.ColorButtonClick("cmd2Db");
    b.ui.colorAnswers = {0x00222222u};
    b.state.ColorButtonClick("cmd3Db");
    a.Quit();
    b.Quit();

    FileRegistryStore after(path);
    EXPECT_FALSE(after.Open());
    EXPECT_TRUE(after.Keys == storeB.Keys);  // B's state, with nothing of A's mixed in
    Program next(after);
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(next.state.Colors.Clr3Db, 0x00222222u);
    EXPECT_EQ(next.state.Colors.Clr2Db, 0x00FFFFFFu);
    EXPECT_EQ(next.state.Combo1.Items.size(), 2u);
    // The folder holds a single entry afterwards.
    EXPECT_EQ(EntriesIn(dir.File("vexlor")), 1);
}

TEST(SettingsOnFile, AnUnwritableFolderIsReportedAtExit) {
    TempDir dir;
    // A file sits where a folder of the settings path belongs.
    dir.Write("config", "a file, not a folder");
    FileRegistryStore store(dir.File("config/vexlor/settings.json"));
    Program run(store);
    ASSERT_TRUE(run.Start());
    // Nothing is reported at start; only the write at Quit fails, with "Settings Not Saved".
    EXPECT_TRUE(run.ui.messages.empty());
    run.Quit();
    ASSERT_EQ(run.ui.messages.size(), 1u);
    EXPECT_EQ(run.ui.messages[0].title, "Settings Not Saved");
}

}  // namespace
}  // namespace vexlor::test
