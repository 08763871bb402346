#include "tools/writer/window/previewpane.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "window/page.h"

namespace writer {

PreviewPane::PreviewPane(QWidget* parent)
    : QWidget(parent), page_(std::make_unique<quillane::Page>()) {
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(tr("As the player shows it:"), this);
    picture_ = new QLabel(this);
    picture_->setFixedSize(page_->size());
    picture_->setAccessibleName(tr("Preview"));
    layout->addWidget(caption);
    layout->addWidget(picture_);
    layout->addStretch(1);
}

PreviewPane::~PreviewPane() = default;

void PreviewPane::showQuestion(const quillane::Questionnaire& q, int codePage, int question) {
    page_->showQuestion(q, codePage, question);
    image_ = quillane::drawPage(*page_, devicePixelRatioF());
    // The image carries its pixel ratio, and so does the pixmap: one pixel of the page to one
    // pixel of the window, each drawn with as many of the screen's pixels as it has.
    picture_->setPixmap(QPixmap::fromImage(image_));
    picture_->setAccessibleDescription(tr("Question %1 as the player draws it").arg(question + 1));
    cuts_ = quillane::cutsOnShow(*page_);
}

}  // namespace writer
