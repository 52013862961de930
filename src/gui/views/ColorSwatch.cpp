/*
 * Shows a 0x00BBGGRR colour number as the background of a sunken panel and emits Clicked when the
 * left button is released inside it.
 */
#include "views/ColorSwatch.h"

#include <QMouseEvent>

namespace vexlor::gui {

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
}

void ColorSwatch::SetColor(uint32_t color) {
    // color_ starts at 0xFFFFFFFF, so the first SetColor of any other value repaints; a repeat of
    // the current number is skipped.
    if (color == color_) return;
    color_ = color;
    QPalette p = palette();
    // The low byte is red: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    p.setColor(QPalette::Window, QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    setPalette(p);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // A press inside followed by a release outside the box is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

}  // namespace vexlor::gui
