#include "forms/captionlayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "forms/thaibreaks.h"

namespace quillane {

MarkedText readMarkers(const QString& caption) {
    MarkedText out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            out.text += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            out.text += u'&';
            ++i;
        } else if (i + 1 < caption.size()) {
            out.underlined.append(int(out.text.size()));
        }
    }
    return out;
}

namespace {

// The breaks that lie between two letters, ascending, each once: a blank or a line feed breaks
// a line without help.
QList<int> betweenLetters(const QString& text, QList<int> breaks) {
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    QList<int> kept;
    for (int at : breaks)
        if (at > 0 && at < text.size() && !text[at - 1].isSpace() && !text[at].isSpace())
            kept.append(at);
    return kept;
}

QList<QTextLayout::FormatRange> underlines(const QList<int>& indexes) {
    QList<QTextLayout::FormatRange> formats;
    for (int index : indexes) {
        QTextLayout::FormatRange range;
        range.start = index;
        range.length = 1;
        range.format.setFontUnderline(true);
        formats.append(range);
    }
    return formats;
}

// The rows a line's letters cover, from the top of its box: marks above capitals, stacked Thai
// marks and the like rise above the line's ascent, marks below and tails sink below its
// descent. A font that stands in for missing letters (Chinese, Japanese, Korean) often has a
// deeper box than the label's own font, with nothing drawn in it, so the letters, not the box,
// decide.
struct InkRows {
    qreal top = 0;
    qreal bottom = 0;  // the row below the last inked
};

// The line is drawn once with room around it, as the label draws it, at as many of the
// screen's pixels to each of its own: the glyphs' boxes may reach a pixel past their ink. A
// row counts once its ink adds up to a quarter of a pixel: a fainter row is not seen, and comes
// and goes with where between two pixels a letter starts.
InkRows inkRows(const QTextLine& line, qreal pixelRatio) {
    const int room = qCeil(line.height());
    const QSize size(qCeil(line.x() + line.naturalTextWidth()) + 2 * room, 3 * room);
    QImage image(size * pixelRatio, QImage::Format_Alpha8);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(0);
    QPainter painter(&image);
    line.draw(&painter, QPointF(room, room - line.y()));
    painter.end();
    InkRows ink{line.ascent(), line.ascent()};
    bool inked = false;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        if (std::accumulate(row, row + image.width(), 0) < 64) continue;
        if (!inked) ink.top = y / pixelRatio - room;
        ink.bottom = (y + 1) / pixelRatio - room;
        inked = true;
    }
    return ink;
}

// How far the lines move down (up, when negative) from the top of the label so that the letters
// of the first line are whole: a mark that rises above the first line's ascent would be cut at
// the label's top, and a mark or tail below a one-line label's descent at its bottom. They move
// no further than a whole letter needs, in whole pixels so the letters keep their shapes, and
// never so far that a line whole where it was designed is cut at the bottom. Where the label
// holds no place that shows the line whole, the lines stay nearest to where they were designed
// and the cut shows in the fit.
qreal wholeLetterShift(const QList<InkRows>& ink, const QList<qreal>& tops, qreal height) {
    if (ink.isEmpty()) return 0;
    // The lowest ink of the lines that are whole unmoved, or of the first when none is.
    qreal lowest = tops[0] + ink[0].bottom;
    for (qsizetype i = 1; i < ink.size(); ++i)
        if (tops[i] + ink[i].bottom <= height) lowest = tops[i] + ink[i].bottom;
    const qreal down = std::ceil(-(tops[0] + ink[0].top));  // at least this far
    const qreal up = std::floor(height - lowest);           // at most this far
    return std::clamp(qreal(0), qMin(down, up), qMax(down, up));
}

}  // namespace

