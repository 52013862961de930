/*
 * A software rasterizer that turns a DrawList into an RGB Picture. RasterizeFrame multiplies the
 * projection by the model-view matrix built from the frame's transforms, and takes each vertex
 * into clip coordinates. Points, lines and triangles are clipped only against the near and far
 * planes, mapped to window coordinates and plotted into a Canvas. The Canvas holds colour bytes
 * and, when depth testing is on, a depth buffer; x and y are limited pixel by pixel in Plot.
 * Matrices are 16 doubles in column-major order, with element (row, col) at index col * 4 + row.
 */
#include "views/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexlor {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Element (row, col) of the result is the sum over k of a(row, k) times b(k, col).
Matrix4 Multiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 r{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += a[static_cast<size_t>(k * 4 + row)] * b[static_cast<size_t>(col * 4 + k)];
            r[static_cast<size_t>(col * 4 + row)] = s;
        }
    return r;
}

// Lets a matrix be written row by row but stored column-major. The translation x in row 0, column
// 3 lands at index 12.
Matrix4 FromRows(std::array<std::array<double, 4>, 4> rows) {
    Matrix4 m{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) m[static_cast<size_t>(col * 4 + row)] = rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
    return m;
}

Matrix4 Translation(double x, double y, double z) {
    return FromRows({{{1, 0, 0, x}, {0, 1, 0, y}, {0, 0, 1, z}, {0, 0, 0, 1}}});
}

// glRotatef: degrees about an axis that need not be of unit length.
Matrix4 Rotation(double degrees, double x, double y, double z) {
    const double len = std::sqrt(x * x + y * y + z * z);
    // An all-zero axis gives the identity rather than dividing by zero.
    if (len == 0.0) return IdentityMatrix();
    x /= len;
    y /= len;
    z /= len;
    const double c = std::cos(degrees * kPi / 180.0), s = std::sin(degrees * kPi / 180.0), t = 1.0 - c;
    return FromRows({{{x * x * t + c, x * y * t - z * s, x * z * t + y * s, 0},
                      {y * x * t + z * s, y * y * t + c, y * z * t - x * s, 0},
                      {x * z * t - y * s, y * z * t + x * s, z * z * t + c, 0},
                      {0, 0, 0, 1}}});
}

// Each operation multiplies on the right. The last one listed therefore acts first on a vertex.
Matrix4 ModelView(const std::vector<DrawTransform>& ops) {
    Matrix4 m = IdentityMatrix();
    for (const DrawTransform& t : ops) {
        switch (t.kind) {
            case DrawTransform::Kind::Scale:
                m = Multiply(m, FromRows({{{t.x, 0, 0, 0}, {0, t.y, 0, 0}, {0, 0, t.z, 0}, {0, 0, 0, 1}}}));
                break;
            case DrawTransform::Kind::Rotate: m = Multiply(m, Rotation(t.angle, t.x, t.y, t.z)); break;
            case DrawTransform::Kind::Translate: m = Multiply(m, Translation(t.x, t.y, t.z)); break;
        }
    }
    return m;
}

// A vertex in clip coordinates with its colour.
struct ClipVertex {
    double x, y, z, w;
    double r, g, b;
};

// Interpolates every component, w included, in clip space. This keeps the cut point correct under
// perspective.
ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t,
            a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Distances to the near (z = -w) and far (z = w) planes; inside where both are >= 0.
double NearDistance(const ClipVertex& v) { return v.z + v.w; }
double FarDistance(const ClipVertex& v) { return v.w - v.z; }

// A vertex in window coordinates: x, y in pixels from the bottom left, depth 0 .. 1, and
// 1 / w for colours that follow the perspective.
struct WindowVertex {
    double x, y, depth, invW;
    double r, g, b;
};

class Canvas {
public:
    // Depth starts at 1.0, the far end, so the first fragment at each pixel passes.
    Canvas(int width, int height, DrawColor clear, bool depthTest)
        : width_(width), height_(height), depthTest_(depthTest),
          color_(static_cast<size_t>(width) * static_cast<size_t>(height) * 3),
          depth_(static_cast<size_t>(width) * static_cast<size_t>(height), 1.0) {
        const uint8_t c[3] = {Byte(clear.r), Byte(clear.g), Byte(clear.b)};
        for (size_t i = 0; i < color_.size(); ++i) color_[i] = c[i % 3];
    }

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Maps x/w from -1..1 to 0..width. x/w = 0 on a width of 228 gives 114, the pixel border at
    // the middle.
    WindowVertex ToWindow(const ClipVertex& v) const {
        const double invW = 1.0 / v.w;
        return {(v.x * invW + 1.0) * 0.5 * width_, (v.y * invW + 1.0) * 0.5 * height_, (v.z * invW + 1.0) * 0.5,
                invW, v.r, v.g, v.b};
    }

