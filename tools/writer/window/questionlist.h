#pragma once

#include <QListWidget>

#include "tools/snr/draft.h"

namespace writer {

// The eleven questions, each as its number and the start of its text, to choose the one the
// editor and the preview show. Choosing is all it does: the window follows the current row.
class QuestionList : public QListWidget {
    Q_OBJECT
  public:
    explicit QuestionList(QWidget* parent = nullptr);

    void refresh(const snr::Draft& draft);
    // The line shown for question (from 0) with this text.
    static QString lineFor(int question, const std::string& text);
};

}  // namespace writer
