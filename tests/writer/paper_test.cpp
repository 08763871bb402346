// The form and the scoring key as PDFs, read back as a person's PDF reader reads them: the text
// poppler's pdftotext extracts, page by page, and the fonts pdffonts finds embedded.
#include "tools/writer/paper.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <map>

#include "engine/codepage.h"
#include "engine/scoring.h"
#include "tests/support/testdata.h"
#include "tests/writer/fixtures.h"
#include "tools/snr/fields.h"

namespace writer {
namespace {

using quillane::test::TempFolder;

// What a program prints, as UTF-8.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF of the content, written to the folder.
QString pdfOf(const PaperContent& content, PaperKind kind, const TempFolder& folder) {
    const QString path = test::pathIn(folder, kind == PaperKind::key ? "key.pdf" : "form.pdf");
    const auto written = exportPdf(content, kind, path, paperLayout(QLocale(QLocale::German)));
    EXPECT_TRUE(written.ok()) << written.error.toStdString();
    EXPECT_TRUE(written.ok() && *written.value);
    return path;
}

// What a PDF reader's text shows of a text, and what it may move about. Blanks, line breaks and
// the marks that say which way a text runs are where the layout put them, and so are the stops
// and commas of a text written from the right, which pdftotext moves as its reading of the
// line's directions gives: those are left out. Letters and their marks are compared as they
// are, in Unicode's composed form (NFC).
QString comparable(const QString& text) {
    QString out = text.normalized(QString::NormalizationForm_C);
    out.remove(QRegularExpression(QStringLiteral("[\\s\\p{P}\\p{Cf}]")));
    return out;
}

QString squeezed(const std::string& text) {
    return comparable(QString::fromStdString(text));
}

// The pages' texts as pdftotext lays them out, line by line as they stand on the page, each
// made comparable.
QStringList pagesOf(const QString& pdf) {
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && comparable(pages.back()).isEmpty()) pages.removeLast();
    for (QString& page : pages) page = comparable(page);
    return pages;
}

// The texts of one line of a page: in this order from the left, or, on a page written from the
// right, in the order pdftotext finds them there (it puts a line's number before or after its
// text, as its reading of the line's directions gives).
struct Line {
    std::vector<std::string> texts;
    bool anyOrder = false;
};

// Where the words of wanted are found in text in order from `from` (what else is on a line, such
// as a table's cells, can come between the lines of a text that wraps); the end of the last,
// or -1.
qsizetype wordsAt(const QString& text, const std::string& wanted, qsizetype from) {
    for (const QString& word :
         QString::fromStdString(wanted).split(QRegularExpression(QStringLiteral("\\s+")))) {
        const QString part = comparable(word);
        if (part.isEmpty()) continue;
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) return -1;
        from = at + part.size();
    }
    return from;
}

// Every line found in text in this order; the first text missing otherwise.
std::string missingInOrder(const QString& text, const std::vector<Line>& lines) {
    qsizetype from = 0;
    for (const Line& line : lines) {
        qsizetype end = from;
        for (const std::string& wanted : line.texts) {
            const qsizetype after = wordsAt(text, wanted, line.anyOrder ? from : end);
            if (after < 0) return wanted;
            end = std::max(end, after);
        }
        from = end;
    }
    return {};
}

std::vector<Line> inOrder(const std::vector<std::string>& texts) {
    std::vector<Line> lines;
    for (const std::string& text : texts) lines.push_back({{text}});
    return lines;
}

// What the document must hold, line by line: the title, then each question with its answers
// (and, in the key, each answer's points on its line, then the band texts).
std::vector<Line> expectedLines(const PaperContent& content, PaperKind kind,
                                bool rightToLeft = false) {
    std::vector<Line> lines{{{content.title}}};
    for (const PaperQuestion& q : content.questions) {
        lines.push_back({{std::to_string(q.number) + ".", q.text}, rightToLeft});
        for (const PaperAnswer& a : q.answers) {
            if (kind == PaperKind::key)
                lines.push_back({{a.text, snr::showNumber(a.points)}, rightToLeft});
            else
                lines.push_back({{a.text}});
        }
    }
    if (kind == PaperKind::key)
        for (const PaperBand& band : content.bands) lines.push_back({{band.text}});
    return lines;
}

