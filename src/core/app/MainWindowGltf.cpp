// The main window's glTF commands, and the opening of a file named on the command line or
// dropped on the window.
#include "app/MainWindowState.h"

#include "io/AsmImport.h"
#include "io/GltfExport.h"
#include "io/GltfImport.h"

#include <algorithm>
#include <cctype>

namespace vexlor {
namespace {

bool EndsWithNoCase(const std::string& s, const std::string& ending) {
    return s.size() >= ending.size() &&
           std::equal(ending.rbegin(), ending.rend(), s.rbegin(),
                      [](char e, char c) { return std::tolower(static_cast<unsigned char>(c)) == e; });
}

}  // namespace

void MainWindowState::ExportGltf() {
    const std::string path = AskExportPath(
        "Export Model to glTF", "glTF Binary (*.glb)|*.glb|glTF JSON (*.gltf)|*.gltf|All Files (*.*)|*.*");
    GltfExportOptions options;
    // The file shows the colours the 3D view shows.
    options.polygonColours = Options.optColor == ColorOption::Polygon;
    RunExport(path, [&] { return vexlor::ExportGltf(model, path, options); });
}

void MainWindowState::ImportGltf() {
    FileDialogSpec spec;
    spec.title = "Import glTF File...";
    spec.filter = "glTF Files (*.glb;*.gltf)|*.glb;*.gltf|All Files (*.*)|*.*";
    spec.fileMustExist = true;
    spec.hideReadOnly = true;
    const std::string path = ui_.OpenFileDialog(spec);
    if (path.empty()) return;
    OpenGltf(path);
}

void MainWindowState::OpenGltf(const std::string& path) {
    const CommandOutcome read = vexlor::ImportGltf(path, model);
    FinishRead(read, ReadKind::Import);
    // The model came from a glTF file, not from a .p file: "Save FF7 .p File" would write
    // .p records over it. "Save As &New FF7 .p File" gives it a .p file of its own.
    if (read.ok) SetMenuEnabled("mnuSaveP", false);
}

void MainWindowState::OpenFile(const std::string& path) {
    if (Closed || path.empty()) return;
    if (HasGltfEnding(path)) {
        OpenGltf(path);
    } else if (EndsWithNoCase(path, ".asm")) {
        model.FilePath = path;
        FinishRead(ImportAsm(path, model), ReadKind::Import);
    } else {
        OpenPFile(path);
    }
}

}  // namespace vexlor
