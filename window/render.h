#pragma once

#include <QString>
#include <QStringList>

#include "engine/result.h"
// The page's picture and what it cuts, which the preview is made of.
#include "window/pagedrawing.h"

namespace quillane {

class Form1;

// The writers' preview: loads a questionnaire into a window that is never shown, draws each of
// its eleven question pages with the window's own drawing code into folder/question-01.png to
// question-11.png at the window's size, and names every text the window cuts, one line each
// ("question 4: its text shows 3 of 4 lines", "title: ..."). It prints nothing and asks nothing
// of a person: the caller reports. A file that does not load, or a picture that cannot be
// written, is the error.
Result<QStringList, QString> renderPages(Form1& form, const QString& file, const QString& folder);

}  // namespace quillane
