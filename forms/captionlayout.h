#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <optional>

class QPainter;

namespace quillane {

// A caption with its access-key markers read: the text to draw, and which of its characters
// are underlined. "&" underlines the next character and is not drawn; "&&" draws one "&".
struct MarkedText {
    QString text;
    QList<int> underlined;  // indexes into text
};
MarkedText readMarkers(const QString& caption);

// One line of a caption as its label draws it: which characters of the drawn text it holds,
// where the whole line sits in the label, and the part of it that lies inside the label.
struct LaidLine {
    int start = 0;  // index into the drawn text
    int length = 0;
    QRectF place;    // the whole line, in the label's coordinates
    QRectF visible;  // the part drawn; empty for a line that does not show
    // The rows its letters cover, in the label's coordinates: marks may rise above its place
    // and sink below it.
    qreal inkTop = 0;
    qreal inkBottom = 0;

    bool shows() const { return !visible.isEmpty(); }
};

// How a caption fits its label, read from its layout, for a writer who wants to know what a
// person misses.
struct CaptionFit {
    QString text;           // the caption's text as it stands, markers read
    QList<int> lineStarts;  // where each line begins in text; it runs to where the next begins
    QStringList lines;      // every line of the caption, without the blanks it breaks at
    int wholeLines = 0;     // the leading lines drawn whole
    int shownLines = 0;     // the leading lines drawn, whole or in part; the rest do not show
    int room = 0;           // how many lines of the font the label's height holds, at least one
    QString tooWide;        // the first line wider than the label, if any
    QString cutAtTop;       // the first line, if its letters rise above the label's top edge
    bool isCut() const { return wholeLines < lines.size() || !tooWide.isEmpty(); }
    // The lines first to first + count - 1 as they stand in text, from the first letter to the
    // last: the blanks and line feeds between them as they are, and none added where a line
    // broke between letters (as Thai and Japanese lines do).
    QString linesText(int first, int count) const;
};

// A caption laid out in a label of a given size and font: access-key markers read, broken at
// word boundaries (and at line feeds) into lines placed one under the other, left-aligned or
// centred. The lines move down from the label's top as far as the marks above the first line's
// letters need to be drawn whole (up, for marks below a line that would run past the bottom),
// though never so far that a line whole without the move is cut; where the label leaves no
// room, the first line stays nearest its place and its fit says it is cut. Every line is placed;
// a line that runs past the bottom edge shows the part above it when that holds at least the
// upper half of its capitals, and otherwise nothing, like a line that starts below the edge;
// the first line is always drawn. A word wider than the label starts at its left edge and is
// cut at its right. It is the one place that decides what of a
// caption shows: the label paints through it and the writer's reports read it. It knows
// nothing of widgets.
// A line may also break between two letters at the breaks given, indexes into the drawn text
// (markers read) at which a line may begin; by default those wordBreaks() finds, which lets
// Thai break between its words where Qt finds no breaks of its own (Windows). Everything the
// layout gives counts in the drawn text as it stands, whatever it breaks at. Where the letters
// reach is measured at pixelRatio of the device's pixels to each of the label's, as it is drawn.
class CaptionLayout {
  public:
    CaptionLayout(const QString& caption, const QFont& font, QSizeF size, Qt::Alignment alignment,
                  const std::optional<QList<int>>& breaks = std::nullopt, qreal pixelRatio = 1);
    CaptionLayout(const CaptionLayout&) = delete;
    CaptionLayout& operator=(const CaptionLayout&) = delete;

    // The drawn text: the caption with its markers read.
    QString text() const { return text_; }
    const QList<LaidLine>& lines() const { return lines_; }
    // The characters of a line without the blanks or line feed it breaks at.
    QString lineText(int index) const;
    CaptionFit fit() const;
    // Draws the lines that show in the pen's colour, nothing outside the label.
    void draw(QPainter& painter) const;

  private:
    // Where a character of the drawn text, or the end of a line, lies in the text laid out,
    // which holds a zero-width space at each break given; and back.
    int laidIndex(int index) const;
    int drawnIndex(int laid) const;

    QString text_;
    QList<int> spaced_;  // the breaks given that lie between two letters, ascending
    QTextLayout layout_;
    QSizeF size_;
    QList<LaidLine> lines_;
};

}  // namespace quillane