    // One fragment at column x, row y counted from the bottom.
    void Plot(int x, int y, double depth, double r, double g, double b) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        // Rows are stored top-down: row y from the bottom goes to storage row height - 1 - y, so y
        // = 0 is the last row.
        const size_t at = static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
        if (depthTest_) {
            // Only a strictly nearer depth passes; an equal depth keeps the earlier fragment, and
            // NaN never passes.
            if (!(depth < depth_[at])) return;
            depth_[at] = depth;
        }
        color_[at * 3] = Byte(r);
        color_[at * 3 + 1] = Byte(g);
        color_[at * 3 + 2] = Byte(b);
    }

    Picture Take() { return {width_, height_, std::move(color_)}; }

    static uint8_t Byte(double c) {
        // 0.5 gives lround(127.5) = 128; values outside 0..1 are clamped first.
        return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
    }

private:
    int width_, height_;
    bool depthTest_;
    std::vector<uint8_t> color_;
    std::vector<double> depth_;
};

// GL's square points: the size rounded to whole pixels, centred on the point's pixel.
void DrawPoint(Canvas& canvas, const ClipVertex& v, float size) {
    // A point outside the depth range is dropped whole rather than clipped.
    if (NearDistance(v) < 0 || FarDistance(v) < 0 || v.w <= 0) return;
    const WindowVertex p = canvas.ToWindow(v);
    // Size 3.4 rounds to 3 pixels; anything below 0.5 still draws 1.
    const int n = std::max(1, static_cast<int>(std::lround(size)));
    // For x = 10.7 and n = 3, left = floor(9.7) = 9, so the point covers pixels 9 to 11, centred
    // on pixel 10 where x lies.
    const double left = std::floor(p.x - n / 2.0 + 0.5), bottom = std::floor(p.y - n / 2.0 + 0.5);
    // Huge or NaN coordinates are rejected before the conversion to int.
    if (!(std::fabs(left) < 1e9 && std::fabs(bottom) < 1e9)) return;
    for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx)
            canvas.Plot(static_cast<int>(left) + dx, static_cast<int>(bottom) + dy, p.depth, p.r, p.g, p.b);
}

// Clips a segment to the depth range; false when nothing of it is left.
bool ClipSegment(ClipVertex& a, ClipVertex& b) {
    // Clips against the near plane, then the far. t = da / (da - db) is where the distance reaches
    // 0 along the segment.
    for (const auto distance : {NearDistance, FarDistance}) {
        const double da = distance(a), db = distance(b);
        if (da < 0 && db < 0) return false;
        // The outside end is replaced by the crossing point, so the segment keeps its direction.
        if (da < 0) a = Lerp(a, b, da / (da - db));
        else if (db < 0) b = Lerp(b, a, db / (db - da));
    }
    return a.w > 0 && b.w > 0;
}

// One pixel per step along the longer axis, at the pixel centres the segment passes.
void DrawLine(Canvas& canvas, ClipVertex a, ClipVertex b) {
    if (!ClipSegment(a, b)) return;
    const WindowVertex p = canvas.ToWindow(a), q = canvas.ToWindow(b);
    const double dx = q.x - p.x, dy = q.y - p.y;
    // Stepping along the longer axis gives one pixel per column or row, so the line has no gaps.
    const bool alongX = std::fabs(dx) >= std::fabs(dy);
    const double from = alongX ? std::min(p.x, q.x) : std::min(p.y, q.y);
    const double to = alongX ? std::max(p.x, q.x) : std::max(p.y, q.y);
    const double span = alongX ? dx : dy;
    // A segment of zero length on screen draws nothing.
    if (span == 0.0) return;
    const int limit = alongX ? canvas.Width() : canvas.Height();
    // first and last bound the pixel centres i + 0.5 that lie in [from, to), kept inside the view.
    // From 2.3 to 6.0 gives pixels 2 to 5.
    const int first = static_cast<int>(std::max(0.0, std::ceil(from - 0.5)));
    const int last = static_cast<int>(std::min(static_cast<double>(limit), std::ceil(to - 0.5))) - 1;
    for (int i = first; i <= last; ++i) {
        const double t = ((i + 0.5) - (alongX ? p.x : p.y)) / span;
        const double other = alongX ? p.y + t * dy : p.x + t * dx;
        if (!(std::fabs(other) < 1e9)) continue;
        // The pixel whose centre lies in [other - 0.5, other + 0.5): a line exactly on a
        // pixel border (an axis through the middle of an even-sized view) takes the pixel
        // below or left of it, as GL's line rule does, not the one above or right.
        const int j = static_cast<int>(std::ceil(other)) - 1;
        // Depth and colour are interpolated linearly on the screen here, unlike the
        // perspective-correct colours of triangles.
        const double depth = p.depth + (q.depth - p.depth) * t;
        const double r = p.r + (q.r - p.r) * t, g = p.g + (q.g - p.g) * t, bl = p.b + (q.b - p.b) * t;
        if (alongX) canvas.Plot(i, j, depth, r, g, bl);
        else canvas.Plot(j, i, depth, r, g, bl);
    }
}

