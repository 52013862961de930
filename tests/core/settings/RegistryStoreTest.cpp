/*
 * Tests two key-value stores shaped like registry keys: MemoryRegistryStore keeps its Keys in
 * memory, and FileRegistryStore also loads them from a JSON file with Open and saves them with
 * Commit. Both hold each value as a 32-bit number or a text, need a key created before values are
 * written under it, and answer with status codes such as kStoreOk, kStoreNotFound and
 * kStoreWrongKind. Open and Commit return an optional MessageBox that is empty on success. Open
 * treats a missing or blank file as success with no keys, copies a damaged file aside, and reports
 * a folder in the file's place once.
 */
#include "TempDir.h"
#include "settings/FileRegistryStore.h"
#include "settings/RegistryStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vexlor::test {
namespace {

// Keys are full backslash-separated paths; the tests form subkeys by appending "\\" and a name.
const std::string kKey = "HKEY_LOCAL_MACHINE\\Software\\Greywater Studio\\Vexlor\\Settings";

TEST(MemoryStore, NumbersAndTextsAreKeptApart) {
    MemoryRegistryStore store;
    ASSERT_EQ(store.CreateKey(kKey), kStoreOk);
    ASSERT_EQ(store.WriteNumber(kKey, "UserSettings", 3), kStoreOk);
    ASSERT_EQ(store.WriteText(kKey, "Name", "42"), kStoreOk);

    // -9 marks the out value, so each failed read can be shown to leave it as it was.
    int32_t number = -9;
    EXPECT_EQ(store.ReadNumber(kKey, "UserSettings", number), kStoreOk);
    EXPECT_EQ(number, 3);
    number = -9;
    // The text "42" is not read as a number even though it looks like one: a value keeps the kind
    // it was written with.
    EXPECT_EQ(store.ReadNumber(kKey, "Name", number), kStoreWrongKind);
    EXPECT_EQ(store.ReadNumber(kKey, "Missing", number), kStoreNotFound);
    // The parent key existing does not make a subkey exist; "\\General" was never created.
    EXPECT_EQ(store.ReadNumber(kKey + "\\General", "UserSettings", number), kStoreNotFound);
    EXPECT_EQ(number, -9);  // untouched unless read
    std::string text = "before";
    EXPECT_EQ(store.ReadText(kKey, "UserSettings", text), kStoreWrongKind);
    EXPECT_EQ(text, "before");
    EXPECT_EQ(store.ReadText(kKey, "Name", text), kStoreOk);
    EXPECT_EQ(text, "42");

    // A value written again takes the new kind.
    store.WriteText(kKey, "UserSettings", "x");
    EXPECT_EQ(store.ReadNumber(kKey, "UserSettings", number), kStoreWrongKind);
}

TEST(MemoryStore, WritesNeedTheKeyCreatedFirst) {
    MemoryRegistryStore store;
    // Nothing is created implicitly: a write under a missing key fails and leaves Keys empty.
    EXPECT_EQ(store.WriteNumber(kKey, "UserSettings", 1), kStoreNotFound);
    EXPECT_EQ(store.WriteText(kKey, "Name", "a"), kStoreNotFound);
    EXPECT_TRUE(store.Keys.empty());
}

TEST(MemoryStore, DeleteKeyTakesTheKeysBelowButNotItsNeighbours) {
    MemoryRegistryStore store;
    // "\\20" shares the prefix "\\2" but is a neighbour and not below it, while "\\2\\Deeper" is
    // below it.
    for (const char* suffix : {"\\2", "\\2\\Deeper", "\\20", "\\3"}) {
        store.CreateKey(kKey + suffix);
        store.WriteText(kKey + suffix, "Name", suffix);
    }
    EXPECT_EQ(store.DeleteKey(kKey + "\\2"), kStoreOk);
    // A second delete finds nothing, so it is not reported as a success.
    EXPECT_EQ(store.DeleteKey(kKey + "\\2"), kStoreNotFound);
    std::vector<std::string> left;
    for (const auto& [key, values] : store.Keys) left.push_back(key);
    // Keys iterates in sorted order, so "\\20" comes before "\\3".
    EXPECT_EQ(left, (std::vector<std::string>{kKey + "\\20", kKey + "\\3"}));
}

TEST(MemoryStore, VersionComparesMajorMinorRevision) {
    MemoryRegistryStore store;
    // The store starts at version 1, 30, 0; without the revision, the minor number is written with
    // two digits.
    EXPECT_EQ(store.VersionText(false), "1.30");
    EXPECT_EQ(store.VersionText(true), "1.30.0");
    EXPECT_TRUE(store.IsVersionAtLeast(1, 30, 0));
    struct Case {
        std::array<int32_t, 3> version;
        bool enough;
        const char* text;
    };
    // Comparison goes major, then minor, then revision: 1.29.99 falls short of 1.30.0 because the
    // minor decides first, and 2.0.0 passes and is written "2.00".
    for (const Case& c : {Case{{1, 29, 99}, false, "1.29"}, Case{{0, 99, 0}, false, "0.99"},
                          Case{{1, 30, 1}, true, "1.30"}, Case{{2, 0, 0}, true, "2.00"}}) {
        store.Version = c.version;
        EXPECT_EQ(store.IsVersionAtLeast(1, 30, 0), c.enough) << c.text;
        EXPECT_EQ(store.VersionText(false), c.text);
    }
}

// ---- The settings file ------------------------------------------------------------------

TEST(SettingsFile, RoundTripsEveryValueWithItsKind) {
    TempDir dir;
    const std::string path = dir.File("config/vexlor/settings.json");  // the folders do not exist yet
    {
        FileRegistryStore store(path);
        // A missing file is the first run: no message and no keys.
        EXPECT_FALSE(store.Open());  // no file: the first run
        EXPECT_TRUE(store.Keys.empty());
        store.CreateKey(kKey + "\\General");
        // 0x00FFFFFF is stored as a number and appears in the file as 16777215.
        store.WriteNumber(kKey + "\\General", "2DBack", 0x00FFFFFF);
        store.WriteNumber(kKey + "\\General", "UsePMatrix", -1);
        store.CreateKey(kKey + "\\2");
        store.WriteText(kKey + "\\2", "Name", "7");
        store.WriteText(kKey + "\\2", "Zoom3D", "0,013");
        // The text holds a quote, a backslash, a tab, a CR LF pair and a two-byte UTF-8 character,
        // and each must survive the JSON escaping and come back unchanged.
        store.WriteText(kKey + "\\2", "Odd", "quote \" backslash \\ tab \t line\r\nend \xC3\xA9");
        // An empty result means Commit succeeded, which includes creating the missing folders.
        EXPECT_FALSE(store.Commit());
    }
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("\"2DBack\": 16777215"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Name\": \"7\""), std::string::npos) << text;
    // In the JSON text each backslash of the key is escaped, so it appears doubled.
    EXPECT_NE(text.find("\"HKEY_LOCAL_MACHINE\\\\Software\\\\Greywater Studio\\\\Vexlor\\\\Settings\\\\General\""),
              std::string::npos)
        << text;

