#include "tools/writer/window/questioneditor.h"

#include <QLabel>
#include <QVBoxLayout>

#include "engine/reader.h"
#include "tools/writer/document.h"
#include "tools/writer/window/cutmark.h"
#include "tools/writer/window/rowlist.h"
#include "tools/writer/window/rowmodel.h"
#include "tools/writer/window/textbox.h"

namespace writer {

QuestionEditor::QuestionEditor(Document& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    layout->addWidget(heading_);
    auto* label = new QLabel(tr("Question te&xt:"), this);
    text_ = new TextBox(this);
    text_->setAccessibleName(tr("Question text"));
    label->setBuddy(text_);
    textMark_ = newCutMark(this);
    layout->addWidget(label);
    layout->addWidget(text_);
    layout->addWidget(textMark_);
    model_ = new AnswerModel(document_, this);
    // Answers past the eighth are allowed, as snr allows them: the player never shows them, which
    // the findings say, but a person may write a new answer before removing an old one.
    answers_ = new RowList(
        tr("answer"), tr("Answers"), model_, quillane::kHighestAnswerCount,
        tr("A question holds at most %Ln answers.", nullptr, quillane::kHighestAnswerCount), this);
    layout->addWidget(answers_, 1);
    connect(text_, &TextBox::textEdited, this,
            [this](const QString& text) { document_.setQuestionText(question_, text); });
    connectAnswers();
    refresh();
}

// The buttons' requests change the document, then put the focus in the row they are about,
// in the same procedure: keys typed next go there. After a Remove no field is open: the row
// that took the removed one's place was never chosen for typing.
void QuestionEditor::connectAnswers() {
    connect(answers_, &RowList::insertRequested, this, [this](int at) {
        document_.insertAnswer(question_, at);
        answers_->field(at, 0);
    });
    connect(answers_, &RowList::removeRequested, this, [this](int row) {
        document_.removeAnswer(question_, row);
        answers_->rest(std::min(row, answers_->rowCount() - 1));
    });
    connect(answers_, &RowList::moveRequested, this, [this](int from, int to) {
        document_.moveAnswer(question_, from, to);
        answers_->field(to, 0);
    });
}

void QuestionEditor::setQuestion(int question) {
    if (question == question_) return;
    question_ = question;
    model_->setQuestion(question);
    refresh();
}

void QuestionEditor::refresh(std::optional<Field> field) {
    const snr::DraftQuestion& q = document_.draft().questions[static_cast<size_t>(question_)];
    heading_->setText(tr("Question %1 of %2").arg(question_ + 1).arg(quillane::kQuestions));
    const QString text = QString::fromStdString(q.text);
    if (text_->text() != text) {
        text_->setText(text);
        text_->setCursorPosition(0);
    }
    model_->refresh(field);
}

void QuestionEditor::showCuts(const quillane::PageCuts& cuts) {
    showCut(*textMark_,
            cuts.question.isEmpty() ? QString() : tr("Question text: ") + cuts.question);
    text_->setAccessibleDescription(textMark_->text());
    std::vector<QString> marks;
    for (int r = 0; r < std::min(answers_->rowCount(), quillane::kShownAnswers); ++r) {
        const QString& words = cuts.answers[static_cast<size_t>(r)];
        marks.push_back(words.isEmpty() ? QString() : tr("Answer %1 text: ").arg(r + 1) + words);
    }
    model_->setMarks(std::move(marks));
}

QString QuestionEditor::textMark() const {
    return textMark_->text();
}

QList<QWidget*> QuestionEditor::focusChain() const {
    return QList<QWidget*>{text_} + answers_->focusChain();
}

bool QuestionEditor::holds(const Field& field) {
    using Kind = Field::Kind;
    return field.kind == Kind::question || field.kind == Kind::answerText ||
           field.kind == Kind::answerPoints;
}

void QuestionEditor::focusField(const Field& field) {
    if (field.kind == Field::Kind::question) {
        text_->setFocus(Qt::OtherFocusReason);
        return;
    }
    answers_->field(field.index, field.kind == Field::Kind::answerPoints);
}

}  // namespace writer
