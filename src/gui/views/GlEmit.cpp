/*
 * Issues fixed-function OpenGL calls. ApplyFixed3DState and ApplyPerspective set up the 3D context
 * once. EmitDrawList replays one DrawList per paint: it clears, rebuilds the model-view matrix
 * from the frame's transforms and draws each vertex batch from client-side arrays.
 * ApplyPerspective ends with the model-view matrix selected, which EmitDrawList then resets to the
 * identity.
 */
#include "views/GlEmit.h"

#include <QtGui/qopengl.h>

#include <GL/glu.h>

namespace vexlor::gui {

void ApplyFixed3DState(const Fixed3DState& state) {
    glFrontFace(GL_CCW);
    glEnable(GL_COLOR_MATERIAL);
    // With colour material on, the per-vertex colours from EmitDrawList's colour array become the
    // front ambient and diffuse material; specular and shininess come from the state.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT, GL_SPECULAR, state.specular);
    glMateriali(GL_FRONT, GL_SHININESS, state.shininess);
    glEnable(GL_TEXTURE_2D);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyPerspective(const GraphicsSetup& s) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The camera goes into the projection matrix, so EmitDrawList can load the identity into the
    // model-view matrix each frame without losing it.
    gluPerspective(s.fovy, s.aspect, s.zNear, s.zFar);
    gluLookAt(s.eye[0], s.eye[1], s.eye[2], s.center[0], s.center[1], s.center[2], s.up[0], s.up[1], s.up[2]);
    glMatrixMode(GL_MODELVIEW);
}

namespace {

GLenum PrimitiveMode(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Points: return GL_POINTS;
        case PrimitiveKind::Lines: return GL_LINES;
        // Triangles, and any value outside the three cases, reach the GL_TRIANGLES return below.
        case PrimitiveKind::Triangles: break;
    }
    return GL_TRIANGLES;
}

void EmitTransform(const DrawTransform& t) {
    switch (t.kind) {
        case DrawTransform::Kind::Scale: glScalef(t.x, t.y, t.z); break;
        case DrawTransform::Kind::Rotate: glRotatef(t.angle, t.x, t.y, t.z); break;
        case DrawTransform::Kind::Translate: glTranslatef(t.x, t.y, t.z); break;
    }
}

}  // namespace

void EmitDrawList(const DrawList& frame) {
    // The clear alpha is 0 whatever the frame holds.
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Transforms apply in list order, each multiplying onto the current matrix, so the last one
    // listed acts first on the vertices.
    for (const DrawTransform& t : frame.modelView) EmitTransform(t);
    // Point size and polygon mode are set only when the frame carries them; otherwise the value
    // left by earlier calls stays.
    if (frame.pointSize) glPointSize(*frame.pointSize);
    if (frame.polygonMode) glPolygonMode(GL_FRONT_AND_BACK, *frame.polygonMode == PolygonMode::Line ? GL_LINE : GL_FILL);
    // Each batch goes over in one call from the arrays it is stored in: with a software
    // renderer a glColor3f and glVertex3f per corner cost more than drawing the triangle.
    static_assert(sizeof(DrawVertex) == 6 * sizeof(float), "DrawVertex is x, y, z, r, g, b without padding");
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (const DrawBatch& batch : frame.batches) {
        // Empty batches are skipped, so an empty vector's data() is never handed to GL.
        if (batch.vertices.empty()) continue;
        const DrawVertex* first = batch.vertices.data();
        // Both pointers use the 24-byte record as their stride, so vertex k's position and colour
        // are both read from record k.
        glVertexPointer(3, GL_FLOAT, sizeof(DrawVertex), &first->x);
        glColorPointer(3, GL_FLOAT, sizeof(DrawVertex), &first->color.r);
        glDrawArrays(PrimitiveMode(batch.kind), 0, static_cast<GLsizei>(batch.vertices.size()));
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace vexlor::gui
