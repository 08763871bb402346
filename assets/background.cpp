// The background picture: the body with its edge, the title and small texts, and the
// screen with its rim and flares. The clickable elements (marks, buttons, arrows) and the
// logo are painted by controls.cpp; this file lays everything out in order.
#include <QPainterPath>
#include <QRadialGradient>

#include "assets/artwork.h"
#include "generated/version.h"

namespace artwork {

namespace {

constexpr unsigned kBoardSeed = 20'261'212;

// The body's outline: a rounded rectangle whose corners cross each corner's diagonal
// about 30 pixels in, wide enough apart that the two marks sit outside it.
QPainterPath bodyOutline() {
    QPainterPath path;
    path.addRoundedRect(QRectF(5.5, 5.5, kWidth - 11, kHeight - 11), 90, 90);
    return path;
}

// Where chips may sit: inside the body, clear of everything painted over the board.
QPainterPath chipArea() {
    QPainterPath area;
    area.addRoundedRect(QRectF(14, 14, kWidth - 28, kHeight - 28), 80, 80);
    const QRectF covered[] = {{11, 50, 292, 259},  {63, 17, 308, 29},  {303, 47, 104, 10},
                              {332, 119, 80, 81},  {325, 204, 96, 11}, {320, 250, 80, 72},
                              {251, 330, 118, 71}, {85, 329, 151, 68}};
    for (const QRectF &r : covered) {
        QPainterPath hole;
        hole.addRect(r);
        area = area.subtracted(hole);
    }
    return area;
}

void paintBody(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(0, 0, 0));
    // The dark corners outside the body carry a faint sheen so they read as a surface.
    QLinearGradient corner(0, 0, 0, kHeight);
    corner.setColorAt(0, QColor(30, 32, 40));
    corner.setColorAt(1, QColor(10, 10, 14));
    p.fillRect(QRectF(5, 5, kWidth - 10, kHeight - 10), corner);
    const QPainterPath outline = bodyOutline();
    p.save();
    p.setClipPath(outline);
    paintCircuitBoard(p, QRectF(5, 5, kWidth - 10, kHeight - 10), kBoardSeed, chipArea());
    p.restore();
    p.strokePath(outline, QPen(QColor(0, 0, 0), 3.0));
    QPainterPath glint;
    glint.addRoundedRect(QRectF(8, 8, kWidth - 16, kHeight - 16), 87, 87);
    p.strokePath(glint, QPen(QColor(120, 170, 240, 150), 1.0));
}

void paintTitle(QPainter &p) {
    const QRectF rect(63, 17, 308, 29);
    QLinearGradient red(0, rect.top(), 0, rect.bottom());
    red.setColorAt(0, QColor(255, 120, 96));
    red.setColorAt(0.45, QColor(238, 16, 10));
    red.setColorAt(1, QColor(150, 0, 0));
    const QString title = QStringLiteral("QUILLANE " QUILLANE_VERSION " BETA");
    drawFittedText(p, rect.translated(2, 2), title, titleFont(), QColor(0, 0, 0, 140), Qt::NoPen);
    drawFittedText(p, rect, title, titleFont(), red, QPen(QColor(40, 0, 0), 2.6));
}

void paintSmallCapitals(QPainter &p, const QRectF &rect, const QString &text) {
    drawFittedText(p, rect, text, titleFont(), QColor(255, 255, 255),
                   QPen(QColor(0, 10, 40, 200), 1.6));
}

void paintFlare(QPainter &p, QPointF centre, double radius, QColor colour) {
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, colour);
    colour.setAlpha(colour.alpha() / 3);
    glow.setColorAt(0.45, colour);
    colour.setAlpha(0);
    glow.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

// Soft flares, kept dim so the yellow, red and green texts over them stay readable.
void paintFlares(QPainter &p) {
    const QPointF hot(107, 140);
    paintFlare(p, hot, 78, QColor(110, 130, 175, 95));
    paintFlare(p, hot, 10, QColor(200, 215, 240, 90));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 40, 40, 30), 5.0));
    p.drawEllipse(hot, 24, 24);
    p.setPen(QPen(QColor(240, 70, 60, 70), 1.2));
    p.drawEllipse(hot, 24, 24);
    QLinearGradient streak(hot.x() - 90, 0, hot.x() + 90, 0);
    streak.setColorAt(0, QColor(150, 170, 220, 0));
    streak.setColorAt(0.5, QColor(150, 170, 220, 60));
    streak.setColorAt(1, QColor(150, 170, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(streak);
    p.drawEllipse(hot, 90, 1.2);
    paintFlare(p, QPointF(188, 200), 14, QColor(110, 150, 220, 55));
    paintFlare(p, QPointF(228, 232), 26, QColor(90, 120, 170, 40));
    paintFlare(p, QPointF(262, 258), 8, QColor(120, 200, 140, 50));
}

void paintScreen(QPainter &p) {
    const QRectF interior(19, 58, 276, 243);
    const QRectF rim = interior.adjusted(-8, -8, 8, 8);
    p.setPen(QPen(QColor(0, 0, 0), 2.0));
    QLinearGradient light(rim.topLeft(), rim.bottomRight());
    light.setColorAt(0, QColor(214, 228, 250));
    light.setColorAt(0.5, QColor(160, 182, 220));
    light.setColorAt(1, QColor(104, 124, 168));
    p.setBrush(light);
    p.drawRoundedRect(rim, 35, 35);
    QPainterPath inside;
    inside.addRoundedRect(interior, 28, 28);
    p.fillPath(inside, QColor(5, 6, 10));
    p.save();
    p.setClipPath(inside);
    paintFlares(p);
    p.restore();
    p.strokePath(inside, QPen(QColor(20, 26, 40), 1.5));
}

}  // namespace

QImage drawBackground(int scale) {
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paintBody(p);
    paintTitle(p);
    paintSmallCapitals(p, QRectF(303, 47, 104, 10), QStringLiteral("WWW.QUILLANE.ORG"));
    paintScreen(p);
    paintLogo(p, QRectF(332, 119, 80, 81));
    paintSmallCapitals(p, QRectF(325, 204, 96, 11), QStringLiteral("M. ARDEN & T. VOSS"));
    paintButton(p, QRectF(327, 250, 73, 32), QStringLiteral("OPEN"));
    paintButton(p, QRectF(320, 290, 66, 32), QStringLiteral("HELP"));
    paintButton(p, QRectF(273, 330, 96, 33), QStringLiteral("ABOUT"));
    paintButton(p, QRectF(251, 368, 100, 33), QStringLiteral("SUBMIT"));
    paintArrowBox(p, QRectF(85, 329, 151, 68));
    paintArrow(p, QRectF(108, 356, 28, 22), true);
    paintArrow(p, QRectF(189, 351, 25, 27), false);
    paintMarks(p);
    return image;
}

}  // namespace artwork
