// vexlor-cli's glTF commands: a model out to glTF 2.0 for today's 3D tools, and a glTF
// file back in as a new .p file.
#include "CliSupport.h"

#include "io/GltfExport.h"
#include "io/GltfImport.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

namespace vexlor::cli {
namespace {

int Finish(const CommandOutcome& r) {
    if (r.ok) return kExitOk;
    if (r.message) PrintFailure(*r.message);
    return kExitFailure;
}

int ExportGltfCommand(const std::string& in, const std::string& out, bool polygonColours) {
    // The ending chooses the form; a name with neither would leave the reader guessing.
    if (!HasGltfEnding(out)) {
        std::cerr << "vexlor-cli: OUT must end in .glb (binary glTF) or .gltf (JSON glTF): " << out << '\n';
        return kExitUsage;
    }
    if (RefuseOutputOverInput(in, out)) return kExitUsage;
    Model m;
    if (!LoadModel(in, m)) return kExitFailure;
    GltfExportOptions options;
    options.polygonColours = polygonColours;
    return Finish(ExportGltf(m, out, options));
}

int ImportGltfCommand(const std::string& in, const std::string& out) {
    if (RefuseOutputOverInput(in, out)) return kExitUsage;
    Model m;
    const CommandOutcome read = ImportGltf(in, m);
    if (!read.ok) return Finish(read);
    // The window shows the save's success box; a script needs only the exit status.
    const CommandOutcome saved = SaveNewP(m, out);
    if (!saved.ok) return Finish(saved);
    // A new file holds the header and four pools only; writing the pools back at their
    // places adds the edges, the bounding box and the unknown values, so the file is whole.
    m.FilePath = out;
    return Finish(SaveOverP(m));
}

}  // namespace

void RegisterGltfCommands(CLI::App& app, std::function<int()>& action) {
    struct Args {
        std::string in, out;
        bool polygonColours = false;
    };
    auto args = std::make_shared<Args>();

    auto* exportGltf = app.add_subcommand("export-gltf", "Write a model as glTF 2.0 (.glb binary or .gltf JSON)");
    exportGltf->add_option("IN", args->in, "The model to read: a .p file, or an .asm listing with its side files")
        ->required();
    exportGltf->add_option("OUT", args->out, "The file to write: NAME.glb or NAME.gltf")->required();
    exportGltf->add_flag("--polygon-colours", args->polygonColours,
                         "Give each polygon three vertices of its own in its polygon colour");
    exportGltf->callback([&action, args] {
        action = [args] { return ExportGltfCommand(args->in, args->out, args->polygonColours); };
    });

    auto* importGltf = app.add_subcommand("import-gltf", "Read the triangles of a glTF 2.0 file and write a new .p file");
    importGltf->add_option("IN", args->in, "The .glb or .gltf file to read")->required();
    importGltf->add_option("OUT", args->out, "The .p file to write")->required();
    importGltf->callback([&action, args] { action = [args] { return ImportGltfCommand(args->in, args->out); }; });
}

}  // namespace vexlor::cli
