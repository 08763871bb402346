#include "forms/captionlayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>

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

// Where a placed line's letters end below: a line is whole when they do not reach past the
// label's bottom. Its box can reach further: a font that stands in for missing letters (Chinese,
// Japanese, Korean) often has a deeper box than the label's own font, with nothing drawn in it.
qreal inkBottom(const QTextLine& line) {
    qreal bottom = line.y() + line.ascent();
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            bottom = qMax(bottom, at[i].y() + run.rawFont().boundingRect(glyphs[i]).bottom());
    }
    return bottom;
}

}  // namespace

CaptionLayout::CaptionLayout(const QString& caption, const QFont& font, QSizeF size,
                             Qt::Alignment alignment, const std::optional<QList<int>>& breaks)
    : size_(size) {
    const MarkedText marked = readMarkers(caption);
    text_ = marked.text;
    layout_.setFont(font);
    if (text_.isEmpty()) return;  // no lines, so nothing is drawn
    spaced_ = betweenLetters(text_, breaks ? *breaks : wordBreaks(text_));
    // Qt breaks a line after a zero-width space, which draws nothing.
    QString laid = text_;
    for (qsizetype i = spaced_.size() - 1; i >= 0; --i) laid.insert(spaced_[i], QChar(0x200B));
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
    qreal y = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(size.width());
        const qreal free = size.width() - line.naturalTextWidth();
        const qreal x = (alignment & Qt::AlignHCenter) && free > 0 ? free / 2 : 0;
        line.setPosition(QPointF(x, y));
        const QRectF place(x, y, line.naturalTextWidth(), line.height());
        const bool shows = lines_.isEmpty() || y + line.ascent() - halfCapitals <= size.height();
        const int start = drawnIndex(line.textStart());
        const int end = drawnIndex(line.textStart() + line.textLength());
        lines_.append({start, end - start, place, shows ? place.intersected(label) : QRectF()});
        y += line.height();
    }
    layout_.endLayout();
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
        // Whole: every letter drawn, none cut by the bottom edge. Only the report asks, so
        // painting does not measure the letters.
        const bool whole = line.shows() && inkBottom(layout_.lineAt(i)) <= size_.height();
        if (whole && fit.wholeLines == i) ++fit.wholeLines;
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