    FileRegistryStore again(path);
    EXPECT_FALSE(again.Open());
    int32_t number = 0;
    EXPECT_EQ(again.ReadNumber(kKey + "\\General", "UsePMatrix", number), kStoreOk);
    EXPECT_EQ(number, -1);
    std::string name;
    // "7" was written as a text, so reading it as a number is refused despite its digits.
    EXPECT_EQ(again.ReadNumber(kKey + "\\2", "Name", number), kStoreWrongKind);
    EXPECT_EQ(again.ReadText(kKey + "\\2", "Odd", name), kStoreOk);
    EXPECT_EQ(name, "quote \" backslash \\ tab \t line\r\nend \xC3\xA9");
    EXPECT_EQ(EntriesIn(dir.File("config/vexlor")), 1);  // no temporary file left
}

TEST(SettingsFile, ValuesNoSettingCanUseAreLeftOut) {
    TempDir dir;
    // Only strings and integers within the 32-bit range are kept: a fraction, numbers past either
    // bound, booleans, null, lists and objects are dropped without a message.
    const std::string path = dir.Write("settings.json", R"({"K": {"fraction": 1.5, "big": 4294967296,
        "low": -2147483649, "yes": true, "none": null, "list": [1], "object": {}, "text": "t",
        "min": -2147483648, "max": 2147483647}})");
    FileRegistryStore store(path);
    EXPECT_FALSE(store.Open());
    ASSERT_EQ(store.Keys.count("K"), 1u);
    const auto& values = store.Keys.at("K");
    std::vector<std::string> names;
    for (const auto& [name, value] : values) names.push_back(name);
    // Value names come back sorted, and both 32-bit bounds survive exactly.
    EXPECT_EQ(names, (std::vector<std::string>{"max", "min", "text"}));
    EXPECT_EQ(std::get<int32_t>(values.at("min")), INT32_MIN);
}

