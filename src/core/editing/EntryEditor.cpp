/*
 * Edits one entry of the vertex, polygon, vertex-colour or polygon-colour pool, as chosen by teg.
 * DiaManiLayout builds the dialog from the entry's current values. CheckEntryTexts reads and
 * range-checks the typed texts into values, which StoreEntry then writes into the pool.
 * PolygonVertexBound supplies the upper limit for polygon corners. PaletteColor and PaletteTexts
 * convert between the colour texts and a packed colour in both directions.
 */
#include "editing/EntryEditor.h"

#include "editing/LeadingNumber.h"
#include "model/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexlor {

namespace {

bool IsColorTeg(int32_t teg) { return teg == kTegVertexColor || teg == kTegPolygonColor; }

// A colour part: rounded to the nearest integer (halves to even) and kept within a byte.
uint32_t ColorPart(double value) {
    // Examples: 127.5 rounds to 128 and 0.5 to 0. A negative value or a non-number fails r > 0 and
    // gives 0.
    const double r = std::nearbyint(value);
    if (!(r > 0)) return 0;
    return r > 255 ? 255u : static_cast<uint32_t>(r);
}

uint32_t Rgb(double red, double green, double blue) {
    // Red goes in the low byte: red 0x10, green 0x20 and blue 0x30 pack to 0x302010.
    return ColorPart(red) | (ColorPart(green) << 8) | (ColorPart(blue) << 16);
}

MessageBox IllegalValue(const std::string& line, const std::string& range) {
    return {"Illegal Value!", line + "\r" + range, MessageIcon::Error, MessageButtons::Ok};
}

// Polygon field 0 is reported as "Vertex 1". Any teg other than a vertex or a polygon gets the
// colour-part wording.
MessageBox RangeMessage(int32_t teg, size_t field, int32_t vertexBound) {
    static const char* const kAxes[3] = {"X", "Y", "Z"};
    static const char* const kParts[4] = {"RED", "GREEN", "BLUE", "ALPHA"};
    if (teg == kTegVertex)
        return IllegalValue(std::string("Value for the ") + kAxes[field] + "-Coordinate is incorrect!",
                            "Enter a Value between -3.402823E38 and 3.402823E38");
    if (teg == kTegPolygon)
        return IllegalValue("The Value for Vertex " + PlainText(static_cast<int64_t>(field) + 1) + " is incorrect!",
                            "Enter a Value between 0 and " + PlainText(vertexBound));
    return IllegalValue(std::string("The Value for ") + kParts[field] + " is incorrect!", "Enter a Value between 0 and 255");
}

template <typename T>
T* EntryAt(std::vector<T>& pool, int32_t index) {
    // Returns null for a number outside the pool, which StoreEntry turns into false.
    if (index < 0 || static_cast<size_t>(index) >= pool.size()) return nullptr;
    return &pool[static_cast<size_t>(index)];
}

}  // namespace

EntryEditorView DiaManiLayout(int32_t teg, int32_t number, const std::array<float, 4>& values, char decimalSeparator) {
    EntryEditorView view;
    view.number = PlainText(number);
    for (size_t i = 0; i < 4; ++i) view.texts[i] = LocaleNumberText(values[i], decimalSeparator);
    view.typable = TypableCharacters(teg, decimalSeparator);
    view.height = 2085;
    view.frameHeight = 1695;
    // Any teg that is neither vertex nor polygon gets the colour layout. That layout is taller and
    // has a swatch built from the first three values.
    if (teg == kTegVertex) {
        view.caption = "Edit Vertex Coords";
        view.frameCaption = "Vertex Infos";
        view.numberLabel = "Vertex";
        view.valueLabels = {"X-Coord", "Y-Coord", "Z-Coord", ""};
    } else if (teg == kTegPolygon) {
        view.caption = "Edit Polygon List";
        view.frameCaption = "Polygon Infos";
        view.numberLabel = "Polygon";
        view.valueLabels = {"Vertex 1", "Vertex 2", "Vertex 3", ""};
    } else {
        view.caption = "Edit Colors";
        view.frameCaption = "Color Infos";
        view.numberLabel = "Color";
        view.valueLabels = {"Red", "Green", "Blue", "Alpha"};
        view.colors = true;
        view.swatch = Rgb(values[0], values[1], values[2]);
        view.height = 2445;
        view.frameHeight = 2055;
    }
    return view;
}

std::string TypableCharacters(int32_t teg, char decimalSeparator) {
    std::string typable = "0123456789";
    typable.push_back(decimalSeparator);
    typable.push_back('\b');
    // Only vertex coordinates can be negative, so only they may type a minus sign.
    if (teg == kTegVertex) typable.push_back('-');
    return typable;
}

