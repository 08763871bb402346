#pragma once

#include <QStyledItemDelegate>

namespace writer {

// Edits a cell of a RowModel as a field: a one-line field for numbers and short texts, a
// wrapping TextBox for long texts, named as the cell is for screen readers. Each key typed
// reaches the model at once (the document merges typing into one step), and a field keeps its
// own text, and cursor, while the model says the same thing back (a number the same, "0,5" as
// 0.5); a number field that holds no number is shown in the invalid colours. Where the field
// goes when a person presses Tab is the view's.
class FieldDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The text a field shows, whichever kind it is.
    static QString textOf(const QWidget* editor);

  private:
    void commitAsTyped(QWidget* editor) const;
};

}  // namespace writer
