/*
 * Handlers that keep the converter window's state in a FrmPtoRAW. The folder, drive and file
 * handlers set paths and names, and a change of source folder also moves the destination, because
 * Dir1Change ends by calling Dir2Change. Command1Click reads the chosen file into w.Tables and
 * sets the count labels and both scroll bars. The scroll-bar handlers fill their boxes from those
 * tables by 1-based position. Command3Click converts the chosen file to the destination, and
 * Command4Click checks whether a folder conversion can start.
 */
#include "converters/PtoRawWindow.h"

#include "converters/FileLists.h"
#include "model/NumberText.h"

#include <algorithm>
#include <climits>

namespace vexlor {

std::string JoinPath(const std::string& folder, const std::string& name) {
    // Examples: ("", "a.p") gives "a.p"; ("/m/", "a.p") gives "/m/a.p"; ("/m", "a.p") gives
    // "/m/a.p".
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string SourcePath(const FrmPtoRAW& w) { return JoinPath(w.SourceFolder, w.Text1); }

std::string DestinationPath(const FrmPtoRAW& w) { return JoinPath(w.DestFolder, w.Text2); }

// Text1 starts as the pattern "*.p" and changes only when File1Click puts a file name there.
bool NoSourceChosen(const FrmPtoRAW& w) { return w.Text1 == "*.p"; }

FrmPtoRAW OpenPtoRawWindow(const std::string& folder, std::vector<std::string> drives, char decimalSeparator) {
    FrmPtoRAW w;
    w.Drives = std::move(drives);
    w.DecimalSeparator = decimalSeparator;
    // Through Dir1Change both columns and both drive choices start on the same folder.
    Dir1Change(w, folder);
    return w;
}

void File1Click(FrmPtoRAW& w, const std::string& name) { w.Text1 = name; }

void File2Click(FrmPtoRAW& w, const std::string& name) { w.Text2 = name; }

void Drive1Change(FrmPtoRAW& w, const std::string& drive) { Dir1Change(w, drive); }

void Dir1Change(FrmPtoRAW& w, const std::string& folder) {
    w.SourceFolder = folder;
    w.Drive1 = DriveOf(folder, w.Drives);
    Dir2Change(w, folder);
}

void Drive2Change(FrmPtoRAW& w, const std::string& drive) { Dir1Change(w, drive); }

void Dir2Change(FrmPtoRAW& w, const std::string& folder) {
    w.DestFolder = folder;
    w.Drive2 = DriveOf(folder, w.Drives);
}

namespace {

// Every entry at a 1-based position of a table, or nullptr outside it.
template <typename T>
const T* At(const std::vector<T>& table, int32_t position) {
    // Position 0, negative positions and positions past the end give nullptr; position 1 gives
    // index 0.
    if (position < 1 || static_cast<size_t>(position) > table.size()) return nullptr;
    return &table[static_cast<size_t>(position) - 1];
}

std::string Byte(uint8_t value) { return PlainText(value); }

bool AnyShown(const std::array<std::string, 3>& boxes, const std::string& position) {
    // A set of boxes counts as showing an entry when its position box or any of its three value
    // boxes holds text.
    return !position.empty() || !boxes[0].empty() || !boxes[1].empty() || !boxes[2].empty();
}

// Puts a scroll bar to `value`; its boxes follow when the value changes or when they show an
// entry of the file read before.
void MoveTo(FrmPtoRAW& w, ScrollBarState& bar, int32_t value, bool shown, void (*change)(FrmPtoRAW&, int32_t)) {
    // The change handler is called even at an unchanged value while the boxes show something, so
    // boxes that still show the old file's entry are refreshed.
    const bool moved = bar.Value != value;
    bar.Value = value;
    if (moved || shown) change(w, value);
}

}  // namespace

void HScroll1Change(FrmPtoRAW& w, int32_t value) {
    w.HScroll1.Value = value;
    w.Text4 = PlainText(value);
    // The boxes are cleared first, so a position outside a table leaves them empty rather than
    // stale.
    w.VertexBoxes = {};
    w.ColorBoxes = {};
    if (const Vertex* v = At(w.Tables.VertexTable, value)) {
        w.VertexBoxes = {LocaleNumberText(v->x, w.DecimalSeparator), LocaleNumberText(v->y, w.DecimalSeparator),
                         LocaleNumberText(v->z, w.DecimalSeparator)};
    }
    // Vertices of the second group have no colour entry: their boxes stay empty.
    if (const ColorEntry* c = At(w.Tables.ColorTable, value))
        w.ColorBoxes = {Byte(c->red), Byte(c->blue), Byte(c->green), Byte(c->alpha)};
}

void HScroll2Change(FrmPtoRAW& w, int32_t value) {
    w.HScroll2.Value = value;
    w.Text9 = PlainText(value);
    w.PolygonBoxes = {};
    if (const PolygonRecord* p = At(w.Tables.PolygonTable, value))
        w.PolygonBoxes = {PlainText(p->vert1), PlainText(p->vert2), PlainText(p->vert3)};
}

CommandOutcome Command1Click(FrmPtoRAW& w) {
    if (NoSourceChosen(w)) return {};
    PtoRawTables tables;
    CommandOutcome r = ReadPForRaw(SourcePath(w), w.Text1, tables);
    if (!r.ok) return r;
    // The size is clamped to INT32_MAX before narrowing, so a huge table cannot wrap and slip past
    // the scroll limit.
    const int32_t vertices = static_cast<int32_t>(std::min<size_t>(tables.VertexTable.size(), INT32_MAX));
    // The limit is checked before w.Tables is replaced, so a refused file leaves the window as it
    // was.
    if (vertices > kMaxScrollValue || tables.numpolys > kMaxScrollValue) return {false, NotValidPFileMessage(w.Text1)};
    w.Tables = std::move(tables);
    w.TablesRead = true;

    const PtoRawTables& t = w.Tables;
    w.CountLabels = {PlainText(t.additional), PlainText(t.numverts), PlainText(t.value3), PlainText(t.numlines),
                     PlainText(t.numpolys)};
    w.Label14 = PlainText(vertices);
    // The sum is taken in 64 bits, so two counts near INT32_MAX do not overflow.
    w.Label15 = PlainText(int64_t{t.numpolys} + t.additional);
    w.Label16 = PlainText(t.numpolys);
    w.Label19 = PlainText(vertices);
    w.Label31 = PlainText(t.numpolys);
    w.HScroll1.Max = vertices;
    w.HScroll1.Enabled = true;
    // Each bar goes to 1 after its new Max is set, so position 1 always lies in range.
    MoveTo(w, w.HScroll1, 1, AnyShown(w.VertexBoxes, w.Text4), HScroll1Change);
    w.HScroll2.Max = t.numpolys;
    w.HScroll2.Enabled = true;
    MoveTo(w, w.HScroll2, 1, AnyShown(w.PolygonBoxes, w.Text9), HScroll2Change);
    return {};
}

CommandOutcome Command3Click(const FrmPtoRAW& w) {
    if (NoSourceChosen(w)) return {};
    const std::string source = SourcePath(w);
    const std::string dest = DestinationPath(w);
    // The same-file check comes before any reading, so an input that is also the output is never
    // opened for writing.
    if (SameFile(source, dest)) return {false, OutputIsInputMessage(dest)};
    // Tag 0 asks ConvertPtoRaw for the success message; any other tag converts without it.
    return ConvertPtoRaw(source, w.Text1, dest, w.Command3Tag == 0);
}

std::optional<MessageBox> Command4Click(int32_t filesListed) {
    if (filesListed > 0) return std::nullopt;
    return MessageBox{"No Files!", "No Files in Folder!", MessageIcon::Error, MessageButtons::Ok};
}

}  // namespace vexlor
