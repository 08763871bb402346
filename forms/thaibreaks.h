#pragma once

#include <QList>
#include <QString>

namespace quillane {

// Where a line of Thai may break between its words. Thai leaves no blank between words, so only
// a dictionary knows where a line may break: Qt asks libthai for one, which Linux has and
// Windows lacks, and there Qt finds no break inside a Thai sentence at all. Windows' own script
// processor (Uniscribe) finds them.
//
// On Windows, for a text that holds Thai (U+0E00 to U+0E7F): the indexes at which Uniscribe lets
// a line begin, ascending, inside the text (never 0 or its size). Nothing for a text without
// Thai, and nothing on other systems, where Qt finds Thai words itself.
QList<int> wordBreaks(const QString& text);

// The text with a zero-width space at each of the indexes given (ascending, into the text): Qt
// lets a line break after one and draws nothing for it.
QString withBreakMarks(QString text, const QList<int>& breaks);

// The text with a zero-width space at each of its wordBreaks(): Thai then breaks between its
// words on every system.
QString withWordBreaks(const QString& text);

}  // namespace quillane
