#pragma once

#include <QList>
#include <QWidget>

#include "render.h"

class QLabel;
class QLineEdit;

namespace writer {

class Document;
class RowList;

// The fields of one question: its text, and its answers with their points as rows a person
// adds, removes and moves. Every edit goes to the document as it is typed; refresh() shows the
// document's draft again (after an edit, an undo or a file). Which question is on show, and
// what the player cuts of it, is for the window to say.
class QuestionEditor : public QWidget {
    Q_OBJECT
  public:
    explicit QuestionEditor(Document& document, QWidget* parent = nullptr);

    int question() const { return question_; }
    void setQuestion(int question);
    void refresh();
    // Marks every text of the question the player cuts, in the preview's words.
    void showCuts(const quillane::PageCuts& cuts);

    QLineEdit* textField() const { return text_; }
    RowList& answers() const { return *answers_; }
    QString textMark() const;
    QList<QWidget*> focusChain() const;

  private:
    void editAnswer(int row, int column, const QString& text);

    Document& document_;
    int question_ = 0;
    QLabel* heading_ = nullptr;
    QLineEdit* text_ = nullptr;
    QLabel* textMark_ = nullptr;
    RowList* answers_ = nullptr;
};

}  // namespace writer
