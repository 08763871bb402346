#include "captionlayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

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
                             Qt::Alignment alignment)
    : size_(size) {
    const MarkedText marked = readMarkers(caption);
    QString text = marked.text;
    text.replace(u'\n', QChar::LineSeparator);
    layout_.setText(text);
    layout_.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    layout_.setFormats(underlines(marked.underlined));
    if (text.isEmpty()) return;  // no lines, so nothing is drawn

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
        lines_.append({line.textStart(), line.textLength(), place,
                       shows ? place.intersected(label) : QRectF()});
        y += line.height();
    }
    layout_.endLayout();
}

QString CaptionLayout::lineText(int index) const {
    const LaidLine& line = lines_.at(index);
    return text().mid(line.start, line.length).trimmed();
}

CaptionFit CaptionLayout::fit() const {
    CaptionFit fit;
    fit.room = qMax(1, int(size_.height() / QFontMetricsF(layout_.font()).height()));
    for (int i = 0; i < lines_.size(); ++i) {
        const LaidLine& line = lines_[i];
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
