/*
 * Builds the add-vertex and add-polygon dialogs as lists of controls, checks their texts, and
 * edits the Model when vertices and polygons are added or deleted. An add runs in steps.
 * MakeRoomForVertex or MakeRoomForPolygon raises the counts, sizes the pools and returns an
 * AddRoom holding what undoing needs. StoreNewVertex or StoreNewPolygon then fills the new entry
 * from the dialog texts, and TakeBackVertexRoom or TakeBackPolygonRoom undoes the growth. Deletes
 * parse a number from an input-box answer, refuse numbers out of range and shift later entries
 * down; deleting a vertex also renumbers the polygon corners above it.
 */
#include "editing/AddDelete.h"

#include "editing/EntryEditor.h"
#include "model/Checked.h"
#include "model/NumberText.h"
#include "model/PFile.h"
#include "model/PoolEntry.h"

#include <algorithm>

namespace vexlor {

namespace {

// Sets only the fields every control shares; the flags read-only, enabled, right-aligned and
// typable keep their defaults unless a caller changes them.
DialogControl Control(DialogControlKind kind, const char* name, const char* text, const char* frame, int left,
                      int top, int width, int height) {
    DialogControl c;
    c.kind = kind;
    c.name = name;
    c.text = text;
    c.frame = frame;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

DialogControl Button(const char* name, const char* caption, int left, int top, int width) {
    // Every button is 375 high; only its position and width vary.
    return Control(DialogControlKind::Button, name, caption, "", left, top, width, 375);
}

DialogControl Frame(const char* name, const char* caption, int left, int width, int height) {
    // Frames always start at the top of the dialog (top 0).
    return Control(DialogControlKind::Frame, name, caption, "", left, 0, width, height);
}

// A label standing left of its text box, on the box's line.
DialogControl Label(const char* caption, const char* frame, int left, int top, int width) {
    // The label is placed 30 lower than the box top given, so its text lines up with the box
    // beside it.
    return Control(DialogControlKind::Label, "", caption, frame, left, top + 30, width, 255);
}

// A right-aligned text box that starts at `text`.
DialogControl Box(const char* name, const char* text, const char* frame, int left, int top, int width,
                  const std::string& typable) {
    // Text boxes are 285 high; `typable` limits which characters can be typed into them.
    DialogControl c = Control(DialogControlKind::Text, name, text, frame, left, top, width, 285);
    c.rightAligned = true;
    c.typable = typable;
    return c;
}

// The number box both dialogs show their entry in; it cannot be changed.
DialogControl NumberBox(const char* name, int32_t number) {
    // The box is built with empty text and no typable characters; the number is written
    // afterwards, and the box is disabled.
    DialogControl c = Box(name, "", "Frame1", 1440, 240, 855, "");
    c.text = PlainText(number);
    c.enabled = false;
    return c;
}

const std::string& At(const std::vector<std::string>& texts, size_t i) {
    // A function-local static gives missing fields a lasting empty string to refer to, so a text
    // list shorter than the dialog's fields reads as empty entries.
    static const std::string kEmpty;
    return i < texts.size() ? texts[i] : kEmpty;
}

EntryCheck CheckCoordinates(const std::vector<std::string>& texts, char decimalSeparator) {
    // Fields 0 to 2 are X, Y, Z; the fourth part is empty because a vertex has only three.
    return CheckEntryTexts(kTegVertex, {At(texts, 0), At(texts, 1), At(texts, 2), ""}, 0, decimalSeparator);
}

// The colour fields with the alpha that the dialog fixes at 255, so the entry editor's
// check of four colour parts never refuses it.
EntryCheck CheckColors(const std::vector<std::string>& texts, char decimalSeparator) {
    return CheckEntryTexts(kTegVertexColor, {At(texts, 3), At(texts, 4), At(texts, 5), "255"}, 0, decimalSeparator);
}

EntryCheck CheckVertexNumbers(const std::vector<std::string>& texts, int32_t vertexBound, char decimalSeparator) {
    // vertexBound is passed through so the check can refuse vertex numbers the model does not
    // have.
    return CheckEntryTexts(kTegPolygon, {At(texts, 0), At(texts, 1), At(texts, 2), ""}, vertexBound, decimalSeparator);
}

// A count a pool may be sized to: at least zero, never beyond what a reader would accept.
bool SizeablePool(int32_t count) { return count >= 0 && count <= kMaxPoolEntries; }

void CutVertexPools(Model& model) {
    // A negative VertexCount is treated as 0; both pools are then grown or cut to the same length,
    // so entry i of one always has a partner in the other.
    const size_t count = static_cast<size_t>(std::max(VertexCount(model), 0));
    model.VertexPool.resize(count);
    model.VertexColorPool.resize(count);
}

MessageBox Refusal(const char* title, const char* text) { return {title, text, MessageIcon::Error, MessageButtons::Ok}; }

}  // namespace

AddDialogView AddVertView(int32_t number, char decimalSeparator) {
    // Each kind of field gets the characters its entry kind allows, including the user's decimal
    // separator.
    const std::string coordinates = TypableCharacters(kTegVertex, decimalSeparator);
    const std::string colorParts = TypableCharacters(kTegVertexColor, decimalSeparator);
    AddDialogView view;
    view.name = "diaAddVert";
    view.caption = "Add New Vertex";
    view.width = 4950;
    view.height = 2205;
    // The alpha box shows 255, cannot be edited, and accepts no typed characters.
    DialogControl alpha = Box("txtAlpha", "255", "Frame2", 600, 1320, 1695, "");
    alpha.readOnly = true;
    view.controls = {
        Button("cmdAdd", "&Add Vertex", 120, 1800, 2295),
        Button("cmdChancel", "&Chancel", 2520, 1800, 2295),
        Frame("Frame1", "Coords", 0, 2415, 1695),
        Label("Vertex:", "Frame1", 120, 240, 1260),
        NumberBox("txtVertNum", number),
        Label("X:", "Frame1", 45, 600, 540),
        Box("txtValX", "0", "Frame1", 600, 600, 1695, coordinates),
        Label("Y:", "Frame1", 45, 960, 540),
        Box("txtValY", "0", "Frame1", 600, 960, 1695, coordinates),
        Label("Z:", "Frame1", 45, 1320, 540),
        Box("txtValZ", "0", "Frame1", 600, 1320, 1695, coordinates),
        // Both frames have always carried the caption "Coords".
        Frame("Frame2", "Coords", 2520, 2415, 1695),
        Label("Red:", "Frame2", 45, 240, 540),
        Box("txtRed", "0", "Frame2", 600, 240, 1695, colorParts),
        Label("Green:", "Frame2", 45, 600, 540),
        Box("txtGreen", "0", "Frame2", 600, 600, 1695, colorParts),
        Label("Blue:", "Frame2", 45, 960, 540),
        Box("txtBlue", "0", "Frame2", 600, 960, 1695, colorParts),
        Label("Alpha:", "Frame2", 45, 1320, 540),
        alpha,
    };
    // The field order gives the text indices the checks use: coordinates at 0 to 2, colours at 3
    // to 5.
    view.fields = {"txtValX", "txtValY", "txtValZ", "txtRed", "txtGreen", "txtBlue"};
    return view;
}

AddDialogView AddPolyView(int32_t number, char decimalSeparator) {
    const std::string vertexNumbers = TypableCharacters(kTegPolygon, decimalSeparator);
    AddDialogView view;
    view.name = "diaAddPoly";
    view.caption = "Add New Polygon";
    view.width = 4725;
    view.height = 1530;
    view.controls = {
        Button("cmdAdd", "&Add Polygon", 120, 1080, 2175),
        Button("cmdChancel", "&Chancel", 2400, 1080, 2175),
        Frame("Frame1", "Coords", 0, 4695, 975),
        Label("Polygon:", "Frame1", 120, 240, 1260),
        NumberBox("txtPolyNum", number),
        Label("Vertex 1:", "Frame1", 60, 600, 765),
        Box("txtPoly1", "0", "Frame1", 840, 600, 1455, vertexNumbers),
        Label("Vertex 2:", "Frame1", 2340, 240, 765),
        Box("txtPoly2", "0", "Frame1", 3120, 240, 1455, vertexNumbers),
        Label("Vertex 3:", "Frame1", 2340, 600, 765),
        Box("txtPoly3", "0", "Frame1", 3120, 600, 1455, vertexNumbers),
    };
    // Indices 0 to 2 of the texts are the three vertex numbers, in this order.
    view.fields = {"txtPoly1", "txtPoly2", "txtPoly3"};
    return view;
}

std::optional<MessageBox> CheckAddVertTexts(const std::vector<std::string>& texts, char decimalSeparator) {
    // Coordinates are checked first, so when both groups are bad only the coordinate refusal is
    // shown.
    if (EntryCheck c = CheckCoordinates(texts, decimalSeparator); c.refusal) return c.refusal;
    return CheckColors(texts, decimalSeparator).refusal;
}

std::optional<MessageBox> CheckAddPolyTexts(const std::vector<std::string>& texts, int32_t vertexBound,
                                            char decimalSeparator) {
    return CheckVertexNumbers(texts, vertexBound, decimalSeparator).refusal;
}

AddRoom MakeRoomForVertex(Model& model) {
    int32_t additional = 0;
    int32_t count = 0;
    // The new count is additional + 1 − value3. For example, additional 4 and value3 1 give
    // additional 5, count 4 and new entry number 3. Overflow, a count below 1 or a count beyond
    // kMaxPoolEntries returns an empty AddRoom and leaves the model untouched.
    if (!CheckedAdd(model.additional, 1, additional) || !CheckedSub(additional, model.value3, count) || count < 1 ||
        !SizeablePool(count))
        return {};
    AddRoom room;
    room.number = count - 1;
    // Whole copies of both pools are kept from before the resize, so taking back restores them
    // exactly, including any entries the resize cut away.
    room.verticesBefore = model.VertexPool;
    room.vertexColorsBefore = model.VertexColorPool;
    model.additional = additional;
    CutVertexPools(model);
    return room;
}

void TakeBackVertexRoom(Model& model, AddRoom& room) {
    // The saved pools are moved out, so an AddRoom can be taken back only once.
    --model.additional;
    model.VertexPool = std::move(room.verticesBefore);
    model.VertexColorPool = std::move(room.vertexColorsBefore);
}

bool StoreNewVertex(Model& model, int32_t number, const std::vector<std::string>& texts, char decimalSeparator) {
    const EntryCheck coordinates = CheckCoordinates(texts, decimalSeparator);
    const EntryCheck colors = CheckColors(texts, decimalSeparator);
    Vertex* v = EntryAt(model.VertexPool, number);
    ColorEntry* c = EntryAt(model.VertexColorPool, number);
    // Nothing is written unless both checks pass and both entries exist, so a refusal never leaves
    // a half-stored vertex.
    if (coordinates.refusal || colors.refusal || !v || !c) return false;
    *v = {static_cast<float>(coordinates.values[0]), static_cast<float>(coordinates.values[1]),
          static_cast<float>(coordinates.values[2])};
    c->red = static_cast<uint8_t>(colors.values[0]);
    c->green = static_cast<uint8_t>(colors.values[1]);
    c->blue = static_cast<uint8_t>(colors.values[2]);
    // Alpha is always stored as 255, whatever the dialog texts say.
    c->alpha = 255;
    return true;
}

AddRoom MakeRoomForPolygon(Model& model) {
    int32_t numpolys = 0;
    int32_t polyCount = 0;
    // numpolys and PolyCount both grow by one; if either overflows or goes beyond the pool bound,
    // nothing changes and an empty AddRoom is returned.
    if (!CheckedAdd(model.numpolys, 1, numpolys) || !CheckedAdd(model.PolyCount, 1, polyCount) || polyCount < 1 ||
        !SizeablePool(numpolys) || !SizeablePool(polyCount))
        return {};
    AddRoom room;
    // Records the colour pool's size, so that taking back shrinks only the colours this add
    // created.
    room.polygonColorsBefore = model.PolygonColorPool.size();
    model.numpolys = numpolys;
    model.PolyCount = polyCount;
    model.PolygonPool.resize(static_cast<size_t>(polyCount));
    // The program never gave added polygons a colour; they get a zeroed one, so that the
    // colour list, the drawing and the colour patch find a colour for every polygon counted.
    if (model.PolygonColorPool.size() < static_cast<size_t>(numpolys))
        model.PolygonColorPool.resize(static_cast<size_t>(numpolys));
    // The new polygon's number is the last index of the grown pool.
    room.number = polyCount - 1;
    return room;
}

void TakeBackPolygonRoom(Model& model, const AddRoom& room) {
    --model.numpolys;
    --model.PolyCount;
    // The pool is resized to the lowered PolyCount, clamped at 0 so a negative count cannot become
    // a huge size.
    model.PolygonPool.resize(static_cast<size_t>(std::max(model.PolyCount, 0)));
    // The colour pool is never grown here, only cut back to its recorded size.
    if (model.PolygonColorPool.size() > room.polygonColorsBefore) model.PolygonColorPool.resize(room.polygonColorsBefore);
}

bool StoreNewPolygon(Model& model, int32_t number, const std::vector<std::string>& texts, char decimalSeparator) {
    // The vertex numbers are checked against the model's bound at the moment of storing, not at
    // the moment the dialog opened.
    const EntryCheck check = CheckVertexNumbers(texts, PolygonVertexBound(model), decimalSeparator);
    PolygonRecord* p = EntryAt(model.PolygonPool, number);
    if (check.refusal || !p) return false;
    p->vert1 = static_cast<int16_t>(check.values[0]);
    p->vert2 = static_cast<int16_t>(check.values[1]);
    p->vert3 = static_cast<int16_t>(check.values[2]);
    return true;
}

InputBoxSpec DeleteVertexQuestion(const Model& model) {
    // The suggested answer is the last vertex number. It is computed in 64 bits, so subtracting 1
    // cannot overflow even at the lowest int32 count.
    return {"Delete Vertex", "Please insert the number of the Vertex you want to delete.",
            PlainText(int64_t{VertexCount(model)} - 1)};
}

InputBoxSpec DeletePolygonQuestion(const Model& model) {
    return {"Delete Polygon", "Please insert the number of the Polygon you want to delete.",
            PlainText(int64_t{model.PolyCount} - 1)};
}

DeleteOutcome DeleteVertex(Model& model, const std::string& answer, char decimalSeparator) {
    const std::optional<int32_t> read = ParseLocaleInt32(answer, decimalSeparator);
    // A refused parse returns ok false with no message, so the caller shows nothing.
    if (!read) return {};  // Cancel, or no number: nothing to delete
    const int32_t d = *read;
    const int32_t count = VertexCount(model);
    // Valid numbers run from 0 to count − 1; a count of 5 accepts 0 to 4.
    if (d < 0 || d > count - 1) return {false, Refusal("Illegal Value!", "The Vertex you entered does not exists!")};
    // Vertex 0 is refused only after the range check, so a model with no vertices reports "Illegal
    // Value!" instead.
    if (d == 0) return {false, Refusal("Vertex 0 not allowed!", "Vertex 0 can't be deleted!")};

    // Both pools close the gap as far as they reach; the counts may promise more.
    const auto closeGap = [d, count](auto& pool) {
        // Entries d+1 .. end−1 move down one place. With d 2 and end 5, entries 3 and 4 move to 2
        // and 3; the last slot stays a duplicate until CutVertexPools resizes.
        const size_t end = std::min(static_cast<size_t>(count), pool.size());
        if (static_cast<size_t>(d) < end)
            std::copy(pool.begin() + d + 1, pool.begin() + static_cast<std::ptrdiff_t>(end), pool.begin() + d);
    };
    closeGap(model.VertexPool);
    closeGap(model.VertexColorPool);
    // Only polygons that both the count and the pool cover are renumbered.
    const size_t polygons = std::min(static_cast<size_t>(std::max(model.PolyCount, 0)), model.PolygonPool.size());
    for (size_t i = 0; i < polygons; ++i) {
        PolygonRecord& p = model.PolygonPool[i];
        // d is at least 1, so no corner goes below 0.
        for (int16_t* corner : {&p.vert1, &p.vert2, &p.vert3})
            if (*corner >= d) --*corner;
    }
    --model.additional;
    // After additional is lowered, both pools are cut to the new vertex count, which drops the
    // duplicated last entry.
    CutVertexPools(model);
    return {true, std::nullopt};
}

DeleteOutcome DeletePolygon(Model& model, const std::string& answer, char decimalSeparator) {
    const std::optional<int32_t> read = ParseLocaleInt32(answer, decimalSeparator);
    if (!read) return {};
    const int32_t k = *read;
    const int32_t count = model.PolyCount;
    // Polygon 0 may be deleted; only numbers outside 0 .. PolyCount − 1 are refused.
    if (k < 0 || k > count - 1) return {false, Refusal("Illegal Value!", "The Polygon you entered does not exists!")};

    const size_t end = std::min(static_cast<size_t>(count), model.PolygonPool.size());
    // With k 1 and end 4, j runs over 2 and 3, moving the vertex numbers of polygons 2 and 3 down
    // to 1 and 2.
    for (size_t j = static_cast<size_t>(k) + 1; j < end; ++j) {
        // Only the vertex numbers move; every other field keeps its place.
        PolygonRecord& lower = model.PolygonPool[j - 1];
        const PolygonRecord& upper = model.PolygonPool[j];
        lower.vert1 = upper.vert1;
        lower.vert2 = upper.vert2;
        lower.vert3 = upper.vert3;
    }
    --model.PolyCount;
    --model.numpolys;
    // Only the polygon pool shrinks; the polygon colour pool keeps its size.
    model.PolygonPool.resize(static_cast<size_t>(model.PolyCount));
    return {true, std::nullopt};
}

}  // namespace vexlor
