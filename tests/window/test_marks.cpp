// Letters with marks in the window's labels: every character of every code page that carries a
// mark above or below, drawn in the title, the question and an answer label at their design
// sizes, must show as much ink as the same letter drawn with room around it, at the place the
// label's first line is designed to take or as near to it as the whole letter allows; where the
// label has no room for the whole letter, its fit says it is cut.

#include <QChar>
#include <QImage>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/codepage.h"
#include "engine/normalization.h"
#include "forms/formlabel.h"
#include "tests/window/fixtures.h"
#include "tests/window/ink.h"

namespace quillane::test {
namespace {

// The characters of a page, each once: the upper half of a single-byte page, every pair of a
// double-byte one, and the ASCII letters every page shares.
std::u32string charactersOf(const CodePage& page) {
    std::u32string all;
    const auto add = [&](const std::string& bytes) {
        const std::string utf8 = toUtf8(bytes, page.number);
        std::size_t at = 0;
        const char32_t u = nextUtf8(utf8, at);
        if (at == utf8.size() && !isByteCharacter(u) && u != 0xFFFD) all += u;
    };
    for (int c = 0x20; c < 0x100; ++c) add(std::string(1, char(c)));
    if (page.doubleByte) {
        for (int lead = 0x81; lead <= 0xFE; ++lead)
            for (int trail = 0x40; trail <= 0xFE; ++trail) add({char(lead), char(trail)});
    }
    return all;
}

bool isMark(char32_t u) {
    return QChar::category(u) == QChar::Mark_NonSpacing;
}

// A letter that is written with marks: its decomposition holds a combining mark.
bool carriesMark(char32_t u) {
    if (isMark(u)) return false;
    const std::u32string pieces = decomposed(std::u32string(1, u));
    for (char32_t piece : pieces)
        if (combiningClass(piece) != 0) return true;
    return false;
}

QString text(const std::u32string& s) {
    return QString::fromUcs4(s.data(), s.size());
}

// The script most letters of the page's upper half are in: Latin for Vietnamese, Arabic for
// Arabic.
QChar::Script mainScript(const std::u32string& all) {
    std::map<QChar::Script, int> count;
    for (char32_t u : all)
        if (u >= 0x80 && QChar::isLetter(u)) ++count[QChar::script(u)];
    return std::max_element(count.begin(), count.end(),
                            [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

// The combining class of the Thai tone marks.
constexpr int kThaiTone = 107;

// What a page shows with marks: each letter that carries marks, and each mark of the page on
// each letter of its script (of the page's main script for the marks scripts share, such as the
// tones Vietnamese writes and the Arabic vowel marks). A Thai tone mark also stands over each
// letter with each of the marks of class 0, which Thai sets above its letters, as Thai stacks a
// tone mark over an upper vowel.
QStringList markedSamples(const CodePage& page) {
    const std::u32string all = charactersOf(page);
    QStringList samples;
    std::u32string marks;
    for (char32_t u : all) {
        if (carriesMark(u)) samples << text(std::u32string(1, u));
        if (isMark(u)) marks += u;
    }
    for (char32_t mark : marks) {
        QChar::Script script = QChar::script(mark);
        if (script == QChar::Script_Inherited) script = mainScript(all);
        for (char32_t base : all) {
            if (!QChar::isLetter(base) || QChar::script(base) != script) continue;
            samples << text({base, mark});
            if (combiningClass(mark) != kThaiTone) continue;
            for (char32_t upper : marks)
                if (combiningClass(upper) == 0 && QChar::script(upper) == QChar::script(mark))
                    samples << text({base, upper, mark});
        }
    }
    return samples;
}

Ink drawnInLabel(FormLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return inkOf(image, 0);
}

// How far a whole letter whose ink takes the rows `seen` of its line moves from its line's
// designed place in a label of this height: not at all, or as little as makes it whole.
int wholeShift(std::pair<int, int> seen, int height) {
    if (seen.first < 0) return -seen.first;
    if (seen.second > height) return height - seen.second;
    return 0;
}

// The rows where the label's picture differs from the letter drawn with room, moved by
// `shift`, by more than a quarter of a pixel and a quarter of the row's ink.
std::vector<int> rowsThatDiffer(const Ink& shown, const Ink& free, int shift) {
    std::vector<int> differ;
    const int first = qMin(shown.first, free.first + shift);
    const int end = qMax(shown.first + shown.rows.size(), free.first + shift + free.rows.size());
    for (int y = first; y < end; ++y) {
        const double want = free.at(y - shift);
        if (std::abs(shown.at(y) - want) > 0.25 + 0.25 * want) differ.push_back(y);
    }
    return differ;
}

using MarksTest = FormTest;

TEST_F(MarksTest, EveryMarkOfEveryPageIsDrawnWholeInEachKindOfLabel) {
    const char* kinds[] = {"Label3", "QUEST", "answ(0)"};
    for (const CodePage& page : codePages()) {
        const QStringList samples = markedSamples(page);
        ASSERT_FALSE(samples.isEmpty()) << page.number;
        for (const char* kind : kinds) {
            auto* label = control<FormLabel>(kind);
            ASSERT_NE(label, nullptr) << kind;
            int failures = 0;
            for (const QString& sample : samples) {
                label->setCaption(sample);
                const Ink free = drawnWithRoom(sample, label->font());
                const Ink shown = drawnInLabel(*label);
                const std::pair<int, int> seen = free.seen();
                const int shift = wholeShift(seen, label->height());
                const std::vector<int> differ = rowsThatDiffer(shown, free, shift);
                // Where the label has no room for the whole letter, its fit names it as cut.
                const bool room = seen.second - seen.first <= label->height();
                const bool named = !room && label->captionLayout().fit().isCut();
                if (differ.empty() || named || ++failures > 5) continue;
                ADD_FAILURE() << "page " << page.number << ", " << kind << ": "
                              << sample.toStdString() << " differs in rows "
                              << ::testing::PrintToString(differ)
                              << " from the letter drawn whole in rows " << seen.first + shift
                              << " to " << seen.second + shift
                              << (room ? "" : ", and the label's fit does not name it as cut");
            }
            if (failures > 5)
                ADD_FAILURE() << "page " << page.number << ", " << kind << ": " << failures
                              << " letters are not drawn whole in all";
        }
    }
}

}  // namespace
}  // namespace quillane::test
