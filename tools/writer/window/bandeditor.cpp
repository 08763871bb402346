#include "bandeditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "document.h"
#include "rowlist.h"

namespace writer {
namespace {

enum Column { low, high, text };

std::vector<RowList::Column> bandColumns() {
    return {{QObject::tr("Band %1 low"), QObject::tr("Low"), RowList::Kind::whole},
            {QObject::tr("Band %1 high"), QObject::tr("High"), RowList::Kind::whole},
            {QObject::tr("Band %1 text"), QObject::tr("Result text"), RowList::Kind::text}};
}

}  // namespace

BandEditor::BandEditor(Document& document, QWidget* parent) : QWidget(parent), document_(document) {
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("Each band shows its text to everyone whose total lies between its low and high "
           "bound, both included."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    bands_ = new RowList(tr("band"), bandColumns(), quillane::kBands, this);
    layout->addWidget(bands_, 1);

    connect(bands_, &RowList::edited, this, &BandEditor::editBand);
    connect(bands_, &RowList::insertRequested, this, [this](int at) {
        document_.insertBand(at);
        bands_->setCurrentRow(at);
        if (QLineEdit* f = bands_->field(at, low)) f->setFocus();
    });
    connect(bands_, &RowList::removeRequested, this,
            [this](int row) { document_.removeBand(row); });
    connect(bands_, &RowList::moveRequested, this, [this](int from, int to) {
        document_.moveBand(from, to);
        bands_->setCurrentRow(to);
    });
    refresh();
}

void BandEditor::refresh() {
    std::vector<QStringList> rows;
    for (const Band& b : document_.draft().bands)
        rows.push_back(
            {QString::number(b.low), QString::number(b.high), QString::fromStdString(b.text)});
    bands_->setRows(rows);
}

void BandEditor::editBand(int row, int column, const QString& text) {
    if (column == Column::text) {
        document_.setBandText(row, text);
        return;
    }
    bool number = false;
    const int bound = text.toInt(&number);
    // A bound half typed ("-", "") changes nothing until it reads as one.
    if (!number) return;
    if (column == Column::low)
        document_.setBandLow(row, bound);
    else
        document_.setBandHigh(row, bound);
}

QList<QWidget*> BandEditor::focusChain() const {
    return bands_->focusChain();
}

}  // namespace writer
