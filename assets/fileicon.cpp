// The icon of a questionnaire file in a file manager: a white page with a folded corner,
// carrying the player's dark screen with its red Q and three answer lines, the second chosen
// in bright green as the player marks it. Drawn in a 64-unit square scaled to the size asked
// for; below 32 pixels the answer lines shrink to two so they stay apart.
#include <QLinearGradient>
#include <QPainterPath>

#include "assets/artwork.h"

namespace artwork {
namespace {

void paintPage(QPainter &p) {
    QPainterPath page;
    page.moveTo(10, 3);
    page.lineTo(42, 3);
    page.lineTo(54, 15);
    page.lineTo(54, 61);
    page.lineTo(10, 61);
    page.closeSubpath();
    QLinearGradient paper(0, 3, 0, 61);
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(214, 228, 250));
    p.setPen(QPen(QColor(48, 50, 62), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(paper);
    p.drawPath(page);

    QPainterPath fold;
    fold.moveTo(42, 3);
    fold.lineTo(42, 15);
    fold.lineTo(54, 15);
    fold.closeSubpath();
    p.setBrush(QColor(150, 196, 250));
    p.drawPath(fold);
}

void paintScreen(QPainter &p, int size) {
    const QRectF screen(16, 11, 24, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 8, 14));
    p.drawRoundedRect(screen, 4, 4);
    QLinearGradient red(0, screen.top(), 0, screen.bottom());
    red.setColorAt(0, QColor(255, 120, 96));
    red.setColorAt(0.45, QColor(228, 14, 12));
    red.setColorAt(1, QColor(130, 0, 0));
    const QPen outline = size >= 48 ? QPen(QColor(40, 0, 0), 1.0) : QPen(Qt::NoPen);
    drawFittedText(p, screen.adjusted(6, 3, -6, -2), QStringLiteral("Q"), buttonFont(), red,
                   outline);
}

void paintAnswers(QPainter &p, int size) {
    const QList<double> rows = size < 32 ? QList<double>{41, 51} : QList<double>{39, 46, 53};
    for (int i = 0; i < rows.size(); ++i) {
        const bool chosen = i == 1;
        p.fillRect(QRectF(16, rows[i], 32, size < 32 ? 5 : 4),
                   chosen ? QColor(20, 200, 60) : QColor(0, 128, 0));
    }
}

}  // namespace

QImage drawFileIcon(int size) {
    return drawIconSquare(size, [size](QPainter &p) {
        paintPage(p);
        paintScreen(p, size);
        paintAnswers(p, size);
    });
}

}  // namespace artwork