CaptionLayout::CaptionLayout(const QString& caption, const QFont& font, QSizeF size,
                             Qt::Alignment alignment, const std::optional<QList<int>>& breaks,
                             qreal pixelRatio)
    : size_(size) {
    const MarkedText marked = readMarkers(caption);
    text_ = marked.text;
    layout_.setFont(font);
    if (text_.isEmpty()) return;  // no lines, so nothing is drawn
    spaced_ = betweenLetters(text_, breaks ? *breaks : wordBreaks(text_));
    QString laid = withBreakMarks(text_, spaced_);
    laid.replace(u'\n', QChar::LineSeparator);
    layout_.setText(laid);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    QList<int> underlined;
    for (int index : marked.underlined) underlined.append(laidIndex(index));
    layout_.setFormats(underlines(underlined));

    const QRectF label(QPointF(0, 0), size);
    // How far into a line its capitals reach half their height: a line cut by the bottom edge
    // shows only if that much of it lies above the edge, since less shows only specks of its
    // tallest letters (over the text of the label below, in the answer list).
    const qreal halfCapitals = QFontMetricsF(font).capHeight() / 2;
    layout_.beginLayout();
    QList<qreal> tops;  // where each line starts before the lines move for their letters
    qreal next = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(size.width());
        line.setPosition(QPointF(0, next));
        tops << next;
        next += line.height();
    }
    layout_.endLayout();
    QList<InkRows> ink;
    for (int i = 0; i < layout_.lineCount(); ++i) ink << inkRows(layout_.lineAt(i), pixelRatio);
    const qreal shift = wholeLetterShift(ink, tops, size.height());
    for (int i = 0; i < layout_.lineCount(); ++i) {
        QTextLine line = layout_.lineAt(i);
        const qreal free = size.width() - line.naturalTextWidth();
        const qreal x = (alignment & Qt::AlignHCenter) && free > 0 ? free / 2 : 0;
        const qreal y = tops[i] + shift;
        line.setPosition(QPointF(x, y));
        const QRectF place(x, y, line.naturalTextWidth(), line.height());
        const bool shows = i == 0 || y + line.ascent() - halfCapitals <= size.height();
        const int start = drawnIndex(line.textStart());
        const int end = drawnIndex(line.textStart() + line.textLength());
        lines_.append({start, end - start, place, shows ? place.intersected(label) : QRectF(),
                       y + ink[i].top, y + ink[i].bottom});
    }
}

int CaptionLayout::laidIndex(int index) const {
    return index + int(std::upper_bound(spaced_.begin(), spaced_.end(), index) - spaced_.begin());
}

int CaptionLayout::drawnIndex(int laid) const {
    // The k-th space (from 0) stands at spaced_[k] + k in the text laid out.
    int before = 0;
    while (before < spaced_.size() && spaced_[before] + before < laid) ++before;
    return laid - before;
}

QString CaptionLayout::lineText(int index) const {
    const LaidLine& line = lines_.at(index);
    return text_.mid(line.start, line.length).trimmed();
}

QString CaptionFit::linesText(int first, int count) const {
    if (count <= 0) return {};
    const int start = lineStarts.at(first);
    const int end = first + count < lineStarts.size() ? lineStarts.at(first + count) : text.size();
    return text.mid(start, end - start).trimmed();
}

CaptionFit CaptionLayout::fit() const {
    CaptionFit fit;
    fit.text = text_;
    fit.room = qMax(1, int(size_.height() / QFontMetricsF(layout_.font()).height()));
    for (int i = 0; i < lines_.size(); ++i) {
        const LaidLine& line = lines_[i];
        fit.lineStarts << line.start;
        fit.lines << lineText(i);
        if (line.shows() && fit.shownLines == i) ++fit.shownLines;
        // Whole: every letter drawn, none cut by the top or the bottom edge.
        const bool whole = line.shows() && line.inkTop >= 0 && line.inkBottom <= size_.height();
        if (whole && fit.wholeLines == i) ++fit.wholeLines;
        if (i == 0 && line.inkTop < 0) fit.cutAtTop = fit.lines.back();
        // A tiny tolerance: text widths are fractions of a pixel, the label's width is not.
        if (fit.tooWide.isEmpty() && line.place.width() > size_.width() + 0.01)
            fit.tooWide = fit.lines.back();
    }
    return fit;
}

void CaptionLayout::draw(QPainter& painter) const {
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), size_));
    for (int i = 0; i < lines_.size(); ++i) {
        if (!lines_[i].visible.isEmpty()) layout_.lineAt(i).draw(&painter, QPointF(0, 0));
    }
    painter.restore();
}

}  // namespace quillane
