/*
 * Builds the writers' preview. It checks the file name, reads the questionnaire and makes the
 * folder, then puts each question in turn on the form. Each page goes to a PNG, and the labels it
 * cuts are collected as report lines. The first failure returns its error at once; pictures
 * already written stay on disk.
 */
#include "window/render.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "desktop/picture.h"
#include "engine/reader.h"
#include "volumes/enginepath.h"
#include "window/form1.h"

namespace quillane {
namespace {

// The report's lines for the page on show, question number (from 1) given.
QStringList pageCuts(const Form1& form, int question) {
    // The title is left out here: renderPages reports it once, from the first page.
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
    // The name is checked before any file is read.
    if (!Form1::offersName(file))
        return Outcome::failure(
            QCoreApplication::translate("Player", "%1: the player opens only files named *.snr")
                .arg(file));
    const LoadResult read = readQuestionnaire(enginePath(file));
    if (!read.ok())
        return Outcome::failure(file + ": " + QString::fromStdString(read.error.message()));
    if (!QDir().mkpath(folder))
        return Outcome::failure(
            QCoreApplication::translate("Player", "%1: cannot create the folder").arg(folder));

    QStringList cuts;
    for (int question = 1; question <= kQuestions; ++question) {
        // The loop counts from 1 for file names and the report; showQuestionnaire counts from 0.
        form.showQuestionnaire(*read.value, question - 1);
        if (const QString title = cutsOnShow(form).title; question == 1 && !title.isEmpty())
            cuts << QStringLiteral("title: ") + title;
        // The number is padded to two digits: question 4 writes question-04.png.
        const QString path = QDir(folder).filePath(
            QStringLiteral("question-%1.png").arg(question, 2, 10, QChar(u'0')));
        if (const auto saved = savePicture(drawPage(form), path); !saved.ok())
            return Outcome::failure(saved.error);
        cuts << pageCuts(form, question);
    }
    // An empty list means nothing was cut, which main turns into exit status 0.
    return Outcome::success(cuts);
}

}  // namespace quillane
