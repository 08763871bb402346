#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace writer {

// Rows of fields that a person adds, removes and moves: the answers of a question, the result
// bands. Each row has a number, one line field per column and a line under them for a mark;
// below the rows, buttons add a row after the current one and remove or move the current one
// (the row whose field last had the focus). It shows texts and reports what a person does; the
// owner makes the change in the document and hands the rows back.
class RowList : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { text, number, whole };
    struct Column {
        QString name;  // the field's accessible name, %1 the row's number: "Answer %1 text"
        QString header;
        Kind kind = Kind::text;
    };

    // noun names a row in the buttons ("answer": "Add answer", "Move answer up").
    RowList(const QString& noun, std::vector<Column> columns, int maxRows,
            QWidget* parent = nullptr);

    // Shows these rows, a text for each column. A field already showing its text (a number
    // showing the same value) is left alone, so the cursor of the field being typed in stays.
    void setRows(const std::vector<QStringList>& rows);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    QLineEdit* field(int row, int column) const;
    int currentRow() const { return current_; }
    void setCurrentRow(int row);
    // A sentence under the row (a text the player cuts); empty hides it.
    void setMark(int row, const QString& words);
    QString mark(int row) const;
    // The fields row by row, then the buttons: the order Tab takes.
    QList<QWidget*> focusChain() const;

  signals:
    void edited(int row, int column, const QString& text);
    void insertRequested(int at);
    void removeRequested(int row);
    void moveRequested(int from, int to);
    // Rows were added or taken away: the tab order needs them.
    void rowsRebuilt();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Row {
        QWidget* box = nullptr;
        QLabel* number = nullptr;
        QList<QLineEdit*> fields;
        QLabel* mark = nullptr;
    };
    Row makeRow(int index);
    QLineEdit* makeField(const Column& column, int row, int columnIndex);
    void resize(int count);
    QHBoxLayout* createHeaders();
    int indexWidth() const;
    int numberWidth() const;
    void createButtons();
    void updateButtons();
    static bool showsText(const QLineEdit& field, const QString& text, Kind kind);

    QString noun_;
    std::vector<Column> columns_;
    int maxRows_;
    std::vector<Row> rows_;
    int current_ = -1;
    QVBoxLayout* rowsLayout_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
};

}  // namespace writer
