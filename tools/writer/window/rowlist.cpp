#include "rowlist.h"

#include <QDoubleValidator>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "cutmark.h"

namespace writer {
namespace {

// Points and bounds are written as snr writes them, whatever the person's locale.
QValidator* validatorFor(RowList::Kind kind, QObject* parent) {
    if (kind == RowList::Kind::whole) return new QIntValidator(-99999, 99999, parent);
    auto* v = new QDoubleValidator(-99999, 99999, 6, parent);
    v->setNotation(QDoubleValidator::StandardNotation);
    v->setLocale(QLocale::c());
    return v;
}

QString capitalized(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

RowList::RowList(const QString& noun, std::vector<Column> columns, int maxRows, QWidget* parent)
    : QWidget(parent), noun_(noun), columns_(std::move(columns)), maxRows_(maxRows) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(createHeaders());
    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setSpacing(2);
    layout->addLayout(rowsLayout_);
    createButtons();
    layout->addStretch(1);
    updateButtons();
}

// The columns' names, as wide as the fields below them.
QHBoxLayout* RowList::createHeaders() {
    auto* headers = new QHBoxLayout;
    headers->addSpacing(indexWidth() + headers->spacing());
    for (const Column& column : columns_) {
        auto* header = new QLabel(column.header);
        if (column.kind != Kind::text) header->setFixedWidth(numberWidth());
        headers->addWidget(header, column.kind == Kind::text ? 1 : 0);
    }
    return headers;
}

int RowList::indexWidth() const {
    return fontMetrics().horizontalAdvance(QStringLiteral("000"));
}

int RowList::numberWidth() const {
    return fontMetrics().horizontalAdvance(QStringLiteral("0000000"));
}

void RowList::createButtons() {
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, this);
        b->setAccessibleName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    add_ = button(tr("&Add"), tr("Add %1").arg(noun_));
    remove_ = button(tr("&Remove"), tr("Remove %1").arg(noun_));
    up_ = button(tr("Move &Up"), tr("Move %1 up").arg(noun_));
    down_ = button(tr("Move &Down"), tr("Move %1 down").arg(noun_));
    buttons->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
    // A new row goes after the current one, or last when there is none.
    connect(add_, &QPushButton::clicked, this,
            [this] { emit insertRequested(current_ < 0 ? rowCount() : current_ + 1); });
    connect(remove_, &QPushButton::clicked, this, [this] { emit removeRequested(current_); });
    connect(up_, &QPushButton::clicked, this,
            [this] { emit moveRequested(current_, current_ - 1); });
    connect(down_, &QPushButton::clicked, this,
            [this] { emit moveRequested(current_, current_ + 1); });
}

QLineEdit* RowList::makeField(const Column& column, int row, int columnIndex) {
    auto* field = new QLineEdit;
    field->setAccessibleName(column.name.arg(row + 1));
    if (column.kind != Kind::text) {
        field->setValidator(validatorFor(column.kind, field));
        field->setFixedWidth(numberWidth());
    }
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this,
            [this, row, columnIndex](const QString& text) { emit edited(row, columnIndex, text); });
    return field;
}

RowList::Row RowList::makeRow(int index) {
    Row row;
    row.box = new QWidget(this);
    auto* grid = new QGridLayout(row.box);
    grid->setContentsMargins(0, 0, 0, 0);
    row.number = new QLabel(QString::number(index + 1), row.box);
    row.number->setFixedWidth(indexWidth());
    grid->addWidget(row.number, 0, 0);
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
        row.fields << makeField(columns_[static_cast<size_t>(c)], index, c);
        grid->addWidget(row.fields.back(), 0, c + 1);
        grid->setColumnStretch(c + 1, columns_[static_cast<size_t>(c)].kind == Kind::text);
    }
    row.mark = newCutMark(row.box);
    grid->addWidget(row.mark, 1, 1, 1, static_cast<int>(columns_.size()));
    return row;
}

void RowList::resize(int count) {
    while (rowCount() > count) {
        Row row = rows_.back();
        rows_.pop_back();
        // Later: the row may hold the widget whose signal brought us here.
        row.box->hide();
        row.box->deleteLater();
    }
    while (rowCount() < count) {
        rows_.push_back(makeRow(rowCount()));
        rowsLayout_->addWidget(rows_.back().box);
        // At once, not once the layout gets to it: Tab and the tests look for it straight away.
        rows_.back().box->show();
    }
}

bool RowList::showsText(const QLineEdit& field, const QString& text, Kind kind) {
    if (field.text() == text) return true;
    if (kind == Kind::text || !field.hasFocus()) return false;
    bool shown = false;
    bool given = false;
    const double a = QLocale::c().toDouble(field.text(), &shown);
    const double b = QLocale::c().toDouble(text, &given);
    return shown && given && a == b;
}

void RowList::setRows(const std::vector<QStringList>& rows) {
    const bool rebuilt = static_cast<int>(rows.size()) != rowCount();
    resize(static_cast<int>(rows.size()));
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
            QLineEdit* f = field(r, c);
            const QString text = rows[static_cast<size_t>(r)].value(c);
            if (showsText(*f, text, columns_[static_cast<size_t>(c)].kind)) continue;
            f->setText(text);
            // A long text shows its start, as it is read.
            f->setCursorPosition(0);
        }
    }
    setCurrentRow(std::min(current_, rowCount() - 1));
    if (rebuilt) emit rowsRebuilt();
}

QLineEdit* RowList::field(int row, int column) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return rows_[static_cast<size_t>(row)].fields.value(column);
}

void RowList::setCurrentRow(int row) {
    current_ = row;
    for (int r = 0; r < rowCount(); ++r) {
        QFont font = rows_[static_cast<size_t>(r)].number->font();
        font.setBold(r == current_);
        rows_[static_cast<size_t>(r)].number->setFont(font);
    }
    updateButtons();
}

void RowList::setMark(int row, const QString& words) {
    if (row < 0 || row >= rowCount()) return;
    const Row& r = rows_[static_cast<size_t>(row)];
    showCut(*r.mark, words);
    for (QLineEdit* f : r.fields) f->setAccessibleDescription(words);
}

QString RowList::mark(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<size_t>(row)].mark->text() : QString();
}

QList<QWidget*> RowList::focusChain() const {
    QList<QWidget*> chain;
    for (const Row& row : rows_)
        for (QLineEdit* f : row.fields) chain << f;
    return chain << add_ << remove_ << up_ << down_;
}

void RowList::updateButtons() {
    add_->setEnabled(rowCount() < maxRows_);
    remove_->setEnabled(current_ >= 0);
    up_->setEnabled(current_ > 0);
    down_->setEnabled(current_ >= 0 && current_ + 1 < rowCount());
    add_->setToolTip(capitalized(tr("add %1 after the current one").arg(noun_)));
}

bool RowList::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::FocusIn) {
        for (int r = 0; r < rowCount(); ++r)
            if (rows_[static_cast<size_t>(r)].fields.contains(edit)) setCurrentRow(r);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace writer
