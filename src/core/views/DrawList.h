// One frame of a view as plain data. The renderers build these without any graphics
// library; the window layer emits them with OpenGL 1.1 calls. Everything about what is
// drawn (which triangles, which colours, what is skipped) is tested on these lists.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vexlor {

// Colour components from 0 to 1, already divided by 255.
struct DrawColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

inline bool operator==(const DrawColor& a, const DrawColor& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool operator!=(const DrawColor& a, const DrawColor& b) { return !(a == b); }

// A model-view operation, multiplied in after the identity, in list order
// (glScalef, glRotatef, glTranslatef).
struct DrawTransform {
    enum class Kind { Scale, Rotate, Translate };
    Kind kind = Kind::Scale;
    float angle = 0.0f;  // degrees, Rotate only
    float x = 0.0f;      // scale factors, rotation axis, or translation
    float y = 0.0f;
    float z = 0.0f;
};

enum class PrimitiveKind { Points, Lines, Triangles };  // GL_POINTS, GL_LINES, GL_TRIANGLES

struct DrawVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    DrawColor color;
};

// One glBegin/glEnd block; every vertex carries its own colour (glColor3f before glVertex3f).
struct DrawBatch {
    PrimitiveKind kind = PrimitiveKind::Triangles;
    std::vector<DrawVertex> vertices;
};

enum class PolygonMode { Fill, Line };  // glPolygonMode(GL_FRONT_AND_BACK, GL_FILL / GL_LINE)

struct DrawList {
    DrawColor clearColor;                    // glClearColor(r, g, b, 0), then clear colour and depth
    std::vector<DrawTransform> modelView;    // after glLoadIdentity on the model-view matrix
    std::optional<float> pointSize;          // glPointSize, when the view sets it
    std::optional<PolygonMode> polygonMode;  // glPolygonMode, when the view sets it
    std::vector<DrawBatch> batches;          // in drawing order
};

}  // namespace vexlor
