// The painted elements of the background that hot spots lie over: the minimise and close
// marks, the four buttons, the arrow box with its arrows; and the logo beside them.
// Where each goes is decided by background.cpp.
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include "assets/artwork.h"

namespace artwork {
namespace {

// A soft shadow under a rounded box, built from a few widening translucent layers.
void paintShadow(QPainter &p, const QRectF &rect, double radius) {
    // The pen is cleared so the layers have no outline; callers set their own pen afterwards. Each
    // of the three layers has alpha 45, offset by (2, 2.5) and grown by 0.8 per step, so the
    // middle lies under all three and gets darker than the rim, which only the widest layer
    // covers. For a 22 x 24 box the widest layer is 26.8 x 28.8.
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 45));
        const QRectF r = rect.translated(2, 2.5).adjusted(-i * 0.8, -i * 0.8, i * 0.8, i * 0.8);
        p.drawRoundedRect(r, radius + i, radius + i);
    }
}

void paintMarkBox(QPainter &p, const QRectF &rect) {
    paintShadow(p, rect, 5);
    QLinearGradient light(rect.topLeft(), rect.bottomLeft());
    light.setColorAt(0, QColor(250, 252, 255));
    light.setColorAt(1, QColor(186, 196, 214));
    p.setPen(QPen(QColor(40, 44, 56), 1.2));
    p.setBrush(light);
    // The 0.6 inset is half the 1.2 pen, so the stroke stays inside `rect`.
    p.drawRoundedRect(rect.adjusted(0.6, 0.6, -0.6, -0.6), 5, 5);
}

// The gradient runs from `from` to `to`, so a line drawn between those same points is red at its
// start and green at its end.
QLinearGradient redToGreen(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0, QColor(226, 20, 20));
    g.setColorAt(1, QColor(20, 170, 40));
    return g;
}

}  // namespace

void paintMarks(QPainter &p) {
    const QRectF minimise(7, 5, 22, 24);
    paintMarkBox(p, minimise);
    // The minimise bar sits 8 above the box's bottom: 5 + 24 - 8 = 21.
    const double y = minimise.bottom() - 8;
    p.setPen(QPen(QBrush(redToGreen({12, y}, {24, y})), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, y), QPointF(24, y));

    const QRectF close(405, 8, 22, 22);
    paintMarkBox(p, close);
    // A 6-pixel inset on the 22-pixel close box leaves a 10 x 10 square for the cross. The green
    // stroke is drawn second, so it covers the red one where they meet.
    const QRectF x = close.adjusted(6, 6, -6, -6);
    p.setPen(QPen(QColor(214, 18, 18), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(x.topLeft(), x.bottomRight());
    p.setPen(QPen(QColor(24, 160, 40), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(x.bottomLeft(), x.topRight());
}

// A square built of six horizontal bars with a glossy top half on each.
void paintLogo(QPainter &p, const QRectF &rect) {
    constexpr int kBars = 6;
    // The six bars and their five gaps fill the height exactly: for a height of 81, each bar is
    // (81 - 15) / 6 = 11, and the last one ends at 70 + 11 = 81.
    const double gap = 3, bar = (rect.height() - (kBars - 1) * gap) / kBars;
    paintShadow(p, rect, 3);
    // This dark fill shows through the 3-pixel gaps between the bars.
    p.fillRect(rect.adjusted(1, 1, -1, -1), QColor(2, 30, 10));
    for (int i = 0; i < kBars; ++i) {
        const QRectF r(rect.left(), rect.top() + i * (bar + gap), rect.width(), bar);
        QLinearGradient green(r.topLeft(), r.bottomLeft());
        green.setColorAt(0, QColor(170, 255, 160));
        green.setColorAt(0.45, QColor(40, 236, 70));
        green.setColorAt(1, QColor(0, 160, 40));
        p.setPen(QPen(QColor(0, 50, 12), 1.0));
        p.setBrush(green);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    }
    p.setPen(QPen(QColor(0, 40, 8), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect.adjusted(0.8, 0.8, -0.8, -0.8), 3, 3);
}

void paintButton(QPainter &p, const QRectF &rect, const QString &word) {
    paintShadow(p, rect, 8);
    QLinearGradient dark(rect.topLeft(), rect.bottomLeft());
    dark.setColorAt(0, QColor(64, 68, 84));
    dark.setColorAt(0.5, QColor(30, 32, 42));
    dark.setColorAt(1, QColor(10, 11, 16));
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    p.setBrush(dark);
    // The 0.75 inset is half the 1.5 pen, keeping the dark edge inside `rect`. The inner line at
    // 2.5 gives a faint bevel.
    p.drawRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
    p.setPen(QPen(QColor(150, 160, 190, 110), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect.adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);
    // Words share one letter height; a long word is narrowed rather than shrunk.
    const double capHeight = 15.0, perLetter = 13.5;
    // The text gets 13.5 per character, capped at the button width less 12. For example, OPEN in
    // 73 gets min(61, 54) = 54, and SUBMIT in 100 gets min(88, 81) = 81. drawFittedText stretches
    // the word to that width.
    const double width = std::min(rect.width() - 12, perLetter * word.size());
    const QRectF text(rect.center().x() - width / 2, rect.center().y() - capHeight / 2, width,
                      capHeight);
    QLinearGradient grey(text.topLeft(), text.bottomLeft());
    grey.setColorAt(0, QColor(250, 250, 252));
    grey.setColorAt(1, QColor(170, 176, 190));
    drawFittedText(p, text, word, buttonFont(), grey, QPen(QColor(0, 0, 0), 1.6));
}

void paintArrowBox(QPainter &p, const QRectF &rect) {
    paintShadow(p, rect, 14);
    QLinearGradient blueGrey(rect.topLeft(), rect.bottomLeft());
    blueGrey.setColorAt(0, QColor(150, 166, 196));
    blueGrey.setColorAt(0.5, QColor(96, 112, 142));
    blueGrey.setColorAt(1, QColor(52, 62, 86));
    p.setPen(QPen(QColor(255, 255, 255), 1.6));
    p.setBrush(blueGrey);
    p.drawRoundedRect(rect.adjusted(0.8, 0.8, -0.8, -0.8), 14, 14);
    p.setPen(QPen(QColor(255, 255, 255), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect.adjusted(4.5, 4.5, -4.5, -4.5), 10, 10);
}

void paintArrow(QPainter &p, const QRectF &rect, bool pointsLeft) {
    // The 1-pixel inset is half the 2.0 pen, so the outline stays within `rect`.
    const QRectF r = rect.adjusted(1, 1, -1, -1);
    const QPolygonF head =
        pointsLeft ? QPolygonF({QPointF(r.left(), r.center().y()), r.topRight(), r.bottomRight()})
                   : QPolygonF({QPointF(r.right(), r.center().y()), r.topLeft(), r.bottomLeft()});
    QPainterPath path;
    path.addPolygon(head);
    // Closing the three-point polygon makes the stroke join at the tip as well as at the base
    // corners.
    path.closeSubpath();
    QLinearGradient red(r.topLeft(), r.bottomLeft());
    red.setColorAt(0, QColor(255, 110, 90));
    red.setColorAt(0.5, QColor(230, 10, 10));
    red.setColorAt(1, QColor(140, 0, 0));
    // The offset shadow and the dark outline are stroked before the fill, so the fill hides the
    // inner half of each stroke, as in drawFittedText.
    p.strokePath(path.translated(1.5, 1.5), QPen(QColor(0, 0, 0, 90), 2.0));
    p.strokePath(path, QPen(QColor(50, 0, 0), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.fillPath(path, red);
}

}  // namespace artwork