// The fonts pdffonts lists that are not embedded in the PDF ("no" in its emb column), or all it
// lists when it lists none.
QStringList unembeddedFonts(const QString& pdf) {
    const QStringList fonts =
        run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    if (fonts.isEmpty()) return {QStringLiteral("(no font at all)")};
    QStringList out;
    const QRegularExpression embedded(
        QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (const QString& font : fonts)
        if (!font.contains(embedded)) out << font;
    return out;
}

PaperContent contentOf(const std::string& example) {
    Document document;
    const auto opened =
        document.open(QStringLiteral(QUILLANE_EXAMPLES_DIR "/") + QString::fromStdString(example));
    EXPECT_TRUE(opened.ok()) << opened.error.toStdString();
    return paperContent(document.questionnaire(), document.draft().codePage);
}

TEST(Paper, EveryTextOfEveryScriptReadsBackInOrderWithItsFontsEmbedded) {
    struct Case {
        const char* example;
        const char* sample;  // a text of the example, to be sure it is the script meant
        bool rightToLeft;
    };
    const Case cases[] = {
        {"sleep.toml", "Sleep", false},
        {"morning-ja.toml", "\u671d", false},                        // 朝
        {"habits-he.toml", "\u05d4\u05e8\u05d2\u05dc\u05d9", true},  // הרגלי
        {"sleep-ru.toml", "\u0441\u043e\u043d", false},              // сон
        {"rest-vi.toml", "\u1ea1", false},                           // ạ
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        const PaperContent content = contentOf(c.example);
        for (const PaperKind kind : {PaperKind::form, PaperKind::key}) {
            SCOPED_TRACE(kind == PaperKind::key ? "key" : "form");
            TempFolder folder;
            const QString pdf = pdfOf(content, kind, folder);
            const QString text = pagesOf(pdf).join(QString());
            EXPECT_TRUE(text.contains(squeezed(c.sample)));
            EXPECT_EQ(missingInOrder(text, expectedLines(content, kind, c.rightToLeft)), "");
            EXPECT_EQ(unembeddedFonts(pdf), QStringList());
        }
    }
}

// The text pdftotext reads from a PDF, line by line as they stand, as it is: only the blanks and
// line breaks of the layout and the marks it adds to say which way a line runs are left out, and
// the rest is taken in Unicode's composed form (NFC), so a letter and its mark read alike whether
// the mark came as a character of its own or not.
QString readingText(const QString& pdf) {
    QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{200e}\\x{200f}\\x{202a}-\\x{202e}]")));
    return text.normalized(QString::NormalizationForm_C);
}

QString exactly(const std::string& text) {
    QString out = QString::fromStdString(text);
    out.remove(QRegularExpression(QStringLiteral("\\s")));
    return out.normalized(QString::NormalizationForm_C);
}

// The first text not found exactly in `read` after the one before it, with what stands there;
// empty when every text is there in order.
std::string firstMissing(const QString& read, const std::vector<std::string>& texts) {
    qsizetype from = 0;
    for (const std::string& text : texts) {
        const QString wanted = exactly(text);
        const qsizetype at = read.indexOf(wanted, from);
        if (at < 0) {
            const qsizetype before = read.indexOf(wanted);
            return text + "\n  read there: " + read.mid(from, wanted.size() + 40).toStdString() +
                   (before < 0 ? "\n  and nowhere else"
                               : "\n  but before: " + read.mid(before - 40, 200).toStdString());
        }
        from = at + wanted.size();
    }
    return {};
}

