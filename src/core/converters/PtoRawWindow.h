// The converter window (frmPtoRAW) as plain data: the chosen folders and names, the tag of
// "&Convert...", and the tables of the file read last. The window shows these; its buttons
// call the handlers below.
#pragma once

#include "converters/PtoRaw.h"

#include <optional>
#include <string>

namespace vexlor {

struct FrmPtoRAW {
    std::string SourceFolder;  // Dir1
    std::string Text1 = "*.p";  // source file name
    std::string DestFolder;    // Dir2
    std::string Text2 = "*.raw";  // destination file name
    int32_t Command3Tag = 0;    // non-zero: convert without the success message
    PtoRawTables Tables;
    bool TablesRead = false;    // a "&Get File Infos..." has filled Tables
};

// A folder and a name joined by "/" (the name alone when the folder is empty).
std::string JoinPath(const std::string& folder, const std::string& name);

std::string SourcePath(const FrmPtoRAW& w);
std::string DestinationPath(const FrmPtoRAW& w);

// Whether the source name box still holds its pattern: then the buttons do nothing.
bool NoSourceChosen(const FrmPtoRAW& w);

// The largest position a scroll bar of the window can take.
constexpr int32_t kMaxScrollValue = 32767;

// "&Get File Infos...": reads the chosen file into the window's tables. Nothing happens
// (ok, no message) while no source is chosen. The file must also fit the scroll bars:
// more vertices or polygons than they can count make it "Not a valid .p-File". On any
// failure the window keeps what it showed.
CommandOutcome Command1Click(FrmPtoRAW& w);

// "&Convert...": reads the chosen file again and writes its RAW text to the destination.
// Nothing happens while no source is chosen. The success message is given while the tag
// is 0.
CommandOutcome Command3Click(const FrmPtoRAW& w);

// "Convert &Folder..." with the number of files the source list shows: "No Files!" when
// it shows none, nothing otherwise.
std::optional<MessageBox> Command4Click(int32_t filesListed);

}  // namespace vexlor
