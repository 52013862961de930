// The 3D view picOutput as DrawLists: background, camera transform, axes, bounding box and
// the model drawn one of five ways. The renderers only read; they change nothing.
//
// An index that falls outside its pool (a Vert, a CVert, additional + CVert, an
// UnknownPool entry used as a vertex number, an Edge, an edge's vertex, a colour entry)
// skips the one triangle or line that follows it; the rest of the frame is drawn.
#pragma once

#include "model/Model.h"
#include "views/DrawList.h"
#include "views/ViewColors.h"
#include "views/ViewState.h"

namespace vexlor {

// One whole frame of the 3D view. Batches in order: the axes (when Check1 is set, one
// Lines batch in Clr3Da), the bounding box (when chkBBox is set, one Lines batch of twelve
// edges in Clr3Ds), then always one batch with the model (Triangles, or Lines for the
// wire frame; empty when nothing is drawn). No point size or polygon mode is set.
DrawList Render(const Model& model, const ViewState& view, const ViewColors& colors, const DisplayOptions& options);

// The same into `frame`, whose buffers are reused: the redraw loop builds a frame many
// times a second and so need not allocate its vertex arrays anew each time.
void RenderInto(const Model& model, const ViewState& view, const ViewColors& colors, const DisplayOptions& options,
                DrawList& frame);

// Starts a frame in `frame`, keeping the capacity of its batches: clear colour set,
// transforms and batches emptied, point size and polygon mode unset.
void BeginFrame(DrawList& frame, uint32_t background);
// The next batch of a frame begun with BeginFrame; `used` counts the batches taken so far.
// Call EndFrame with the count when done.
DrawBatch& NextBatch(DrawList& frame, size_t& used, PrimitiveKind kind);
void EndFrame(DrawList& frame, size_t used);

// A pool colour as drawn: red byte 2, green byte 1, blue byte 0, each divided by 255.
DrawColor EntryDrawColor(const ColorEntry& c);

// The camera part of a 3D frame: scale by Zoom, rotate xangle about x, yangle about y,
// zangle about z, translate by (PosiX, PosiY, PosiZ).
void Add3DTransform(const ViewState& view, DrawList& frame);

// The five ways of drawing the model; each appends its primitives to `out`.
// Big Model, vertex colours: records 0 .. PolyCount-1; a corner takes the selection colour
// when its Vert equals SelectedVertex or SelectedVertexColor, or the record is
// SelectedPolygon.
void RendVCbig(const Model& model, DrawColor selectionColor, DrawBatch& out);
// Big Model, polygon colours: one colour per record; the selection colour when Vert 1
// equals SelectedVertex or the record is SelectedPolygon or SelectedPolygonColor.
void RendPCbig(const Model& model, DrawColor selectionColor, DrawBatch& out);
// Small Model: records value3 * 4 .. PolyCount-1, no selection.
void RendVCsmall(const Model& model, DrawBatch& out);
void RendPCsmall(const Model& model, DrawBatch& out);
// Wire frame: for each record its three edges as lines in `lineColor`.
void RendEdge(const Model& model, DrawColor lineColor, DrawBatch& out);

// A frame that only clears to `background`: what a view shows with no model drawn into it.
DrawList BackgroundFrame(uint32_t background);

}  // namespace vexlor