// Every character a code page reads as a letter or a mark (byte by byte, or pair by pair in a
// double-byte page), a mark after the first letter of its script (alone it would stand on a
// dotted circle), in words of a few letters, one script to a word.
std::map<QChar::Script, QStringList> wordsOf(int page, bool doubleByte) {
    std::vector<std::string> codes;
    for (int first = 0x20; first <= 0xFF; ++first) {
        if (!doubleByte)
            codes.push_back(std::string(1, char(first)));
        else
            for (int second = 0x40; first >= 0x81 && second <= 0xFE; ++second)
                codes.push_back({char(first), char(second)});
    }
    struct Character {
        QString text;
        QChar::Script script;
        bool letter;
    };
    std::vector<Character> characters;
    std::map<QChar::Script, QString> bases;
    for (const std::string& code : codes) {
        const QString c = QString::fromStdString(quillane::toUtf8(code, page));
        const uint u = c.toUcs4().value(0);
        if (c.toUcs4().size() != 1 || quillane::isByteCharacter(u)) continue;
        const QChar::Category category = QChar::category(u);
        const bool letter = category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other;
        if (!letter && category > QChar::Mark_Enclosing) continue;
        QChar::Script script = QChar::script(u);
        if (script == QChar::Script_Inherited || script == QChar::Script_Common)
            script = QChar::Script_Latin;
        if (letter && !bases.count(script)) bases[script] = c;
        characters.push_back({c, script, letter});
    }
    std::map<QChar::Script, QStringList> words;
    for (const Character& c : characters) {
        QStringList& list = words[c.script];
        const QString unit = c.letter ? c.text : bases[c.script] + c.text;
        if (list.isEmpty() || list.back().size() >= 8)
            list.append(unit);
        else
            list.back() += unit;
    }
    return words;
}

// A questionnaire of words of one script, three to a text: the title and the questions first,
// then the answers, and two bands.
PaperContent contentOfWords(const QStringList& words) {
    std::vector<std::string> texts;
    for (qsizetype i = 0; i < words.size(); i += 3)
        texts.push_back(words.mid(i, 3).join(u' ').toStdString());
    PaperContent content;
    std::size_t next = 0;
    const auto take = [&] { return next < texts.size() ? texts[next++] : std::string("."); };
    content.title = take();
    for (int q = 0; q < quillane::kQuestions; ++q) content.questions[q] = {q + 1, take(), {}};
    content.bands = {{1, 0, 10, take()}, {2, 11, 20, take()}};
    for (int q = 0; next < texts.size(); q = (q + 1) % quillane::kQuestions)
        content.questions[q].answers.push_back({take(), 1, true});
    return content;
}

std::vector<std::string> textsOf(const PaperContent& content, PaperKind kind) {
    std::vector<std::string> texts{content.title};
    for (const PaperQuestion& q : content.questions) {
        texts.push_back(q.text);
        for (const PaperAnswer& a : q.answers) texts.push_back(a.text);
    }
    if (kind == PaperKind::key)
        for (const PaperBand& band : content.bands) texts.push_back(band.text);
    return texts;
}

// A text in each code page's script, stored in that page, comes back from the PDF exactly: Thai
// and Arabic shaped, Latin ligatures, Chinese and Korean in their fonts, every font embedded.
TEST(Paper, EachCodePagesScriptComesBack) {
    const std::map<int, std::string> samples = {
        {874, "วันนี้คุณนอนกี่ชั่วโมง ปี่ ฝั่ง น้ำ"},
        {932, "今朝の気分はどうですか 日 一 見 食 小"},
        {936, "你今天感觉怎么样"},
        {949, "오늘 기분이 어떠세요"},
        {950, "你今天感覺怎麼樣"},
        {1250, "Jak się dziś czujesz? Żółć Čeřovka"},
        {1251, "Как вы себя чувствуете?"},
        {1252, "Comment ça va aujourd’hui ? off coffee fixed affluent flow"},
        {1253, "Πώς νιώθετε σήμερα;"},
        {1254, "Bugün nasıl hissediyorsunuz?"},
        {1255, "איך אתה מרגיש היום"},
        {1256, "كيف تشعر اليوم لا سلام"},
        {1257, "Kā jūs šodien jūtaties?"},
        {1258, "Hôm nay bạn cảm thấy thế nào? Tiếng Việt"},
    };
    ASSERT_EQ(samples.size(), quillane::codePages().size());
    for (const quillane::CodePage& page : quillane::codePages()) {
        SCOPED_TRACE(page.number);
        const std::string& sample = samples.at(page.number);
        const auto stored = quillane::fromUtf8(sample, page.number);
        ASSERT_TRUE(stored.ok());
        quillane::Questionnaire q = quillane::test::sampleQuestionnaire();
        q.title = *stored.value;
        q.qu[0] = *stored.value;
        const PaperContent content = paperContent(q, page.number);
        ASSERT_EQ(exactly(content.title), exactly(sample));
        TempFolder folder;
        const QString pdf = pdfOf(content, PaperKind::form, folder);
        EXPECT_EQ(firstMissing(readingText(pdf), {sample, sample}), "");
        EXPECT_EQ(unembeddedFonts(pdf), QStringList());
    }
}

