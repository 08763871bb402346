// The window driven as a desktop program: keys that stand for the hot spots, a questionnaire
// dropped on the window or named by its path, and the writers' preview of the question pages
// with the texts the window cuts.

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <functional>

#include "desktop/runtime.h"
#include "engine/codepage.h"
#include "forms/formlabel.h"
#include "tests/window/fixtures.h"
#include "tests/window/ink.h"
#include "volumes/filelists.h"
#include "window/render.h"

namespace quillane::test {
namespace {

using DesktopTest = FormTest;

// Where a case starts: nothing loaded; question 2 of a questionnaire with three answers to each
// question on show; or that questionnaire behind the panel.
enum class Start { Nothing, Page, Panel };

// What a person sees of a window: the page or the panel, the title, the counter and the chosen
// answer, enough to tell the work of one procedure from another's.
std::string seen(Form1& form) {
    const auto label = [&](const QString& name) { return form.findChild<FormLabel*>(name); };
    QString chosen = "none";
    for (int i = 0; i < kShownAnswers; ++i) {
        FormLabel* answer = label(QStringLiteral("answ(%1)").arg(i));
        if (answer->isVisibleTo(&form) && answer->foreColor() == QColor(0, 255, 0))
            chosen = QString::number(i);
    }
    return QStringLiteral("page %1, panel %2, title \"%3\", counter \"%4\", chosen %5")
        .arg(label("Label2")->isVisibleTo(&form))
        .arg(label("Label4")->isVisibleTo(&form))
        .arg(label("Label3")->caption(), label("Label6")->caption(), chosen)
        .toStdString();
}

// The titles of the message boxes shown since the last look, which it forgets.
QStringList boxesSinceLastLook() {
    QStringList titles;
    for (const Message& m : Runtime::messages()) titles << m.title;
    Runtime::clearMessages();
    return titles;
}

class KeyTest : public FormTest {
  protected:
    // A window of its own in the start state; the questionnaire file is the same for all.
    std::unique_ptr<Form1> started(Start start) {
        auto window = std::make_unique<Form1>(fs);
        if (start == Start::Nothing) return window;
        if (file.isEmpty())
            file =
                writeSnr(dir, "keys.snr", makeQuestionnaire("Keys", std::vector<int>(11, 3), {}));
        window->openPath(file);
        window->Label8_Click();
        if (start == Start::Panel) window->Label17_Click();
        return window;
    }
    QString file;
};

struct KeyCase {
    const char* name;
    Start start;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    void (*click)(Form1&);  // what a click would do in its place; null for nothing
    int answer = kOk;       // how a message box is answered
};

const KeyCase kKeyCases[] = {
    {"LeftIsThePreviousArrow", Start::Page, Qt::Key_Left, {}, [](Form1& f) { f.Label7_Click(); }},
    {"PageUpIsThePreviousArrow",
     Start::Page,
     Qt::Key_PageUp,
     {},
     [](Form1& f) { f.Label7_Click(); }},
    {"RightIsTheNextArrow", Start::Page, Qt::Key_Right, {}, [](Form1& f) { f.Label8_Click(); }},
    {"PageDownIsTheNextArrow",
     Start::Page,
     Qt::Key_PageDown,
     {},
     [](Form1& f) { f.Label8_Click(); }},
    {"ThreeChoosesTheThirdAnswer", Start::Page, Qt::Key_3, {}, [](Form1& f) { f.answ_Click(2); }},
    {"KeypadOneChoosesTheFirstAnswer", Start::Page, Qt::Key_1, Qt::KeypadModifier,
     [](Form1& f) { f.answ_Click(0); }},
    {"FourWithThreeAnswersDoesNothing", Start::Page, Qt::Key_4, {}, nullptr},
    {"NineIsNoAnswer", Start::Page, Qt::Key_9, {}, nullptr},
    {"CtrlReturnIsSubmit", Start::Page, Qt::Key_Return, Qt::ControlModifier,
     [](Form1& f) { f.Label2_Click(); }},
    {"CtrlEnterOnTheKeypadIsSubmit", Start::Page, Qt::Key_Enter,
     Qt::ControlModifier | Qt::KeypadModifier, [](Form1& f) { f.Label2_Click(); }},
    {"CtrlOIsOpen", Start::Page, Qt::Key_O, Qt::ControlModifier,
     [](Form1& f) { f.Label17_Click(); }},
    {"F1IsHelp", Start::Nothing, Qt::Key_F1, {}, [](Form1& f) { f.Label1_Click(); }},
    {"CtrlQIsTheCloseMark", Start::Page, Qt::Key_Q, Qt::ControlModifier,
     [](Form1& f) { f.Label13_Click(); }, kYes},
    {"AltF4IsThePlatformsCloseNotTheMark", Start::Page, Qt::Key_F4, Qt::AltModifier, nullptr},
    {"EscapeInThePanelIsCancel",
     Start::Panel,
     Qt::Key_Escape,
     {},
     [](Form1& f) { f.Command2_Click(); }},
    {"F1InThePanelIsHelp", Start::Panel, Qt::Key_F1, {}, [](Form1& f) { f.Label1_Click(); }},
    {"EscapeOnThePageDoesNothing", Start::Page, Qt::Key_Escape, {}, nullptr},
    {"ArrowsWithNothingLoadedDoNothing", Start::Nothing, Qt::Key_Right, {}, nullptr},
    {"SubmitInThePanelDoesNothing", Start::Panel, Qt::Key_Return, Qt::ControlModifier, nullptr},
    {"AnswersInThePanelDoNothing", Start::Panel, Qt::Key_2, {}, nullptr},
    {"OWithoutCtrlDoesNothing", Start::Page, Qt::Key_O, {}, nullptr},
};

// Each key, pressed where the window has put the keyboard focus, does what a click on its hot
// spot does in a twin window in the same state, and nothing where the hot spot is hidden.
TEST_F(KeyTest, AKeyDoesWhatAClickOnItsHotSpotDoes) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        const int endsBefore = programEnds;
        std::unique_ptr<Form1> keyed = started(c.start);
        keyed->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(keyed.get()));
        Runtime::clearMessages();
        Runtime::setNextAnswer(c.answer);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : keyed.get(), c.key, c.mods);
        const std::string byKey = seen(*keyed);
        const QStringList boxesByKey = boxesSinceLastLook();
        const int endsByKey = programEnds - endsBefore;

        std::unique_ptr<Form1> clicked = started(c.start);
        const std::string before = seen(*clicked);
        Runtime::setNextAnswer(c.answer);
        if (c.click) c.click(*clicked);
        EXPECT_EQ(byKey, seen(*clicked));
        EXPECT_EQ(boxesByKey, boxesSinceLastLook());
        EXPECT_EQ(endsByKey, programEnds - endsBefore - endsByKey);
        if (c.click && c.answer != kNo) {
            EXPECT_TRUE(byKey != before || !boxesByKey.isEmpty() || endsByKey > 0)
                << "the click itself must show a change for the row to prove anything";
        }
    }
}

