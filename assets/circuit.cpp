// The blue circuit-board texture: traces that run on a grid in the eight compass
// directions, never cross, and end in round pads, plus a few chips with pins.
//
// The random walk uses std::mt19937, whose sequence the C++ standard fixes, and picks
// numbers with plain modulo rather than a distribution (whose output is left to each
// library), so every build draws the same board.
#include <QLinearGradient>
#include <QPainterPath>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "assets/artwork.h"

namespace artwork {
namespace {

constexpr double kPitch = 6.0;  // grid spacing in pixels
constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// The grid the traces are laid on: which nodes are taken and which diagonal crossings.
class Board {
  public:
    Board(int cols, int rows) : cols_(cols), rows_(rows), taken_(std::size_t(cols * rows)) {}

    bool inside(int x, int y) const { return x >= 1 && y >= 1 && x < cols_ - 1 && y < rows_ - 1; }
    bool free(int x, int y) const { return inside(x, y) && !taken_[index(x, y)]; }
    void take(int x, int y) { taken_[index(x, y)] = true; }

    // A diagonal step from (x, y) in direction d may not cross another diagonal step.
    bool stepAllowed(int x, int y, int d) const {
        if (!free(x + kDx[d], y + kDy[d])) return false;
        return d % 2 == 0 || !crossings_.count(crossing(x, y, d));
    }
    void step(int x, int y, int d) {
        take(x + kDx[d], y + kDy[d]);
        if (d % 2 == 1) crossings_.insert(crossing(x, y, d));
    }

  private:
    std::size_t index(int x, int y) const { return std::size_t(y * cols_ + x); }
    static std::pair<int, int> crossing(int x, int y, int d) {
        return {std::min(x, x + kDx[d]), std::min(y, y + kDy[d])};
    }
    int cols_, rows_;
    std::vector<bool> taken_;
    std::set<std::pair<int, int>> crossings_;
};

unsigned pick(std::mt19937 &rng, unsigned n) {
    return static_cast<unsigned>(rng() % n);
}

QPointF node(const QRectF &area, QPoint cell) {
    return area.topLeft() + QPointF(cell.x() * kPitch, cell.y() * kPitch);
}

// Walks one trace from `start` and returns its nodes (just `start` if it could not move).
std::vector<QPoint> walkTrace(Board &board, std::mt19937 &rng, QPoint start) {
    std::vector<QPoint> nodes{start};
    board.take(start.x(), start.y());
    int d = static_cast<int>(pick(rng, 8));
    const unsigned total = 6 + pick(rng, 26);
    unsigned run = 2 + pick(rng, 6);
    for (unsigned i = 0; i < total; ++i) {
        if (run-- == 0) {
            d = (d + (pick(rng, 2) ? 1 : 7)) % 8;  // turn by 45 degrees
            run = 2 + pick(rng, 7);
        }
        const QPoint here = nodes.back();
        if (!board.stepAllowed(here.x(), here.y(), d)) break;
        board.step(here.x(), here.y(), d);
        nodes.push_back(here + QPoint(kDx[d], kDy[d]));
    }
    return nodes;
}

void drawTrace(QPainter &p, const QRectF &area, const std::vector<QPoint> &nodes, bool bright) {
    QPainterPath path(node(area, nodes.front()));
    for (std::size_t i = 1; i < nodes.size(); ++i) path.lineTo(node(area, nodes[i]));
    const QColor copper = bright ? QColor(78, 140, 232) : QColor(46, 98, 196);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(6, 18, 56, 170), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(0.8, 0.8));
    p.setPen(QPen(copper, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    for (QPoint end : {nodes.front(), nodes.back()}) {
        p.setPen(QPen(copper, 1.0));
        p.setBrush(QColor(150, 196, 250));
        p.drawEllipse(node(area, end), 1.9, 1.9);
    }
}

// A chip: a dark package with a row of pins along each long side. Marks its cells taken.
void drawChip(QPainter &p, const QRectF &area, Board &board, QPoint cell, int w, int h) {
    for (int y = cell.y() - 1; y <= cell.y() + h + 1; ++y)
        for (int x = cell.x(); x <= cell.x() + w; ++x)
            if (board.inside(x, y)) board.take(x, y);
    const QPointF a = node(area, cell);
    const QRectF body(a.x() - 1, a.y(), w * kPitch + 2, h * kPitch);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 180, 200));
    for (int x = 0; x <= w; ++x) {
        const double px = a.x() + x * kPitch - 1.0;
        p.drawRect(QRectF(px, body.top() - 3, 2, 3));
        p.drawRect(QRectF(px, body.bottom(), 2, 3));
    }
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(40, 46, 62));
    shade.setColorAt(1, QColor(14, 16, 24));
    p.setBrush(shade);
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.drawRoundedRect(body, 1.2, 1.2);
    p.setBrush(QColor(70, 78, 98));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(body.left() + 3, body.top() + 3), 1.1, 1.1);
}

}  // namespace

void paintCircuitBoard(QPainter &p, const QRectF &area, unsigned seed,
                       const QPainterPath &chipArea) {
    std::mt19937 rng(seed);
    QLinearGradient base(area.topLeft(), area.bottomRight());
    base.setColorAt(0, QColor(22, 58, 140));
    base.setColorAt(0.5, QColor(16, 46, 118));
    base.setColorAt(1, QColor(12, 34, 92));
    p.fillRect(area, base);
    const int cols = static_cast<int>(area.width() / kPitch) + 1;
    const int rows = static_cast<int>(area.height() / kPitch) + 1;
    Board board(cols, rows);
    for (int i = 0, placed = 0; i < 400 && placed < 4; ++i) {
        const QPoint cell(2 + static_cast<int>(pick(rng, unsigned(cols - 12))),
                          3 + static_cast<int>(pick(rng, unsigned(rows - 8))));
        const int w = 3 + static_cast<int>(pick(rng, 5));
        const QRectF outline =
            QRectF(node(area, cell), QSizeF(w * kPitch, 2 * kPitch)).adjusted(-8, -8, 8, 8);
        if (!chipArea.contains(outline)) continue;
        drawChip(p, area, board, cell, w, 2);
        ++placed;
    }
    for (int i = 0; i < 900; ++i) {
        const QPoint start(static_cast<int>(pick(rng, unsigned(cols))),
                           static_cast<int>(pick(rng, unsigned(rows))));
        if (!board.free(start.x(), start.y())) continue;
        const std::vector<QPoint> nodes = walkTrace(board, rng, start);
        if (nodes.size() >= 4) drawTrace(p, area, nodes, pick(rng, 5) == 0);
    }
}

}  // namespace artwork