// What a reader copies, searches or hears from the PDF is the text drawn, letter for letter in
// every script: not a ligature's single character ("ﬀ" for "ff"), a radical for an ideograph,
// an Arabic letter's presentation form, nor a Thai mark lost where the font moved it.
// Each script of a page is a questionnaire of its own, as a writer writes one: a reader takes a
// page of Hebrew as running from the right, and one in English from the left.
TEST(Paper, EveryLetterAndMarkOfEveryPageReadsBackExactly) {
    for (const quillane::CodePage& page : quillane::codePages()) {
        for (const auto& [script, words] : wordsOf(page.number, page.doubleByte)) {
            SCOPED_TRACE(testing::Message() << page.number << ", script " << script);
            const PaperContent content = contentOfWords(words);
            for (const PaperKind kind : {PaperKind::form, PaperKind::key}) {
                SCOPED_TRACE(kind == PaperKind::key ? "key" : "form");
                TempFolder folder;
                const QString pdf = pdfOf(content, kind, folder);
                EXPECT_EQ(firstMissing(readingText(pdf), textsOf(content, kind)), "");
            }
        }
    }
}

// Where the first question's number stands across its page, as a share of the page's width
// (0 the left edge, 1 the right), from the words' boxes pdftotext finds.
double firstNumberAcross(const QString& pdf) {
    const QString boxes =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    const auto width = QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\"")).match(boxes);
    double across = -1, top = 1e9;
    // The number's box is the highest "1" on the page: the page's own number is at its foot.
    auto words = QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                   "xMax=\"([\\d.]+)\"[^>]*>\\.?1\\.?</word>"))
                     .globalMatch(boxes);
    while (words.hasNext()) {
        const auto word = words.next();
        if (word.captured(2).toDouble() >= top) continue;
        top = word.captured(2).toDouble();
        across = (word.captured(1).toDouble() + word.captured(3).toDouble()) / 2 /
                 width.captured(1).toDouble();
    }
    return across;
}

// A questionnaire written from the right is printed mirrored: its numbers on the right.
TEST(Paper, AQuestionnaireWrittenFromTheRightIsMirrored) {
    for (const auto& [example, fromTheRight] :
         {std::pair{"habits-he.toml", true}, std::pair{"sleep.toml", false}}) {
        SCOPED_TRACE(example);
        for (const PaperKind kind : {PaperKind::form, PaperKind::key}) {
            TempFolder folder;
            const double across = firstNumberAcross(pdfOf(contentOf(example), kind, folder));
            ASSERT_GE(across, 0);
            EXPECT_EQ(across > 0.5, fromTheRight) << across;
        }
    }
}

// The largest questionnaire a file can hold: its first question has 32,766 answers.
TEST(Paper, TheLargestQuestionnaireGivesEveryAnswerBackWithItsNumberOnEachPage) {
    std::vector<int> counts(quillane::kQuestions, 3);
    counts[0] = 32766;
    const quillane::Questionnaire q =
        quillane::test::makeQuestionnaire("Largest", counts, {"   0  99all"});
    const PaperContent content = paperContent(q, 1252);
    ASSERT_EQ(content.questions[0].answers.size(), 32766U);
    TempFolder folder;
    std::size_t told = 0;
    const QString path = test::pathIn(folder, "largest.pdf");
    const auto written =
        exportPdf(content, PaperKind::form, path, paperLayout(QLocale(QLocale::German)),
                  [&](std::size_t done, std::size_t all) {
                      EXPECT_LE(done, all);
                      EXPECT_GE(done, told);
                      told = done;
                      return true;
                  });
    ASSERT_TRUE(written.ok() && *written.value) << written.error.toStdString();
    EXPECT_EQ(told, content.answerCount());
    const QStringList pages = pagesOf(path);
    ASSERT_GT(pages.size(), 100);
    EXPECT_EQ(missingInOrder(pages.join(QString()), expectedLines(content, PaperKind::form)), "");
    // Each page the first question runs on past its first starts with its number, continued.
    const QString continued = squeezed("1. Question number 1 (continued)");
    const auto second = std::find_if(pages.begin(), pages.end(), [](const QString& page) {
        return page.contains(squeezed("Question number 2"));
    });
    ASSERT_NE(second, pages.end());
    for (auto page = pages.begin() + 1; page != second; ++page)
        EXPECT_TRUE(page->contains(continued)) << "page " << page - pages.begin() + 1;
    EXPECT_FALSE(pages[0].contains(continued));
    // Each page ends with its footer: the title and the page's own number.
    for (int page = 0; page < pages.size(); ++page)
        EXPECT_TRUE(pages[page].endsWith(squeezed("Largest \u00b7 " + std::to_string(page + 1))))
            << "page " << page + 1 << " ends " << pages[page].right(20).toStdString();
}