// Twice the signed area of a, b and (x, y); positive when they turn counter-clockwise.
double Edge(const WindowVertex& a, const WindowVertex& b, double x, double y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// A filled triangle already inside the depth range: the pixels whose centres lie inside,
// colours interpolated with the perspective, depth linear on the screen.
void FillTriangle(Canvas& canvas, const WindowVertex& a, const WindowVertex& b, const WindowVertex& c) {
    // Dividing the weights by area below makes both windings draw; a degenerate or non-finite
    // triangle draws nothing.
    const double area = Edge(a, b, c.x, c.y);
    if (area == 0.0 || !std::isfinite(area)) return;
    // The triangle's bounding box is clamped to the canvas, so Plot's own bounds test rarely fails
    // here.
    const double minX = std::max(0.0, std::floor(std::min({a.x, b.x, c.x})));
    const double maxX = std::min(canvas.Width() - 1.0, std::ceil(std::max({a.x, b.x, c.x})));
    const double minY = std::max(0.0, std::floor(std::min({a.y, b.y, c.y})));
    const double maxY = std::min(canvas.Height() - 1.0, std::ceil(std::max({a.y, b.y, c.y})));
    for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY); ++y)
        for (int x = static_cast<int>(minX); x <= static_cast<int>(maxX); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double wa = Edge(b, c, px, py) / area, wb = Edge(c, a, px, py) / area, wc = Edge(a, b, px, py) / area;
            // A centre exactly on an edge has weight 0 and passes, so both triangles sharing that
            // edge fill it.
            if (wa < 0 || wb < 0 || wc < 0) continue;
            const double depth = wa * a.depth + wb * b.depth + wc * c.depth;
            // Weights scaled by 1/w and renormalised by their sum give colours that follow the
            // perspective; with w = 1 everywhere this is plain barycentric.
            const double pa = wa * a.invW, pb = wb * b.invW, pc = wc * c.invW, sum = pa + pb + pc;
            canvas.Plot(x, y, depth, (pa * a.r + pb * b.r + pc * c.r) / sum, (pa * a.g + pb * b.g + pc * c.g) / sum,
                        (pa * a.b + pb * b.b + pc * c.b) / sum);
        }
}

// Cuts a polygon by one depth plane (Sutherland-Hodgman).
std::vector<ClipVertex> ClipPolygon(const std::vector<ClipVertex>& in, double (*distance)(const ClipVertex&)) {
    std::vector<ClipVertex> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % in.size()];
        const double da = distance(a), db = distance(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
    }
    return out;
}

void DrawTriangle(Canvas& canvas, const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, PolygonMode mode) {
    std::vector<ClipVertex> poly{a, b, c};
    // After both cuts the polygon is convex and has either fewer than 3 vertices or lies wholly
    // within the depth range.
    poly = ClipPolygon(poly, NearDistance);
    poly = ClipPolygon(poly, FarDistance);
    if (poly.size() < 3) return;
    if (mode == PolygonMode::Line) {
        // Outlines: the edges of the clipped polygon that were edges of the triangle; the
        // cut along a depth plane is drawn too, which a careful eye will not miss.
        for (size_t i = 0; i < poly.size(); ++i) DrawLine(canvas, poly[i], poly[(i + 1) % poly.size()]);
        return;
    }
    std::vector<WindowVertex> w;
    for (const ClipVertex& v : poly) {
        // A vertex with w <= 0 cannot be mapped to the window, so the whole polygon is dropped.
        if (v.w <= 0) return;
        w.push_back(canvas.ToWindow(v));
    }
    // A fan from the first vertex covers the convex clipped polygon.
    for (size_t i = 1; i + 1 < w.size(); ++i) FillTriangle(canvas, w[0], w[i], w[i + 1]);
}

