#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

#include "engine/questionnaire.h"
#include "engine/result.h"

namespace quillane {

class Form1;

// The writers' preview: loads a questionnaire into a window that is never shown, draws each of
// its eleven question pages with the window's own drawing code into folder/question-01.png to
// question-11.png at the window's size, and names every text the window cuts, one line each
// ("question 4: its text shows 3 of 4 lines", "title: ..."). It prints nothing and asks nothing
// of a person: the caller reports. A file that does not load, or a picture that cannot be
// written, is the error.
Result<QStringList, QString> renderPages(Form1& form, const QString& file, const QString& folder);

// What a person misses of each text of the page on show, in the words of the preview's report
// ("its text shows 3 of 4 lines"); empty where the whole text shows or the label is hidden.
struct PageCuts {
    QString title;
    QString question;
    std::array<QString, kShownAnswers> answers;
};
PageCuts cutsOnShow(const Form1& form);

// The window as it would show, at devicePixelRatio pixels for each of its pixels.
QImage drawPage(Form1& form, qreal devicePixelRatio = 1);

}  // namespace quillane