TEST(SettingsFile, DamagedFileStartsEmptyAndIsKeptBeside) {
    const std::string whole = R"({"K": {"Name": "a preset", "UserSettings": 3}})";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case is damaged in its own way: cut short, not JSON, a top level that is no object, a
    // key whose value is no object, bytes that are not UTF-8, and binary.
    const Case cases[] = {
        {"cut in the middle", whole.substr(0, whole.size() / 2)},
        {"cut inside a text", whole.substr(0, 20)},
        {"not JSON", "2DBack=16777215\n"},
        {"a list", "[1, 2]"},
        {"a key that is no object", R"({"K": 5})"},
        {"not UTF-8", "{\"K\": {\"Name\": \"\xFF\xFE\"}}"},
        {"binary", std::string("\0\x01\x02{", 4)},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.Write("settings.json", c.bytes);
        FileRegistryStore store(path);
        const std::optional<MessageBox> message = store.Open();
        ASSERT_TRUE(message) << c.what;
        EXPECT_EQ(message->title, "Damaged Settings");
        EXPECT_NE(message->text.find(path + ".damaged"), std::string::npos) << message->text;
        EXPECT_TRUE(store.Keys.empty()) << c.what;
        // Open only copies: the damaged file itself stays as it was until Commit writes.
        EXPECT_EQ(ReadFile(path + ".damaged"), c.bytes) << c.what;
        EXPECT_EQ(ReadFile(path), c.bytes) << c.what;  // nothing written before the exit

        store.CreateKey("K");
        store.WriteNumber("K", "n", 1);
        EXPECT_FALSE(store.Commit()) << c.what;
        // Commit writes the new keys with two-space indentation and a final newline, and the
        // .damaged copy is left as it was.
        EXPECT_EQ(ReadFile(path), "{\n  \"K\": {\n    \"n\": 1\n  }\n}\n") << c.what;
        EXPECT_EQ(ReadFile(path + ".damaged"), c.bytes) << c.what;
    }
}

TEST(SettingsFile, ASecondDamagedFileDoesNotReplaceTheFirstCopy) {
    TempDir dir;
    const std::string path = dir.Write("settings.json", "first {");
    // The first damaged file takes the plain ".damaged" name; the second must not overwrite it and
    // goes to ".damaged-2".
    FileRegistryStore(path).Open();
    dir.Write("settings.json", "second {");
    const std::optional<MessageBox> message = FileRegistryStore(path).Open();
    ASSERT_TRUE(message);
    EXPECT_NE(message->text.find(path + ".damaged-2"), std::string::npos) << message->text;
    EXPECT_EQ(ReadFile(path + ".damaged"), "first {");
    EXPECT_EQ(ReadFile(path + ".damaged-2"), "second {");
}

TEST(SettingsFile, BlankFileIsAnEmptyStore) {
    TempDir dir;
    // Whitespace alone counts as an empty store, not as damage: no message and no copy beside it,
    // so the folder still holds one entry.
    FileRegistryStore store(dir.Write("settings.json", " \n"));
    EXPECT_FALSE(store.Open());
    EXPECT_TRUE(store.Keys.empty());
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

TEST(SettingsFile, UnreadableFileIsLeftAloneAndNeverWrittenOver) {
    TempDir dir;
    const std::string path = dir.File("settings.json");
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);  // a folder where the file should be
    FileRegistryStore store(path);
    const std::optional<MessageBox> message = store.Open();
    ASSERT_TRUE(message);
    // The message at Open is the only notice; Commit then returns nothing and writes nothing, and
    // the folder where the file should be stays empty.
    EXPECT_EQ(message->title, "Settings Unreadable");
    EXPECT_NE(message->text.find("will not be saved"), std::string::npos);
    store.CreateKey("K");
    EXPECT_FALSE(store.Commit());  // said once, at the start
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
    EXPECT_EQ(EntriesIn(path), 0);
}

TEST(SettingsFile, UnwritableFolderReportsTheFailureAndKeepsTheOldFile) {
    TempDir dir;
    // A file stands where the configuration folder should be, which stops even root.
    dir.Write("config", "not a folder");
    FileRegistryStore store(dir.File("config/vexlor/settings.json"));
    EXPECT_FALSE(store.Open());
    store.CreateKey("K");
    // Open succeeded because there is no file, so the failure only shows at Commit, with the full
    // path in the message text.
    const std::optional<MessageBox> message = store.Commit();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->title, "Settings Not Saved");
    EXPECT_EQ(message->icon, MessageIcon::Exclamation);
    EXPECT_NE(message->text.find(dir.File("config/vexlor/settings.json")), std::string::npos);
    // The blocking file keeps its bytes, and no temporary file or copy is left beside it.
    EXPECT_EQ(ReadFile(dir.File("config")), "not a folder");
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

TEST(SettingsFile, ALinkedSettingsFileIsWrittenThroughTheLink) {
    TempDir dir;
    const std::string target = dir.Write("kept-elsewhere.json", "{ damaged");
    const std::string link = dir.File("settings.json");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    FileRegistryStore store(link);
    // The link's target is damaged, so Open reports it; the copy is named after the link's path,
    // while Commit writes into the target and leaves the link a link.
    ASSERT_TRUE(store.Open());
    store.CreateKey("K");
    EXPECT_FALSE(store.Commit());
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFile(target), "{\n  \"K\": {}\n}\n");
    EXPECT_EQ(ReadFile(link + ".damaged"), "{ damaged");
}

}  // namespace
}  // namespace vexlor::test