int32_t PolygonVertexBound(const Model& model) {
    // The result is the smallest of the counted vertices, the pool length and 32768, minus one,
    // since corners are stored as int16_t. With VertexCount 100 and a pool of 120 it is 99. With
    // no vertices it is -1, so every corner number is refused.
    const int64_t vertices = std::min<int64_t>({VertexCount(model), static_cast<int64_t>(model.VertexPool.size()),
                                                int64_t{std::numeric_limits<int16_t>::max()} + 1});
    return static_cast<int32_t>(std::max<int64_t>(vertices, 0) - 1);
}

// Each field is read twice. The lenient LeadingNumber reading must lie in range, and the strict
// locale parse must succeed, lying in range too for integers. The first field that fails stops the
// check, with earlier fields' values already filled in.
EntryCheck CheckEntryTexts(int32_t teg, const EntryEditorTexts& texts, int32_t vertexBound, char decimalSeparator) {
    EntryCheck check;
    const size_t fields = IsColorTeg(teg) ? 4 : 3;
    double low = 0;
    double high = 255;
    if (teg == kTegVertex) {
        low = -3.402823E38;
        high = 3.402823E38;
    } else if (teg == kTegPolygon) {
        // The polygon case keeps low at 0, so its corners range from 0 to vertexBound.
        high = vertexBound;
    }
    for (size_t i = 0; i < fields; ++i) {
        const double lenient = LeadingNumber(WithDecimalPoint(texts[i], decimalSeparator));
        bool readable = false;
        if (teg == kTegVertex) {
            const std::optional<float> v = ParseLocaleFloat(texts[i], decimalSeparator);
            readable = v.has_value();
            if (v) check.values[i] = *v;
        } else {
            const std::optional<int32_t> v = ParseLocaleInt32(texts[i], decimalSeparator);
            // What is stored must lie in the range too: 255.4 passes as text and rounds
            // down, while a text with two decimal points cannot be read at all.
            readable = v && *v >= low && *v <= high;
            if (v) check.values[i] = *v;
        }
        if (!(lenient >= low && lenient <= high) || !readable) {
            check.refusal = RangeMessage(teg, i, vertexBound);
            return check;
        }
    }
    return check;
}

PoolList ListOfTeg(int32_t teg) {
    switch (teg) {
        case kTegPolygon: return PoolList::Polygon;
        case kTegVertexColor: return PoolList::VertexColor;
        case kTegPolygonColor: return PoolList::PolygonColor;
        // An unknown teg falls back to the vertex list.
        default: return PoolList::Vertex;
    }
}

// The values are expected to have passed CheckEntryTexts, since the casts below truncate without
// any range check. A polygon keeps every field except its three corners. Any non-vertex-colour teg
// that reaches the colour branch writes to PolygonColorPool.
bool StoreEntry(Model& model, int32_t teg, int32_t number, const std::array<double, 4>& values) {
    const auto byte = [](double v) { return static_cast<uint8_t>(v); };
    const auto vertexNumber = [](double v) { return static_cast<int16_t>(v); };
    if (teg == kTegVertex) {
        Vertex* v = EntryAt(model.VertexPool, number);
        if (!v) return false;
        *v = {static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2])};
        return true;
    }
    if (teg == kTegPolygon) {
        PolygonRecord* p = EntryAt(model.PolygonPool, number);
        if (!p) return false;
        p->vert1 = vertexNumber(values[0]);
        p->vert2 = vertexNumber(values[1]);
        p->vert3 = vertexNumber(values[2]);
        return true;
    }
    ColorEntry* c = EntryAt(teg == kTegVertexColor ? model.VertexColorPool : model.PolygonColorPool, number);
    if (!c) return false;
    c->red = byte(values[0]);
    c->green = byte(values[1]);
    c->blue = byte(values[2]);
    c->alpha = byte(values[3]);
    return true;
}

uint32_t PaletteColor(const EntryEditorTexts& texts, char decimalSeparator) {
    // The lenient reading is used and ColorPart clamps the result, so any text still yields a
    // palette colour.
    const auto read = [&](size_t i) { return LeadingNumber(WithDecimalPoint(texts[i], decimalSeparator)); };
    return Rgb(read(0), read(1), read(2));
}

EntryEditorTexts PaletteTexts(const EntryEditorTexts& texts, uint32_t color) {
    // The alpha text is kept as it was, because the packed colour carries no alpha.
    return {PlainText(color & 0xFF), PlainText((color >> 8) & 0xFF), PlainText((color >> 16) & 0xFF), texts[3]};
}

}  // namespace vexlor
