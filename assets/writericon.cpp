// The writer's icon: the player's icon with a quill laid across its lower right corner, so the
// two programs read as a pair in a menu while the pen tells which one makes questionnaires.
// Drawn in the 64-unit square of the player's icon; below 32 pixels the quill loses its vane
// lines, which would only blur there.
#include <QLinearGradient>
#include <QPainterPath>

#include "assets/artwork.h"

namespace artwork {
namespace {

// The feather, from the nib at the lower left to the tip at the upper right.
QPainterPath featherPath() {
    QPainterPath feather;
    feather.moveTo(24, 58);
    feather.cubicTo(30, 44, 44, 26, 62, 20);
    feather.cubicTo(60, 34, 48, 50, 30, 56);
    feather.closeSubpath();
    return feather;
}

void paintQuill(QPainter &p, int size) {
    p.save();
    p.translate(-4, -4);  // the nib inside the tile's rounded corner
    const QPainterPath feather = featherPath();
    QLinearGradient white(24, 58, 62, 20);
    white.setColorAt(0, QColor(214, 228, 250));
    white.setColorAt(1, QColor(255, 255, 255));
    p.setPen(QPen(QColor(6, 8, 14), size <= 16 ? 2.5 : 1.6));
    p.setBrush(white);
    p.drawPath(feather);
    // The shaft runs from the nib through the middle of the vane.
    p.setPen(QPen(QColor(48, 50, 62), size <= 16 ? 2.0 : 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 62), QPointF(56, 26));
    if (size > 16) {
        // Barbs, slanting back from the shaft towards the nib, kept inside the vane.
        p.save();
        p.setClipPath(feather);
        p.setPen(QPen(QColor(112, 132, 176), 0.8));
        for (int i = 0; i < 5; ++i) {
            const QPointF onShaft(30 + 5 * i, 52 - 5 * i);
            p.drawLine(onShaft, onShaft + QPointF(-8, -2));
            p.drawLine(onShaft, onShaft + QPointF(2, 8));
        }
        p.restore();
    }
    // A red nib, the colour of the player's Q.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(228, 14, 12));
    p.drawPolygon(QPolygonF({QPointF(18, 64), QPointF(21, 57), QPointF(25, 61)}));
    p.restore();
}

}  // namespace

QImage drawWriterIcon(int size) {
    const QImage player = drawIcon(size);
    return drawIconSquare(size, [&player, size](QPainter &p) {
        p.drawImage(QRectF(0, 0, 64, 64), player);
        paintQuill(p, size);
    });
}

}  // namespace artwork