// A drop carrying exactly one local questionnaire file (*.snr in any case) is taken; anything
// else is refused at the drag-enter, so the pointer shows it will not be taken.
TEST_F(DesktopTest, ADroppedQuestionnaireOpensAndOtherDropsAreRefused) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("dropped"));
    const QString folder = QDir(dir.path() + "/dropped").canonicalPath();
    const auto local = [&](const char* name) {
        return writeSnr(dir, QStringLiteral("dropped/") + name,
                        makeQuestionnaire("Dropped", std::vector<int>(11, 2), {}));
    };
    struct DropCase {
        const char* name;
        bool panelShows;
        std::function<void(QMimeData&)> fill;
        bool taken;
    };
    const DropCase cases[] = {
        {"a questionnaire file", false,
         [&](QMimeData& m) { m.setUrls({QUrl::fromLocalFile(local("quiz.snr"))}); }, true},
        {"one in capitals, on the panel", true,
         [&](QMimeData& m) { m.setUrls({QUrl::fromLocalFile(local("QUIZ.SNR"))}); }, true},
        {"another kind of file", false,
         [&](QMimeData& m) { m.setUrls({QUrl::fromLocalFile(local("notes.txt"))}); }, false},
        {"two questionnaire files", false,
         [&](QMimeData& m) {
             m.setUrls({QUrl::fromLocalFile(local("a.snr")), QUrl::fromLocalFile(local("b.snr"))});
         },
         false},
        {"a web address", false,
         [](QMimeData& m) { m.setUrls({QUrl("https://example.org/quiz.snr")}); }, false},
        {"a path as text", false, [&](QMimeData& m) { m.setText(local("text.snr")); }, false},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        form = std::make_unique<Form1>(fs);
        loadThroughPanel(makeQuestionnaire("Before", std::vector<int>(11, 3), {}));
        form->Label8_Click();
        if (c.panelShows) form->Label17_Click();
        const std::string before = seen(*form);

        QMimeData data;
        c.fill(data);
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form.get(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.taken);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form.get(), &drop);
        EXPECT_EQ(drop.isAccepted(), c.taken);
        if (c.taken) {
            EXPECT_EQ(
                seen(*form),
                R"(page 1, panel 0, title "Dropped", counter "Question  1/ 11", chosen none)");
            form->Label17_Click();
            EXPECT_EQ(control<DirListBox>("Dir")->path(), folder) << "OPEN shows the file's folder";
        } else {
            EXPECT_EQ(seen(*form), before);
        }
    }
}

