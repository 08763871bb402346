/*
 * Builds the band editor: a label above a RowList of bands, backed by a BandModel over the
 * document. The list's insert, remove and move requests go to the document first, and only then is
 * the focus put back in the list, so the model already shows the changed draft when field() or
 * rest() runs. refresh() hands a changed field to the model; holds() and focusField() turn a
 * band's Field into a row and column of the list.
 */
#include "tools/writer/window/bandeditor.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "tools/writer/document.h"
#include "tools/writer/window/rowlist.h"
#include "tools/writer/window/rowmodel.h"

namespace writer {

BandEditor::BandEditor(Document& document, QWidget* parent) : QWidget(parent), document_(document) {
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("Each band shows its text to everyone whose total lies between its low and high "
           "bound, both included."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    model_ = new BandModel(document_, this);
    bands_ = new RowList(
        tr("band"), tr("Bands"), model_, quillane::kBands,
        tr("A questionnaire holds at most %n result bands.", nullptr, quillane::kBands), this);
    layout->addWidget(bands_, 1);

    // Each request puts the focus in the row it is about, in the same procedure, so that keys
    // typed next go there; after a Remove no field is open (see QuestionEditor).
    connect(bands_, &RowList::insertRequested, this, [this](int at) {
        document_.insertBand(at);
        // A new band opens at its low bound, the first column.
        bands_->field(at, BandModel::low);
    });
    connect(bands_, &RowList::removeRequested, this, [this](int row) {
        document_.removeBand(row);
        // The focus rests on the row that took the removed one's place, or on the new last row:
        // removing row 4 of 5 leaves 4 rows and gives min(4, 3) = 3; removing the only band gives
        // min(0, -1) = -1.
        bands_->rest(std::min(row, bands_->rowCount() - 1));
    });
    connect(bands_, &RowList::moveRequested, this, [this](int from, int to) {
        document_.moveBand(from, to);
        bands_->field(to, BandModel::low);
    });
}

void BandEditor::refresh(std::optional<Field> field) {
    model_->refresh(field);
}

QList<QWidget*> BandEditor::focusChain() const {
    return bands_->focusChain();
}

bool BandEditor::holds(const Field& field) {
    using Kind = Field::Kind;
    return field.kind == Kind::bandLow || field.kind == Kind::bandHigh ||
           field.kind == Kind::bandText;
}

void BandEditor::focusField(const Field& field) {
    using Kind = Field::Kind;
    // Columns go low, high, text: bandHigh goes to 1, and any kind that is neither bound goes to
    // 2, the text.
    bands_->field(field.index, field.kind == Kind::bandLow    ? 0
                               : field.kind == Kind::bandHigh ? 1
                                                              : 2);
}

}  // namespace writer
