// The rules of the entry editor diaMani, which changes one vertex, polygon, vertex colour or
// polygon colour: its layout per pool, what its fields take when typed, the range checks
// of "Ch&ange" with their messages, the write-back and the "&Palette" colour.
#pragma once

#include "editing/PoolRows.h"
#include "model/Model.h"
#include "ports/UiPort.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vexlor {

// Teg: which pool the editor edits.
constexpr int32_t kTegVertex = 0;
constexpr int32_t kTegPolygon = 1;
constexpr int32_t kTegVertexColor = 2;
constexpr int32_t kTegPolygonColor = 3;

// The editor's members as the main window keeps them.
struct DiaMani {
    int32_t Teg = kTegVertex;
    // The 1-based position of the list row the editor was opened from; 0 while no editor is
    // open, so a non-zero value means one is.
    int32_t ListInd = 0;
    int32_t Number = 0;      // the entry, as lblNum shows it
    EntryEditorTexts txtVal;  // the fields as last shown or submitted
};

// The editor laid out for `teg`, showing entry `number` with the four values.
EntryEditorView DiaManiLayout(int32_t teg, int32_t number, const std::array<float, 4>& values, char decimalSeparator);

// The characters the fields take: digits, the decimal separator and Backspace; in the
// coordinate fields also "-", since a coordinate could not be made negative otherwise.
std::string TypableCharacters(int32_t teg, char decimalSeparator);

// The highest vertex number a polygon may name: the last vertex that exists.
int32_t PolygonVertexBound(const Model& model);

// The outcome of "Ch&ange"'s check: the box that refuses the first field out of range, or
// the four values to store (floats for Teg 0, integers rounded halves to even otherwise).
struct EntryCheck {
    std::optional<MessageBox> refusal;
    std::array<double, 4> values{};
};

// Checks the fields in order, each read with LeadingNumber for its range and then with the
// locale's strict conversion; a text the strict conversion cannot read is refused with its
// field's range message. `vertexBound` is PolygonVertexBound for Teg 1.
EntryCheck CheckEntryTexts(int32_t teg, const EntryEditorTexts& texts, int32_t vertexBound, char decimalSeparator);

// The list that shows the pool of `teg`.
PoolList ListOfTeg(int32_t teg);

// Writes checked values into entry `number` of the pool of `teg`: x, y, z; Vert 1 to 3 (the
// rest of the record unchanged); or red, green, blue, alpha. False, with nothing written,
// when the entry is not in the pool (the model changed while the editor was open).
bool StoreEntry(Model& model, int32_t teg, int32_t number, const std::array<double, 4>& values);

// The colour "&Palette" starts at: red, green, blue from the first three fields, each read
// with LeadingNumber, rounded and kept within 0 to 255. 0x00BBGGRR.
uint32_t PaletteColor(const EntryEditorTexts& texts, char decimalSeparator);

// The fields after "&Palette": the first three hold the colour's red, green and blue in
// decimal, the fourth is kept.
EntryEditorTexts PaletteTexts(const EntryEditorTexts& texts, uint32_t color);

}  // namespace vexlor
