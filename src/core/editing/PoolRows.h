// The texts of the pool lists' rows, shared by the main window's lists and vexlor-cli.
#pragma once

#include "model/Model.h"

#include <array>
#include <string>
#include <vector>

namespace vexlor {

// The six lists, numbered as ListMyDay numbers them.
enum class PoolList : int32_t {
    Vertex = 1,        // ListView1
    VertexColor = 2,   // ListView2
    Polygon = 3,       // ListView3
    PolygonColor = 4,  // ListView4
    Edge = 5,          // ListView5
    Unknown = 6,       // ListView6
};

using RowTexts = std::vector<std::string>;

// An entry number with at least three digits: 7 gives "007", 1234 gives "1234".
std::string EntryNumberText(int32_t index);

// How many rows the list shows: its count (VertexCount, PolyCount, numpolys, numlines,
// additional), never more than the pool holds and never below zero.
int32_t PoolRowCount(const Model& model, PoolList list);

// How many cells a row of the list has: the entry number and the record's fields.
int32_t PoolColumnCount(PoolList list);

// One cell: column 0 is the entry number, the others follow the record. Floats use
// LocaleNumberText with the given decimal separator. An index outside the pool or a
// column the list does not have gives an empty text.
std::string PoolCell(const Model& model, PoolList list, int32_t index, int32_t column, char decimalSeparator);

// One row: the entry number, then the cells of the record. The index must be below
// PoolRowCount.
RowTexts PoolRow(const Model& model, PoolList list, int32_t index, char decimalSeparator);

// Every row of the list, in pool order.
std::vector<RowTexts> PoolRows(const Model& model, PoolList list, char decimalSeparator);

// The column captions of a list.
std::vector<std::string> PoolColumnCaptions(PoolList list);

// The six bounding-box fields: label ("Max-X" ... "Min-Z") and text, in field order.
struct BoundingBoxField {
    std::string label;
    std::string text;
};
std::array<BoundingBoxField, 6> BoundingBoxFields(const BoundingBox& box, char decimalSeparator);

// The seven tabs of the list strip in order: caption, key and the control the tab shows.
struct PoolTab {
    const char* caption;
    const char* key;
    const char* control;
};
extern const std::array<PoolTab, 7> kPoolTabs;

}  // namespace vexlor
