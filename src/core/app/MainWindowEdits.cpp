// The main window's commands that add, delete and recalculate entries: "&Add New Vertex",
// "Add &New Polygon" with their dialogs, the two deletes, "Verte&x-C-to-Poly-C" and the two
// recalculations; and the blocking of the commands that would corrupt a waiting dialog.
#include "app/MainWindowState.h"

#include "editing/AddDelete.h"
#include "editing/EntryEditor.h"
#include "editing/Recalc.h"

namespace vexlor {

namespace {

// What must not run while a dialog waits: everything that changes the counts or replaces
// the model under it, and a second dialog wait, whose nested wait would hold the first one.
const char* const kCountCommands[] = {"mnuOpenP",   "mnuImportASM", "mnuCloseFile",  "mnuAddVert",
                                      "mnuAddPoly", "mnuDelVert",   "mnuDelPoly",    "mnuColorPatch",
                                      "mnuColorPatchPoly", "mnuAddSett"};
// While an add waits, the model holds the half-made entry: nothing writes it to a file.
const char* const kWriteCommands[] = {"mnuSaveP", "mnuSaveNewP", "mnuExportRaw", "mnuExport3DF", "mnuExportLWO"};

}  // namespace

void MainWindowState::BlockCommands(bool writes) {
    waiting_ = true;
    blocked_.clear();
    const auto block = [this](const char* name) {
        blocked_.emplace_back(name, MenuEnabled(name));
        SetMenuEnabled(name, false);
    };
    for (const char* name : kCountCommands) block(name);
    if (writes)
        for (const char* name : kWriteCommands) block(name);
}

void MainWindowState::UnblockCommands() {
    for (const auto& [name, enabled] : blocked_) SetMenuEnabled(name, enabled);
    blocked_.clear();
    waiting_ = false;
}

// ---- Adding -------------------------------------------------------------------------------

bool MainWindowState::AddVert(int32_t number) {
    const char separator = DecimalSeparator;
    BlockCommands(true);
    const std::optional<std::vector<std::string>> texts = ui_.WaitAddDialog(
        AddVertView(number, separator),
        [separator](const std::vector<std::string>& t) { return CheckAddVertTexts(t, separator); });
    UnblockCommands();
    return texts && !Closed && StoreNewVertex(model, number, *texts, separator);
}

bool MainWindowState::AddPoly(int32_t number) {
    const char separator = DecimalSeparator;
    BlockCommands(true);
    // The vertex numbers are checked against the vertices that exist, as the entry editor
    // checks them; the bound is taken when "&Add Polygon" is pressed.
    const std::optional<std::vector<std::string>> texts = ui_.WaitAddDialog(
        AddPolyView(number, separator), [this, separator](const std::vector<std::string>& t) {
            return CheckAddPolyTexts(t, PolygonVertexBound(model), separator);
        });
    UnblockCommands();
    return texts && !Closed && StoreNewPolygon(model, number, *texts, separator);
}

void MainWindowState::AddVertex() {
    if (waiting_) return;
    AddRoom room = MakeRoomForVertex(model);
    if (room.number < 0) return;  // no room: the pools are as large as a model may have them
    if (!AddVert(room.number)) {
        TakeBackVertexRoom(model, room);
        return;
    }
    SetMenuEnabled("mnuSaveP", false);
    ForgetRedo();
    ListMyDay(1);
    SetCounters();
}

void MainWindowState::AddPolygon() {
    if (waiting_) return;
    const AddRoom room = MakeRoomForPolygon(model);
    if (room.number < 0) return;
    if (!AddPoly(room.number)) {
        TakeBackPolygonRoom(model, room);
        return;
    }
    SetMenuEnabled("mnuSaveP", false);
    ForgetRedo();
    SetCounters();
    ListMyDay(3);
}

// ---- Deleting -----------------------------------------------------------------------------

void MainWindowState::DeleteEntry(const InputBoxSpec& question,
                                  DeleteOutcome (*remove)(Model&, const std::string&, char)) {
    if (waiting_) return;
    const std::string answer = ui_.InputBox(question);
    const DeleteOutcome outcome = remove(model, answer, DecimalSeparator);
    if (outcome.refusal) ui_.ShowMessage(*outcome.refusal);
    if (!outcome.deleted) return;
    // The undone records name entries by their old numbers.
    ForgetRedo();
    SetCounters();
    ListMyDay(0);
    SetMenuEnabled("mnuSaveP", false);
}

void MainWindowState::DeleteVertex() { DeleteEntry(DeleteVertexQuestion(model), &vexlor::DeleteVertex); }

void MainWindowState::DeletePolygon() { DeleteEntry(DeletePolygonQuestion(model), &vexlor::DeletePolygon); }

// ---- Recalculation ------------------------------------------------------------------------

void MainWindowState::VertexToPolygonColors() {
    PushColorSnapshot(kUndoVertexToPolygonColors);
    vexlor::VertexColorsToPolygonColors(model);
    ListMyDay(4);
}

void MainWindowState::RecalcPolygons() {
    if (ui_.ShowMessage(RecalcPolygonsQuestion()) != MessageAnswer::Yes) return;
    RecalcPolygonsFromEdges(model);
    // A redone polygon record would put back corners the edges no longer give.
    ForgetRedo();
    ListMyDay(3);
}

void MainWindowState::RecalcBBox() {
    RecalcBoundingBox(model);
    ListMyDay(7);
}

}  // namespace vexlor
