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
// typing, Tab and Backtab go from field to field and leave the table at its ends. A key typed
// while no field is open opens none: a person chooses the field to type in (click, arrows, Tab,
// Return or F2), so that keys meant for a row that went never land in another. Only the rows on
// screen are drawn and only the field being typed in is a widget, so a table of tens of
// thousands of rows costs what its screenful does.
class FieldTable : public QTableView {
    Q_OBJECT
  public:
    explicit FieldTable(QWidget* parent = nullptr);
    using QTableView::edit;
    // Opens this cell for typing, scrolled into view, the focus in it; gives its field.
    QWidget* openField(int row, int column);
    // Closes the open field and makes this row current (none for -1), in the column the person
    // was in, shown chosen but not open, the focus in the table.
    void rest(int row);

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyboardSearch(const QString&) override {}

  private:
    bool atEnd(bool forward) const;

    bool resting_ = false;  // while rest() moves the current cell, which opens no field
};

// Rows that a person adds, removes and moves: the answers of a question, the result bands,
// shown by a RowModel in a FieldTable. Below the rows, buttons add a row after the current one
// and remove or move the current one; their keys (Alt and the underlined letter) act at once,
// so keys typed next reach the row they made, and do nothing while the button cannot act.
// When Add cannot act (the rows are as many as there may be) its tooltip says why, and so does
// refused() when its key is pressed; after a Remove, or an Add or a Remove that cannot act, the
// rows rest (FieldTable::rest), so the keys typed next change no row. Under the buttons, the
// marks of texts the player cuts. It reports what a person asks for; the owner makes the change
// in the document.
class RowList : public QWidget {
    Q_OBJECT
  public:
    // noun names a row in the buttons ("answer": "Add answer", "Move answer up") and listName the
    // table ("Answers"), each a whole text of its own for the translations; full says why there
    // are no more than maxRows.
    RowList(const QString& noun, const QString& listName, RowModel* model, int maxRows,
            const QString& full, QWidget* parent = nullptr);

    RowModel& model() const { return *model_; }
    FieldTable& table() const { return *table_; }
    int rowCount() const;
    int currentRow() const;
    void setCurrentRow(int row);
    // Opens a cell for typing (see FieldTable::openField).
    QWidget* field(int row, int column) { return table_->openField(row, column); }
    // Leaves the rows with this one current and no field open (see FieldTable::rest).
    void rest(int row) { table_->rest(row); }
    QString mark(int row) const;
    // The table, then the buttons: the order Tab takes.
    QList<QWidget*> focusChain() const;

  signals:
    void insertRequested(int at);
    void removeRequested(int row);
    void moveRequested(int from, int to);
    // Add's key was pressed while there may be no more rows: why, in a sentence.
    void refused(const QString& why);

  private:
    void wrapColumn(int column);
    void fitRows();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void createButtons();
    QPushButton* addButton(const QString& text, const QString& name, Qt::Key key);
    void refuse(const QPushButton* button);
    void updateButtons();
    void showMarks();

    QString noun_;
    RowModel* model_;
    int maxRows_;
    QString full_;
    FieldTable* table_ = nullptr;
    int wrapped_ = -1;  // the column whose texts wrap, if any
    QLabel* marks_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
};

}  // namespace writer
