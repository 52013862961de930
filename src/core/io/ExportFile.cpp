#include "io/ExportFile.h"

#include "model/NumberText.h"

namespace vexlor {

MessageBox ExportErrorMessage(const std::string& path, const FileOutcome& failure) {
    return {"Error!",
            "An Error has occured!\r\nThe file '" + path + "' could not be written: " + failure.reason +
                "\r\nError Code: " + NumberText(failure.code),
            MessageIcon::Error, MessageButtons::Ok};
}

CommandOutcome WriteExportFile(const std::string& path, std::string_view bytes, MessageBox success) {
    const FileOutcome w = ReplaceFile(path, bytes);
    if (!w.ok) return {false, ExportErrorMessage(path, w)};
    return {true, std::move(success)};
}

}  // namespace vexlor
