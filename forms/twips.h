#pragma once

#include <QPoint>
#include <QRect>

namespace quillane {

// Every position and size of the window and its controls is written in twips, as the layout
// was drawn; the screen counts in pixels.
inline constexpr int kTwipsPerPixel = 15;

// A rectangle given in twips, in pixels: each edge goes to the nearest pixel.
inline QRect pixelRect(int left, int top, int width, int height) {
    const auto px = [](int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; };
    return QRect(QPoint(px(left), px(top)), QPoint(px(left + width) - 1, px(top + height) - 1));
}

// The pixels of a horizontal line one pixel wide from (x1, y) to (x2, y), given in twips.
inline QRect horizontalLine(int x1, int y, int x2) {
    return pixelRect(x1, y, x2 - x1 + kTwipsPerPixel, kTwipsPerPixel);
}

inline float toTwips(qreal pixels) {
    return float(pixels * kTwipsPerPixel);
}

}  // namespace quillane
