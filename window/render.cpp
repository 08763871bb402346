#include "window/render.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "desktop/picture.h"
#include "engine/reader.h"
#include "forms/formlabel.h"
#include "volumes/enginepath.h"
#include "window/form1.h"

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
QString cutOfShown(const FormLabel* label, const Form1& form) {
    return label && label->isVisibleTo(&form) ? cut(*label) : QString();
}

// The report's lines for the page on show, question number (from 1) given.
QStringList pageCuts(const Form1& form, int question) {
    const PageCuts cuts = cutsOnShow(form);
    const QString where = QStringLiteral("question %1").arg(question);
    QStringList lines;
    if (!cuts.question.isEmpty()) lines << where + QStringLiteral(": ") + cuts.question;
    for (int i = 0; i < kShownAnswers; ++i)
        if (!cuts.answers[i].isEmpty())
            lines << where + QStringLiteral(", answer %1: ").arg(i + 1) + cuts.answers[i];
    return lines;
}

}  // namespace

Result<QStringList, QString> renderPages(Form1& form, const QString& file, const QString& folder) {
    using Outcome = Result<QStringList, QString>;
    if (!Form1::offersName(file))
        return Outcome::failure(file + ": the player opens only files named *.snr");
    const LoadResult read = readQuestionnaire(enginePath(file));
    if (!read.ok())
        return Outcome::failure(file + ": " + QString::fromStdString(read.error.message()));
    if (!QDir().mkpath(folder)) return Outcome::failure(folder + ": cannot create the folder");

    QStringList cuts;
    for (int question = 1; question <= kQuestions; ++question) {
        form.showQuestionnaire(*read.value, question - 1);
        if (const QString title = cutsOnShow(form).title; question == 1 && !title.isEmpty())
            cuts << QStringLiteral("title: ") + title;
        const QString path = QDir(folder).filePath(
            QStringLiteral("question-%1.png").arg(question, 2, 10, QChar(u'0')));
        if (const auto saved = savePicture(drawPage(form), path); !saved.ok())
            return Outcome::failure(saved.error);
        cuts << pageCuts(form, question);
    }
    return Outcome::success(cuts);
}

PageCuts cutsOnShow(const Form1& form) {
    const Form1::PageLabels labels = form.pageLabels();
    PageCuts cuts{cutOfShown(labels.title, form), cutOfShown(labels.question, form), {}};
    for (int i = 0; i < kShownAnswers; ++i) cuts.answers[i] = cutOfShown(labels.answers[i], form);
    return cuts;
}

QImage drawPage(Form1& form, qreal devicePixelRatio) {
    QImage image(form.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    form.render(&image);
    return image;
}

}  // namespace quillane
