// The main window's import and export commands and the converter's menu item.
#include "app/MainWindowState.h"

#include "io/AsmImport.h"
#include "io/LwoExport.h"
#include "io/RawExport.h"
#include "io/ThreeDFExport.h"
#include "model/FileAccess.h"

namespace vexlor {

void MainWindowState::FinishRead(const CommandOutcome& read, ReadKind kind) {
    if (read.ok) {
        AfterRead(kind);
    } else {
        if (read.message) ui_.ShowMessage(*read.message);
        CloseFile();
    }
    ResetUndoForRead();
}

void MainWindowState::ImportASM() {
    FileDialogSpec spec;
    spec.title = "Open Fennimar ASM assembler File...";
    spec.filter = "Fennimar ASM (*.asm)|*.asm|All Files (*.*)|*.*";
    spec.fileMustExist = true;
    spec.hideReadOnly = true;
    const std::string path = ui_.OpenFileDialog(spec);
    if (path.empty()) return;

    // FilePath keeps naming the listing: it is what the caption shows.
    model.FilePath = path;
    FinishRead(ImportAsm(path, model), ReadKind::Import);
}

std::string MainWindowState::AskExportPath(const std::string& title, const std::string& filter) {
    FileDialogSpec spec;
    spec.title = title;
    spec.filter = filter;
    spec.filterIndex = 1;
    // An export writes a new file, so the dialog takes a name that does not exist yet, and
    // it asks before an existing file is replaced: that file would be lost.
    spec.fileMustExist = false;
    spec.hideReadOnly = true;
    spec.overwritePrompt = true;
    return ui_.SaveFileDialog(spec);
}

void MainWindowState::RunExport(const std::string& path, const std::function<CommandOutcome()>& write) {
    if (path.empty()) return;
    // The model lives on in memory, but the file it came from would be gone for good.
    if (!model.FilePath.empty() && SameFile(path, model.FilePath)) {
        ui_.ShowMessage(OutputIsInputMessage(path));
        return;
    }
    CommandOutcome written;
    ui_.RunFileWork([&] { written = write(); });
    if (written.message) ui_.ShowMessage(*written.message);
}

void MainWindowState::ExportRaw() {
    const std::string path = AskExportPath("Export Model to RAW", "RAW Files (*.raw)|*.raw|All Files (*.*)|*.*");
    RunExport(path, [&] { return vexlor::ExportRaw(model, path); });
}

void MainWindowState::Export3DF() {
    const std::string path = AskExportPath("Export Model to 3DF", "3DF Files (*.3df)|*.3df|All Files (*.*)|*.*");
    RunExport(path, [&] { return vexlor::Export3DF(model, path); });
}

void MainWindowState::ExportLWO() {
    const std::string path =
        AskExportPath("Export Model to LightWave LWO 5.6", "LightWave LWO 5.6 (*.lwo)|*.lwo|All Files (*.*)|*.*");
    // The bytes are reversed in memory, so there is no scratch file to clean up afterwards.
    RunExport(path, [&] { return vexlor::ExportLWO(model, path); });
}

void MainWindowState::PtoRAW() { ui_.ShowPtoRaw(); }

}  // namespace vexlor