// A question that fits on a page is never split: one that would start near a page's foot
// starts on the next page.
TEST(Paper, AQuestionThatFitsOnAPageIsNeverSplit) {
    // Thirty answers a question: about two questions a page, so most questions meet a page's
    // foot.
    const quillane::Questionnaire q = quillane::test::makeQuestionnaire(
        "Thirty answers", std::vector<int>(quillane::kQuestions, 30), {"   0  99all"});
    const PaperContent content = paperContent(q, 1252);
    for (const PaperKind kind : {PaperKind::form, PaperKind::key}) {
        TempFolder folder;
        const QStringList pages = pagesOf(pdfOf(content, kind, folder));
        EXPECT_GT(pages.size(), 3);
        for (const PaperQuestion& question : content.questions) {
            const std::string name = "Question number " + std::to_string(question.number);
            const auto page = std::find_if(pages.begin(), pages.end(), [&](const QString& p) {
                return p.contains(squeezed(name));
            });
            ASSERT_NE(page, pages.end()) << name;
            EXPECT_EQ(missingInOrder(*page, inOrder({name, question.answers.front().text,
                                                     question.answers.back().text})),
                      "")
                << name;
        }
    }
}

// A question longer than a page starts where its heading and its first answer fit, and its
// heading repeated with "(continued)" has an answer of it after it: a heading is never the last
// thing on a page. Each question here is longer than a page and has a first answer of several
// lines, and each takes four answers more than the one before, so the questions start at every
// height of a page and some would leave their heading at a page's foot.
TEST(Paper, AQuestionsHeadingIsNeverLeftAtAPagesFootWithoutItsFirstAnswer) {
    std::vector<int> counts;
    for (int i = 0; i < quillane::kQuestions; ++i) counts.push_back(50 + 4 * i);
    PaperContent content = paperContent(
        quillane::test::makeQuestionnaire("Long questions", counts, {"   0  99all"}), 1252);
    for (PaperQuestion& question : content.questions) {
        const std::string letter(1, static_cast<char>('A' + question.number - 1));
        question.text = "Long question " + letter;
        std::string first = "First answer of " + letter;
        for (int word = 0; word < 60; ++word) first += " more";
        question.answers.front().text = first + " end" + letter;
    }
    for (const PaperKind kind : {PaperKind::form, PaperKind::key}) {
        TempFolder folder;
        const QStringList pages = pagesOf(pdfOf(content, kind, folder));
        for (const PaperQuestion& question : content.questions) {
            const QString heading = squeezed(question.text);
            const auto page = std::find_if(pages.begin(), pages.end(),
                                           [&](const QString& p) { return p.contains(heading); });
            ASSERT_NE(page, pages.end()) << question.text;
            EXPECT_EQ(
                missingInOrder(*page, inOrder({question.text, question.answers.front().text})), "")
                << question.text << " on page " << page - pages.begin() + 1;
            const QString continued = squeezed(question.text + " (continued)");
            const QString anAnswer = squeezed("Answer " + std::to_string(question.number) + ".");
            for (auto later = page + 1; later != pages.end(); ++later)
                if (later->contains(continued)) {
                    EXPECT_GT(later->lastIndexOf(anAnswer), later->indexOf(continued))
                        << question.text << " (continued) on page " << later - pages.begin() + 1;
                }
        }
    }
}

