// The question page: what it shows for questions with few, many and no answers, the counter,
// choosing answers, the arrows and SUBMIT.

#include <QAccessible>

#include "desktop/runtime.h"
#include "forms/formlabel.h"
#include "tests/window/fixtures.h"

namespace quillane::test {
namespace {

using QuestionPageTest = FormTest;

// The chosen answer's label is drawn in kBright and every other answer label in kDark, as the
// tests below check after each click.
const QColor kBright(0, 255, 0);
const QColor kDark(0, 128, 0);

// Slot 0 three answers, slot 1 none, slot 2 eight, slot 3 nine, slot 4 one empty answer
// between two others, the rest two each.
Questionnaire pageQuestionnaire() {
    // Each number is how many answers the matching question slot has, for all eleven slots; the
    // empty braces give no score bands.
    Questionnaire q = makeQuestionnaire("Page", {3, 0, 8, 9, 3, 2, 2, 2, 2, 2, 2}, {});
    // This blank answer sits between two filled ones, so AnEmptyAnswerCannotBeChosen can click a
    // label that is laid out but holds nothing.
    q.ans[4].setItem(1, "");
    return q;
}

// The page starts hidden but filled: question 1 of the built-in content, its three answers in
// dark green and no other answer label in use.
TEST_F(QuestionPageTest, TheHiddenPageHoldsTheBuiltInQuestionAtStart) {
    // The label names are the form's own control names: Label6 is the counter, QUEST the question
    // and answ(i) the answer labels.
    const auto caption = [this](const char* name) { return control<FormLabel>(name)->caption(); };
    // The counter keeps two spaces before the question number;
    // CounterAndArrowsStayWithinTheElevenQuestions shows the same for "Question  11/ 11".
    EXPECT_EQ(caption("Label6"), "Question  1/ 11");
    EXPECT_EQ(caption("QUEST"), "What is your problem?");
    const char* answers[] = {"Drugs", "Alcohol", "Migrane"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "answ(" + QByteArray::number(i) + ")";
        EXPECT_EQ(caption(name.constData()), answers[i]);
        EXPECT_EQ(control<FormLabel>(name.constData())->foreColor(), kDark);
    }
    // isVisibleTo(form) tests visibility within the form, so this holds even though the form
    // itself is never shown.
    for (const char* name : {"Label6", "QUEST", "answ(0)", "answ(1)", "answ(2)", "answ(3)"}) {
        EXPECT_FALSE(control(name)->isVisibleTo(form.get())) << name;
    }
}

// choose() colours all eight answer labels, the hidden ones too, and showqu(false) fills the
// page for the question on show while hiding it.
TEST_F(QuestionPageTest, HiddenLabelsAreColouredAndFilledToo) {
    // Question 1 has three answers here, so answ(5) is laid out but hidden, which the ASSERT below
    // relies on.
    loadThroughPanel(pageQuestionnaire());  // question 1 has three answers
    auto* sixth = control<FormLabel>("answ(5)");
    ASSERT_FALSE(sixth->isVisibleTo(form.get()));
    // choose(-1) afterwards marks no answer, and every label returns to dark.
    form->choose(5);
    EXPECT_EQ(sixth->foreColor(), kBright) << "a hidden label is recoloured";
    EXPECT_EQ(control<FormLabel>("answ(0)")->foreColor(), kDark);
    form->choose(-1);
    EXPECT_EQ(sixth->foreColor(), kDark);

    // The choice is recorded before the captions are spoiled, so showqu(false) has to rebuild
    // every caption from the questionnaire and mark the choice again.
    form->answ_Click(1);
    for (const char* name : {"Label6", "QUEST", "answ(0)", "answ(1)"})
        control<FormLabel>(name)->setCaption("stale");
    control<FormLabel>("answ(1)")->setForeColor(kDark);
    form->showqu(false);
    EXPECT_EQ(control<FormLabel>("Label6")->caption(), "Question  1/ 11");
    EXPECT_EQ(control<FormLabel>("QUEST")->caption(), "Question number 1");
    EXPECT_EQ(control<FormLabel>("answ(0)")->caption(), "Answer 1.1");
    EXPECT_EQ(control<FormLabel>("answ(1)")->caption(), "Answer 1.2");
    EXPECT_EQ(control<FormLabel>("answ(1)")->foreColor(), kBright) << "the choice is marked";
    EXPECT_FALSE(control("QUEST")->isVisibleTo(form.get()));
    EXPECT_FALSE(control("answ(0)")->isVisibleTo(form.get()));
}

TEST_F(QuestionPageTest, ShowsOneLabelPerAnswerUpToEight) {
    loadThroughPanel(pageQuestionnaire());
    struct Case {
        const char* why;
        int qnum;
        int shown;
    } cases[] = {
        {"three answers show three labels", 0, 3},
        {"no answers show no label", 1, 0},
        {"eight answers fill every label", 2, 8},
        {"a ninth answer is never shown", 3, 8},
    };
    for (const Case& c : cases) {
        while (form->player().qnum() < c.qnum) form->Label8_Click();
        EXPECT_EQ(control<FormLabel>("QUEST")->caption(),
                  QString("Question number %1").arg(c.qnum + 1))
            << c.why;
        // Slot 3 has nine answers but only kShownAnswers labels exist, so the ninth answer has no
        // label and the case expects eight.
        for (int i = 0; i < kShownAnswers; ++i) {
            auto* label = control<FormLabel>(qPrintable(QString("answ(%1)").arg(i)));
            EXPECT_EQ(label->isVisibleTo(form.get()), i < c.shown) << c.why << ", label " << i;
            if (i < c.shown) {
                EXPECT_EQ(label->caption(), QString("Answer %1.%2").arg(c.qnum + 1).arg(i + 1))
                    << c.why;
                EXPECT_EQ(label->foreColor(), kDark) << c.why;
            }
        }
    }
}

TEST_F(QuestionPageTest, CounterAndArrowsStayWithinTheElevenQuestions) {
    loadThroughPanel(pageQuestionnaire());
    auto* counter = control<FormLabel>("Label6");
    EXPECT_EQ(counter->caption(), "Question  1/ 11");
    form->Label7_Click();
    EXPECT_EQ(form->player().qnum(), 0) << "previous on the first question is ignored";
    // Ten steps from the first question reach qnum 10, the last of eleven.
    for (int i = 0; i < 10; ++i) form->Label8_Click();
    EXPECT_EQ(counter->caption(), "Question  11/ 11");
    // At the end nothing is redrawn: a caption changed by hand stays.
    counter->setCaption("untouched");
    form->Label8_Click();
    EXPECT_EQ(form->player().qnum(), 10);
    EXPECT_EQ(counter->caption(), "untouched");
    // Stepping back from the end redraws the page, so the hand-set caption gives way to the real
    // counter.
    form->Label7_Click();
    EXPECT_EQ(counter->caption(), "Question  10/ 11");
}

TEST_F(QuestionPageTest, ChoiceIsMarkedKeptAndReplaced) {
    loadThroughPanel(pageQuestionnaire());
    auto* first = control<FormLabel>("answ(0)");
    auto* third = control<FormLabel>("answ(2)");
    // The choice is stored on the questionnaire itself: listIndex of ans[0] becomes the clicked
    // label's index.
    form->answ_Click(2);
    EXPECT_EQ(third->foreColor(), kBright);
    EXPECT_EQ(first->foreColor(), kDark);
    EXPECT_EQ(form->player().questionnaire().ans[0].listIndex(), 2);

    // Slot 1 has no answers and no choice, so the label that was bright on question 1 must come
    // out dark here.
    form->Label8_Click();
    EXPECT_EQ(control<FormLabel>("answ(2)")->foreColor(), kDark)
        << "a question without a choice shows every answer dark";
    form->Label7_Click();
    EXPECT_EQ(third->foreColor(), kBright) << "coming back shows the choice again";

    // Clicking the chosen answer a second time does not clear it; a choice is only replaced by
    // another one.
    form->answ_Click(2);
    EXPECT_EQ(form->player().questionnaire().ans[0].listIndex(), 2)
        << "clicking the chosen one keeps it";
    form->answ_Click(0);
    EXPECT_EQ(form->player().questionnaire().ans[0].listIndex(), 0);
    EXPECT_EQ(first->foreColor(), kBright);
    EXPECT_EQ(third->foreColor(), kDark);
}

TEST_F(QuestionPageTest, AnEmptyAnswerCannotBeChosen) {
    loadThroughPanel(pageQuestionnaire());
    // Four steps forward reach slot 4, where answer 1 is the empty text.
    for (int i = 0; i < 4; ++i) form->Label8_Click();
    form->answ_Click(0);
    // The click on the empty label is ignored, so the earlier choice of 0 stays and only label 0
    // is bright.
    form->answ_Click(1);
    EXPECT_EQ(form->player().questionnaire().ans[4].listIndex(), 0);
    EXPECT_EQ(control<FormLabel>("answ(0)")->foreColor(), kBright);
    EXPECT_EQ(control<FormLabel>("answ(1)")->foreColor(), kDark);
}

TEST_F(QuestionPageTest, SubmitScoresOnlyWhenEveryQuestionIsAnswered) {
    // Each band is written as a four-character low bound, a four-character high bound and then its
    // text, so these two bands are 0 to 5 and 6 to 11.
    const std::vector<std::string> bands = {"   0   5Few points", "   6  11Eleven or fewer"};
    loadThroughPanel(makeQuestionnaire("Score", std::vector<int>(11, 2), bands));
    // Ten questions are answered and the eleventh is left open, so the first SUBMIT must refuse.
    for (int i = 0; i < 10; ++i) {
        form->answ_Click(0);
        form->Label8_Click();
    }
    // setNextAnswer primes the reply that the next message box returns; Label2_Click is the SUBMIT
    // button.
    Runtime::setNextAnswer(kOk);
    form->Label2_Click();
    ASSERT_EQ(Runtime::messages().size(), 1);
    EXPECT_EQ(Runtime::messages().back().title, "Quillane - Problem")
        << "the last question is still open";
    EXPECT_EQ(form->player().qnum(), 10) << "the page stays where it was";

    form->answ_Click(0);
    Runtime::setNextAnswer(kOk);
    form->Label2_Click();
    ASSERT_EQ(Runtime::messages().size(), 2);
    const Message& results = Runtime::messages().back();
    EXPECT_EQ(results.title, "Query results");
    EXPECT_EQ(results.buttons, Buttons::Ok);
    // The result text is a header, a line of 35 dashes and the text of the matching band.
    // Answering 0 everywhere lands in the 6 to 11 band.
    EXPECT_EQ(results.prompt, "Results :\n" + QString(35, u'-') + "\nEleven or fewer\n");
    // The reply given to the results box is kept in the form's msgres.
    EXPECT_EQ(form->msgres, kOk);
}

TEST_F(QuestionPageTest, AQuestionWithoutAnswersAlwaysBlocksSubmit) {
    loadThroughPanel(pageQuestionnaire());
    for (int i = 0; i < kQuestions; ++i) {
        // On slot 1, which has no answers, this click chooses nothing, so that question stays open
        // however the others are answered.
        form->answ_Click(0);
        form->Label8_Click();
    }
    Runtime::setNextAnswer(kOk);
    form->Label2_Click();
    ASSERT_EQ(Runtime::messages().size(), 1);
    EXPECT_EQ(Runtime::messages().back().title, "Quillane - Problem");
}

// Every text, the title too, is shown in the one code page (here the default, Western European).
TEST_F(QuestionPageTest, QuestionnaireTextsAreShownInOneCodePage) {
    Questionnaire q = makeQuestionnaire("T\xEAte \x80", std::vector<int>(11, 2), {});
    // The caption keeps "&&" as written, while the accessible name below shows a single "&".
    // Likewise "&Yes" is read as "Yes".
    q.qu[0] = "Caf\xE9 &&  cr\xE8me";
    q.ans[0].setItem(0, "&Yes");
    loadThroughPanel(q);
    // The raw title bytes must come out as the text shown here, which holds only if they are read
    // through the form's code page.
    EXPECT_EQ(control<FormLabel>("Label3")->caption(), QString::fromUtf8("Tête €"));
    EXPECT_EQ(control<FormLabel>("QUEST")->caption(), QString::fromUtf8("Café &&  crème"));
    EXPECT_EQ(control<FormLabel>("QUEST")->accessibleName(), QString::fromUtf8("Café &  crème"));
    EXPECT_EQ(control<FormLabel>("answ(0)")->accessibleName(), "Yes");
}

#ifndef Q_OS_WIN
// A questionnaire written on a Russian or a Japanese Windows shows its own letters for a person
// whose locale is of that language, the title included, as assistive tools read them too.
TEST_F(QuestionPageTest, TextsShowInTheCodePageOfTheLocale) {
    const struct {
        const char* locale;
        const char* title;
        const char* question;
        const char* answer;
        QString shown[3];
    } cases[] = {
        {"ru_RU.UTF-8",
         "\xC2\xE0\xF8\x20\xF1\xEE\xED",
         "\xD1\xEA\xEE\xEB\xFC\xEA\xEE\x20\xF7\xE0\xF1\xEE\xE2\x20\xE2\xFB\x20\xF1\xEF\xE8\xF2"
         "\xE5\x3F",
         "\xCC\xE5\xED\xFC\xF8\xE5\x20\x35",
         {QStringLiteral("Ваш сон"), QStringLiteral("Сколько часов вы спите?"),
          QStringLiteral("Меньше 5")}},
        {"ja_JP.UTF-8",
         "\x92\xA9\x82\xCC\x8F\x4B\x8A\xB5",
         "\x89\xBD\x8E\x9E\x82\xC9\x8B\x4E\x82\xAB\x82\xDC\x82\xB7\x82\xA9\x81\x48",
         "\xB6\xC5\x20\x8E\xB5\x8E\x9E",
         {QStringLiteral("朝の習慣"), QStringLiteral("何時に起きますか？"),
          QStringLiteral("ｶﾅ 七時")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // LC_ALL is set only while the form is being built, so the form takes its code page from
        // that locale; it is reset at once so that nothing later depends on it.
        qputenv("LC_ALL", c.locale);
        form = std::make_unique<Form1>(fs);
        qputenv("LC_ALL", "C.UTF-8");
        Questionnaire q = makeQuestionnaire(c.title, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {});
        q.qu[0] = c.question;
        q.ans[0].setItem(0, c.answer);
        loadThroughPanel(q);
        // The name is read through QAccessible, the same interface a screen reader uses, rather
        // than through the label's own accessors.
        const auto accessibleName = [&](const char* name) {
            return QAccessible::queryAccessibleInterface(control<FormLabel>(name))
                ->text(QAccessible::Name);
        };
        EXPECT_EQ(accessibleName("Label3"), c.shown[0]);
        EXPECT_EQ(accessibleName("QUEST"), c.shown[1]);
        EXPECT_EQ(accessibleName("answ(0)"), c.shown[2]);
    }
}
#endif

}  // namespace
}  // namespace quillane::test
