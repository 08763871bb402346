#pragma once

#include <QListWidget>
#include <optional>
#include <vector>

#include "tools/writer/document.h"

namespace writer {

// The findings of snr's check on the draft, each with its severity and in the window's words
// (findingWords): the fields it names are the window's, not the source's. Choosing one (Enter or
// a double click) asks the window to go to its field; finding them is the document's, going
// there the window's.
class FindingsList : public QListWidget {
    Q_OBJECT
  public:
    explicit FindingsList(QWidget* parent = nullptr);

    void showFindings(const std::vector<Finding>& findings);
    // A few lines of findings: the pages keep the room.
    QSize sizeHint() const override;
    // The line shown for a finding.
    static QString lineFor(const Finding& finding);

  signals:
    void fieldChosen(const writer::Field& field);

  private:
    std::vector<Finding> findings_;
};

}  // namespace writer
