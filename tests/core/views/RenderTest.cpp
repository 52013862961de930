/*
 * Tests the builders that turn a Model, ViewState, ViewColors and DisplayOptions into a DrawList.
 * The list holds a clear colour, model-view steps and batches of primitives. RendVCbig, RendPCbig,
 * RendVCsmall, RendPCsmall and RendEdge each fill one DrawBatch, and Render chooses among them by
 * the options. Each case builds a model with MakeModel, sets a selection field or spoils one
 * index, then compares positions and colours with pool entries read through the two helpers below.
 * The last tests check that RenderInto and FlatViewFrameInto, refilling one reused DrawList, match
 * a frame built fresh.
 */
#include "views/ModelFixtures.h"
#include "views/FlatViews.h"
#include "views/Render3D.h"

#include <gtest/gtest.h>

namespace vexlor::test {
namespace {

// Expected float colour of vertex colour entry v: each 0–255 channel is divided by 255, so 128
// gives about 0.50196. The index is not checked, so v must lie inside VertexColorPool.
DrawColor VertexColorOf(const Model& m, int v) {
    const ColorEntry& c = m.VertexColorPool[static_cast<size_t>(v)];
    return {c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f};
}

// Expected colour of polygon colour entry i, converted the same way, for records coloured from
// PolygonColorPool.
DrawColor PolygonColorOf(const Model& m, int i) {
    const ColorEntry& c = m.PolygonColorPool[static_cast<size_t>(i)];
    return {c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f};
}

// Selection colour handed to the Rend* functions; tests find a highlighted corner by exact
// equality with it.
const DrawColor kSel{0.0f, 0.0f, 1.0f};

// Even an empty model gets a full frame: the Clr3Db clear colour, no point size or polygon mode,
// five model-view steps, and two batches. The axes batch holds six red vertices and the model
// batch is empty.
TEST(Render, EmptyModelShowsBackgroundAndAxesOnly) {
    Model m;
    ViewState view;
    view.Zoom = 0.5f;
    view.xangle = 10;
    view.yangle = 20;
    view.zangle = 30;
    view.PosiX = 1;
    view.PosiY = 2;
    view.PosiZ = 3;
    ViewColors colors;
    colors.Clr3Db = 0x00336699;
    const DrawList frame = Render(m, view, colors, DisplayOptions{});

    EXPECT_EQ(frame.clearColor, ToDrawColor(0x00336699));
    EXPECT_FALSE(frame.pointSize.has_value());
    EXPECT_FALSE(frame.polygonMode.has_value());
    // Order is scale by Zoom, rotations about x, y and z by the three angles, then a translate by
    // the position; each rotate carries a unit axis.
    ASSERT_EQ(frame.modelView.size(), 5u);
    using K = DrawTransform::Kind;
    EXPECT_EQ(frame.modelView[0].kind, K::Scale);
    EXPECT_EQ(frame.modelView[0].x, 0.5f);
    EXPECT_EQ(frame.modelView[0].z, 0.5f);
    EXPECT_EQ(frame.modelView[1].kind, K::Rotate);
    EXPECT_EQ(frame.modelView[1].angle, 10.0f);
    EXPECT_EQ(frame.modelView[1].x, 1.0f);
    EXPECT_EQ(frame.modelView[2].angle, 20.0f);
    EXPECT_EQ(frame.modelView[2].y, 1.0f);
    EXPECT_EQ(frame.modelView[3].angle, 30.0f);
    EXPECT_EQ(frame.modelView[3].z, 1.0f);
    EXPECT_EQ(frame.modelView[4].kind, K::Translate);
    EXPECT_EQ(frame.modelView[4].y, 2.0f);

    // Default options draw the axes, so batch 0 is the axes and batch 1 is the model, which stays
    // present though empty.
    ASSERT_EQ(frame.batches.size(), 2u);
    const DrawBatch& axes = frame.batches[0];
    EXPECT_EQ(axes.kind, PrimitiveKind::Lines);
    ASSERT_EQ(axes.vertices.size(), 6u);
    EXPECT_EQ(axes.vertices[0].x, -1000.0f);
    EXPECT_EQ(axes.vertices[1].x, 1000.0f);
    EXPECT_EQ(axes.vertices[3].y, 1000.0f);
    EXPECT_EQ(axes.vertices[5].z, 1000.0f);
    for (const DrawVertex& v : axes.vertices) EXPECT_EQ(v.color, (DrawColor{1, 0, 0}));
    EXPECT_TRUE(frame.batches[1].vertices.empty());
}

// Check1 false drops the axes and chkBBox puts the box first: 12 edges as 24 line vertices in
// Clr3Ds. Vertex 0 takes x=1 and z=3, and vertex 1 takes z=-3, so the first three BoundingBox
// values act as one corner and the last three as the other.
TEST(Render, HiddenAxesAndBoundingBoxOfTwelveEdges) {
    Model m;
    m.BoundingBox = {1, 2, 3, -1, -2, -3};
    DisplayOptions options;
    options.Check1 = false;
    options.chkBBox = true;
    ViewColors colors;
    colors.Clr3Ds = 0x00808080;
    const DrawList frame = Render(m, ViewState{}, colors, options);
    ASSERT_EQ(frame.batches.size(), 2u);
    const DrawBatch& box = frame.batches[0];
    ASSERT_EQ(box.vertices.size(), 24u);
    // (X,Y,Z)-(X,Y,z) first, (x,Y,z)-(x,y,z) last.
    EXPECT_EQ(box.vertices[0].x, 1.0f);
    EXPECT_EQ(box.vertices[0].z, 3.0f);
    EXPECT_EQ(box.vertices[1].z, -3.0f);
    EXPECT_EQ(box.vertices[22].x, -1.0f);
    EXPECT_EQ(box.vertices[22].y, 2.0f);
    EXPECT_EQ(box.vertices[23].y, -2.0f);
    // Clr3Ds has 128 in each channel, so every box vertex gets 128/255 in red and blue alike.
    EXPECT_NEAR(box.vertices[5].color.r, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(box.vertices[5].color.b, 0.50196f, 1e-5);
}

// In MakeModel(12, 10), record i has corners at vertices i, i+1, i+2 mod 12, and vertex v lies at
// x = v, as the loop checks. Selecting polygon 5 turns all three corners of record 5 (vertices 5,
// 6, 7) to kSel, and every other corner keeps its vertex colour.
TEST(Render, SelectedPolygonIsDrawnWhollyInTheSelectionColour) {
    Model m = MakeModel(12, 10);
    m.SelectedPolygon = 5;
    DrawBatch out;
    RendVCbig(m, kSel, out);
    ASSERT_EQ(out.vertices.size(), 30u);
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 3; ++k) {
            const DrawVertex& v = out.vertices[static_cast<size_t>(3 * i + k)];
            // Record 9, for example, uses vertices 9, 10 and 11.
            const int vert = (i + k) % 12;
            EXPECT_EQ(v.x, static_cast<float>(vert));
            EXPECT_EQ(v.color, i == 5 ? kSel : VertexColorOf(m, vert)) << i << "," << k;
        }
}

// Selecting vertex 7, by either field, colours every corner drawn at x = 7 and no other corner.
// Vertex 7 is the third corner of record 5, the second of record 6 and the first of record 7,
// hence three.
TEST(Render, SelectedVertexColoursEveryCornerThatUsesIt) {
    for (bool byColour : {false, true}) {
        Model m = MakeModel(12, 10);
        (byColour ? m.SelectedVertexColor : m.SelectedVertex) = 7;
        DrawBatch out;
        RendVCbig(m, kSel, out);
        int highlighted = 0;
        for (size_t j = 0; j < out.vertices.size(); ++j) {
            const bool isSeven = out.vertices[j].x == 7.0f;
            EXPECT_EQ(out.vertices[j].color == kSel, isSeven) << j;
            highlighted += isSeven;
        }
        EXPECT_EQ(highlighted, 3);  // records 5, 6, 7
    }
}

// With polygon colours, a record is highlighted whole only when its first corner is the selected
// vertex. Only record 7 starts at vertex 7; records 5 and 6 also use it but keep their polygon
// colours.
TEST(Render, PolygonColoursCompareOnlyTheFirstCornerWithTheSelectedVertex) {
    Model m = MakeModel(12, 10);
    m.SelectedVertex = 7;
    DrawBatch out;
    RendPCbig(m, kSel, out);
    ASSERT_EQ(out.vertices.size(), 30u);
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(out.vertices[static_cast<size_t>(3 * i + k)].color, i == 7 ? kSel : PolygonColorOf(m, i)) << i;
}

// SelectedPolygonColor 2 highlights record 2 (batch vertices 6 to 8) under RendPCbig. Record 3,
// from vertex 9 on, keeps colour 3, and RendVCbig ignores this field.
TEST(Render, SelectedPolygonColourIsHighlightedOnlyWithPolygonColours) {
    Model m = MakeModel(12, 10);
    m.SelectedPolygonColor = 2;
    DrawBatch pc, vc;
    RendPCbig(m, kSel, pc);
    RendVCbig(m, kSel, vc);
    EXPECT_EQ(pc.vertices[6].color, kSel);
    EXPECT_EQ(pc.vertices[9].color, PolygonColorOf(m, 3));
    for (const DrawVertex& v : vc.vertices) EXPECT_NE(v.color, kSel);
}

// The small views start at record value3 * 4 = 8 and run while the record is below PolyCount. Here
// that means records 8 to 19, so 12 records and 36 vertices. The 30 appended vertices follow the
// first numverts entries and make group B.
TEST(Render, SmallModelStartsAfterValue3TimesFour) {
    Model m = MakeModel(30, 20);
    m.value3 = 2;
    m.numverts = 30;
    for (int i = 0; i < 30; ++i) m.VertexPool.push_back({1000.0f + i, 0, 0});  // group B
    DrawBatch vc, pc;
    RendVCsmall(m, vc);
    RendPCsmall(m, pc);
    ASSERT_EQ(vc.vertices.size(), 36u);  // records 8 to 19
    ASSERT_EQ(pc.vertices.size(), 36u);
    // Vertex colours: group B through additional + CVert, colour of the CVert entry.
    EXPECT_EQ(vc.vertices[0].x, 1008.0f);
    EXPECT_EQ(vc.vertices[0].color, VertexColorOf(m, 8));
    // Polygon colours: the vertex named by the UnknownPool entry, the record's colour.
    EXPECT_EQ(pc.vertices[0].x, 8.0f);
    EXPECT_EQ(pc.vertices[2].color, PolygonColorOf(m, 8));

    // With PolyCount 8, the start index 8 is not below it, so neither small view draws anything.
    m.PolyCount = 8;
    DrawBatch none;
    RendVCsmall(m, none);
    RendPCsmall(m, none);
    EXPECT_TRUE(none.vertices.empty());
}

// Small views ignore SelectedPolygon and SelectedVertex. numverts 12 with 24 pool entries gives a
// group B of 12 vertices.
TEST(Render, SmallModelShowsNoSelection) {
    Model m = MakeModel(12, 10);
    m.numverts = 12;
    m.VertexPool.resize(24);
    m.SelectedPolygon = 1;
    m.SelectedVertex = 1;
    DrawBatch out;
    RendVCsmall(m, out);
    for (const DrawVertex& v : out.vertices) EXPECT_NE(v.color, kSel);
}

// The edge view draws each record's three edge indices as lines from EdgePool in Clr2Dl, whatever
// optColor and the selection say. Two records × three edges × two vertices gives 12.
TEST(Render, EdgeModelIsTheSameWithEitherColourOption) {
    Model m = MakeModel(6, 2);
    m.EdgePool = {{0, 1}, {1, 2}, {2, 0}};
    m.PolygonPool[0] = Poly(0, 1, 2, 0, 0, 0, 0, 1, 2);
    m.PolygonPool[1] = Poly(0, 1, 2, 0, 0, 0, 2, 2, 0);  // edges named twice are drawn twice
    m.SelectedPolygon = 0;
    ViewColors colors;
    colors.Clr2Dl = 0x0000FF00;
    DisplayOptions options;
    options.Check1 = false;
    options.optModel = ModelView::Edge;
    const DrawList vertexColours = Render(m, ViewState{}, colors, options);
    options.optColor = ColorOption::Polygon;
    const DrawList polygonColours = Render(m, ViewState{}, colors, options);

    ASSERT_EQ(vertexColours.batches.size(), 1u);
    const DrawBatch& lines = vertexColours.batches[0];
    EXPECT_EQ(lines.kind, PrimitiveKind::Lines);
    ASSERT_EQ(lines.vertices.size(), 12u);
    // Vertices 2 and 3 are record 0's second edge, EdgePool[1].
    EXPECT_EQ(lines.vertices[2].x, 1.0f);  // edge 1: vertex 1 to vertex 2
    EXPECT_EQ(lines.vertices[3].x, 2.0f);
    // The selected polygon 0 is not highlighted; every line takes Clr2Dl, which converts to pure
    // green.
    for (const DrawVertex& v : lines.vertices) EXPECT_EQ(v.color, (DrawColor{0, 1, 0}));
    ASSERT_EQ(polygonColours.batches.size(), 1u);
    ASSERT_EQ(polygonColours.batches[0].vertices.size(), lines.vertices.size());
    for (size_t i = 0; i < lines.vertices.size(); ++i)
        EXPECT_EQ(polygonColours.batches[0].vertices[i].x, lines.vertices[i].x);
}

// With Check1 false, batch 0 is the model batch. Polygon colours with the default model view use
// RendPCbig, so SelectedPolygonColor 0 highlights the first corner. Small switches to RendPCsmall,
// which shows no selection, and Edge yields a Lines batch.
TEST(Render, RenderChoosesTheWayByTheOptions) {
    Model m = MakeModel(12, 10);
    m.numverts = 12;
    m.VertexPool.resize(24);
    m.EdgePool = {{0, 1}};
    m.SelectedPolygonColor = 0;
    DisplayOptions options;
    options.Check1 = false;

    options.optColor = ColorOption::Polygon;
    EXPECT_EQ(Render(m, ViewState{}, ViewColors{}, options).batches[0].vertices[0].color, kSel);  // RendPCbig
    options.optModel = ModelView::Small;
    EXPECT_NE(Render(m, ViewState{}, ViewColors{}, options).batches[0].vertices[0].color, kSel);  // RendPCsmall
    options.optModel = ModelView::Edge;
    EXPECT_EQ(Render(m, ViewState{}, ViewColors{}, options).batches[0].kind, PrimitiveKind::Lines);
}

// Each case spoils one index of a fresh model and checks how many vertices survive. A dropped
// record costs 3 vertices (30 to 27) and a dropped edge costs 2 (60 to 58). A too-large PolyCount
// draws the 10 records that exist. A bad EdgePool[0] drops it from all 10 records, leaving 40.
TEST(Render, IndexOutsideItsPoolSkipsOnlyThatPrimitive) {
    struct Case {
        const char* what;
        void (*spoil)(Model&);
        void (*draw)(const Model&, DrawBatch&);
        size_t expected;
    };
    const auto vc = [](const Model& m, DrawBatch& b) { RendVCbig(m, kSel, b); };
    const auto pc = [](const Model& m, DrawBatch& b) { RendPCbig(m, kSel, b); };
    const auto vcs = [](const Model& m, DrawBatch& b) { RendVCsmall(m, b); };
    const auto pcs = [](const Model& m, DrawBatch& b) { RendPCsmall(m, b); };
    const auto edge = [](const Model& m, DrawBatch& b) { RendEdge(m, kSel, b); };
    const Case cases[] = {
        {"Vert beyond the pool", [](Model& m) { m.PolygonPool[1].vert3 = 500; }, vc, 27},
        {"negative Vert", [](Model& m) { m.PolygonPool[1].vert1 = -1; }, pc, 27},
        {"Vert without a vertex colour", [](Model& m) { m.VertexColorPool.resize(11); }, vc, 27},
        {"record without a polygon colour", [](Model& m) { m.PolygonColorPool.resize(9); }, pc, 27},
        {"PolyCount beyond the pool", [](Model& m) { m.PolyCount = 50; }, vc, 30},
        {"CVert beyond group B", [](Model& m) { m.PolygonPool[2].cvert2 = 20; }, vcs, 27},
        {"CVert beyond the unknown pool", [](Model& m) { m.PolygonPool[2].cvert2 = 40; }, pcs, 27},
        {"unknown entry beyond the vertices", [](Model& m) { m.UnknownPool[3] = 99999; }, pcs, 21},
        {"Edge beyond the edge pool", [](Model& m) { m.PolygonPool[0].edge2 = 9; }, edge, 58},
        {"edge naming no vertex", [](Model& m) { m.EdgePool[0].vert2 = -5; }, edge, 40},
    };
    for (const Case& c : cases) {
        Model m = MakeModel(12, 10);
        m.numverts = 12;
        // Twelve more vertices give the small views a group B of numverts entries after the first
        // twelve.
        for (int i = 0; i < 12; ++i) m.VertexPool.push_back({0, 0, 0});
        m.EdgePool = {{0, 1}, {1, 2}, {2, 3}};
        // Every record names edges 0, 1 and 2, so the edge cases start from 60 line vertices.
        for (int i = 0; i < 10; ++i) {
            m.PolygonPool[static_cast<size_t>(i)].edge1 = 0;
            m.PolygonPool[static_cast<size_t>(i)].edge2 = 1;
            m.PolygonPool[static_cast<size_t>(i)].edge3 = 2;
        }
        c.spoil(m);
        DrawBatch out;
        c.draw(m, out);
        EXPECT_EQ(out.vertices.size(), c.expected) << c.what;
    }
}

// Colour words keep red in the low byte, green in the next and blue in the third: 0x000000FF is
// red, 0x00FF0000 is blue, and 0x00123456 has green 0x34. Each channel becomes channel/255.
TEST(Render, SelectionColourAndColourParts) {
    EXPECT_EQ(ToDrawColor(0x00FF0000), (DrawColor{0, 0, 1}));
    EXPECT_EQ(RedPart(0x000000FF), 255);
    EXPECT_EQ(GreenPart(0x000000FF), 0);
    EXPECT_EQ(BluePart(0x000000FF), 0);
    EXPECT_EQ(RedPart(0x00FF0000), 0);
    EXPECT_EQ(BluePart(0x00FF0000), 255);
    EXPECT_EQ(GreenPart(0x00123456), 0x34);
    const DrawColor grey = ToDrawColor(0x00808080);
    EXPECT_NEAR(grey.g, 0.502f, 0.001f);
}

}  // namespace
}  // namespace vexlor::test

