/*
 * Paints the program's picture at run time: ModelPicture draws two gradient-filled triangles on a
 * black square. The triangles share the edge from the top point to the front point, and each
 * corner is a fraction of the side, so the shape scales with the size. AppIcon gathers that
 * picture at four sizes into one icon.
 */
#include "app/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace vexlor::gui {

QPixmap ModelPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // Two faces of a small polygon model, shaded from corner to corner.
    const QPointF top(s * 0.5, s * 0.08), left(s * 0.08, s * 0.78), right(s * 0.92, s * 0.7), front(s * 0.48, s * 0.94);
    QLinearGradient warm(top, front);
    warm.setColorAt(0, QColor(255, 210, 60));
    warm.setColorAt(1, QColor(200, 40, 30));
    QLinearGradient cool(top, right);
    cool.setColorAt(0, QColor(90, 200, 255));
    cool.setColorAt(1, QColor(30, 60, 180));
    // The outline grows with the side: it is one pixel wide at size 48.
    p.setPen(QPen(Qt::white, s / 48.0));
    p.setBrush(warm);
    p.drawPolygon(QPolygonF({top, left, front}));
    p.setBrush(cool);
    p.drawPolygon(QPolygonF({top, front, right}));
    return picture;
}

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) icon.addPixmap(ModelPicture(size));
    return icon;
}

}  // namespace vexlor::gui
