#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "engine/questionnaire.h"
#include "window/pagedrawing.h"

class QLabel;

namespace quillane {
class Page;
}

namespace writer {

// The question being written as the player shows it: the player's own page (window/page.h),
// never shown, draws it (window/pagedrawing.h) and the picture is shown here at one to one,
// sharp on a high-density screen. It also says what that page cuts of each text. It draws what it
// is given: keeping it in step with the document is the window's.
class PreviewPane : public QWidget {
    Q_OBJECT
  public:
    explicit PreviewPane(QWidget* parent = nullptr);
    ~PreviewPane() override;

    // Draws question (from 0) of q, its texts in codePage.
    void showQuestion(const quillane::Questionnaire& q, int codePage, int question);
    const QImage& image() const { return image_; }
    const quillane::PageCuts& cuts() const { return cuts_; }

  private:
    std::unique_ptr<quillane::Page> page_;
    QLabel* picture_ = nullptr;
    QImage image_;
    quillane::PageCuts cuts_;
};

}  // namespace writer
