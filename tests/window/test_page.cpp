// The question page on its own (window/page.h), as the writers' preview draws it, against the
// player's window that stands on it: the same pixels and the same report of what is cut.

#include <QImage>
#include <algorithm>

#include "engine/codepage.h"
#include "tests/window/fixtures.h"
#include "window/page.h"
#include "window/pagedrawing.h"

namespace quillane::test {
namespace {

using PageTest = FormTest;

// Some of q's texts replaced by texts of a script, read in its code page: a title, a question
// and an answer too long for their labels, and a question that fits.
Questionnaire inScript(int codePage, const char* title, const char* question, const char* answer,
                       const char* shortQuestion) {
    Questionnaire q = makeQuestionnaire("", {8, 3, 0, 5, 1, 8, 2, 4, 6, 3, 9}, {});
    const auto bytes = [codePage](const char* text) {
        const auto read = fromUtf8(text, codePage);
        EXPECT_TRUE(read.ok()) << text;
        return read.ok() ? *read.value : std::string();
    };
    q.title = bytes(title);
    q.qu[0] = bytes(question);
    q.qu[5] = bytes(shortQuestion);
    q.ans[0].setItem(1, bytes(answer));
    q.ans[5].setItem(7, bytes(answer));
    return q;
}

// Every question, one after the other on the same page, so a question with fewer answers than
// the last must leave none of its answers behind; at one and at two pixels to the page's pixel.
TEST_F(PageTest, ThePageAloneDrawsAndCutsWhatTheWindowDoes) {
    const struct {
        const char* script;
        int codePage;
        const char* title;
        const char* question;
        const char* answer;
        const char* shortQuestion;
    } cases[] = {
        {"Latin", 1252, "Sleep, rest and the working week: a questionnaire for the whole team",
         "Über die letzte Woche: wie oft sind Sie vor Mitternacht eingeschlafen, wie oft in der "
         "Nacht aufgewacht, ohne wieder einschlafen zu können, obwohl Sie müde waren, und wie "
         "oft haben Sie am Morgen den Wecker überhört?",
         "Häufiger als an drei Abenden der Woche, manchmal sogar jeden Abend", "Schlafen Sie gut?"},
        {"Thai", 874, "แบบสอบถามเรื่องการนอนหลับและการพักผ่อนของทีมงานทั้งหมดในสัปดาห์ทำงาน",
         "ในช่วงสัปดาห์ที่ผ่านมา คุณนอนหลับพักผ่อนเพียงพอหรือไม่ ตื่นกลางดึกบ่อยแค่ไหน "
         "และหลับต่อได้ยากเพียงใดเมื่อตื่นขึ้นมาแล้ว ทั้งที่ยังรู้สึกง่วงและเหนื่อยล้าอยู่",
         "บ่อยมาก มากกว่าสามคืนต่อสัปดาห์ บางครั้งทุกคืนตลอดทั้งสัปดาห์", "คุณนอนหลับดีไหม"},
        {"Hebrew", 1255,
         "שאלון על שינה ומנוחה לכל הצוות בשבוע העבודה ובסופי השבוע, בבית ובמשרד, בקיץ "
         "ובחורף",
         "בשבוע האחרון, כמה פעמים נרדמת לפני חצות, כמה פעמים התעוררת באמצע הלילה בלי להצליח "
         "להירדם שוב למרות העייפות, וכמה פעמים לא שמעת את השעון המעורר בבוקר?",
         "לעתים קרובות, יותר משלושה לילות בשבוע, ולפעמים בכל לילה", "האם אתה ישן טוב?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Questionnaire q =
            inScript(c.codePage, c.title, c.question, c.answer, c.shortQuestion);
        form->setCodePage(c.codePage);
        Page page;
        int cutTexts = 0;
        for (int question = 0; question < kQuestions; ++question) {
            SCOPED_TRACE(question + 1);
            form->showQuestionnaire(q, question);
            page.showQuestion(q, c.codePage, question);
            for (const qreal ratio : {1.0, 2.0})
                EXPECT_TRUE(drawPage(page, ratio) == drawPage(*form, ratio)) << ratio;
            const PageCuts alone = cutsOnShow(page);
            const PageCuts window = cutsOnShow(*form);
            EXPECT_EQ(alone.title, window.title);
            EXPECT_EQ(alone.question, window.question);
            EXPECT_EQ(alone.answers, window.answers);
            cutTexts += !window.title.isEmpty() + !window.question.isEmpty() +
                        int(std::count_if(window.answers.begin(), window.answers.end(),
                                          [](const QString& cut) { return !cut.isEmpty(); }));
        }
        EXPECT_GE(cutTexts, 11 + 2) << "the title on every page, the long question and answers";
    }
}

}  // namespace
}  // namespace quillane::test
