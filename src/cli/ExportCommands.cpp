// vexlor-cli's export and conversion commands: the main window's exports, and the
// converter window's conversion of one file or of a whole folder.
#include "CliSupport.h"

#include "converters/FolderConvert.h"
#include "converters/PtoRaw.h"
#include "io/LwoExport.h"
#include "io/RawExport.h"
#include "io/ThreeDFExport.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <unistd.h>

namespace vexlor::cli {
namespace {

using ExportFunction = CommandOutcome (*)(const Model&, const std::string&);

// One row per export subcommand: its name, its help text and the function it runs. Each row
// becomes a subcommand with the same IN and OUT arguments.
struct ExportCommand {
    const char* name;
    const char* description;
    ExportFunction run;
};

const ExportCommand kExportCommands[] = {
    {"export-raw", "Write a model as Milkshape 3D RAW text", ExportRaw},
    {"export-3df", "Write a model as 3DF text", Export3DF},
    {"export-lwo", "Write a model as a LightWave LWO 5.6 object", ExportLWO},
};

// Maps an outcome to the exit status: 0 when it succeeded, otherwise 1 after printing its message,
// if there is one.
int Report(const CommandOutcome& r) {
    if (r.ok) return kExitOk;
    if (r.message) PrintFailure(*r.message);
    return kExitFailure;
}

// The refusal is checked before loading, so an OUT naming one of the input files ends with status
// 2 and nothing is read or written.
int Export(ExportFunction run, const std::string& in, const std::string& out) {
    if (RefuseOutputOverInput(in, out)) return kExitUsage;
    Model m;
    if (!LoadModel(in, m)) return kExitFailure;
    return Report(run(m, out));
}

int Convert(const std::string& in, const std::string& out) {
    if (RefuseOutputOverInput(in, out)) return kExitUsage;
    // Unlike Export, nothing is loaded here; ConvertPtoRaw is given the input path and does its
    // own reading.
    return Report(ConvertPtoRaw(in, CutFileName(in), out, /*showSuccess=*/false));
}

// Progress goes to a terminal only, on one line that each file overwrites.
class ProgressLine {
public:
    // Whether standard error is a terminal is decided once. When it is a file or a pipe, Show and
    // Clear print nothing, so no control sequences end up in a log.
    ProgressLine() : shown_(::isatty(STDERR_FILENO) == 1) {}
    void Show(int32_t position, int32_t total, const std::string& name) {
        // "\r" returns to the start of the line and "\033[K" erases the rest of it. A short name
        // therefore leaves no trailing letters from a longer one shown before it.
        if (shown_) std::cerr << "\r[" << position << '/' << total << "] " << name << "\033[K" << std::flush;
    }
    void Clear() {
        if (shown_) std::cerr << "\r\033[K" << std::flush;
    }

private:
    bool shown_;
};

void PrintFileFailure(const FolderConversion::Failure& f) {
    std::cerr << f.name << ": ";
    PrintFailure(f.message);
}

int ConvertFolderCommand(const std::string& dir, const std::string& outDir) {
    ProgressLine line;
    ConversionObserver observer;
    observer.starting = [&line](int32_t position, int32_t total, const std::string& name) {
        line.Show(position, total, name);
    };
    // A failure is named as it happens, so a long run shows it before the end.
    observer.failed = [&line](const FolderConversion::Failure& f) {
        // Clearing first makes the failure start on an empty line rather than after the progress
        // text.
        line.Clear();
        PrintFileFailure(f);
    };
    // ConvertFolder calls the observer's starting and failed functions while it runs, which keeps
    // the line and the failure messages current.
    const FolderConversion result = ConvertFolder(dir, outDir, observer);
    // Clearing after the run lets the summary or folder message start at the beginning of a clean
    // line.
    line.Clear();
    if (result.folderMessage) {
        PrintFailure(*result.folderMessage);
        return kExitFailure;
    }
    // For example, 12 files with 2 failures gives "10 of 12 files converted, 2 failed" if
    // ConvertFolder counted 10 converted. The explicit flush pushes the summary into the checked
    // buffer now.
    std::cout << "convert-folder: " << result.converted << " of " << result.files << " files converted, "
              << result.failures.size() << " failed\n";
    std::cout.flush();
    return result.ok() ? kExitOk : kExitFailure;
}

}  // namespace

void RegisterExportCommands(CLI::App& app, std::function<int()>& action) {
    // The option values live as long as the program: the callbacks run after parsing.
    struct Args {
        std::string in, out;
    };
    // Every callback and action holds the shared_ptr, so the parsed values outlive this function.
    // All the subcommands here bind the same in and out fields.
    auto args = std::make_shared<Args>();

    for (const ExportCommand& c : kExportCommands) {
        auto* sub = app.add_subcommand(c.name, c.description);
        sub->add_option("IN", args->in, "The model to read: a .p file, or an .asm listing with its side files")
            ->required();
        sub->add_option("OUT", args->out, "The file to write")->required();
        const ExportFunction run = c.run;
        // CLI11 calls the callback once this subcommand has been parsed. It only stores the work
        // in `action`; the caller runs it later. `run` is copied so the lambda does not depend on
        // the loop variable.
        sub->callback([&action, args, run] { action = [args, run] { return Export(run, args->in, args->out); }; });
    }

    auto* convert = app.add_subcommand("convert", "Convert a .p file to RAW as the .p-to-RAW converter does");
    convert->add_option("IN", args->in, "The .p file to read")->required();
    convert->add_option("OUT", args->out, "The RAW file to write")->required();
    convert->callback([&action, args] { action = [args] { return Convert(args->in, args->out); }; });

    auto* folder = app.add_subcommand("convert-folder",
                                      "Convert every .p file of a folder to RAW as the .p-to-RAW converter does");
    folder->add_option("DIR", args->in, "The folder to read the .p files from")->required();
    folder->add_option("OUTDIR", args->out, "The folder to write NAME.raw into")->required();
    folder->callback([&action, args] { action = [args] { return ConvertFolderCommand(args->in, args->out); }; });
}

}  // namespace vexlor::cli
