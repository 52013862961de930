#include "converters/PtoRawWindow.h"

namespace vexlor {

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string SourcePath(const FrmPtoRAW& w) { return JoinPath(w.SourceFolder, w.Text1); }

std::string DestinationPath(const FrmPtoRAW& w) { return JoinPath(w.DestFolder, w.Text2); }

bool NoSourceChosen(const FrmPtoRAW& w) { return w.Text1 == "*.p"; }

CommandOutcome Command1Click(FrmPtoRAW& w) {
    if (NoSourceChosen(w)) return {};
    PtoRawTables tables;
    CommandOutcome r = ReadPForRaw(SourcePath(w), w.Text1, tables);
    if (!r.ok) return r;
    if (static_cast<int64_t>(tables.VertexTable.size()) > kMaxScrollValue || tables.numpolys > kMaxScrollValue)
        return {false, NotValidPFileMessage(w.Text1)};
    w.Tables = std::move(tables);
    w.TablesRead = true;
    return {};
}

CommandOutcome Command3Click(const FrmPtoRAW& w) {
    if (NoSourceChosen(w)) return {};
    return ConvertPtoRaw(SourcePath(w), w.Text1, DestinationPath(w), w.Command3Tag == 0);
}

std::optional<MessageBox> Command4Click(int32_t filesListed) {
    if (filesListed > 0) return std::nullopt;
    return MessageBox{"No Files!", "No Files in Folder!", MessageIcon::Error, MessageButtons::Ok};
}

}  // namespace vexlor
