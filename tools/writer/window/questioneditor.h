#pragma once

#include <QList>
#include <QWidget>
#include <optional>

#include "tools/writer/draftfield.h"
#include "tools/writer/window/textbox.h"
#include "window/pagedrawing.h"

class QLabel;

namespace writer {

class AnswerModel;
class Document;
class RowList;

// The fields of one question: its text, and its answers with their points as rows a person
// adds, removes and moves (a table of any length: see RowList). Every edit goes to the document
// as it is typed; refresh() shows the document's draft again (after an edit, an undo or a
// file). Which question is on show, and
// what the player cuts of it, is for the window to say.
class QuestionEditor : public QWidget {
    Q_OBJECT
  public:
    explicit QuestionEditor(Document& document, QWidget* parent = nullptr);

    int question() const { return question_; }
    void setQuestion(int question);
    // Shows the draft again after a change of this field (nothing: of anything).
    void refresh(std::optional<Field> field = std::nullopt);
    // Whether a field is one of a question's (its text, an answer's text or points), and the
    // focus put in it, of the question on show.
    static bool holds(const Field& field);
    void focusField(const Field& field);
    // Marks every text of the question the player cuts, in the preview's words.
    void showCuts(const quillane::PageCuts& cuts);

    TextBox* textField() const { return text_; }
    RowList& answers() const { return *answers_; }
    QString textMark() const;
    QList<QWidget*> focusChain() const;

  private:
    void connectAnswers();

    Document& document_;
    int question_ = 0;
    QLabel* heading_ = nullptr;
    TextBox* text_ = nullptr;
    QLabel* textMark_ = nullptr;
    AnswerModel* model_ = nullptr;
    RowList* answers_ = nullptr;
};

}  // namespace writer
