// Measuring regions of a picture: mean colours and the share of pixels of a kind. The artwork
// tests use them to see that an element of the background is where its hot spot will lie.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

namespace artwork_test {

struct Mean {
    double red, green, blue;
    double luminance() const { return 0.299 * red + 0.587 * green + 0.114 * blue; }
    double brightest() const { return std::max({red, green, blue}); }
};

// `rect` is in the window's pixels; `scale` says how many picture pixels make one.
Mean meanColour(const QImage &image, QRect rect, int scale);
double share(const QImage &image, QRect rect, int scale, const std::function<bool(QColor)> &kind);

inline bool isRed(QColor c) {
    return c.red() > 170 && c.green() < 100 && c.blue() < 100;
}
inline bool isLight(QColor c) {
    return c.red() > 170 && c.green() > 170 && c.blue() > 170;
}
inline bool isDark(QColor c) {
    return std::max({c.red(), c.green(), c.blue()}) < 90;
}

}  // namespace artwork_test
