/*
 * Measures how much ink each pixel row of drawn text holds. drawnWithRoom lays the text out on one
 * line with a 40-pixel margin and draws it in black on a transparent image. inkOf sums each row's
 * alpha, and seen picks the rows above a quarter pixel.
 */
#include "tests/window/ink.h"

#include <QPainter>
#include <QTextLayout>

namespace quillane::test {

std::pair<int, int> Ink::seen() const {
    // With no row seen the result is inverted: ten rows from -40 give {-30, -40}.
    int top = first + int(rows.size()), bottom = first;
    for (int y = first; y < first + rows.size(); ++y) {
        if (at(y) < 0.25) continue;
        top = qMin(top, y);
        bottom = y + 1;
    }
    return {top, bottom};
}

Ink inkOf(const QImage& image, int first) {
    Ink ink{first, {}};
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        double inRow = 0;
        for (int x = 0; x < image.width(); ++x) inRow += qAlpha(row[x]) / 255.0;
        ink.rows << inRow;
    }
    return ink;
}

Ink drawnWithRoom(const QString& text, const QFont& font) {
    constexpr int kRoom = 40;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(kRoom, kRoom));
    layout.endLayout();
    QImage image(int(line.naturalTextWidth()) + 2 * kRoom, int(line.height()) + 2 * kRoom,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(0, 0));
    painter.end();
    // The line was placed 40 pixels down, so numbering from -40 puts its top at row 0.
    return inkOf(image, -kRoom);
}

}  // namespace quillane::test
