#pragma once

#include <QString>
#include <vector>

#include "engine/questionnaire.h"

class QComboBox;

namespace writer {

// The code pages as a person chooses among them: "1251 (Cyrillic)", and what a questionnaire
// file's texts look like in each. The pages, their scripts and the decoding are the engine's
// (codepage.h); this only names them and reads samples for lists.

// Every page, in the engine's order, for the code page field; each item's data is its number.
void fillCodePages(QComboBox& box);

// A questionnaire file's title and first question as one page reads them.
struct CodePageSample {
    int page;
    QString name;
    QString title;
    QString question;
};
// The samples of a questionnaire file for every page, in the engine's order. The first
// question is the first that has a text. A byte the page has no character for shows as U+FFFD,
// so that a page that does not fit is seen not to.
std::vector<CodePageSample> codePageSamples(const quillane::Questionnaire& file);

}  // namespace writer
