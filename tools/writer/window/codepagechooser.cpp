#include "tools/writer/window/codepagechooser.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace writer {
namespace {

enum Column { pageColumn, titleColumn, questionColumn };

// Draws a right-to-left sample from the right, as a label shows it. A view draws every cell in
// its own direction, which would put the end of a Hebrew or Arabic text, its question mark
// with it, on the wrong side.
class SampleDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->text.isRightToLeft()) option->direction = Qt::RightToLeft;
    }
};

QTreeWidgetItem* rowOf(const CodePageSample& sample) {
    auto* row = new QTreeWidgetItem(QStringList{sample.name, sample.title, sample.question});
    row->setData(pageColumn, Qt::UserRole, sample.page);
    // The whole text of a sample its column cuts.
    row->setToolTip(titleColumn, sample.title);
    row->setToolTip(questionColumn, sample.question);
    return row;
}

// The width of n letters. Not the font's average character: a font for Chinese or Japanese gives
// the width of its ideographs, twice a Latin letter's.
int letters(const QWidget& widget, int n) {
    return widget.fontMetrics().horizontalAdvance(u'x') * n;
}

// The file's name as the prompt shows it: an ampersand in it is no mnemonic.
QString shown(QString file) {
    return file.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

CodePageChooser::CodePageChooser(const QString& file, const std::vector<CodePageSample>& samples,
                                 int first, QWidget* parent)
    : QDialog(parent), pages_(new QTreeWidget(this)) {
    setWindowTitle(tr("Choose the Code Page"));
    auto* prompt = new QLabel(tr("A questionnaire file does not say which code page its texts "
                                 "are in. Here are the title and first question of %1 as each "
                                 "page reads them: choose the &page in which they read right.")
                                  .arg(shown(file)),
                              this);
    prompt->setWordWrap(true);
    prompt->setBuddy(pages_);
    addPages(samples);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Open"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    choose(first);
    const QSize wanted(letters(*this, 110), fontMetrics().height() * 30);
    resize(wanted.boundedTo(screen()->availableGeometry().size()));
}

void CodePageChooser::addPages(const std::vector<CodePageSample>& samples) {
    pages_->setAccessibleName(tr("Code pages"));
    pages_->setHeaderLabels({tr("Code page"), tr("Title"), tr("First question")});
    pages_->setRootIsDecorated(false);
    pages_->setAllColumnsShowFocus(true);
    pages_->setItemDelegate(new SampleDelegate(pages_));
    for (const CodePageSample& sample : samples) pages_->addTopLevelItem(rowOf(sample));
    pages_->header()->setSectionResizeMode(pageColumn, QHeaderView::ResizeToContents);
    pages_->header()->resizeSection(titleColumn, letters(*this, 32));
    // A double click chooses a row and opens, as Open does; Enter reaches the Open button.
    connect(pages_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
}

int CodePageChooser::chosenPage() const {
    const QTreeWidgetItem* row = pages_->currentItem();
    return row ? row->data(pageColumn, Qt::UserRole).toInt() : 0;
}

void CodePageChooser::choose(int page) {
    // A page no row has leaves the first row chosen, so that Open always has a page.
    pages_->setCurrentItem(pages_->topLevelItem(0));
    for (int i = 0; i < pages_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = pages_->topLevelItem(i);
        if (row->data(pageColumn, Qt::UserRole).toInt() != page) continue;
        pages_->setCurrentItem(row);
        pages_->scrollToItem(row);
        return;
    }
}

}  // namespace writer
