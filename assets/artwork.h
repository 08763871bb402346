// Drawing the player's artwork: the background picture and the application icon.
//
// Everything here paints in the picture's own pixel coordinates (435 x 411 for the
// background, 256 x 256 for the icon) through a QPainter that the caller may scale, so a
// double-size rendering has the same design with crisp edges. The functions only paint;
// choosing file names and writing files is left to draw_artwork.cpp and icofile.cpp.
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <functional>

namespace artwork {

// Width and height of the background picture in pixels at scale 1.
inline constexpr int kWidth = 435;
inline constexpr int kHeight = 411;

// Loads the bundled Debian fonts by file so the drawing never depends on fontconfig's
// choice of fallback. Returns false if one is missing.
bool loadFonts();
QFont titleFont();   // condensed bold, for the title and the small capitals
QFont buttonFont();  // bold, for the button words

// Fills `rect` with `text` drawn as an outline path, stretched to fit the rectangle.
void drawFittedText(QPainter &p, const QRectF &rect, const QString &text, const QFont &font,
                    const QBrush &fill, const QPen &outline);

// The blue circuit-board texture over `area`; `seed` makes it repeatable. Chips, which
// would look odd cut off, go only where they fit inside `chipArea`.
void paintCircuitBoard(QPainter &p, const QRectF &area, unsigned seed,
                       const QPainterPath &chipArea);

// Pieces of the background that the user clicks on, and the logo (controls.cpp).
void paintMarks(QPainter &p);
void paintLogo(QPainter &p, const QRectF &rect);
void paintButton(QPainter &p, const QRectF &rect, const QString &word);
void paintArrowBox(QPainter &p, const QRectF &rect);
void paintArrow(QPainter &p, const QRectF &rect, bool pointsLeft);

// The whole background picture, `scale` times the size of the window.
QImage drawBackground(int scale);

// A `size` x `size` picture, transparent and antialiased, that `paint` draws in a 64-unit
// square; the icons are drawn this way.
QImage drawIconSquare(int size, const std::function<void(QPainter &)> &paint);

// The icon at `size` x `size` pixels, full colour with alpha.
QImage drawIcon(int size);

// The writer's icon at `size` x `size` pixels: the player's with a quill over it.
QImage drawWriterIcon(int size);

// The icon of a questionnaire file at `size` x `size` pixels, full colour with alpha.
QImage drawFileIcon(int size);

// The same icon reduced to a fixed 16-colour palette (index 0 is transparent).
QImage toSixteenColours(const QImage &icon);

// Writes a Windows .ico holding `images` (each square, 256 pixels at most).
bool writeIco(const QString &path, const QList<QImage> &images);

}  // namespace artwork
