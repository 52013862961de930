/*
 * Maps Qt buttons and modifiers to 1/2/4 masks, compares DrawLists byte for byte and runs GlView.
 * The core pushes frames through ShowFrame, which drops bit-identical repeats and, for flat views,
 * strips overdrawn points into painted_ before scheduling a paint. paintGL emits painted_, and
 * initializeGL uses the setup given to SetGraphics. Mouse and focus events go to the handlers from
 * SetMouseHandlers. After Release, frames are no longer counted and nothing is painted.
 */
#include "views/GlView.h"

#include "views/Overdraw.h"

#include <QMouseEvent>

#include <cstring>

#include <utility>

namespace vexlor::gui {

int ButtonMask(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= 1;
    if (buttons & Qt::RightButton) mask |= 2;
    if (buttons & Qt::MiddleButton) mask |= 4;
    return mask;
}

int ShiftMask(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= 1;
    if (modifiers & Qt::ControlModifier) mask |= 2;
    if (modifiers & Qt::AltModifier) mask |= 4;
    return mask;
}

namespace {

template <typename T>
bool SameBits(const T& a, const T& b) {
    // Raw bytes are compared, so -0.0 and 0.0 differ and a NaN equals a NaN with the same bits;
    // any padding would spoil this, hence the static_asserts in SameFrame.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // Sizes are compared first, and two empty vectors are equal without memcmp being called on
    // their possibly null data.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

bool SameFrame(const DrawList& a, const DrawList& b) {
    // The records are plain floats and enums without padding, so their bytes are their values.
    static_assert(sizeof(DrawVertex) == 6 * sizeof(float), "DrawVertex has no padding");
    static_assert(sizeof(DrawTransform) == sizeof(DrawTransform::Kind) + 4 * sizeof(float), "no padding");
    if (!SameBits(a.clearColor, b.clearColor) || !SameBits(a.modelView, b.modelView)) return false;
    // Either both optionals are empty, or both are set with equal bits.
    if (a.pointSize.has_value() != b.pointSize.has_value() || (a.pointSize && !SameBits(*a.pointSize, *b.pointSize)))
        return false;
    if (a.polygonMode != b.polygonMode || a.batches.size() != b.batches.size()) return false;
    for (size_t i = 0; i < a.batches.size(); ++i)
        if (a.batches[i].kind != b.batches[i].kind || !SameBits(a.batches[i].vertices, b.batches[i].vertices))
            return false;
    return true;
}

GlView::GlView(Kind kind, QWidget* parent) : QOpenGLWidget(parent), kind_(kind) {
    // Every pointer movement counts, with or without a button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // The right button belongs to the view's own handlers, which open its pop-up menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void GlView::SetGraphics(const GraphicsSetup& setup) { graphics_ = setup; }

void GlView::SetMouseHandlers(ViewMouseHandlers handlers) { handlers_ = std::move(handlers); }

void GlView::Release() { released_ = true; }

void GlView::ShowFrame(const DrawList& frame) {
    if (released_) return;
    ++frameCount_;
    // frameCount_ counts every frame given, but an identical one stops here and schedules no
    // paint, so PaintCount can fall behind FrameCount.
    if (SameFrame(frame, frame_)) return;
    frame_ = frame;
    // painted_ is a separate copy, so the overdraw pass never alters frame_, which later frames
    // are compared against.
    painted_ = frame;
    if (kind_ == Kind::Flat) DropOverdrawnPoints(painted_);
    // update() only schedules a paint; when several frames arrive before it runs, only the last is
    // drawn.
    update();
}

void GlView::initializeGL() {
    // The flat views keep the library's default state: identity projection, no depth test.
    if (kind_ != Kind::Perspective3D) return;
    // If SetGraphics has not been called before the context is made, the default fixed state is
    // used and the projection stays the identity.
    const GraphicsSetup setup = graphics_.value_or(GraphicsSetup{});
    ApplyFixed3DState(setup.fixed3D);
    if (graphics_ && graphics_->usePerspective) ApplyPerspective(*graphics_);
}

void GlView::paintGL() {
    if (released_) return;
    EmitDrawList(painted_);
    ++paintCount_;
}

MouseArgs GlView::Args(const QMouseEvent* event, int buttons) const {
    const QPointF p = event->position();
    return MouseArgs{buttons, ShiftMask(event->modifiers()), static_cast<float>(p.x()), static_cast<float>(p.y())};
}

void GlView::mousePressEvent(QMouseEvent* event) {
    // Press and release pass only the button that changed; a move passes every button held, e.g. 3
    // while left and right are both down.
    if (handlers_.press) handlers_.press(Args(event, ButtonMask(event->button())));
}

void GlView::mouseMoveEvent(QMouseEvent* event) {
    if (handlers_.move) handlers_.move(Args(event, ButtonMask(event->buttons())));
}

void GlView::mouseReleaseEvent(QMouseEvent* event) {
    if (handlers_.release) handlers_.release(Args(event, ButtonMask(event->button())));
}

void GlView::focusOutEvent(QFocusEvent* event) {
    QOpenGLWidget::focusOutEvent(event);
    if (handlers_.focusLost) handlers_.focusLost();
}

}  // namespace vexlor::gui
