// The converter window (frmPtoRAW) as plain data: the chosen folders and names, the tag of
// "&Convert...", and the tables of the file read last. The window shows these; its buttons
// call the handlers below.
#pragma once

#include "converters/PtoRaw.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vexlor {

// A horizontal scroll bar of the window: its range, position and whether it can be moved.
struct ScrollBarState {
    int32_t Min = 1;
    int32_t Max = 1;
    int32_t Value = 1;
    bool Enabled = false;
};

struct FrmPtoRAW {
    std::string SourceFolder;  // Dir1
    std::string Text1 = "*.p";  // source file name
    std::string DestFolder;    // Dir2
    std::string Text2 = "*.raw";  // destination file name
    int32_t Command3Tag = 0;    // non-zero: convert without the success message
    PtoRawTables Tables;
    bool TablesRead = false;    // a "&Get File Infos..." has filled Tables

    std::vector<std::string> Drives;  // what Drive1 and Drive2 offer
    std::string Drive1;
    std::string Drive2;

    // "General File Infos:": additional, numverts, value3, numlines, numpolys (Label6 ..
    // Label10), then "Vertexes:", "ColorP." and "Polygons:".
    std::array<std::string, 5> CountLabels;
    std::string Label14, Label15, Label16;
    // "Vertex Infos": the vertex count, the position box Text4, X, Y, Z (Text13 .. Text15).
    ScrollBarState HScroll1;
    std::string Label19, Text4;
    std::array<std::string, 3> VertexBoxes;
    // "Color Infos", left to right: "Red:", "Blue:", "Green:", "Dummy:" (Text5 .. Text8).
    std::array<std::string, 4> ColorBoxes;
    // "Polygon Infos": the polygon count, the position box Text9, Vertex1 .. Vertex3
    // (Text10 .. Text12).
    ScrollBarState HScroll2;
    std::string Label31, Text9;
    std::array<std::string, 3> PolygonBoxes;

    char DecimalSeparator = '.';  // the user's, for the coordinates shown
};

// The window as it opens on `folder`: both columns there, both drives the folder's.
FrmPtoRAW OpenPtoRawWindow(const std::string& folder, std::vector<std::string> drives, char decimalSeparator);

// A folder and a name joined by "/" (the name alone when the folder is empty).
std::string JoinPath(const std::string& folder, const std::string& name);

std::string SourcePath(const FrmPtoRAW& w);
std::string DestinationPath(const FrmPtoRAW& w);

// Whether the source name box still holds its pattern: then the buttons do nothing.
bool NoSourceChosen(const FrmPtoRAW& w);

// The largest position a scroll bar of the window can take.
constexpr int32_t kMaxScrollValue = 32767;

// "&Get File Infos...": reads the chosen file into the window's tables and shows its
// counts; both scroll bars go to 1 over the new ranges. Nothing happens (ok, no message)
// while no source is chosen. The file must also fit the scroll bars: more vertices or
// polygons than they can count make it "Not a valid .p-File". On any failure the window
// keeps what it showed. Boxes that still show an entry show the new file's entry at their
// position; boxes that show none stay empty until their scroll bar moves.
CommandOutcome Command1Click(FrmPtoRAW& w);

// Choosing files. The destination follows the source: a new source drive or folder moves
// both columns there; a new destination folder moves the destination only.
void File1Click(FrmPtoRAW& w, const std::string& name);  // the name goes into Text1
void File2Click(FrmPtoRAW& w, const std::string& name);  // the name goes into Text2
void Drive1Change(FrmPtoRAW& w, const std::string& drive);
void Dir1Change(FrmPtoRAW& w, const std::string& folder);
void Drive2Change(FrmPtoRAW& w, const std::string& drive);
void Dir2Change(FrmPtoRAW& w, const std::string& folder);

// The scroll bars moved. The vertex boxes show vertex value - 1 and its colour entry (empty
// boxes where the colour table ends); the polygon boxes show polygon value - 1.
void HScroll1Change(FrmPtoRAW& w, int32_t value);
void HScroll2Change(FrmPtoRAW& w, int32_t value);

// "&Convert...": reads the chosen file again and writes its RAW text to the destination.
// Nothing happens while no source is chosen. The success message is given while the tag
// is 0. A destination that is the source file itself is refused: the model would be lost.
CommandOutcome Command3Click(const FrmPtoRAW& w);

// "Convert &Folder..." with the number of files the source list shows: "No Files!" when
// it shows none, nothing otherwise.
std::optional<MessageBox> Command4Click(int32_t filesListed);

}  // namespace vexlor
