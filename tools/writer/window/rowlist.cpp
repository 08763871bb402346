#include "tools/writer/window/rowlist.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "tools/writer/window/cutmark.h"
#include "tools/writer/window/fielddelegate.h"
#include "tools/writer/window/rowmodel.h"

namespace writer {
namespace {

QString capitalized(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

FieldTable::FieldTable(QWidget* parent) : QTableView(parent) {
    // Not AnyKeyPressed: a key typed while no field is open would open the current one and
    // replace its text, which after a Remove is a row the person never chose.
    setEditTriggers(CurrentChanged | DoubleClicked | SelectedClicked | EditKeyPressed);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(true);
    setItemDelegate(new FieldDelegate(this));
    // The text columns take the width there is: nothing to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A row as tall as a one-line field.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
}

QWidget* FieldTable::openField(int row, int column) {
    const QModelIndex index = model() ? model()->index(row, column) : QModelIndex();
    if (!index.isValid()) return nullptr;
    scrollTo(index);
    setCurrentIndex(index);
    if (!indexWidget(index)) edit(index);
    QWidget* field = indexWidget(index);
    if (field) field->setFocus(Qt::OtherFocusReason);
    return field;
}

void FieldTable::rest(int row) {
    if (QWidget* open = indexWidget(currentIndex())) {
        commitData(open);
        closeEditor(open, QAbstractItemDelegate::NoHint);
    }
    // The column the person was in, if any.
    const int column = std::max(0, currentIndex().column());
    const QModelIndex index = model() ? model()->index(row, column) : QModelIndex();
    resting_ = true;
    if (index.isValid()) scrollTo(index);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // Coming in with no current cell, the view would make the first one current, and open it.
    setFocus(Qt::OtherFocusReason);
    resting_ = false;
}

bool FieldTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (resting_ && trigger == CurrentChanged) return false;
    return QTableView::edit(index, trigger, event);
}

// Whether the current cell is the last (forward) or first one, from which Tab leaves.
bool FieldTable::atEnd(bool forward) const {
    const int rows = model() ? model()->rowCount() : 0;
    const QModelIndex at = currentIndex();
    if (rows == 0 || !at.isValid()) return true;
    if (!forward) return at.row() == 0 && at.column() == 0;
    return at.row() == rows - 1 && at.column() == model()->columnCount() - 1;
}

QModelIndex FieldTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if ((action == MoveNext && atEnd(true)) || (action == MovePrevious && atEnd(false))) return {};
    return QTableView::moveCursor(action, modifiers);
}

bool FieldTable::focusNextPrevChild(bool next) {
    if (atEnd(next)) return QWidget::focusNextPrevChild(next);
    return QTableView::focusNextPrevChild(next);
}

void FieldTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool leave = (next || hint == QAbstractItemDelegate::EditPreviousItem) && atEnd(next);
    QTableView::closeEditor(editor, leave ? QAbstractItemDelegate::NoHint : hint);
    if (leave) QWidget::focusNextPrevChild(next);
}

// Coming in by Tab opens the first field, by Backtab the last, as a column of fields would.
void FieldTable::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    const int rows = model() ? model()->rowCount() : 0;
    const bool back = event->reason() == Qt::BacktabFocusReason;
    if (rows == 0 || (event->reason() != Qt::TabFocusReason && !back)) return;
    openField(back ? rows - 1 : 0, back ? model()->columnCount() - 1 : 0);
}

RowList::RowList(const QString& noun, const QString& listName, RowModel* model, int maxRows,
                 const QString& full, QWidget* parent)
    : QWidget(parent), noun_(noun), model_(model), maxRows_(maxRows), full_(full) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    table_ = new FieldTable(this);
    // Return on a row that rests opens its first field again, as F2 does.
    connect(table_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { table_->openField(index.row(), index.column()); });
    table_->setModel(model_);
    table_->setAccessibleName(listName);
    QHeaderView* header = table_->horizontalHeader();
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000"));
    for (int c = 0; c < model_->columnCount(); ++c) {
        const bool number = model_->column(c).kind == RowModel::Kind::number;
        header->setSectionResizeMode(c, number ? QHeaderView::Fixed : QHeaderView::Stretch);
        // Wide enough for its head too, in a language with a longer word for "Points".
        const int headWidth =
            header->fontMetrics().horizontalAdvance(
                model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) +
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        if (number) header->resizeSection(c, std::max(numberWidth, headWidth));
        if (model_->column(c).kind == RowModel::Kind::longText) wrapColumn(c);
    }
    layout->addWidget(table_, 1);
    marks_ = newCutMark(this);
    layout->addWidget(marks_);
    createButtons();
    connect(model_, &QAbstractItemModel::modelReset, this, &RowList::updateButtons);
    connect(model_, &QAbstractItemModel::dataChanged, this, &RowList::showMarks);
    connect(model_, &QAbstractItemModel::modelReset, this, &RowList::showMarks);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &RowList::updateButtons);
    updateButtons();
}

