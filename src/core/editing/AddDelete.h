// Adding and deleting vertices and polygons: the room an add makes in the pools and takes
// back when it is cancelled, the add dialogs diaAddVert and diaAddPoly with their checks,
// and the two deletes with their renumbering. None of it is recorded in the undo journal.
#pragma once

#include "model/Model.h"
#include "ports/UiPort.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexlor {

// ---- The add dialogs -------------------------------------------------------------------

// diaAddVert showing vertex `number`: every control with its caption, default and place.
// Hands back txtValX, txtValY, txtValZ, txtRed, txtGreen, txtBlue.
AddDialogView AddVertView(int32_t number, char decimalSeparator);

// diaAddPoly showing polygon `number`. Hands back txtPoly1, txtPoly2, txtPoly3.
AddDialogView AddPolyView(int32_t number, char decimalSeparator);

// "&Add Vertex": the first field out of range, in the order X, Y, Z, red, green, blue, each
// read with LeadingNumber (coordinates within +-3.402823E38, colours 0 to 255), refused with
// its "Illegal Value!" box; a text the locale cannot read is refused the same way.
std::optional<MessageBox> CheckAddVertTexts(const std::vector<std::string>& texts, char decimalSeparator);

// "&Add Polygon": the three vertex numbers must name vertices that exist, 0 to
// `vertexBound` (PolygonVertexBound), as the entry editor checks them.
std::optional<MessageBox> CheckAddPolyTexts(const std::vector<std::string>& texts, int32_t vertexBound,
                                            char decimalSeparator);

// ---- Adding --------------------------------------------------------------------------------

// What an add changed before its dialog opened, so that a cancel can take it back.
struct AddRoom {
    int32_t number = -1;          // the new entry; -1 when no room could be made
    size_t polygonColorsBefore = 0;  // PolygonColorPool's length before a polygon add
    // The vertex pools as they were before a vertex add cut them, so a cancel gives back
    // every entry, the second vertex group too.
    std::vector<Vertex> verticesBefore;
    std::vector<ColorEntry> vertexColorsBefore;
};

// "&Add New Vertex" steps 1 and 2: additional grows by one, and VertexPool and
// VertexColorPool become exactly VertexCount entries long (the second vertex group is
// dropped; the new last entry is zero if it did not exist). The new vertex's number.
AddRoom MakeRoomForVertex(Model& model);
// A cancelled vertex add: additional falls back and both pools are as they were before the
// add, entries beyond VertexCount included: a cancel must not lose the second vertex group.
void TakeBackVertexRoom(Model& model, AddRoom& room);
// Writes the accepted texts into vertex `number` and its colour (alpha 255). False when the
// entry is not there or a text cannot be read (the check refuses both before).
bool StoreNewVertex(Model& model, int32_t number, const std::vector<std::string>& texts, char decimalSeparator);

// "Add &New Polygon" steps 1 and 2: numpolys and PolyCount grow by one and PolygonPool
// becomes exactly PolyCount records (the new last one zero). PolygonColorPool grows with
// zeroed colours to numpolys entries, so every polygon counted has a colour to read.
AddRoom MakeRoomForPolygon(Model& model);
// A cancelled polygon add: the counts fall back, PolygonPool is cut to PolyCount and the
// colours the add grew are dropped again.
void TakeBackPolygonRoom(Model& model, const AddRoom& room);
// Writes the accepted vertex numbers into polygon `number`; its other fields stay.
bool StoreNewPolygon(Model& model, int32_t number, const std::vector<std::string>& texts, char decimalSeparator);

// ---- Deleting ------------------------------------------------------------------------------

InputBoxSpec DeleteVertexQuestion(const Model& model);
InputBoxSpec DeletePolygonQuestion(const Model& model);

// What a delete did: whether the model changed, and the box to show when it refused.
struct DeleteOutcome {
    bool deleted = false;
    std::optional<MessageBox> refusal;
};

// "&Delete Vertex" with the input box's answer. An empty answer or one that is no number
// changes nothing and shows nothing. Vertex d (1 to VertexCount - 1) goes: the vertices and
// colours above it move down one place, every polygon corner at d or above falls by one,
// additional falls by one and both pools become VertexCount entries long.
DeleteOutcome DeleteVertex(Model& model, const std::string& answer, char decimalSeparator);

// "Delete &Polygon" with the answer. Polygon k (0 to PolyCount - 1) goes: the polygons above
// it hand their Vert 1 to 3 down one place while every other field stays where it is, the
// counts fall by one and PolygonPool becomes PolyCount records long. PolygonColorPool keeps
// its colours and places.
DeleteOutcome DeletePolygon(Model& model, const std::string& answer, char decimalSeparator);

}  // namespace vexlor
