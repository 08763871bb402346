#pragma once

#include <QDialog>
#include <vector>

#include "tools/writer/window/codepages.h"

class QTreeWidget;

namespace writer {

// Asks which code page a questionnaire file's texts are in by showing what each page makes of
// them: a row for every page with the file's title and first question as that page reads them,
// so that a person chooses the row that reads right. A right-to-left sample reads from the
// right, as a label would show it. It does not read the file or open it: Dialogs shows it, and
// the window opens the file in the page chosen.
class CodePageChooser : public QDialog {
    Q_OBJECT
  public:
    // `first` is the page chosen when the dialog opens; `file` names the file in the question.
    CodePageChooser(const QString& file, const std::vector<CodePageSample>& samples, int first,
                    QWidget* parent = nullptr);

    // The page of the row chosen; 0 when none is.
    int chosenPage() const;
    void choose(int page);
    QTreeWidget& pages() const { return *pages_; }

  private:
    void addPages(const std::vector<CodePageSample>& samples);

    QTreeWidget* pages_ = nullptr;
};

}  // namespace writer
