#pragma once

#include <QPlainTextEdit>

namespace writer {

// A field for a text of one paragraph that may be long (a question, a result): it wraps and
// grows to a few lines, then scrolls. Return adds no line break, as the texts have none; Tab
// moves on as in a one-line field. It reports what a person types, not texts set from outside,
// and leaves undo to the document.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    // Shows this text; a box already showing it keeps its cursor.
    void setText(const QString& text);
    void setCursorPosition(int position);
    int cursorPosition() const { return textCursor().position(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void textEdited(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int heightFor(int lines) const;
    void fitHeight();

    bool setting_ = false;
};

}  // namespace writer