// A text longer than a page goes on over the pages, line by line: every word of a question and
// of an answer of 1,500 words each comes back, in order, in the form and in the key.
TEST(Paper, ATextLongerThanAPageComesBackWhole) {
    const auto words = [](char letter) {
        std::string text;
        for (int word = 1; word <= 1500; ++word) {
            char number[8];
            std::snprintf(number, sizeof number, "%04d", word);
            text += std::string(text.empty() ? "" : " ") + letter + number;
        }
        return text;
    };
    PaperContent content =
        paperContent(quillane::test::makeQuestionnaire(
                         "Long texts", std::vector<int>(quillane::kQuestions, 3), {"   0  99all"}),
                     1252);
    content.questions[0].text = words('q');
    content.questions[1].answers[1].text = words('a');
    std::vector<std::string> wanted;
    for (const std::string& text :
         {content.questions[0].text, content.questions[1].answers[0].text,
          content.questions[1].answers[1].text, content.questions[1].answers[2].text})
        for (const QString& word : QString::fromStdString(text).split(u' '))
            wanted.push_back(word.toStdString());
    for (const PaperKind kind : {PaperKind::form, PaperKind::key}) {
        TempFolder folder;
        const QString text = pagesOf(pdfOf(content, kind, folder)).join(QString());
        EXPECT_EQ(missingInOrder(text, inOrder(wanted)), "") << "the first word missing";
    }
}

TEST(Paper, AStoppedExportLeavesTheFileAsItWas) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.file("kept.pdf", "old").string());
    const auto written = exportPdf(contentOf("sleep.toml"), PaperKind::form, path, paperLayout(),
                                   [](std::size_t, std::size_t) { return false; });
    ASSERT_TRUE(written.ok());
    EXPECT_FALSE(*written.value);
    EXPECT_EQ(test::contents(folder.path("kept.pdf")), "old");
}

TEST(Paper, TheKeySaysHowTheTotalIsMadeAndMarksTheBandsAsTheResultsPageDoes) {
    // Half points, a gap at 5 and 6 and two bands that share 10 to 12.
    quillane::Questionnaire q = quillane::test::uniformQuestionnaire(
        {"Never", "Sometimes", "Often"}, " 0.5 1", {"   0   4low", "   7  12mid", "  10  11top"});
    // An answer the player never offers: the ninth.
    for (int k = 3; k < 9; ++k) q.ans[0].addItem("Extra " + std::to_string(k + 1));
    const PaperContent content = paperContent(q, 1252);
    EXPECT_TRUE(content.fractionalPoints);
    EXPECT_EQ(content.uncovered, "Totals 5 to 6 match no band.");
    ASSERT_EQ(content.shared.size(), 1U);
    EXPECT_EQ(content.shared[0], "Bands 2 and 3 both match totals 10 to 11.");
    TempFolder folder;
    const QString text = pagesOf(pdfOf(content, PaperKind::key, folder)).join(QString());
    EXPECT_EQ(
        missingInOrder(text, inOrder({"round the sum to a whole number, a half going to the even "
                                      "neighbour: 2.5 gives 2, 3.5 gives 4.",
                                      "Extra 8", "0", "Extra 9", "not scored", "Low", "High", "low",
                                      "mid", "top", content.uncovered, content.shared[0]})),
        "");
    // Whole points need no rounding rule; the form shows no points and no bands.
    const PaperContent whole = contentOf("sleep.toml");
    EXPECT_FALSE(whole.fractionalPoints);
    EXPECT_EQ(totalRule(whole).find("round"), std::string::npos);
    const QString form = pagesOf(pdfOf(whole, PaperKind::form, folder)).join(QString());
    EXPECT_TRUE(form.contains(squeezed(kHowToAnswer)));
    EXPECT_FALSE(form.contains(squeezed(whole.bands.front().text)));
}

TEST(Paper, ThePaperIsTheLocalesOwn) {
    const struct {
        QLocale locale;
        QPageSize::PageSizeId size;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QPageSize::Letter},
        {QLocale(QLocale::French, QLocale::Canada), QPageSize::Letter},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QPageSize::A4},
        {QLocale(QLocale::Japanese, QLocale::Japan), QPageSize::A4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paperLayout(c.locale).pageSize().id(), c.size) << c.locale.name().toStdString();
}

}  // namespace
}  // namespace writer
