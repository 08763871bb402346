// How much of a caption a label shows, for the writers' preview (render.cpp). It breaks the
// caption exactly as FormLabel::paintEvent does: the same text without its access-key
// markers, the same font, word wrapping at the label's width and lines stacked by their height.

#include <QFontMetricsF>
#include <QTextLayout>

#include "formlabel.h"

namespace quillane {

QString FormLabel::Fit::visibleText() const {
    return lines.mid(0, wholeLines).join(u' ');
}

FormLabel::Fit FormLabel::fit() const {
    Fit fit;
    QString text = readMarkers(caption_).text;
    if (text.isEmpty()) return fit;
    text.replace(u'\n', QChar::LineSeparator);

    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    bool whole = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        const QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
        fit.lines << shown;
        y += line.height();
        // A tiny tolerance: line heights are fractions of a pixel, the label's height is not.
        whole = whole && y <= height() + 0.01;
        if (whole) ++fit.wholeLines;
        if (fit.tooWide.isEmpty() && line.naturalTextWidth() > width() + 0.01) fit.tooWide = shown;
    }
    layout.endLayout();
    fit.room = qMax(1, int(height() / QFontMetricsF(font()).height()));
    return fit;
}

}  // namespace quillane
