/*
 * Presents draft rows as table cells and carries edits back to the document. data() asks the
 * subclass for a row's Cell and derives every role from it: text for display and editing, a
 * problem that sets InvalidRole and colours the cell, and a description, with the row's mark in
 * the first column, that serves screen readers and tooltips. setData() sends typed text to the
 * subclass's edit(), which writes it to the document. refresh() then either signals the one
 * changed cell or resets the model, and rows_ caches the row count so the view's count changes
 * only inside a reset.
 */
#include "tools/writer/window/rowmodel.h"

#include <QBrush>
#include <QColor>

#include "engine/scoring.h"
#include "tools/snr/fields.h"
#include "tools/writer/document.h"

namespace writer {

// The number as snr writes it, or the text kept in its place; marked with why when it says no
// number, or a number that does not fit the characters the file keeps for it.
RowModel::Cell RowModel::numberCell(double value, const std::optional<std::string>& typed,
                                    bool fits, const QString& range) {
    // Text kept in place of the number wins over the value: a typed "abc" shows as "abc", with a
    // problem quoting it.
    if (typed) {
        const QString text = QString::fromStdString(*typed);
        return {text, tr("\u201c%1\u201d is not a number").arg(text)};
    }
    // A number that does not fit gets a problem naming its text and the range that would fit.
    const QString text = QString::fromStdString(snr::showNumber(value));
    return {text, fits ? QString() : tr("%1 does not fit: %2").arg(text, range)};
}

RowModel::RowModel(Document& document, std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), document_(document), columns_(std::move(columns)) {}

int RowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int RowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1 in the vertical header: section 0 shows 1.
    if (orientation == Qt::Vertical) return section + 1;
    return section < columnCount() ? column(section).header : QVariant();
}

QVariant RowModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Cell c = cell(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return c.text;
        case InvalidRole:
            return !c.problem.isEmpty();
        case Qt::ForegroundRole:
            return c.problem.isEmpty() ? QVariant() : QBrush(QColor(0xb0, 0x00, 0x20));
        case Qt::BackgroundRole:
            return c.problem.isEmpty() ? QVariant() : QBrush(QColor(0xfd, 0xe7, 0xe9));
        case Qt::AccessibleTextRole:
            return column(index.column()).name.arg(index.row() + 1);
        case Qt::AccessibleDescriptionRole:
            return description(index, c);
        case Qt::ToolTipRole: {
            const QString words = description(index, c);
            // With no problem and no mark the description is the cell's own text, so no tooltip is
            // shown.
            return words == c.text ? QVariant() : words;
        }
        default:
            return {};
    }
}

// What a screen reader says after the field's name: its text, and what is wrong with it.
QString RowModel::description(const QModelIndex& index, const Cell& cell) const {
    QString words = cell.problem.isEmpty() ? cell.text : cell.problem;
    // Marks belong to the row's first text, so only column 0 carries them.
    if (index.column() == 0 && !mark(index.row()).isEmpty()) words += u'\n' + mark(index.row());
    return words;
}

bool RowModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    // Any valid edit is accepted here; what the text means is for the document to decide.
    edit(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags RowModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void RowModel::refresh(std::optional<Field> field) {
    // A single cell is signalled only when the row count is unchanged and the field maps to a
    // cell. A field of ours with no cell resets only when mayReorder says so. Otherwise nothing
    // happens. With no field, or when an answer was added (document 4 rows, rows_ 3), every row is
    // shown again.
    if (field && rows_ == rowsInDocument()) {
        if (const auto one = cellOf(*field)) {
            emit dataChanged(*one, *one);
            return;
        }
        if (!mayReorder(*field)) return;
    }
    beginResetModel();
    // rows_ changes only between begin and end of the reset, so the view never sees a count that
    // disagrees with the model.
    rows_ = rowsInDocument();
    endResetModel();
}

void RowModel::setMarks(std::vector<QString> marks) {
    // An unchanged list signals nothing.
    if (marks == marks_) return;
    marks_ = std::move(marks);
    // Only column 0 reads marks, so only that column is signalled.
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, 0));
}