// A path may spell the file's name in other letters than its folder lists: Windows opens that
// file, a system whose names tell letter case apart has no such file.
TEST_F(DesktopTest, ANameInOtherLettersOpensTheFileWhereNamesIgnoreLetterCase) {
    writeSnr(dir, "mixed.snr", makeQuestionnaire("Mixed", std::vector<int>(11, 2), {}));
    Runtime::setNextAnswer(kOk);  // for the message box of a failed load
    form->openPath(dir.filePath("MIXED.Snr"));
#ifdef Q_OS_WIN
    EXPECT_FALSE(form->player().fileerr());
    EXPECT_EQ(seen(*form),
              R"(page 1, panel 0, title "Mixed", counter "Question  1/ 11", chosen none)");
    EXPECT_TRUE(Runtime::messages().isEmpty());
#else
    EXPECT_TRUE(form->player().fileerr());
    ASSERT_EQ(Runtime::messages().size(), 1);
    EXPECT_EQ(Runtime::messages().front().prompt,
              dir.filePath("MIXED.Snr") +
                  " could not be opened:\nthe file is no longer there; it may have been moved "
                  "or deleted.");
#endif
}

// How a label's caption fits it: lines broken where the caption breaks them, counted against
// the lines of its font that the label's height holds; a line whose capitals show at least
// half their height shows in part; a word wider than the label is named, and so is a first
// line whose marks rise above the label's top where the label has no room to move it down.
TEST(LabelFitTest, LinesThatShowWholeAreCountedAgainstTheLabelsHeight) {
    // Heights are the font's own: fonts differ in how much room their lines leave above the
    // capitals and below the letters, so a fixed share of a line cuts one font's letters and
    // not another's.
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QFontMetricsF metrics(font);
    // A line as Qt lays it out, which may be taller than the font's height.
    QTextLayout probe(QStringLiteral("One"), font);
    probe.beginLayout();
    const QTextLine first = probe.createLine();
    probe.endLayout();
    const qreal line = first.height();
    // The height at which the line after `whole` whole lines shows this share of its capitals.
    const auto capitalsShown = [&](int whole, qreal share) {
        return whole * line + first.ascent() - (1 - share) * metrics.capHeight();
    };
    // A height two pixels short of what a Vietnamese capital with two marks and a tail below
    // need: no place in it shows them whole. The marks are cut at the top where they rise above
    // the font's line; where the font leaves them room, the tail is cut at the bottom. Both are
    // measured on the letters drawn, as fonts' own boxes for them differ from their ink.
    const QString stacked = QStringLiteral("Ẳy");
    const auto [inkTop, inkBottom] = drawnWithRoom(stacked, font).seen();
    const int stackedInkHeight = inkBottom - inkTop;
    const bool marksRiseAboveAscent = inkTop < 0;
    struct Case {
        const char* name;
        QString caption;
        qreal height;
        int roomForLines;
        QStringList lines;
        int wholeLines;
        int shownLines;
        QString tooWide;
        QString cutAtTop = {};
    };
    const QString wide(60, u'W');
    const Case cases[] = {
        {"one line in one", "One", 1.5 * line, 1, {"One"}, 1, 1, ""},
        {"three lines in three",
         "One\nTwo\nThree",
         3.5 * line,
         3,
         {"One", "Two", "Three"},
         3,
         3,
         ""},
        {"four lines in three and most of one, the top of the fourth shows",
         "One\nTwo\nThree\nFour",
         capitalsShown(3, 0.75),
         3,
         {"One", "Two", "Three", "Four"},
         3,
         4,
         ""},
        {"four lines in three and a little, the fourth does not show",
         "One\nTwo\nThree\nFour",
         capitalsShown(3, 0.2),
         3,
         {"One", "Two", "Three", "Four"},
         3,
         3,
         ""},
        {"two lines in one and most of one",
         "One\nTwo",
         capitalsShown(1, 0.75),
         1,
         {"One", "Two"},
         1,
         2,
         ""},
        {"markers are read", "A && B\n&Next", 2.5 * line, 2, {"A & B", "Next"}, 2, 2, ""},
        {"a word too wide", wide, 1.5 * line, 1, {wide}, 1, 1, wide},
        {"marks above a capital with room to move down",
         stacked,
         1.5 * line,
         1,
         {stacked},
         1,
         1,
         ""},
        {"marks above a capital and a tail below with no room for both",
         stacked,
         stackedInkHeight - 2.0,
         1,
         {stacked},
         0,
         1,
         "",
         marksRiseAboveAscent ? stacked : QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormLabel label;
        label.setFont(font);
        label.resize(273, qRound(c.height));
        label.setCaption(c.caption);
        const CaptionFit fit = label.captionLayout().fit();
        EXPECT_EQ(fit.lines, c.lines);
        EXPECT_EQ(fit.wholeLines, c.wholeLines);
        EXPECT_EQ(fit.shownLines, c.shownLines);
        EXPECT_EQ(fit.room, c.roomForLines);
        EXPECT_EQ(fit.tooWide, c.tooWide);
        EXPECT_EQ(fit.cutAtTop, c.cutAtTop);
        EXPECT_EQ(fit.isCut(), c.wholeLines < c.lines.size() || !c.tooWide.isEmpty());
    }
}

// A letter whose marks the label has no room for is named as cut at the top edge, as a
// line cut at the bottom is named; the answer label as designed holds it whole.
TEST_F(DesktopTest, TheReportNamesALineCutAtTheTop) {
    const auto bytes = fromUtf8("Ůy", 1250);
    ASSERT_TRUE(bytes.ok());
    form->setCodePage(1250);
    form->showQuestionnaire(uniformQuestionnaire({*bytes.value, "b"}, " 1 2", {}), 0);
    EXPECT_EQ(cutsOnShow(*form).answers[0], "");
    auto* answer = form->findChild<FormLabel*>("answ(0)");
    answer->resize(answer->width(), 14);  // one line of its font, with no room for the ring
    EXPECT_EQ(cutsOnShow(*form).answers[0], "its line \"Ůy\" is cut at the top edge");
}

// The preview draws every page at the window's size and names each text that does not fit,
// and nothing for a questionnaire whose texts all fit.
TEST_F(DesktopTest, ThePreviewDrawsElevenPagesAndNamesWhatIsCut) {
    Questionnaire q = makeQuestionnaire("Fits", std::vector<int>(11, 4), {});
    const std::string longAnswer = "An answer that goes on well past the width of its one line";
    std::string longQuestion = "A question";
    for (int i = 0; i < 12; ++i) longQuestion += " that goes on and on";
    q.qu[3] = longQuestion;
    q.ans[1].setItem(0, longAnswer);
    q.title = "A title far too long for the one line that the title of the page holds";
    const QString cut = writeSnr(dir, "cut.snr", q);
    const QString fits =
        writeSnr(dir, "fits.snr", makeQuestionnaire("Fits", std::vector<int>(11, 4), {}));

    const auto drawn = renderPages(*form, fits, dir.filePath("fits"));
    ASSERT_TRUE(drawn.ok()) << drawn.error.toStdString();
    EXPECT_EQ(*drawn.value, QStringList());
    QImage first, last;
    ASSERT_TRUE(first.load(dir.filePath("fits/question-01.png")));
    ASSERT_TRUE(last.load(dir.filePath("fits/question-11.png")));
    EXPECT_EQ(first.size(), QSize(435, 411));
    EXPECT_NE(first, last) << "each page shows its own question";

    Form1 other(fs);
    const auto cuts = renderPages(other, cut, dir.filePath("cut"));
    ASSERT_TRUE(cuts.ok()) << cuts.error.toStdString();
    ASSERT_EQ(cuts.value->size(), 3) << cuts.value->join("\n").toStdString();
    EXPECT_TRUE(cuts.value->at(0).startsWith("title: shows \"A title far"));
    EXPECT_TRUE(cuts.value->at(0).endsWith(" of \"" + QString::fromStdString(q.title) + "\""))
        << cuts.value->at(0).toStdString();
    const QRegularExpressionMatch lines =
        QRegularExpression("^question 4: its text shows ([0-9]+) of ([0-9]+) lines$")
            .match(cuts.value->at(2));
    ASSERT_TRUE(lines.hasMatch()) << cuts.value->at(2).toStdString();
    EXPECT_LT(lines.captured(1).toInt(), lines.captured(2).toInt());
    const QRegularExpressionMatch answer =
        QRegularExpression("^question 2, answer 1: shows \"(.+)\" of \"(.+)\"$")
            .match(cuts.value->at(1));
    ASSERT_TRUE(answer.hasMatch()) << cuts.value->at(1).toStdString();
    EXPECT_EQ(answer.captured(2), QString::fromStdString(longAnswer));
    EXPECT_TRUE(QString::fromStdString(longAnswer).startsWith(answer.captured(1)));
    EXPECT_LT(answer.captured(1).size(), answer.captured(2).size());

    // The long example's title takes three lines where there is room for one: the picture
    // shows the first and the top of the second, and so does the report.
    Form1 example(fs);
    const auto exampleCuts =
        renderPages(example, QUILLANE_EXAMPLES_DIR "/long.snr", dir.filePath("long"));
    ASSERT_TRUE(exampleCuts.ok()) << exampleCuts.error.toStdString();
    ASSERT_FALSE(exampleCuts.value->isEmpty());
    EXPECT_EQ(exampleCuts.value->front(),
              R"(title: shows "Work and rest balance" and the top of "questionnaire for the )"
              R"(whole" of "Work and rest balance questionnaire for the whole team")");

    Form1 third(fs);
    const auto failed = renderPages(third, dir.filePath("missing.snr"), dir.filePath("none"));
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error.contains("missing.snr")) << failed.error.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("none/question-01.png")));

    // A file that reads but that the file list would not offer does not load in the window.
    const QString unlisted =
        writeSnr(dir, "fits.txt", makeQuestionnaire("Fits", std::vector<int>(11, 4), {}));
    Form1 fourth(fs);
    const auto refused = renderPages(fourth, unlisted, dir.filePath("unlisted"));
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error.contains("*.snr")) << refused.error.toStdString();
}

