#include "window/pagedrawing.h"

#include "forms/formlabel.h"
#include "window/page.h"

namespace quillane {
namespace {

// What a person misses of a label's text: whole lines of a text that has room for several,
// or the part of a one-line text after what shows; a line of which only the top shows is
// named as such, and so are a word wider than the label and a line whose marks rise above its
// top edge.
QString cut(const FormLabel& label) {
    const CaptionFit fit = label.captionLayout().fit();
    if (!fit.isCut()) return {};
    if (!fit.tooWide.isEmpty())
        return QStringLiteral("its line \"%1\" is wider than the label").arg(fit.tooWide);
    if (!fit.cutAtTop.isEmpty())
        return QStringLiteral("its line \"%1\" is cut at the top edge").arg(fit.cutAtTop);
    const bool inPart = fit.shownLines > fit.wholeLines;
    if (fit.room > 1)
        return QStringLiteral("its text shows %1 of %2 lines%3")
            .arg(fit.wholeLines)
            .arg(fit.lines.size())
            .arg(inPart ? QStringLiteral(" and the top of one more") : QString());
    // Quoted as they stand in the caption: a line of Thai or Japanese breaks between letters,
    // and a blank between two lines would be one the text does not have.
    const QString whole = fit.linesText(0, fit.wholeLines);
    const QString top = inPart ? fit.lines[fit.wholeLines] : QString();
    const QString& all = fit.text;
    if (whole.isEmpty()) return QStringLiteral("shows the top of \"%1\" of \"%2\"").arg(top, all);
    if (top.isEmpty()) return QStringLiteral("shows \"%1\" of \"%2\"").arg(whole, all);
    return QStringLiteral("shows \"%1\" and the top of \"%2\" of \"%3\"").arg(whole, top, all);
}

// What a person misses of a label that shows.
QString cutOfShown(const FormLabel* label, const Page& page) {
    return label && label->isVisibleTo(&page) ? cut(*label) : QString();
}

}  // namespace

PageCuts cutsOnShow(const Page& page) {
    const Page::PageLabels labels = page.pageLabels();
    PageCuts cuts{cutOfShown(labels.title, page), cutOfShown(labels.question, page), {}};
    for (int i = 0; i < kShownAnswers; ++i) cuts.answers[i] = cutOfShown(labels.answers[i], page);
    return cuts;
}

QImage drawPage(Page& page, qreal devicePixelRatio) {
    QImage image(page.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    page.render(&image);
    return image;
}

}  // namespace quillane