// Computes m times (x, y, z, 1), reading m column-major; the colour is carried along unchanged.
ClipVertex Transform(const Matrix4& m, const DrawVertex& v) {
    const double x = v.x, y = v.y, z = v.z;
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14], m[3] * x + m[7] * y + m[11] * z + m[15],
            v.color.r, v.color.g, v.color.b};
}

}  // namespace

Matrix4 IdentityMatrix() { return FromRows({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}); }

// Without perspective the projection is the identity, the -1..1 cube. Otherwise it is the
// gluPerspective matrix times the gluLookAt matrix, with f = cot(fovy / 2): about 2.414 for 45
// degrees.
Matrix4 ProjectionMatrix(const GraphicsSetup& s) {
    if (!s.usePerspective) return IdentityMatrix();
    const double f = 1.0 / std::tan(s.fovy * kPi / 360.0);
    const Matrix4 perspective = FromRows({{{f / s.aspect, 0, 0, 0},
                                           {0, f, 0, 0},
                                           {0, 0, (s.zFar + s.zNear) / (s.zNear - s.zFar),
                                            2.0 * s.zFar * s.zNear / (s.zNear - s.zFar)},
                                           {0, 0, -1, 0}}});
    // The forward direction runs from eye to centre. The defaults (0, 0, 1.5) towards the origin
    // give (0, 0, -1) after normalising.
    double fw[3] = {s.center[0] - s.eye[0], s.center[1] - s.eye[1], s.center[2] - s.eye[2]};
    const auto normalise = [](double* v) {
        const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (len > 0) v[0] /= len, v[1] /= len, v[2] /= len;
    };
    normalise(fw);
    // side is forward × up. With the defaults, (0, 0, -1) × (0, 1, 0) = (1, 0, 0).
    double side[3] = {fw[1] * s.up[2] - fw[2] * s.up[1], fw[2] * s.up[0] - fw[0] * s.up[2],
                      fw[0] * s.up[1] - fw[1] * s.up[0]};
    normalise(side);
    // up is recomputed as side × forward, so an up vector not at right angles to forward is
    // straightened.
    const double up[3] = {side[1] * fw[2] - side[2] * fw[1], side[2] * fw[0] - side[0] * fw[2],
                          side[0] * fw[1] - side[1] * fw[0]};
    const Matrix4 look = FromRows({{{side[0], side[1], side[2], 0},
                                    {up[0], up[1], up[2], 0},
                                    {-fw[0], -fw[1], -fw[2], 0},
                                    {0, 0, 0, 1}}});
    // The final translation by -eye moves the eye to the origin before the look-at rotation and
    // the perspective.
    return Multiply(Multiply(perspective, look), Translation(-s.eye[0], -s.eye[1], -s.eye[2]));
}

Picture RasterizeFrame(const DrawList& frame, const Matrix4& projection, bool depthTest, int width, int height) {
    // A zero or negative size becomes 1 so the buffers are never empty.
    Canvas canvas(std::max(1, width), std::max(1, height), frame.clearColor, depthTest);
    const Matrix4 m = Multiply(projection, ModelView(frame.modelView));
    // An unset point size draws 1-pixel points, and an unset polygon mode fills.
    const float pointSize = frame.pointSize.value_or(1.0f);
    const PolygonMode mode = frame.polygonMode.value_or(PolygonMode::Fill);
    for (const DrawBatch& batch : frame.batches) {
        const auto& v = batch.vertices;
        switch (batch.kind) {
            case PrimitiveKind::Points:
                for (const DrawVertex& p : v) DrawPoint(canvas, Transform(m, p), pointSize);
                break;
            case PrimitiveKind::Lines:
                // Vertices are taken in pairs; an odd last vertex is ignored.
                for (size_t i = 0; i + 1 < v.size(); i += 2) DrawLine(canvas, Transform(m, v[i]), Transform(m, v[i + 1]));
                break;
            case PrimitiveKind::Triangles:
                // Vertices are taken in triples; one or two left over are ignored.
                for (size_t i = 0; i + 2 < v.size(); i += 3)
                    DrawTriangle(canvas, Transform(m, v[i]), Transform(m, v[i + 1]), Transform(m, v[i + 2]), mode);
                break;
        }
    }
    // Take moves the colour buffer out, so the canvas is not used after this.
    return canvas.Take();
}

}  // namespace vexlor
