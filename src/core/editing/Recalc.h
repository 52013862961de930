// Pool recalculation: polygon colours from the vertex colours, polygon corners from the
// edges, and the bounding box from the vertices. Each walks only the entries that exist: a
// vertex, colour or edge number that names nothing leaves what depends on it as it was.
#pragma once

#include "model/Model.h"
#include "ports/MessageBox.h"

namespace vexlor {

// "Verte&x-C-to-Poly-C": every polygon's colour becomes, channel by channel (alpha too), the
// average of its three corners' vertex colours, rounded down. Polygons 0 to numpolys - 1
// that have a record and a colour; a polygon with a corner outside the vertex colours keeps
// its colour.
void VertexColorsToPolygonColors(Model& model);

// The question "&Recalc Poly Pool from Edges" asks first (Yes, No, Cancel).
MessageBox RecalcPolygonsQuestion();

// "&Recalc Poly Pool from Edges": Vert 1 becomes the end Edge 1 shares with Edge 2, Vert 2
// the end Edge 2 shares with Edge 3, Vert 3 the end Edge 3 shares with Edge 1, the first
// edge's first end tested first. A corner whose edges share no end, or one of whose edges is
// not in the edge pool, stays as it was. Polygons 0 to PolyCount - 1.
void RecalcPolygonsFromEdges(Model& model);

// "&Recalc BBox from Vertex Pool": the box around vertices 0 to additional + numverts - 1
// (as far as the pool reaches), grown from a box of zeros, so it always holds the origin.
void RecalcBoundingBox(Model& model);

}  // namespace vexlor
