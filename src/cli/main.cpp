// vexlor-cli: the model commands of the desktop program, for scripts and batches.
#include "CliSupport.h"

#include "editing/PoolRows.h"
#include "model/NumberText.h"
#include "model/PFile.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>

using namespace vexlor;
using namespace vexlor::cli;

namespace {

// Loads the model and prints the header's counts next to the working counts, VertexCount and
// PolyCount, so the two can be compared. A failed load returns kExitFailure before anything is
// printed.
int Info(const std::string& path) {
    Model m;
    if (!LoadModel(path, m)) return kExitFailure;
    std::cout << "additional: " << m.additional << '\n'
              << "numverts: " << m.numverts << '\n'
              << "value3: " << m.value3 << '\n'
              << "numlines: " << m.numlines << '\n'
              << "numpolys: " << m.numpolys << '\n'
              << "numhundreds: " << m.Header.numhundreds() << '\n'
              << "VertexCount: " << VertexCount(m) << '\n'
              << "PolyCount: " << m.PolyCount << '\n';
    return kExitOk;
}

// Writes each row of the list as one line, with its cells joined by tabs. The decimal separator is
// always '.' here, whatever separator the window uses.
void PrintRows(const Model& m, PoolList list) {
    std::string line;
    const int32_t n = PoolRowCount(m, list);
    for (int32_t i = 0; i < n; ++i) {
        // The line is reused and rebuilt for each row, then written to std::cout in one piece.
        line.clear();
        const RowTexts row = PoolRow(m, list, i, '.');
        for (size_t c = 0; c < row.size(); ++c) {
            if (c) line += '\t';
            line += row[c];
        }
        line += '\n';
        std::cout << line;
    }
}

int Dump(const std::string& path) {
    Model m;
    if (!LoadModel(path, m)) return kExitFailure;
    // The tabs in the order the main window shows them.
    const PoolList order[] = {PoolList::Vertex, PoolList::Polygon, PoolList::VertexColor, PoolList::PolygonColor,
                              PoolList::Edge};
    // kPoolTabs decides which tabs are printed and in what order. The first five tabs print
    // through order[], the sixth prints the bounding-box label and text pairs, and any later tab
    // prints the unknown list.
    for (size_t t = 0; t < kPoolTabs.size(); ++t) {
        std::cout << '[' << kPoolTabs[t].caption << "]\n";
        // This relies on order[] holding exactly one list for each of the first five tabs, in the
        // tabs' order.
        if (t < 5) {
            PrintRows(m, order[t]);
        } else if (t == 5) {
            for (const auto& f : BoundingBoxFields(m.BoundingBox, '.')) std::cout << f.label << '\t' << f.text << '\n';
        } else {
            PrintRows(m, PoolList::Unknown);
        }
    }
    return kExitOk;
}

int Save(const std::string& path) {
    // The window's save after an import writes the .p regions into the listing itself,
    // after asking. A script gets no question, so it never overwrites a text listing.
    if (IsAsmListing(path)) {
        std::cerr << "vexlor-cli: save writes a .p file back over itself and will not overwrite the assembler "
                     "listing '"
                  << path << "'; use save-new IN OUT to write the imported model as a .p file\n";
        return kExitUsage;
    }
    // Another vexlor-cli saving the same file waits until this one has read and written
    // it, so neither writes back pools the other has just replaced. A file that cannot be
    // locked is reported by the read below, as it always was.
    FileLock lock;
    // The lock is taken before the read, so the read and the write both happen under it. The
    // result of Acquire is not checked, and a failure shows up in LoadModel.
    lock.Acquire(path);
    Model m;
    if (!LoadModel(path, m)) return kExitFailure;
    // A failure that carries no message still ends with kExitFailure, just without a printed line.
    CommandOutcome r = SaveOverP(m);
    if (!r.ok) {
        if (r.message) PrintFailure(*r.message);
        return kExitFailure;
    }
    return kExitOk;
}

int SaveNew(const std::string& in, const std::string& out) {
    // The refusal is counted as a usage error, so nothing is read or written.
    if (RefuseOutputOverInput(in, out)) return kExitUsage;
    Model m;
    if (!LoadModel(in, m)) return kExitFailure;
    CommandOutcome r = SaveNewP(m, out);
    if (!r.ok) {
        if (r.message) PrintFailure(*r.message);
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    // The help exits and the command's result both pass through checked.Finish. The parse-error
    // path returns kExitUsage directly.
    CheckedStdout checked;
    CLI::App app{"vexlor-cli: read, inspect, save and convert FF7 .p model files"};
    app.name("vexlor-cli");
    // Exactly one subcommand is required. Zero or two of them are parse errors.
    app.require_subcommand(1, 1);
    // Each subcommand's callback fills action while parsing. The action only runs after parse has
    // returned without throwing, and its result becomes the exit code.
    std::function<int()> action;

    // All the subcommands share in and out. This works because only one subcommand ever runs.
    std::string in, out;
    auto* info = app.add_subcommand("info", "Print the header counts and the working counts of a model");
    info->add_option("FILE", in, "The model to read")->required();
    // The callback stores the work instead of running it, so the command runs outside the try
    // block.
    info->callback([&] { action = [&] { return Info(in); }; });

    auto* dump = app.add_subcommand("dump", "Print every pool list of a model, as the main window lists them");
    dump->add_option("FILE", in, "The model to read")->required();
    dump->callback([&] { action = [&] { return Dump(in); }; });

    auto* save = app.add_subcommand("save", "Read a .p file and write its pools back over it");
    save->add_option("FILE", in, "The .p file to rewrite")->required();
    save->callback([&] { action = [&] { return Save(in); }; });

    auto* saveNew = app.add_subcommand("save-new", "Read a model and write it as a new .p file with a default header");
    saveNew->add_option("IN", in, "The model to read")->required();
    saveNew->add_option("OUT", out, "The .p file to write")->required();
    saveNew->callback([&] { action = [&] { return SaveNew(in, out); }; });

    // These registrations get action by reference and set it in the same way.
    RegisterExportCommands(app, action);
    RegisterPictureCommands(app, action);
    RegisterGltfCommands(app, action);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return checked.Finish(app.exit(e));
    } catch (const CLI::CallForAllHelp& e) {
        return checked.Finish(app.exit(e));
    } catch (const CLI::ParseError& e) {
        // A parse error prints its message, then the full help, and returns kExitUsage.
        std::cerr << "vexlor-cli: " << e.what() << "\n\n";
        std::cerr << app.help();
        return kExitUsage;
    }
    // If no callback set action, the result is kExitUsage.
    return checked.Finish(action ? action() : kExitUsage);
}
