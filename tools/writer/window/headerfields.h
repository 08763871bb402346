#pragma once

#include <QList>
#include <QWidget>

#include "tools/writer/draftfield.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace writer {

class Document;

// The fields of the questionnaire as a whole: its title, which every page shows, and the code
// page its texts are stored in. Edits go to the document; refresh() shows its draft again. What
// the player cuts of the title is the preview's to say.
class HeaderFields : public QWidget {
    Q_OBJECT
  public:
    explicit HeaderFields(Document& document, QWidget* parent = nullptr);

    void refresh();
    // Whether a field is one of these (the title, the code page), and the focus put in it.
    static bool holds(const Field& field);
    void focusField(const Field& field);
    // Marks the title when the player cuts it, in the preview's words.
    void showTitleCut(const QString& words);

    QLineEdit* titleField() const { return title_; }
    QComboBox* codePageField() const { return codePage_; }
    QString titleMark() const;
    QList<QWidget*> focusChain() const;

  private:
    Document& document_;
    QLineEdit* title_ = nullptr;
    QComboBox* codePage_ = nullptr;
    QLabel* titleMark_ = nullptr;
};

}  // namespace writer
