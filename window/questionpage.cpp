// The question page: one question of the questionnaire on show with its answers, the arrows
// that step between questions and SUBMIT.

#include <QString>

#include "desktop/runtime.h"
#include "engine/codepage.h"
#include "forms/formlabel.h"
#include "window/form1.h"

namespace quillane {
namespace {

// Questionnaire texts are 8-bit, every one in the same code page.
QString shown(std::string_view text, int page) {
    return QString::fromStdString(toUtf8(text, page));
}

// A non-negative number written for display: a blank, then its digits.
QString number(int n) {
    return u' ' + QString::number(n);
}

}  // namespace

void Form1::showqu(bool show) {
    const ItemList& answers = player_.answers();
    // The title label follows the questionnaire whenever the page comes back, so a title
    // blanked by a failed load returns with the questionnaire that was kept.
    if (show) Label3->setCaption(shown(player_.questionnaire().title, codePage_));
    Label2->setVisible(show);
    Label6->setCaption("Question " + number(player_.qnum() + 1) + "/" + number(kQuestions));
    Label6->setVisible(show);
    QUEST->setCaption(shown(player_.question(), codePage_));
    QUEST->setVisible(show);
    for (int i = 0; i < kShownAnswers; ++i) {
        if (i < answers.listCount()) {
            answ[i]->setCaption(shown(answers.item(i), codePage_));
            answ[i]->setVisible(show);
        } else {
            answ[i]->setVisible(false);
        }
    }
    choose(answers.listIndex());
    Label7->setVisible(show);
    Label8->setVisible(show);
}

void Form1::choose(int index) {
    for (int i = 0; i < kShownAnswers; ++i) {
        answ[i]->setForeColor(colorFromBgr(i == index ? 0x00FF00 : 0x008000));
    }
}

// An answer a person cannot choose (no text on its label) changes nothing.
void Form1::answ_Click(int Index) {
    if (player_.choose(Index)) choose(Index);
}

// At the first or the last question the arrow that points out of the range does nothing.
void Form1::Label7_Click() {
    if (player_.previous()) showqu(true);
}

void Form1::Label8_Click() {
    if (player_.next()) showqu(true);
}

// SUBMIT changes nothing on the page: the same question, the same choices.
void Form1::Label2_Click() {
    const Submission submission = player_.submit();
    if (submission.allAnswered) {
        msgres = Runtime::msgBox(shown(submission.results, codePage_), Buttons::Ok,
                                 QStringLiteral("Query results"), this);
        return;
    }
    msgres = Runtime::msgBox(
        QStringLiteral("You didnt answered all the questions\n"
                       "in order to confirm the form you have to CHOOSE and MARK all answers"),
        Buttons::Ok, QStringLiteral("Quillane - Problem"), this);
}

void Form1::showQuestionnaire(const Questionnaire& q, int question) {
    showfl(false);
    player_.show(q);
    while (player_.qnum() < question && player_.next()) {
    }
    showqu(true);
}

Form1::PageLabels Form1::pageLabels() const {
    PageLabels labels{Label3, QUEST, {}};
    std::copy(answ.begin(), answ.end(), labels.answers.begin());
    return labels;
}

}  // namespace quillane
