#include "questioneditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include "cutmark.h"
#include "document.h"
#include "fields.h"
#include "rowlist.h"

namespace writer {
namespace {

std::vector<RowList::Column> answerColumns() {
    return {{QObject::tr("Answer %1 text"), QObject::tr("Answer"), RowList::Kind::text},
            {QObject::tr("Answer %1 points"), QObject::tr("Points"), RowList::Kind::number}};
}

}  // namespace

QuestionEditor::QuestionEditor(Document& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    layout->addWidget(heading_);
    auto* label = new QLabel(tr("Question te&xt:"), this);
    text_ = new QLineEdit(this);
    text_->setAccessibleName(tr("Question text"));
    label->setBuddy(text_);
    textMark_ = newCutMark(this);
    layout->addWidget(label);
    layout->addWidget(text_);
    layout->addWidget(textMark_);
    answers_ = new RowList(tr("answer"), answerColumns(), quillane::kShownAnswers, this);
    layout->addWidget(answers_, 1);

    connect(text_, &QLineEdit::textEdited, this,
            [this](const QString& text) { document_.setQuestionText(question_, text); });
    connect(answers_, &RowList::edited, this, &QuestionEditor::editAnswer);
    connect(answers_, &RowList::insertRequested, this, [this](int at) {
        document_.insertAnswer(question_, at);
        answers_->setCurrentRow(at);
        if (QLineEdit* f = answers_->field(at, 0)) f->setFocus();
    });
    connect(answers_, &RowList::removeRequested, this,
            [this](int row) { document_.removeAnswer(question_, row); });
    connect(answers_, &RowList::moveRequested, this, [this](int from, int to) {
        document_.moveAnswer(question_, from, to);
        answers_->setCurrentRow(to);
    });
    refresh();
}

void QuestionEditor::setQuestion(int question) {
    if (question == question_) return;
    question_ = question;
    answers_->setCurrentRow(-1);
    refresh();
}

void QuestionEditor::refresh() {
    const Question& q = document_.draft().questions[static_cast<size_t>(question_)];
    heading_->setText(tr("Question %1 of %2").arg(question_ + 1).arg(quillane::kQuestions));
    const QString text = QString::fromStdString(q.text);
    if (text_->text() != text) {
        text_->setText(text);
        text_->setCursorPosition(0);
    }
    std::vector<QStringList> rows;
    for (const Answer& a : q.answers)
        rows.push_back(
            {QString::fromStdString(a.text), QString::fromStdString(snr::showNumber(a.points))});
    answers_->setRows(rows);
}

void QuestionEditor::editAnswer(int row, int column, const QString& text) {
    if (column == 0) {
        document_.setAnswerText(question_, row, text);
        return;
    }
    bool number = false;
    const double points = QLocale::c().toDouble(text, &number);
    // A number half typed ("-", "") changes nothing until it reads as one.
    if (number) document_.setAnswerPoints(question_, row, points);
}

void QuestionEditor::showCuts(const quillane::PageCuts& cuts) {
    showCut(*textMark_,
            cuts.question.isEmpty() ? QString() : tr("Question text: ") + cuts.question);
    text_->setAccessibleDescription(textMark_->text());
    for (int r = 0; r < answers_->rowCount(); ++r) {
        const QString words =
            r < quillane::kShownAnswers ? cuts.answers[static_cast<size_t>(r)] : QString();
        answers_->setMark(r,
                          words.isEmpty() ? QString() : tr("Answer %1 text: ").arg(r + 1) + words);
    }
}

QString QuestionEditor::textMark() const {
    return textMark_->text();
}

QList<QWidget*> QuestionEditor::focusChain() const {
    return QList<QWidget*>{text_} + answers_->focusChain();
}

}  // namespace writer
