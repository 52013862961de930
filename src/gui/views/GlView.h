// A drawing area of the main window: a double-buffered RGBA OpenGL surface with a depth
// buffer, which shows the last frame the core handed to it and forwards the mouse to the
// core as button and shift masks.
#pragma once

#include "views/DrawList.h"
#include "views/GlEmit.h"

#include <QOpenGLWidget>

#include <functional>
#include <optional>

namespace vexlor::gui {

// Buttons: 1 left, 2 right, 4 middle. Shift: 1 Shift, 2 Ctrl, 4 Alt. Position in the
// view's pixels, x to the right and y downwards from the top left.
struct MouseArgs {
    int buttons = 0;
    int shift = 0;
    float x = 0.0f;
    float y = 0.0f;
};

struct ViewMouseHandlers {
    std::function<void(const MouseArgs&)> press;
    std::function<void(const MouseArgs&)> move;
    std::function<void(const MouseArgs&)> release;  // buttons: the button released
    std::function<void()> focusLost;
};

class GlView : public QOpenGLWidget {
    Q_OBJECT
public:
    enum class Kind { Flat, Perspective3D };

    GlView(Kind kind, QWidget* parent);

    // The 3D view's fixed state and camera, given once before the view is first shown.
    // Without the perspective the projection stays the identity.
    void SetGraphics(const GraphicsSetup& setup);

    void SetMouseHandlers(ViewMouseHandlers handlers);

    // Keeps the frame and shows it: the next paint draws it whole and swaps. A frame equal
    // to the one on show, bit for bit, would draw the same picture, so it costs nothing.
    void ShowFrame(const DrawList& frame);

    const DrawList& Frame() const { return frame_; }

    // The main window is closing: nothing is drawn into this area any more.
    void Release();

    // How many frames the view was given, and how many it actually drew into its surface
    // (for tests and benchmarks).
    long FrameCount() const { return frameCount_; }
    long PaintCount() const { return paintCount_; }

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    MouseArgs Args(const QMouseEvent* event, int buttons) const;

    Kind kind_;
    std::optional<GraphicsSetup> graphics_;
    ViewMouseHandlers handlers_;
    DrawList frame_;
    // What paintGL emits: the frame itself, or for a flat view the frame without the
    // points a later identical point paints over (the same picture, drawn faster).
    DrawList painted_;
    long frameCount_ = 0;
    long paintCount_ = 0;
    bool released_ = false;
};

// True when both frames hold the same operations and primitives, bit for bit.
bool SameFrame(const DrawList& a, const DrawList& b);

// The masks of Qt's buttons and keyboard modifiers.
int ButtonMask(Qt::MouseButtons buttons);
int ShiftMask(Qt::KeyboardModifiers modifiers);

}  // namespace vexlor::gui
