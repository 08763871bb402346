// The application icon: a small blue circuit-board tile holding the player's screen with
// a red Q on it. It is drawn in a 64-unit square scaled to the size asked for; the
// 16-colour version for the 32-pixel icon is made from it by toSixteenColours.
#include <QLinearGradient>
#include <QPainterPath>
#include <array>

#include "assets/artwork.h"

namespace artwork {
namespace {

// The fixed palette of the 16-colour icon, index 0 being fully transparent.
const std::array<QRgb, 16> kPalette = {
    qRgba(0, 0, 0, 0), qRgb(0, 0, 0),       qRgb(12, 34, 92),    qRgb(22, 58, 140),
    qRgb(46, 98, 196), qRgb(150, 196, 250), qRgb(214, 228, 250), qRgb(112, 132, 176),
    qRgb(6, 8, 14),    qRgb(130, 0, 0),     qRgb(228, 14, 12),   qRgb(255, 120, 96),
    qRgb(20, 200, 60), qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(48, 50, 62)};

int nearestIndex(QRgb colour) {
    if (qAlpha(colour) < 128) return 0;
    int best = 1;
    long bestDistance = -1;
    for (int i = 1; i < int(kPalette.size()); ++i) {
        const long dr = qRed(colour) - qRed(kPalette[i]);
        const long dg = qGreen(colour) - qGreen(kPalette[i]);
        const long db = qBlue(colour) - qBlue(kPalette[i]);
        const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Where the parts go in the 64-unit square. Small sizes put edges on whole pixels and
// drop the thin black lines and the traces, which would only blur there.
struct Layout {
    double tilePen;
    QRectF rim;
    double rimPen;
    QRectF screen;
    QRectF letter;
    double letterPen;
    bool traces;
};

Layout layoutFor(int size) {
    if (size <= 16)
        return {4.0, {8, 8, 48, 48}, 0.0, {12, 12, 40, 40}, {17, 14, 30, 37}, 0.0, false};
    if (size <= 32)
        return {4.0, {8, 8, 48, 48}, 0.0, {14, 14, 36, 36}, {18, 16, 28, 34}, 1.0, false};
    return {2.0, {9, 9, 46, 46}, 1.5, {14, 14, 36, 36}, {19, 16, 26, 33}, 2.0, true};
}

void paintTile(QPainter &p, const Layout &layout) {
    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 60, 60), 13, 13);
    p.save();
    p.setClipPath(tile);
    if (layout.traces) {
        p.save();
        p.scale(0.5, 0.5);  // traces at half size keep the board fine-grained
        paintCircuitBoard(p, QRectF(0, 0, 128, 128), 64, QPainterPath());
        p.restore();
    } else {
        QLinearGradient blue(0, 0, 64, 64);
        blue.setColorAt(0, QColor(22, 58, 140));
        blue.setColorAt(1, QColor(12, 34, 92));
        p.fillRect(QRectF(0, 0, 64, 64), blue);
    }
    p.restore();
    p.strokePath(tile, QPen(QColor(0, 0, 0), layout.tilePen));
}

void paintScreenWithQ(QPainter &p, const Layout &layout) {
    QLinearGradient light(layout.rim.topLeft(), layout.rim.bottomRight());
    light.setColorAt(0, QColor(214, 228, 250));
    light.setColorAt(1, QColor(112, 132, 176));
    p.setPen(layout.rimPen > 0 ? QPen(QColor(0, 0, 0), layout.rimPen) : QPen(Qt::NoPen));
    p.setBrush(light);
    p.drawRoundedRect(layout.rim, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 8, 14));
    p.drawRoundedRect(layout.screen, 7, 7);
    QLinearGradient red(0, layout.letter.top(), 0, layout.letter.bottom());
    red.setColorAt(0, QColor(255, 120, 96));
    red.setColorAt(0.45, QColor(228, 14, 12));
    red.setColorAt(1, QColor(130, 0, 0));
    const QPen outline =
        layout.letterPen > 0 ? QPen(QColor(40, 0, 0), layout.letterPen) : QPen(Qt::NoPen);
    drawFittedText(p, layout.letter, QStringLiteral("Q"), buttonFont(), red, outline);
}

}  // namespace

QImage drawIconSquare(int size, const std::function<void(QPainter &)> &paint) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    paint(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage drawIcon(int size) {
    return drawIconSquare(size, [size](QPainter &p) {
        const Layout layout = layoutFor(size);
        paintTile(p, layout);
        paintScreenWithQ(p, layout);
    });
}

QImage toSixteenColours(const QImage &icon) {
    const QImage source = icon.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(QList<QRgb>(kPalette.begin(), kPalette.end()));
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) out[x] = uchar(nearestIndex(in[x]));
    }
    return indexed;
}

}  // namespace artwork
