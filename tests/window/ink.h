#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <utility>

namespace quillane::test {

// The ink of each row of a picture, from row `first`: how much of a pixel's worth it holds.
struct Ink {
    int first = 0;
    QList<double> rows;

    double at(int y) const { return y >= first && y < first + rows.size() ? rows[y - first] : 0; }
    // The first row and the row below the last that are seen: a row is once its ink adds up to
    // a quarter of a pixel, as a fainter one comes and goes with where between two pixels a
    // letter starts.
    std::pair<int, int> seen() const;
};

// The ink of each row of image, the first counted as row `first`.
Ink inkOf(const QImage& image, int first);

// A text drawn on one line in font with room on every side, its rows counted from where the
// top of its line would lie in a label.
Ink drawnWithRoom(const QString& text, const QFont& font);

}  // namespace quillane::test
