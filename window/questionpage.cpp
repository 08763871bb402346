// The question page: one question of the questionnaire on show with its answers, the arrows
// that step between questions and SUBMIT.

#include <QString>

#include "codepage.h"
#include "form1.h"
#include "formlabel.h"
#include "runtime.h"
#include "scoring.h"

namespace quillane {
namespace {

// Questionnaire texts are 8-bit; the title is read as Hebrew, everything else as Western.
QString shown(std::string_view text) {
    return QString::fromStdString(cp1252ToUtf8(text));
}
QString shownTitle(const std::string& text) {
    return QString::fromStdString(cp1255ToUtf8(text));
}

// A non-negative number written for display: a blank, then its digits.
QString number(int n) {
    return u' ' + QString::number(n);
}

}  // namespace

void Form1::showqu(bool show) {
    const Questionnaire& q = player_.q;
    const ItemList& answers = q.ans[player_.qnum];
    // The title label follows the questionnaire whenever the page comes back, so a title
    // blanked by a failed load returns with the questionnaire that was kept.
    if (show) Label3->setCaption(shownTitle(q.title));
    Label2->setVisible(show);
    Label6->setCaption("Question " + number(player_.qnum + 1) + "/" + number(kQuestions));
    Label6->setVisible(show);
    QUEST->setCaption(shown(q.qu[player_.qnum]));
    QUEST->setVisible(show);
    for (int i = 0; i < kShownAnswers; ++i) {
        if (i < answers.listCount()) {
            answ[i]->setCaption(shown(answers.item(i)));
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

void Form1::answ_Click(int Index) {
    if (answ[Index]->caption().isEmpty()) return;
    choose(Index);
    player_.q.ans[player_.qnum].setListIndex(Index);
}

void Form1::Label7_Click() {
    if (player_.qnum <= 0) return;
    --player_.qnum;
    showqu(true);
}

void Form1::Label8_Click() {
    if (player_.qnum >= kQuestions - 1) return;
    ++player_.qnum;
    showqu(true);
}

void Form1::Label2_Click() {
    if (choosedall(player_.q)) {
        const QString results = shown(showyou(player_));
        player_.msgres =
            Runtime::msgBox(results, Buttons::Ok, QStringLiteral("Query results"), this);
        return;
    }
    player_.msgres = Runtime::msgBox(
        QStringLiteral("You didnt answered all the questions\n"
                       "in order to confirm the form you have to CHOOSE and MARK all answers"),
        Buttons::Ok, QStringLiteral("Quillane - Problem"), this);
}

}  // namespace quillane
