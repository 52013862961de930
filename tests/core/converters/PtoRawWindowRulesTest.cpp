// The converter window's rules: the following lists, the infos and scroll bars, the boxes.
#include "converters/ConverterFixture.h"
#include "converters/FileLists.h"
#include "converters/PtoRawWindow.h"
#include "io/IoTestSupport.h"

#include <filesystem>

namespace vexlor::test {
namespace {

const std::vector<std::string> kDrives = {"/", "/home", "/media/usb"};

// The window opens with the source folder, and both drive boxes expect "/home": it is the longest
// entry of kDrives that the folder path starts with. The name boxes start with the patterns "*.p"
// and "*.raw", and both scroll bars start disabled at 1.
TEST(PtoRawWindowRules, TheDestinationFollowsTheSource) {
    FrmPtoRAW w = OpenPtoRawWindow("/home/ann/ff7", kDrives, ',');
    EXPECT_EQ(w.SourceFolder, "/home/ann/ff7");
    EXPECT_EQ(w.DestFolder, "/home/ann/ff7");
    EXPECT_EQ(w.Drive1, "/home");
    EXPECT_EQ(w.Drive2, "/home");
    EXPECT_EQ(w.Text1, "*.p");
    EXPECT_EQ(w.Text2, "*.raw");
    EXPECT_FALSE(w.HScroll1.Enabled);
    EXPECT_FALSE(w.HScroll2.Enabled);
    EXPECT_EQ(w.HScroll1.Min, 1);
    EXPECT_EQ(w.HScroll1.Value, 1);

    // A destination folder of its own moves the destination only...
    Dir2Change(w, "/media/usb/out");
    EXPECT_EQ(w.SourceFolder, "/home/ann/ff7");
    EXPECT_EQ(w.DestFolder, "/media/usb/out");
    EXPECT_EQ(w.Drive2, "/media/usb");
    // ... until the source moves again.
    Dir1Change(w, "/home/ann/battle");
    EXPECT_EQ(w.DestFolder, "/home/ann/battle");
    EXPECT_EQ(w.Drive2, "/home");
    // Either drive list moves both columns to the drive.
    Drive2Change(w, "/media/usb");
    EXPECT_EQ(w.SourceFolder, "/media/usb");
    EXPECT_EQ(w.DestFolder, "/media/usb");
    EXPECT_EQ(w.Drive1, "/media/usb");
    // Changing to a drive puts both folders at the drive itself, so choosing "/" makes each folder
    // "/" and not a folder below it.
    Drive1Change(w, "/");
    EXPECT_EQ(w.SourceFolder, "/");
    EXPECT_EQ(w.DestFolder, "/");
    EXPECT_EQ(w.Drive2, "/");

    // A click in either file list replaces that column's pattern with the clicked name, so the
    // next read or convert works on that one file.
    File1Click(w, "cloud.p");
    File2Click(w, "old.raw");
    EXPECT_EQ(w.Text1, "cloud.p");
    EXPECT_EQ(w.Text2, "old.raw");
}

// Command1Click reads the file named in Text1 and fills the count labels and the infos. The
// horizontal bars' maxima come out equal to Label19 and Label31, and both bars are then enabled.
TEST(PtoRawWindowRules, InfosScrollBarsAndBoxes) {
    TempDir dir;
    dir.Write("first.p", ConverterFixture().Bytes());
    // The later expected maxima of 7 and 5 are the first and last of these counts.
    dir.Write("second.p", PFileBuilder::Counts(7, 0, 0, 0, 5).Fill().Bytes());

    // The comma separator makes a coordinate of a quarter show as "0,25".
    FrmPtoRAW w = OpenPtoRawWindow(dir.Path(), {"/"}, ',');
    w.Text1 = "first.p";
    ASSERT_TRUE(Command1Click(w).ok);
    EXPECT_EQ(w.CountLabels, (std::array<std::string, 5>{"3", "1", "0", "0", "2"}));
    EXPECT_EQ(w.Label14, "4");
    EXPECT_EQ(w.Label15, "5");
    EXPECT_EQ(w.Label16, "2");
    EXPECT_EQ(w.Label19, "4");
    EXPECT_EQ(w.Label31, "2");
    EXPECT_EQ(w.HScroll1.Max, 4);
    EXPECT_EQ(w.HScroll2.Max, 2);
    EXPECT_TRUE(w.HScroll1.Enabled && w.HScroll2.Enabled);
    // At the first infos the boxes stay empty until a scroll bar moves.
    EXPECT_EQ(w.Text4, "");
    EXPECT_EQ(w.VertexBoxes, (std::array<std::string, 3>{}));
    EXPECT_EQ(w.Text9, "");

    // Each case moves the first bar to value, then expects the coordinate boxes and the four
    // colour boxes for that entry.
    struct VertexCase {
        int32_t value;
        std::array<std::string, 3> coords;
        std::array<std::string, 4> colour;  // red, blue, green, dummy
    };
    // Value 4 is the bar's maximum from the first read, yet its colour boxes are expected empty
    // while its coordinates still show.
    const VertexCase vertexCases[] = {
        {2, {"0,25", "3", "4"}, {"30", "10", "20", "40"}},
        {1, {"1,5", "-2", "0"}, {"3", "1", "2", "4"}},
        {4, {"-8", "9", "10"}, {"", "", "", ""}},  // beyond the colour table
    };
    // Text4 echoes the bar's value after every move, and the boxes are refilled for the new entry.
    for (const VertexCase& c : vertexCases) {
        HScroll1Change(w, c.value);
        EXPECT_EQ(w.Text4, std::to_string(c.value));
        EXPECT_EQ(w.VertexBoxes, c.coords) << c.value;
        EXPECT_EQ(w.ColorBoxes, c.colour) << c.value;
    }
    // The second bar works like the first, but for the polygon boxes.
    HScroll2Change(w, 2);
    EXPECT_EQ(w.Text9, "2");
    EXPECT_EQ(w.PolygonBoxes, (std::array<std::string, 3>{"3", "2", "1"}));

    // The next file puts both bars back to 1; the boxes show that file's first entries.
    w.Text1 = "second.p";
    // Reading a second file puts both bars back to 1 and fills the boxes at once, unlike the first
    // read of this window.
    ASSERT_TRUE(Command1Click(w).ok);
    EXPECT_EQ(w.HScroll1.Value, 1);
    EXPECT_EQ(w.HScroll1.Max, 7);
    EXPECT_EQ(w.Text4, "1");
    // The builder's Fill gives the first vertex an x of one half, shown with the comma separator.
    EXPECT_EQ(w.VertexBoxes[0], "0,5");
    EXPECT_EQ(w.ColorBoxes, (std::array<std::string, 4>{"255", "0", "0", "128"}));
    EXPECT_EQ(w.Text9, "1");
    EXPECT_EQ(w.HScroll2.Max, 5);

    // A failed read (the crash test) leaves everything shown as it was.
    dir.Write("bad.p", PFileBuilder::Counts(2, 0, 2, 0, 1).Fill().Bytes());
    // The window is copied before the failing read so that the labels, the bar maximum and the
    // boxes can be compared with what was shown before.
    const FrmPtoRAW before = w;
    w.Text1 = "bad.p";
    EXPECT_FALSE(Command1Click(w).ok);
    EXPECT_EQ(w.Label19, before.Label19);
    EXPECT_EQ(w.HScroll1.Max, before.HScroll1.Max);
    EXPECT_EQ(w.VertexBoxes, before.VertexBoxes);
}

// With a destination name equal to the source, Command3Click returns OutputIsInputMessage for that
// path. The source file's bytes are left exactly as written.
TEST(PtoRawWindowRules, ConvertNeverWritesOverItsSource) {
    TempDir dir;
    const std::string bytes = PFileBuilder::Counts(3, 0, 0, 0, 1).Fill().Bytes();
    dir.Write("model.p", bytes);
    FrmPtoRAW w = OpenPtoRawWindow(dir.Path(), {"/"}, '.');
    w.Text1 = "model.p";
    w.Text2 = "model.p";
    EXPECT_EQ(*Command3Click(w).message, OutputIsInputMessage(dir.File("model.p")));
    EXPECT_EQ(ReadFile(dir.File("model.p")), bytes);
}

// DrivesFromMounts keeps "/" and the mount points of real filesystems in their first order.
// Repeats are dropped, so "/home" appears once. proc, sysfs, cgroup2, the "/dev" and "/run" tmpfs
// mounts and the overlay root entry are left out, but the "/tmp" tmpfs is kept. The escaped mount
// name is expected with a space.
TEST(FileLists, DrivesAreTheRootAndTheMountsThatHoldFiles) {
    const std::string mounts =
        "overlay / overlay rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "tmpfs /dev tmpfs rw 0 0\n"
        "sysfs /sys sysfs ro 0 0\n"
        "cgroup2 /sys/fs/cgroup cgroup2 ro 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "/dev/sdb1 /run/media/ann/FF7\\040DISC vfat rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "server:/share /mnt/net nfs4 rw 0 0\n"
        "tmpfs /tmp tmpfs rw 0 0\n";
    EXPECT_EQ(DrivesFromMounts(mounts),
              (std::vector<std::string>{"/", "/home", "/run/media/ann/FF7 DISC", "/mnt/net", "/tmp"}));
    // With no mount table, root is still offered as the only drive.
    EXPECT_EQ(DrivesFromMounts(""), (std::vector<std::string>{"/"}));

    // DriveOf picks the longest drive that equals the path or is followed in it by '/'. So
    // "/home/ann/network" falls back to "/home", and "/homework" falls back to "/".
    const std::vector<std::string> drives = {"/", "/home", "/home/ann/net"};
    EXPECT_EQ(DriveOf("/home/ann/net/x", drives), "/home/ann/net");
    EXPECT_EQ(DriveOf("/home/ann/network", drives), "/home");
    EXPECT_EQ(DriveOf("/homework", drives), "/");
    EXPECT_EQ(DriveOf("/home", drives), "/home");
}

// Matching covers the whole name without regard to case. '*' takes any run of characters,
// including none, so "" matches "*". '?' takes exactly one character, so "b.p" fails "?b.p", and
// "a.raw.bak" fails "*.raw".
TEST(FileLists, PatternsIgnoreCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"cloud.p", "*.p*", true},   {"CLOUD.P", "*.p*", true},  {"cloud.pcx", "*.p*", true},
        {"cloud.raw", "*.p*", false}, {"cloud", "*.p*", false},   {"a.raw", "*.raw", true},
        {"a.raw.bak", "*.raw", false}, {"ab.p", "?b.p", true},   {"b.p", "?b.p", false},
        {"x.p.p", "*.p", true},       {"anything", "*", true},    {"", "*", true},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

// FilesMatching lists files only: the folder "sub.p" is left out though it matches. Hidden files
// are kept, and a missing folder gives an empty list.
TEST(FileLists, FoldersAndFiles) {
    TempDir dir;
    for (const char* name : {"b.p", "A.P", "c.raw", ".hidden.p"}) dir.Write(name, "x");
    std::filesystem::create_directory(dir.File("sub.p"));
    std::filesystem::create_directory(dir.File("Data"));
    std::filesystem::create_directory(dir.File(".cache"));
    EXPECT_EQ(FilesMatching(dir.Path(), "*.p*"), (std::vector<std::string>{".hidden.p", "A.P", "b.p"}));
    EXPECT_EQ(FilesMatching(dir.File("missing"), "*"), std::vector<std::string>{});

    // FolderListEntries lists each folder from "/" down to the given one, then that folder's
    // visible subfolders. ".cache" is not among them, and "Data" comes before "sub.p".
    const std::vector<FolderEntry> entries = FolderListEntries(dir.Path());
    const std::filesystem::path relative = std::filesystem::path(dir.Path()).relative_path();
    // depth counts the path's parts after root. For "/tmp/abc" it is 2: "/" at 0, "/tmp" at 1 and
    // the folder at 2, then the two subfolders at 3 and 4, five entries in all, which is depth +
    // 3.
    const int depth = static_cast<int>(std::distance(relative.begin(), relative.end()));
    ASSERT_EQ(entries.size(), static_cast<size_t>(depth) + 3);
    EXPECT_EQ(entries[0].name, "/");
    EXPECT_TRUE(entries[0].open);
    EXPECT_EQ(entries[static_cast<size_t>(depth)].path, dir.Path());
    EXPECT_EQ(entries[static_cast<size_t>(depth)].depth, depth);
    EXPECT_EQ(entries[static_cast<size_t>(depth) + 1].name, "Data");
    EXPECT_EQ(entries[static_cast<size_t>(depth) + 2].name, "sub.p");
    EXPECT_EQ(entries[static_cast<size_t>(depth) + 2].path, dir.File("sub.p"));
    EXPECT_EQ(entries[static_cast<size_t>(depth) + 2].depth, depth + 1);
    EXPECT_FALSE(entries[static_cast<size_t>(depth) + 2].open);
}

}  // namespace
}  // namespace vexlor::test
