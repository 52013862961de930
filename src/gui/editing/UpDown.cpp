/*
 * Lays two auto-repeating arrow buttons over the widget, the upper half and the lower half, and
 * turns their clicks and wheel turns into Stepped(+1) or Stepped(-1).
 */
#include "editing/UpDown.h"

#include <QToolButton>
#include <QWheelEvent>

namespace vexlor::gui {

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setObjectName("up");
    down_->setObjectName("down");
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        // NoFocus keeps a click on an arrow from taking keyboard focus away from where it was.
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [this] { emit Stepped(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit Stepped(-1); });
}

void UpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the remainder, so an odd height is fully covered: height 21 gives 10
    // pixels above and 11 below.
    down_->setGeometry(0, half, width(), height() - half);
}

void UpDown::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    // Only the sign of the vertical delta counts, so one notch of 120 and a small touchpad delta
    // both give one step; a purely horizontal scroll gives no step but is still accepted.
    if (delta != 0) emit Stepped(delta > 0 ? 1 : -1);
    event->accept();
}

}  // namespace vexlor::gui