// A long text wraps in its cell, and its row is as tall as its lines at the column's width.
void RowList::wrapColumn(int column) {
    table_->setWordWrap(true);
    wrapped_ = column;
    // The column takes the width the view leaves it, which a resize of the view says (the
    // header stretches its columns only later).
    table_->viewport()->installEventFilter(this);
    connect(model_, &QAbstractItemModel::modelReset, this, &RowList::fitRows);
    connect(model_, &QAbstractItemModel::dataChanged, this, &RowList::fitRows);
}

bool RowList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport() && event->type() == QEvent::Resize) fitRows();
    return QWidget::eventFilter(watched, event);
}

void RowList::fitRows() {
    if (wrapped_ < 0) return;
    const int column = wrapped_;
    int width = table_->viewport()->width() - 8;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (c != column) width -= table_->columnWidth(c);
    const int least = table_->verticalHeader()->defaultSectionSize();
    for (int r = 0; r < model_->rowCount(); ++r) {
        const QString text = model_->index(r, column).data().toString();
        const QRect box = table_->fontMetrics().boundingRect(
            QRect(0, 0, std::max(width, 20), 100000), Qt::TextWordWrap, text);
        table_->setRowHeight(r, std::max(least, box.height() + 10));
    }
}

// A button whose key (Alt and its letter) acts at once, in the procedure that handles the key:
// a button's own mnemonic clicks it a moment later, after keys typed next have gone to the
// field that had the focus. The key acts only while the list shows, and types not its letter
// while the button cannot act.
QPushButton* RowList::addButton(const QString& text, const QString& name, Qt::Key key) {
    auto* b = new QPushButton(text, this);
    b->setShortcut(QKeySequence());
    b->setAccessibleName(name);
    b->setAutoDefault(false);
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), this);
    connect(shortcut, &QShortcut::activated, b, [this, b] {
        if (b->isEnabled())
            b->click();
        else
            refuse(b);
    });
    return b;
}

// An Add or a Remove that cannot act leaves the rows resting, as a Remove does: the person meant
// to leave the field they were in, so what they type next must not change it.
void RowList::refuse(const QPushButton* button) {
    if (button != add_ && button != remove_) return;
    if (button == add_) emit refused(full_);
    table_->rest(currentRow());
}

void RowList::createButtons() {
    auto* buttons = new QHBoxLayout;
    add_ = addButton(tr("&Add"), tr("Add %1").arg(noun_), Qt::Key_A);
    remove_ = addButton(tr("&Remove"), tr("Remove %1").arg(noun_), Qt::Key_R);
    up_ = addButton(tr("Move &Up"), tr("Move %1 up").arg(noun_), Qt::Key_U);
    down_ = addButton(tr("Move &Down"), tr("Move %1 down").arg(noun_), Qt::Key_D);
    for (QPushButton* b : {add_, remove_, up_, down_}) buttons->addWidget(b);
    buttons->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
    // A new row goes after the current one, or last when there is none.
    connect(add_, &QPushButton::clicked, this,
            [this] { emit insertRequested(currentRow() < 0 ? rowCount() : currentRow() + 1); });
    connect(remove_, &QPushButton::clicked, this, [this] { emit removeRequested(currentRow()); });
    connect(up_, &QPushButton::clicked, this,
            [this] { emit moveRequested(currentRow(), currentRow() - 1); });
    connect(down_, &QPushButton::clicked, this,
            [this] { emit moveRequested(currentRow(), currentRow() + 1); });
}

int RowList::rowCount() const {
    return model_->rowCount();
}

int RowList::currentRow() const {
    return table_->currentIndex().isValid() ? table_->currentIndex().row() : -1;
}

void RowList::setCurrentRow(int row) {
    const int column = std::max(0, table_->currentIndex().column());
    table_->selectionModel()->setCurrentIndex(model_->index(row, column),
                                              QItemSelectionModel::ClearAndSelect);
}

QString RowList::mark(int row) const {
    return model_->mark(row);
}

void RowList::showMarks() {
    QStringList lines;
    for (const QString& m : model_->marks())
        if (!m.isEmpty()) lines << m;
    showCut(*marks_, lines.join(u'\n'));
}

QList<QWidget*> RowList::focusChain() const {
    return {table_, add_, remove_, up_, down_};
}

void RowList::updateButtons() {
    const int current = currentRow();
    const bool room = rowCount() < maxRows_;
    add_->setEnabled(room);
    remove_->setEnabled(current >= 0);
    up_->setEnabled(current > 0);
    down_->setEnabled(current >= 0 && current + 1 < rowCount());
    add_->setToolTip(room ? capitalized(tr("add %1 after the current one").arg(noun_)) : full_);
    add_->setAccessibleDescription(room ? QString() : full_);
}

}  // namespace writer
