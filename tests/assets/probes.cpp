/*
 * Averages the colour, or measures the share of pixels a predicate accepts, over a rectangle given
 * in window pixels, which is first scaled into picture pixels.
 */
#include "tests/assets/probes.h"

namespace artwork_test {

namespace {

template <typename Visit>
void forEachPixel(const QImage &image, QRect rect, int scale, Visit visit) {
    // The rect is scaled into picture pixels: rect (2,3) size 4×5 at scale 2 covers x 4..11, y
    // 6..15.
    const QRect scaled(rect.topLeft() * scale, rect.size() * scale);
    for (int y = scaled.top(); y <= scaled.bottom(); ++y)
        for (int x = scaled.left(); x <= scaled.right(); ++x) visit(image.pixelColor(x, y));
}

}  // namespace

Mean meanColour(const QImage &image, QRect rect, int scale) {
    Mean sum{0, 0, 0};
    int count = 0;
    forEachPixel(image, rect, scale, [&](QColor c) {
        sum.red += c.red();
        sum.green += c.green();
        sum.blue += c.blue();
        ++count;
    });
    // The sums are doubles, so the mean keeps its fraction.
    return {sum.red / count, sum.green / count, sum.blue / count};
}

double share(const QImage &image, QRect rect, int scale, const std::function<bool(QColor)> &kind) {
    int hits = 0, count = 0;
    forEachPixel(image, rect, scale, [&](QColor c) {
        hits += kind(c) ? 1 : 0;
        ++count;
    });
    return double(hits) / count;
}

}  // namespace artwork_test