// Whether quoted stands in text at from, or after the blanks there, and runs from a letter to a
// letter: no blank added or lost at either end.
bool spanAt(const QString& text, const QString& quoted, int from) {
    while (from < text.size() && text[from].isSpace()) ++from;
    return !quoted.isEmpty() && !quoted.front().isSpace() && !quoted.back().isSpace() &&
           text.mid(from, quoted.size()) == quoted;
}

// The report quotes a text that does not fit as it stands in its caption, markers read, and a
// part of it (what shows whole, the line of which only the top shows, a line too wide) as the
// stretch of the caption it is: lines that broke where no blank was, as Thai and Japanese do,
// are not joined with one, nor a blank or a hyphen at a line's end changed.
TEST_F(DesktopTest, TheReportQuotesACutTextAsItStands) {
    const struct {
        const char* script;
        int codePage;
        const char* title;  // wider than the title's one line, in a stand-in font or in boxes
    } cases[] = {
        {"Thai", 874, "ในช่วงสัปดาห์ที่ผ่านมา คุณนอนหลับพักผ่อนเพียงพอหรือไม่"},
        {"Japanese", 932,
         "睡眠と休息のバランスについてのアンケート：平日と休日それぞれの過ごし方と眠りの深さを教え"
         "てください"},
        {"Latin", 1252, "Work-and-rest-balance-questionnaire-for-the-whole-team && its  family"},
    };
    const QRegularExpression report(
        R"re(^(?:shows (?:"([^"]*)" )?(?:and )?(?:the top of "([^"]*)" )?of "([^"]*)"|)re"
        R"re(its line "([^"]*)" is wider than the label)$)re");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto bytes = fromUtf8(c.title, c.codePage);
        ASSERT_TRUE(bytes.ok());
        Questionnaire q = makeQuestionnaire("", std::vector<int>(11, 4), {});
        q.title = *bytes.value;
        form->setCodePage(c.codePage);
        form->showQuestionnaire(q, 0);
        const QString text = readMarkers(QString::fromUtf8(c.title)).text;
        const CaptionLayout layout = form->pageLabels().title->captionLayout();
        ASSERT_GT(layout.lines().size(), 1) << "the title wraps";

        const QString cut = cutsOnShow(*form).title;
        const QRegularExpressionMatch quoted = report.match(cut);
        ASSERT_TRUE(quoted.hasMatch()) << cut.toStdString();
        if (quoted.hasCaptured(4)) {
            const int at = int(text.indexOf(quoted.captured(4)));
            EXPECT_TRUE(at >= 0 && spanAt(text, quoted.captured(4), at)) << cut.toStdString();
            continue;
        }
        EXPECT_EQ(quoted.captured(3).toStdString(), text.toStdString()) << "the whole text";
        const QString whole = quoted.captured(1);
        if (!whole.isEmpty()) {
            EXPECT_TRUE(spanAt(text, whole, 0)) << whole.toStdString();
        }
        if (quoted.hasCaptured(2)) {
            EXPECT_TRUE(spanAt(text, quoted.captured(2), int(whole.size())))
                << quoted.captured(2).toStdString();
        }
    }
}

}  // namespace
}  // namespace quillane::test
