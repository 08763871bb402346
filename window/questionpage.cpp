// The question page: one question of the questionnaire on show with its answers, the arrows
// that step between questions and SUBMIT.

#include "desktop/runtime.h"
#include "forms/formlabel.h"
#include "window/form1.h"

namespace quillane {

// The page's texts show as the Page shows them; the arrows and SUBMIT are the window's.
void Form1::showqu(bool show) {
    Label2->setVisible(show);
    showTexts(player_, codePage_, show);
    Label7->setVisible(show);
    Label8->setVisible(show);
}

void Form1::choose(int index) {
    markChosen(index);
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
        msgres = Runtime::msgBox(shownText(submission.results, codePage_), Buttons::Ok,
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
    showAt(player_, q, question);
    showqu(true);
}

}  // namespace quillane
