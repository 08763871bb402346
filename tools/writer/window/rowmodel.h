#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <vector>

#include "tools/writer/draftfield.h"

namespace writer {

class Document;

// Rows of the draft as a table a view shows and edits: the answers of a question, the result
// bands. Each cell is a field; its accessible name says which ("Answer 3 points"), a number
// field that holds no number, or a number its field cannot store, is marked invalid with the
// words that say why, and a text the player cuts carries the words that say so. Edits go to the
// document as they are typed; refresh() shows the document again, one cell when one field changed,
// or all rows. How the rows are laid out and focused is the view's (RowList); what a cell holds and
// how an edit reaches the document, the subclass's.
class RowModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum class Kind { text, longText, number };
    struct Column {
        QString name;  // the field's accessible name, %1 the row's number: "Answer %1 text"
        QString header;
        Kind kind = Kind::text;
    };
    // True for a number field whose text is not a number, or a number the field cannot store.
    static constexpr int InvalidRole = Qt::UserRole + 1;

    RowModel(Document& document, std::vector<Column> columns, QObject* parent = nullptr);

    const Column& column(int c) const { return columns_.at(static_cast<size_t>(c)); }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows the document again: the one cell of this field when it is one of ours and the
    // rows are the same, else every row.
    void refresh(std::optional<Field> field);
    // A sentence about a row's first text, which the player cuts; empty for none.
    void setMarks(std::vector<QString> marks);
    QString mark(int row) const;
    const std::vector<QString>& marks() const { return marks_; }

  protected:
    struct Cell {
        QString text;
        QString problem;  // why a number field is marked invalid; empty when it is not
    };
    // A number field's cell: its number, or the text kept in its place; `fits` says whether the
    // number fits the characters the file keeps for it, `range` what does.
    static Cell numberCell(double value, const std::optional<std::string>& typed, bool fits,
                           const QString& range);
    Document& document() const { return document_; }
    virtual int rowsInDocument() const = 0;
    virtual Cell cell(int row, int column) const = 0;
    virtual void edit(int row, int column, const QString& text) = 0;
    // The cell of a field of the draft, when it is one of this model's.
    virtual std::optional<QModelIndex> cellOf(const Field& field) const = 0;
    // Whether a change of this field may have moved the rows (the rows are shown again).
    virtual bool mayReorder(const Field&) const { return false; }

  private:
    QString description(const QModelIndex& index, const Cell& cell) const;

    Document& document_;
    std::vector<Column> columns_;
    int rows_ = 0;
    std::vector<QString> marks_;
};

// The answers of one question: text and points.
class AnswerModel : public RowModel {
    Q_OBJECT
  public:
    explicit AnswerModel(Document& document, QObject* parent = nullptr);
    int question() const { return question_; }
    void setQuestion(int question);

  protected:
    int rowsInDocument() const override;
    Cell cell(int row, int column) const override;
    void edit(int row, int column, const QString& text) override;
    std::optional<QModelIndex> cellOf(const Field& field) const override;
    bool mayReorder(const Field& field) const override;

  private:
    int question_ = 0;
};

// The result bands: low and high bound, and the text.
class BandModel : public RowModel {
    Q_OBJECT
  public:
    enum BandColumn { low, high, text };
    explicit BandModel(Document& document, QObject* parent = nullptr);

  protected:
    int rowsInDocument() const override;
    Cell cell(int row, int column) const override;
    void edit(int row, int column, const QString& text) override;
    std::optional<QModelIndex> cellOf(const Field& field) const override;
};

}  // namespace writer
