#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "engine/questionnaire.h"

namespace quillane {

class Page;

// What a person misses of each text of the page on show, in the words of the preview's report
// ("its text shows 3 of 4 lines"); empty where the whole text shows or the label is hidden.
struct PageCuts {
    QString title;
    QString question;
    std::array<QString, kShownAnswers> answers;
};
PageCuts cutsOnShow(const Page& page);

// The page as it would show, with whatever lies on it (the window's hot spots, its panel), at
// devicePixelRatio pixels for each of its pixels.
QImage drawPage(Page& page, qreal devicePixelRatio = 1);

}  // namespace quillane