namespace vexlor::test {
namespace {

// Compares frames field by field. Model-view steps are compared by count only, and vertices by
// exact float equality of position and colour.
bool SameFrame(const DrawList& a, const DrawList& b) {
    if (!(a.clearColor == b.clearColor) || a.pointSize != b.pointSize || a.polygonMode != b.polygonMode ||
        a.modelView.size() != b.modelView.size() || a.batches.size() != b.batches.size())
        return false;
    for (size_t i = 0; i < a.batches.size(); ++i) {
        if (a.batches[i].kind != b.batches[i].kind || a.batches[i].vertices.size() != b.batches[i].vertices.size())
            return false;
        for (size_t j = 0; j < a.batches[i].vertices.size(); ++j) {
            const DrawVertex& u = a.batches[i].vertices[j];
            const DrawVertex& v = b.batches[i].vertices[j];
            if (u.x != v.x || u.y != v.y || u.z != v.z || u.color != v.color) return false;
        }
    }
    return true;
}

// One DrawList is refilled through varied options and every view area. Each result must equal a
// fresh frame, so nothing left from the previous fill may survive, such as an extra batch, old
// vertices or a point size. The final Render after the flat views checks that flat-view state is
// cleared as well.
TEST(Render, FrameRebuiltInPlaceEqualsAFreshOne) {
    Model m = MakeModel(12, 10);
    m.EdgePool = {{0, 1}};
    DrawList reused;
    DisplayOptions options;
    const DisplayOptions variants[] = {
        {true, true, ModelView::Big, ColorOption::Vertex},
        {false, false, ModelView::Edge, ColorOption::Vertex},
        {true, false, ModelView::Small, ColorOption::Polygon},
        {false, true, ModelView::Big, ColorOption::Polygon},
    };
    for (const DisplayOptions& o : variants) {
        RenderInto(m, ViewState{}, ViewColors{}, o, reused);
        EXPECT_TRUE(SameFrame(reused, Render(m, ViewState{}, ViewColors{}, o)));
    }
    for (ViewArea area : {ViewArea::Front, ViewArea::Top, ViewArea::Side}) {
        FlatViewFrameInto(area, m, ViewState{}, ViewColors{}, options, reused);
        EXPECT_TRUE(SameFrame(reused, FlatViewFrame(area, m, ViewState{}, ViewColors{}, options)));
    }
    RenderInto(m, ViewState{}, ViewColors{}, options, reused);
    EXPECT_TRUE(SameFrame(reused, Render(m, ViewState{}, ViewColors{}, options)));
}

}  // namespace
}  // namespace vexlor::test
