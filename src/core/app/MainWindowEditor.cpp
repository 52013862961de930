// The entry editor diaMani as the main window drives it: the opening from a list's
// double-click with its undo record, DiaShow, and the three buttons.
#include "app/MainWindowState.h"

namespace vexlor {

// listInd is the row's 1-based position, and a value below 1 opens nothing. The entry that gets
// edited is the model's selected index for that list, not the row. That index has to lie in
// 0..PoolRowCount-1, or nothing happens.
void MainWindowState::OpenEntryEditor(PoolList list, int32_t listInd) {
    if (listInd < 1) return;
    const int32_t rows = PoolRowCount(model, list);
    const auto listed = [rows](int32_t index) { return index >= 0 && index < rows; };
    int32_t entry = -1;
    int32_t kind = 0;
    int32_t teg = kTegVertex;
    std::array<float, 4> values{};
    // Turns the integer corner numbers or colour channels into the four floats the editor boxes
    // show. A polygon's fourth value is 0.
    const auto shown = [](auto a, auto b, auto c, auto d) {
        return std::array<float, 4>{static_cast<float>(a), static_cast<float>(b), static_cast<float>(c),
                                    static_cast<float>(d)};
    };
    switch (list) {
        case PoolList::Vertex: {
            entry = model.SelectedVertex;
            if (!listed(entry)) return;
            const Vertex& v = model.VertexPool[static_cast<size_t>(entry)];
            // The vertex's old value goes into DragOrigin[0], which PushUndo receives as the
            // vertex record.
            View.DragOrigin[0] = v;
            kind = kUndoVertex;
            values = {v.x, v.y, v.z, 0.0f};
            break;
        }
        case PoolList::Polygon: {
            entry = model.SelectedPolygon;
            if (!listed(entry)) return;
            UndoPolygon = model.PolygonPool[static_cast<size_t>(entry)];
            kind = kUndoPolygon;
            teg = kTegPolygon;
            values = shown(UndoPolygon.vert1, UndoPolygon.vert2, UndoPolygon.vert3, 0);
            break;
        }
        case PoolList::VertexColor:
        case PoolList::PolygonColor: {
            const bool vertexColors = list == PoolList::VertexColor;
            entry = vertexColors ? model.SelectedVertexColor : model.SelectedPolygonColor;
            if (!listed(entry)) return;
            UndoColor = (vertexColors ? model.VertexColorPool : model.PolygonColorPool)[static_cast<size_t>(entry)];
            kind = vertexColors ? kUndoVertexColor : kUndoPolygonColor;
            teg = vertexColors ? kTegVertexColor : kTegPolygonColor;
            values = shown(UndoColor.red, UndoColor.green, UndoColor.blue, UndoColor.alpha);
            break;
        }
        default:
            return;  // the edge and unknown lists have no editor
    }
    // All the records are passed each time, and kind picks the one that counts. The record is
    // pushed even when DiaShow then refuses because an editor is already open.
    PushUndo(kind, View.DragOrigin[0], UndoPolygon, UndoColor, View.DragOrigin[1], View.DragOrigin[2]);
    RewriteListRow(list, entry);
    // An editor that is already open keeps editing its own pool: only the refused opening's
    // record is left behind.
    if (Mani.ListInd == 0) Mani.Teg = teg;
    DiaShow(listInd, entry, values[0], values[1], values[2], values[3]);
}

void MainWindowState::DiaShow(int32_t listInd, int32_t number, float value1, float value2, float value3,
                              float value4) {
    // Only one editor can be open at a time: a non-zero Mani.ListInd marks the open one.
    if (Mani.ListInd != 0) {
        ui_.ShowMessage({"Error", "An Edit-Window is opened!\rClose it first!", MessageIcon::Exclamation,
                         MessageButtons::Ok});
        return;
    }
    Mani.ListInd = listInd;
    Mani.Number = number;
    // The texts the layout produced are kept in Mani.txtVal.
    const EntryEditorView view = DiaManiLayout(Mani.Teg, number, {value1, value2, value3, value4}, DecimalSeparator);
    Mani.txtVal = view.texts;
    ui_.ShowEntryEditor(view);
}

// If a check refuses the texts, the editor stays open with them. Otherwise the editor closes even
// when StoreEntry reports nothing stored, and only a stored entry leads to the views being redrawn
// and its row rewritten.
void MainWindowState::DiaManiChange(const EntryEditorTexts& texts) {
    if (Mani.ListInd == 0) return;
    Mani.txtVal = texts;
    // PolygonVertexBound(model) is the bound that polygon corner numbers are checked against.
    const EntryCheck check = CheckEntryTexts(Mani.Teg, texts, PolygonVertexBound(model), DecimalSeparator);
    if (check.refusal) {
        ui_.ShowMessage(*check.refusal);
        return;
    }
    if (StoreEntry(model, Mani.Teg, Mani.Number, check.values)) {
        DrawFront();
        DrawSide();
        DrawTop();
        Render();
        RewriteListRow(ListOfTeg(Mani.Teg), Mani.Number);
    }
    // Clearing ListInd before closing lets the next DiaShow open an editor again.
    Mani.ListInd = 0;
    ui_.CloseEntryEditor();
}

void MainWindowState::DiaManiChancel() {
    if (Mani.ListInd == 0) return;
    Mani.ListInd = 0;
    // Undo takes back the record that OpenEntryEditor pushed, which puts the entry back the way it
    // was when the editor opened.
    Undo();
    // A cancelled edit changed nothing, so there is nothing to redo.
    ForgetRedo();
    ui_.CloseEntryEditor();
}

void MainWindowState::DiaManiPalette(const EntryEditorTexts& texts) {
    // Only the two colour editors have a palette, and nothing happens without an open editor.
    if (Mani.ListInd == 0 || (Mani.Teg != kTegVertexColor && Mani.Teg != kTegPolygonColor)) return;
    // The dialog starts at the colour the current texts give.
    const uint32_t start = PaletteColor(texts, DecimalSeparator);
    // A cancelled colour dialog gives back the colour it started with.
    Mani.txtVal = PaletteTexts(texts, ui_.ColorDialog(start).value_or(start));
    ui_.SetEntryEditorTexts(Mani.txtVal);
}

}  // namespace vexlor
