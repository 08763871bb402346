// Where a caption's lines may break between two letters: the breaks a layout is given, and the
// ones Windows finds in Thai, which Qt on Windows cannot find itself.

#include "forms/thaibreaks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextBoundaryFinder>

#include "forms/captionlayout.h"
#include "forms/fonts.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace quillane::test {
namespace {

// A sentence of Thai with no blank, and where its words begin.
const QString kThai = QString::fromUtf8("ในช่วงสัปดาห์ที่ผ่านมาคุณนอนหลับพักผ่อนเพียงพอหรือไม่");
const QList<int> kThaiWords = {2, 6, 13, 16, 20, 22, 25, 28, 32, 35, 39, 44, 46, 50};

// Whether Qt would break a line of text at index itself.
bool qtBreaksAt(const QString& text, int index) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    finder.setPosition(index);
    return finder.isAtBoundary();
}

// Where the lines of a layout after its first begin.
QList<int> lineStarts(const CaptionLayout& layout) {
    QList<int> starts;
    for (qsizetype i = 1; i < layout.lines().size(); ++i) starts << layout.lines()[i].start;
    return starts;
}

// A layout breaks a line between two letters where it is given a break: every line begins
// where the one before ends, at a break given or one Qt finds itself, and all of them count in
// the drawn text, which holds nothing the layout added. A run of Latin letters has no break of
// Qt's own, and nor has Thai on Windows.
TEST(CaptionBreaks, ALineBreaksBetweenLettersWhereABreakIsGiven) {
    const QFont font = designFont(kZurich, 15);
    const struct {
        const char* why;
        QString caption;
        QString text;  // drawn, markers read
        QList<int> breaks;
        int underlined;  // the marked letter, or -1
    } cases[] = {
        {"a long word breaks between its parts",
         "Pneumonoultra&microscopicsilicovolcanoconiosis",
         "Pneumonoultramicroscopicsilicovolcanoconiosis",
         {8, 13, 24, 30, 37},
         13},
        {"Thai breaks between its words", kThai, kThai, kThaiWords, -1},
        {"breaks at the ends, at a blank and out of order are no harm",
         "Pneumonoultramicroscopic silicovolcanoconiosis",
         "Pneumonoultramicroscopic silicovolcanoconiosis",
         {46, 13, 0, 24, 25, 8, 8, -3, 99},
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const CaptionLayout layout(c.caption, font, QSizeF(110, 400), Qt::AlignLeft, c.breaks);
        EXPECT_EQ(layout.text(), c.text);
        const QList<LaidLine>& lines = layout.lines();
        ASSERT_GT(lines.size(), 2) << "the text is three times as wide as the label";
        int next = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].start, next) << "line " << i;
            next = lines[i].start + lines[i].length;
            EXPECT_EQ(layout.lineText(int(i)),
                      c.text.mid(lines[i].start, lines[i].length).trimmed())
                << "line " << i;
        }
        EXPECT_EQ(next, c.text.size());
        for (int start : lineStarts(layout))
            EXPECT_TRUE(c.breaks.contains(start) || qtBreaksAt(c.text, start)) << start;
        const CaptionFit fit = layout.fit();
        EXPECT_EQ(fit.text, c.text);
        EXPECT_EQ(fit.linesText(0, int(lines.size())), c.text.trimmed());

        if (c.underlined < 0) continue;
        // The underline goes under the marked letter, which begins a line after a break given,
        // and not under the end of the line before.
        const auto drawn = [&](const QString& caption) {
            const CaptionLayout laid(caption, font, QSizeF(110, 400), Qt::AlignLeft, c.breaks);
            QImage image(110, 400, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            laid.draw(painter);
            return image;
        };
        const QImage marked = drawn(c.caption);
        const QImage plain = drawn(c.text);
        const auto holder = std::find_if(lines.begin(), lines.end(), [&](const LaidLine& line) {
            return line.start <= c.underlined && c.underlined < line.start + line.length;
        });
        ASSERT_NE(holder, lines.end());
        ASSERT_EQ(holder->start, c.underlined);
        int rows = 0;
        for (int y = 0; y < marked.height(); ++y) {
            if (marked.copy(0, y, marked.width(), 1) == plain.copy(0, y, plain.width(), 1))
                continue;
            ++rows;

            EXPECT_TRUE(holder->place.top() <= y && y < holder->place.bottom()) << "row " << y;
        }
        EXPECT_GT(rows, 0) << "the underline is drawn";
    }
}

// Linux finds Thai words through Qt; Windows' own are asked only for a text that holds Thai, and
// the breaks it gives lie inside the text, in order.
TEST(ThaiBreaks, WindowsIsAskedWhereAThaiLineMayBreak) {
    EXPECT_EQ(wordBreaks(QStringLiteral("Rest well, and wake rested")), QList<int>());
    EXPECT_EQ(wordBreaks(QString()), QList<int>());
    // Two Thai words with a blank between, where Windows breaks whatever it knows of Thai.
    const QString blank = QString::fromUtf8("สัปดาห์ที่ผ่านมา คุณนอนหลับ");
    const QList<int> breaks = wordBreaks(blank);
#ifdef Q_OS_WIN
    EXPECT_TRUE(breaks.contains(int(blank.indexOf(u' ')) + 1)) << "after the blank";
    for (qsizetype i = 0; i < breaks.size(); ++i) {
        EXPECT_GT(breaks[i], i > 0 ? breaks[i - 1] : 0);
        EXPECT_LT(breaks[i], blank.size());
    }
#else
    EXPECT_EQ(breaks, QList<int>()) << "Qt finds them";
#endif
}

#ifdef Q_OS_WIN
// Wine, which runs the Windows build's tests, has no dictionary of Thai words: its script
// processor breaks Thai only at blanks.
bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// A long sentence of Thai in a narrow label breaks into lines where Windows finds its words.
TEST(ThaiBreaks, AThaiSentenceBreaksBetweenTheWordsWindowsFinds) {
    if (underWine()) GTEST_SKIP() << "Wine's script processor finds no Thai words";
    const QList<int> breaks = wordBreaks(kThai);
    EXPECT_TRUE(std::any_of(breaks.begin(), breaks.end(),
                            [](int at) { return at > 0 && at < kThai.size(); }));
    const CaptionLayout layout(kThai, designFont(kZurich, 15), QSizeF(110, 400), Qt::AlignLeft);
    EXPECT_GT(layout.lines().size(), 1);
    for (int start : lineStarts(layout)) EXPECT_TRUE(breaks.contains(start)) << start;
}
#endif

}  // namespace
}  // namespace quillane::test