QString RowModel::mark(int row) const {
    // A row beyond the marks given has none.
    return row >= 0 && static_cast<size_t>(row) < marks_.size() ? marks_[static_cast<size_t>(row)]
                                                                : QString();
}

AnswerModel::AnswerModel(Document& document, QObject* parent)
    : RowModel(document,
               {{tr("Answer %1 text"), tr("Answer"), Kind::text},
                {tr("Answer %1 points"), tr("Points"), Kind::number}},
               parent) {
    // Sets rows_ from the document; until then the model shows no rows.
    refresh(std::nullopt);
}

void AnswerModel::setQuestion(int question) {
    question_ = question;
    // The marks belonged to the previous question's rows, so they are cleared before the reset.
    setMarks({});
    refresh(std::nullopt);
}

int AnswerModel::rowsInDocument() const {
    // question_ is used without a range check and must name an existing question.
    return static_cast<int>(
        document().draft().questions[static_cast<size_t>(question_)].answers.size());
}

RowModel::Cell AnswerModel::cell(int row, int column) const {
    const snr::DraftAnswer& a =
        document().draft().questions[static_cast<size_t>(question_)].answers.at(
            static_cast<size_t>(row));
    if (column == 0) return {QString::fromStdString(a.text), {}};
    // Points fit when pairText gives a text for them.
    return numberCell(a.points, a.typedPoints, quillane::pairText(a.points).has_value(),
                      tr("points run from -9 to 99 in whole numbers, or from 0.1 to 0.9 in "
                         "tenths"));
}

void AnswerModel::edit(int row, int column, const QString& text) {
    if (column == 0)
        document().setAnswerText(question_, row, text);
    else
        document().setAnswerPointsText(question_, row, text);
}

std::optional<QModelIndex> AnswerModel::cellOf(const Field& field) const {
    // A field of another question is never one of this model's cells, even when its kind matches.
    if (field.question != question_) return std::nullopt;
    if (field.kind == Field::Kind::answerText) return index(field.index, 0);
    if (field.kind == Field::Kind::answerPoints) return index(field.index, 1);
    return std::nullopt;
}

// Inserting, removing or moving answers names the question.
bool AnswerModel::mayReorder(const Field& field) const {
    // Reset when this question's own field changed, since its answers may have been inserted,
    // removed or moved.
    return field.kind == Field::Kind::question && field.question == question_;
}

BandModel::BandModel(Document& document, QObject* parent)
    : RowModel(document,
               {{tr("Band %1 low"), tr("Low"), Kind::number},
                {tr("Band %1 high"), tr("High"), Kind::number},
                {tr("Band %1 text"), tr("Result text"), Kind::longText}},
               parent) {
    refresh(std::nullopt);
}

int BandModel::rowsInDocument() const {
    return static_cast<int>(document().draft().bands.size());
}

RowModel::Cell BandModel::cell(int row, int column) const {
    const snr::DraftBand& b = document().draft().bands.at(static_cast<size_t>(row));
    // The text column has no number and so never a problem.
    if (column == text) return {QString::fromStdString(b.text), {}};
    const double bound = column == low ? b.low : b.high;
    return numberCell(bound, column == low ? b.typedLow : b.typedHigh,
                      quillane::boundText(bound).has_value(),
                      tr("a bound is a number of four characters at most, from -999 to 9999 or "
                         "a fraction such as 12.5"));
}

void BandModel::edit(int row, int column, const QString& typed) {
    if (column == low)
        document().setBandLowText(row, typed);
    else if (column == high)
        document().setBandHighText(row, typed);
    else
        document().setBandText(row, typed);
}

// Band fields carry no question, so only the kind and index decide. With no mayReorder override, a
// band field that maps to no cell changes nothing unless the row count changed.
std::optional<QModelIndex> BandModel::cellOf(const Field& field) const {
    switch (field.kind) {
        case Field::Kind::bandLow:
            return index(field.index, low);
        case Field::Kind::bandHigh:
            return index(field.index, high);
        case Field::Kind::bandText:
            return index(field.index, text);
        default:
            return std::nullopt;
    }
}

}  // namespace writer
