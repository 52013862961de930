// vexlor-cli's picture commands: one view of a model as a PNG file, and a page of pictures
// of every model in a folder.
#include "CliSupport.h"

#include "io/Gallery.h"
#include "io/PngFile.h"
#include "views/ViewPicture.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>
#include <memory>

namespace vexlor::cli {
namespace {

// Turns the --view text into a view area. The keys are the same four values the --view option is
// checked against, so at() always finds a parsed value.
const std::map<std::string, ViewArea> kViews = {
    {"3d", ViewArea::Output}, {"front", ViewArea::Front}, {"side", ViewArea::Side}, {"top", ViewArea::Top}};

// Large enough for a poster, small enough that a typing slip cannot ask for gigabytes.
constexpr int kMaxPictureWidth = 4096;

// Refuses an output over the input, loads the model, then draws the chosen view. The view state
// comes from BattleStandardPreset and the colours are the defaults. The result is written as a
// PNG.
int Render(const std::string& in, const std::string& out, int width, const std::string& viewName,
           bool polygonColours) {
    if (RefuseOutputOverInput(in, out)) return kExitUsage;
    Model m;
    if (!LoadModel(in, m)) return kExitFailure;
    DisplayOptions options;
    // Without the flag, the colour option keeps DisplayOptions' default.
    if (polygonColours) options.optColor = ColorOption::Polygon;
    // When --size is left out, width is still 0 and is passed on as it is.
    const Picture picture = PictureOfView(kViews.at(viewName), m, ViewStateForPreset(BattleStandardPreset()),
                                          ViewColors{}, options, width);
    const CommandOutcome r = WritePng(picture, out);
    if (!r.ok) {
        if (r.message) PrintFailure(*r.message);
        return kExitFailure;
    }
    return kExitOk;
}

int Gallery(const std::string& dir, const std::string& out, int width) {
    if (RefuseOutputOverInput(dir, out)) return kExitUsage;
    GalleryPage page;
    // WriteGallery fills page.entries with one entry per file. A failed outcome here means the
    // command stops with status 1 before any counts are printed.
    const CommandOutcome r = WriteGallery(dir, out, page, width);
    if (!r.ok) {
        if (r.message) PrintFailure(*r.message);
        return kExitFailure;
    }
    // Counts the entries that could not be read and names each on standard error. For example, 10
    // entries with 2 bad ones print "8 of 10 files drawn, 2 could not be read" and give status 1.
    int bad = 0;
    for (const GalleryEntry& e : page.entries) {
        if (e.ok) continue;
        ++bad;
        std::cerr << e.name << ": " << e.message << '\n';
    }
    // bad is incremented at most once per entry, so it never exceeds entries.size() and the
    // unsigned subtraction cannot wrap.
    std::cout << "gallery: " << page.entries.size() - static_cast<size_t>(bad) << " of " << page.entries.size()
              << " files drawn, " << bad << " could not be read\n";
    std::cout.flush();
    // The page is written either way; a bad file is listed on it, and the status says so.
    return bad == 0 ? kExitOk : kExitFailure;
}

}  // namespace

void RegisterPictureCommands(CLI::App& app, std::function<int()>& action) {
    struct Args {
        // The view defaults to "3d", so render draws the 3D view when --view is not given.
        std::string in, out, view = "3d";
        // 0 stands for "not given"; the range check below applies only to a value the user
        // actually typed.
        int width = 0;
        bool polygonColours = false;
    };
    auto args = std::make_shared<Args>();

    auto* render = app.add_subcommand(
        "render", "Draw one view of a model as the window shows it after \"Reset to Standard\", as a PNG file");
    render->add_option("IN", args->in, "The model to read: a .p file, or an .asm listing with its side files")
        ->required();
    render->add_option("OUT", args->out, "The PNG file to write")->required();
    // Range(1, kMaxPictureWidth) rejects 0, a negative width or one above 4096 while parsing,
    // before anything is loaded.
    render->add_option("--size", args->width, "The picture's width in pixels (the window's view size when left out)")
        ->check(CLI::Range(1, kMaxPictureWidth));
    render->add_option("--view", args->view, "3d, front, side or top")
        ->check(CLI::IsMember({"3d", "front", "side", "top"}));
    render->add_flag("--polygon-colours", args->polygonColours, "Colour the 3D view by the polygon colours");
    // The same pattern as the other commands: parsing only stores the work, and the caller runs
    // `action` afterwards.
    render->callback([&action, args] {
        action = [args] { return Render(args->in, args->out, args->width, args->view, args->polygonColours); };
    });

    auto* gallery =
        app.add_subcommand("gallery", "Write one HTML page with a picture, the name and the counts of every .p file of a folder");
    gallery->add_option("DIR", args->in, "The folder to read the .p files from")->required();
    gallery->add_option("OUT", args->out, "The HTML file to write")->required();
    gallery->add_option("--size", args->width, "The pictures' width in pixels (the window's view size when left out)")
        ->check(CLI::Range(1, kMaxPictureWidth));
    // The gallery shares Args with render, so in holds the folder and width keeps its 0 default
    // when --size is left out.
    gallery->callback([&action, args] { action = [args] { return Gallery(args->in, args->out, args->width); }; });
}

}  // namespace vexlor::cli
