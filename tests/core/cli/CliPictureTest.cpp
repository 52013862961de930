// vexlor-cli render and gallery, run as a user runs them.
#include "CliRun.h"
#include "TempDir.h"
#include "io/Gallery.h"
#include "io/PngFile.h"
#include "model/PFile.h"
#include "views/PictureFixture.h"
#include "views/ViewPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace vexlor {
namespace {

using test::RunCli;
using test::TempDir;

// Uses EXPECT rather than ASSERT, so a failed decode is recorded and an empty Picture comes back;
// the size and pixel checks after it then fail too.
Picture ReadPng(const std::string& path) {
    Picture p;
    std::string error;
    EXPECT_TRUE(DecodePng(test::ReadFile(path), p, error)) << path << ": " << error;
    return p;
}

bool FileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Searching again from one past each hit counts overlapping matches, so "aa" is found twice in
// "aaa".
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Each render run must write exactly the picture the core draws for the same view, with the battle
// standard preset and default colours, changing only the colour option. Width 0 stands for a run
// without --size and is passed on unchanged.
TEST(CliPicture, RenderWritesTheCoresPictureOfEachView) {
    TempDir dir;
    const std::string in = dir.Write("gem.p", test::OctahedronFile().Bytes());
    Model model;
    ASSERT_TRUE(ReadP(in, model).ok);
    const ViewState view = ViewStateForPreset(BattleStandardPreset());
    struct Case {
        std::vector<std::string> options;
        ViewArea area;
        int width;
        ColorOption colors;
    };
    const Case cases[] = {{{}, ViewArea::Output, 0, ColorOption::Vertex},
                          {{"--view", "front"}, ViewArea::Front, 0, ColorOption::Vertex},
                          {{"--view", "side", "--size", "456"}, ViewArea::Side, 456, ColorOption::Vertex},
                          {{"--view", "top"}, ViewArea::Top, 0, ColorOption::Vertex},
                          {{"--polygon-colours", "--size", "100"}, ViewArea::Output, 100, ColorOption::Polygon}};
    for (const Case& c : cases) {
        // Every case writes the same out.png, so each run overwrites the last one and the read
        // below sees only its own picture.
        std::vector<std::string> args = {"render", in, dir.File("out.png")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const test::CliResult r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        DisplayOptions options;
        options.optColor = c.colors;
        const Picture expected = PictureOfView(c.area, model, view, ViewColors{}, options, c.width);
        const Picture written = ReadPng(dir.File("out.png"));
        EXPECT_EQ(written.width, expected.width);
        EXPECT_EQ(written.height, expected.height);
        EXPECT_TRUE(written.rgb == expected.rgb) << args[3];
    }
}

// An unknown view, size 0 and an output equal to the input each exit 2, and the input keeps its
// bytes; a missing input exits 1 with a message, and none of the runs leaves an a.png behind.
TEST(CliPicture, RenderRefusesWrongUse) {
    TempDir dir;
    const std::string in = dir.Write("gem.p", test::OctahedronFile().Bytes());
    EXPECT_EQ(RunCli({"render", in, dir.File("a.png"), "--view", "back"}).status, 2);
    EXPECT_EQ(RunCli({"render", in, dir.File("a.png"), "--size", "0"}).status, 2);
    EXPECT_EQ(RunCli({"render", in, in}).status, 2);
    EXPECT_EQ(test::ReadFile(in), test::OctahedronFile().Bytes());
    const test::CliResult missing = RunCli({"render", dir.File("none.p"), dir.File("a.png")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(missing.err.empty());
    EXPECT_FALSE(FileExists(dir.File("a.png")));
}

// A folder with good models, a bad one and a name that would break the page unescaped.
struct GalleryFolder {
    TempDir dir;
    std::string in;
    // Sets up three readable copies of one model, one of them named with .P and one whose name
    // holds < > & ' and ". It also adds a header that fails on reading and a text file without the
    // .p extension.
    GalleryFolder() {
        in = dir.File("models");
        ::mkdir(in.c_str(), 0755);
        const std::string gem = test::OctahedronFile().Bytes();
        dir.Write("models/rtaa.p", gem);
        dir.Write("models/aaba.P", gem);
        dir.Write("models/<b>&'x\".p", gem);
        // value3 5 is not below additional 2.
        dir.Write("models/bad.p", test::PFileBuilder::Counts(2, 0, 5, 0, 1).Header());  // fails the crash test
        dir.Write("models/notes.txt", "not a model");
    }
};

// Four .p files are listed, three drawn as inline PNGs and the unreadable one as a figure without
// a picture; the run still exits 1, with a one-line summary on stdout.
TEST(CliPicture, GalleryListsEveryModelInNameOrderAndTheBadOneWithItsMessage) {
    GalleryFolder f;
    const std::string page = f.dir.File("page.html");
    const test::CliResult r = RunCli({"gallery", f.in, page});
    EXPECT_EQ(r.status, 1);  // a bad file is listed, and the status says so
    EXPECT_EQ(r.out, "gallery: 3 of 4 files drawn, 1 could not be read\n");
    const std::string html = test::ReadFile(page);
    EXPECT_EQ(Count(html, "data:image/png;base64,"), 3u);
    EXPECT_EQ(Count(html, "<figure"), 4u);
    // Name order, by bytes, as the folder commands sort.
    const size_t odd = html.find("&lt;b&gt;&amp;&#39;x&quot;.p"), aaba = html.find(">aaba.P<"),
                 bad = html.find(">bad.p<"), rtaa = html.find(">rtaa.p<");
    // Byte order puts '<' (60) before 'a' (97), so the escaped odd name comes first, followed by
    // aaba.P, bad.p and rtaa.p.
    ASSERT_NE(odd, std::string::npos);
    // The raw name with its unescaped < and & must not appear anywhere on the page.
    EXPECT_EQ(html.find("<b>&"), std::string::npos);
    EXPECT_LT(odd, aaba);
    EXPECT_LT(aaba, bad);
    EXPECT_LT(bad, rtaa);
    // The bad file with the reader's own message, "Title: text".
    Model m;
    // The message is read again straight from bad.p, so both the page, escaped, and stderr, after
    // the file name, must carry ReadP's own title.
    const CommandOutcome read = ReadP(f.in + "/bad.p", m);
    ASSERT_FALSE(read.ok);
    EXPECT_NE(html.find(HtmlEscape(read.message->title + ": ")), std::string::npos);
    EXPECT_NE(r.err.find("bad.p: " + read.message->title + ": "), std::string::npos) << r.err;
    EXPECT_EQ(html.find("notes.txt"), std::string::npos);
}

// An empty folder is refused before anything is written: status 1, the No Files message on stderr,
// and no page.
TEST(CliPicture, GalleryOfAFolderWithoutModelsWritesNothing) {
    TempDir dir;
    const test::CliResult r = RunCli({"gallery", dir.Path(), dir.File("page.html")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "No Files!: No Files in Folder!\n");
    EXPECT_FALSE(FileExists(dir.File("page.html")));
}

// One, two and three input bytes give two padding characters, one and none.
TEST(Gallery, Base64OfEachTailLength) {
    EXPECT_EQ(Base64(""), "");
    EXPECT_EQ(Base64("f"), "Zg==");
    EXPECT_EQ(Base64("fo"), "Zm8=");
    EXPECT_EQ(Base64("foo"), "Zm9v");
    // The input holds a NUL and high bytes and is built with an explicit length, so the NUL is
    // kept.
    EXPECT_EQ(Base64(std::string("\xFF\x00\x80", 3)), "/wCA");
}

// The page opened in a real browser: every picture must decode and show.
TEST(CliPicture, GalleryPageShowsEveryPictureInAHeadlessBrowser) {
    // Skips rather than fails when the browser is missing, so the check runs only where chromium
    // is at this path.
    const char* chromium = "/usr/bin/chromium";
    if (::access(chromium, X_OK) != 0)
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps installs it): the gallery page was not "
                        "opened in a browser";
    GalleryFolder f;
    const std::string page = f.dir.File("page.html");
    ASSERT_EQ(RunCli({"gallery", f.in, page}).status, 1);
    // A copy of the page that, once loaded, writes what it saw into its body.
    std::string html = test::ReadFile(page);
    // An image counts as shown only when it has loaded, has a natural width and takes up width on
    // the laid-out page.
    const std::string probe =
        "<script>window.addEventListener('load', () => { const imgs = [...document.images];"
        " const shown = imgs.filter(i => i.complete && i.naturalWidth > 0 && i.getBoundingClientRect().width > 0);"
        " document.body.insertAdjacentHTML('beforeend', '<p id=probe>PICTURES ' + shown.length + ' OF ' + imgs.length"
        " + ' WIDTH ' + (imgs.length ? imgs[0].naturalWidth : 0) + '</p>'); });</script>";
    // Inserted before the last </body>, so the probe's paragraph lands inside the page body.
    html.insert(html.rfind("</body>"), probe);
    const std::string probed = f.dir.Write("probed.html", html);
    // A fresh profile folder keeps this run apart from any other browser state.
    TempDir profile;
    const std::string dom = f.dir.File("dom.txt");
    // timeout stops a hung browser after 120 seconds, the virtual time budget lets the load event
    // fire, and --dump-dom sends the final DOM with the probe paragraph into dom.txt.
    const std::string command = std::string("timeout 120 ") + chromium +
                                " --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking"
                                " --disable-component-update --disable-sync --user-data-dir='" + profile.Path() +
                                "' --virtual-time-budget=5000 --dump-dom 'file://" + probed + "' > '" + dom +
                                "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string shown = test::ReadFile(dom);
    // "3 OF 3" while the page has four figures shows that the bad file's figure holds no img; the
    // first picture's natural width must be 268.
    EXPECT_NE(shown.find("PICTURES 3 OF 3 WIDTH 268"), std::string::npos) << shown.substr(0, 2000);
}
}  // namespace
}  // namespace vexlor
