/*
 * Builds the questionnaire's header row: a title field and a code page box side by side, with the
 * title's cut mark on the row beneath them. Each edit goes straight to the Document, and refresh()
 * copies the draft back into the widgets. showTitleCut() takes words from outside and shows them
 * in the mark and in the title's accessible description. holds() and focusField() let the window
 * send a chosen finding's field here.
 */
#include "tools/writer/window/headerfields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "tools/writer/document.h"
#include "tools/writer/window/codepages.h"
#include "tools/writer/window/cutmark.h"
#include "tools/writer/window/namedcombobox.h"

namespace writer {

HeaderFields::HeaderFields(Document& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* titleLabel = new QLabel(tr("T&itle:"), this);
    title_ = new QLineEdit(this);
    title_->setAccessibleName(tr("Title"));
    titleLabel->setBuddy(title_);
    auto* pageLabel = new QLabel(tr("Code &page:"), this);
    codePage_ = new NamedComboBox(this);
    // As wide as a page's number and script, not its longest name.
    codePage_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    codePage_->setMinimumContentsLength(18);
    codePage_->setAccessibleName(tr("Code page"));
    codePage_->setToolTip(tr("The code page the questionnaire's texts are stored in"));
    fillCodePages(*codePage_);
    pageLabel->setBuddy(codePage_);
    titleMark_ = newCutMark(this);
    grid->addWidget(titleLabel, 0, 0);
    grid->addWidget(title_, 0, 1);
    grid->addWidget(pageLabel, 0, 2);
    grid->addWidget(codePage_, 0, 3);
    grid->addWidget(titleMark_, 1, 1, 1, 3);
    grid->setColumnStretch(1, 1);

    // textEdited fires only on a person's typing, not on setText, so refresh() setting the title
    // never sends it back to the document.
    connect(title_, &QLineEdit::textEdited, &document_, &Document::setTitle);
    // activated fires only on a person's choice; the item's data is the code page number, the same
    // value refresh() looks up with findData.
    connect(codePage_, &QComboBox::activated, this,
            [this](int index) { document_.setCodePage(codePage_->itemData(index).toInt()); });
    refresh();
}

void HeaderFields::refresh() {
    const QString title = QString::fromStdString(document_.draft().title);
    // The title is set only when it differs, so a field already showing it keeps its cursor; a new
    // title is shown from its start.
    if (title_->text() != title) {
        title_->setText(title);
        title_->setCursorPosition(0);
    }
    // findData gives -1 for a page not in the list, which leaves the box with no choice shown.
    const int index = codePage_->findData(document_.draft().codePage);
    if (index != codePage_->currentIndex()) codePage_->setCurrentIndex(index);
}

void HeaderFields::showTitleCut(const QString& words) {
    // Empty words clear the mark; otherwise "Title: " is put before them.
    showCut(*titleMark_, words.isEmpty() ? QString() : tr("Title: ") + words);
    title_->setAccessibleDescription(titleMark_->text());
}

QString HeaderFields::titleMark() const {
    return titleMark_->text();
}

QList<QWidget*> HeaderFields::focusChain() const {
    return {title_, codePage_};
}

bool HeaderFields::holds(const Field& field) {
    return field.kind == Field::Kind::title || field.kind == Field::Kind::codePage;
}

void HeaderFields::focusField(const Field& field) {
    // Any field other than the title goes to the code page box, so callers check holds() first.
    QWidget* target = field.kind == Field::Kind::title ? static_cast<QWidget*>(title_) : codePage_;
    target->setFocus(Qt::OtherFocusReason);
}

}  // namespace writer
