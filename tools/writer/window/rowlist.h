#pragma once

#include <QList>
#include <QString>
#include <QTableView>
#include <QWidget>

class QLabel;
class QPushButton;

namespace writer {

class RowModel;

// A table of fields that behaves as a column of fields does: moving to a cell opens it for
// typing, Tab and Backtab go from field to field and leave the table at its ends. Only the
// rows on screen are drawn and only the field being typed in is a widget, so a table of tens of
// thousands of rows costs what its screenful does.
class FieldTable : public QTableView {
    Q_OBJECT
  public:
    explicit FieldTable(QWidget* parent = nullptr);
    // Opens this cell for typing, scrolled into view, the focus in it; gives its field.
    QWidget* openField(int row, int column);

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    bool atEnd(bool forward) const;
};

// Rows that a person adds, removes and moves: the answers of a question, the result bands,
// shown by a RowModel in a FieldTable. Below the rows, buttons add a row after the current one
// and remove or move the current one; their keys (Alt and the underlined letter) act at once,
// so keys typed next reach the row they made, and do nothing while the button cannot act.
// Under the buttons, the marks of texts the player cuts. It reports what a person asks for;
// the owner makes the change in the document.
class RowList : public QWidget {
    Q_OBJECT
  public:
    // noun names a row in the buttons ("answer": "Add answer", "Move answer up").
    RowList(const QString& noun, RowModel* model, int maxRows, QWidget* parent = nullptr);

    RowModel& model() const { return *model_; }
    FieldTable& table() const { return *table_; }
    int rowCount() const;
    int currentRow() const;
    void setCurrentRow(int row);
    // Opens a cell for typing (see FieldTable::openField).
    QWidget* field(int row, int column) { return table_->openField(row, column); }
    QString mark(int row) const;
    // The table, then the buttons: the order Tab takes.
    QList<QWidget*> focusChain() const;

  signals:
    void insertRequested(int at);
    void removeRequested(int row);
    void moveRequested(int from, int to);

  private:
    void wrapColumn(int column);
    void fitRows();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void createButtons();
    QPushButton* addButton(const QString& text, const QString& name, Qt::Key key);
    void updateButtons();
    void showMarks();

    QString noun_;
    RowModel* model_;
    int maxRows_;
    FieldTable* table_ = nullptr;
    int wrapped_ = -1;  // the column whose texts wrap, if any
    QLabel* marks_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
};

}  // namespace writer
