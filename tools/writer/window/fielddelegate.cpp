/*
 * Makes each cell's editor, keeps it in step with the model and writes its text back on every key.
 * createEditor picks a TextBox for long-text columns and a QLineEdit for the rest, and ties each
 * edit signal to commitData, so the view calls setModelData at once. The model's change then comes
 * back through setEditorData, which rewrites the field only when the model's text says something
 * else or the field has not yet been filled. An editor's "shown" property marks that it was filled
 * once.
 */
#include "tools/writer/window/fielddelegate.h"

#include <QLineEdit>

#include "tools/writer/document.h"
#include "tools/writer/numbertext.h"
#include "tools/writer/window/rowmodel.h"
#include "tools/writer/window/textbox.h"

namespace writer {
namespace {

RowModel::Kind kindOf(const QModelIndex& index) {
    const auto* model = qobject_cast<const RowModel*>(index.model());
    // A cell of a model that is not a RowModel is edited as short text.
    return model ? model->column(index.column()).kind : RowModel::Kind::text;
}

void setText(QWidget* editor, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
        line->selectAll();
    } else if (auto* box = qobject_cast<TextBox*>(editor)) {
        box->setText(text);
        box->selectAll();
    }
}

// Red text on a pale red ground, as the cell shows it.
void markInvalid(QWidget* editor, bool invalid) {
    // Starting from the parent's palette gives a field that is no longer invalid its ordinary
    // colours back, instead of the red it had.
    QPalette palette = editor->parentWidget() ? editor->parentWidget()->palette() : QPalette();
    if (invalid) {
        palette.setColor(QPalette::Text, QColor(0xb0, 0x00, 0x20));
        palette.setColor(QPalette::Base, QColor(0xfd, 0xe7, 0xe9));
    }
    editor->setPalette(palette);
}

}  // namespace

QWidget* FieldDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
    QWidget* editor = nullptr;
    if (kindOf(index) == RowModel::Kind::longText) {
        auto* box = new TextBox(parent);
        connect(box, &TextBox::textEdited, this, [this, box] { commitAsTyped(box); });
        editor = box;
    } else {
        auto* line = new QLineEdit(parent);
        connect(line, &QLineEdit::textEdited, this, [this, line] { commitAsTyped(line); });
        editor = line;
    }
    editor->setAccessibleName(index.data(Qt::AccessibleTextRole).toString());
    editor->setAutoFillBackground(true);
    return editor;
}

void FieldDelegate::commitAsTyped(QWidget* editor) const {
    // The view answers commitData by calling setModelData; the cast is needed because this is
    // reached from the const createEditor, whose lambdas hold a const this.
    emit const_cast<FieldDelegate*>(this)->commitData(editor);
}

QString FieldDelegate::textOf(const QWidget* editor) {
    if (const auto* line = qobject_cast<const QLineEdit*>(editor)) return line->text();
    if (const auto* box = qobject_cast<const TextBox*>(editor)) return box->text();
    return {};
}

void FieldDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    const QString shown = textOf(editor);
    // In a number column, "0,5" in the field and 0.5 in the model can say the same under the
    // locale's decimal point, so the field keeps what was typed; in other columns only the same
    // text counts.
    const bool same =
        kindOf(index) == RowModel::Kind::number
            ? sayTheSame(shown.toStdString(), text.toStdString(), localeDecimalPoint())
            : shown == text;
    // A field that already says it keeps its own spelling and cursor; a new field starts with
    // its text selected, so that typing replaces it.
    if (!same || !editor->property("shown").toBool()) setText(editor, text);
    editor->setProperty("shown", true);
    markInvalid(editor, index.data(RowModel::InvalidRole).toBool());
    editor->setAccessibleDescription(index.data(Qt::AccessibleDescriptionRole).toString());
}

void FieldDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
    const QString text = textOf(editor);
    // setData is only called when the field says something other than the model, so an editor
    // filled from the model writes nothing back.
    if (text != index.data(Qt::EditRole).toString()) model->setData(index, text, Qt::EditRole);
}

void FieldDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex&) const {
    QRect rect = option.rect;
    // A long text may need more room than its row while it is typed: it grows downwards.
    rect.setHeight(std::max(rect.height(), editor->sizeHint().height()));
    editor->setGeometry(rect);
}

}  // namespace writer
