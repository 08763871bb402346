#pragma once

#include <QListWidget>
#include <optional>
#include <vector>

#include "document.h"

namespace writer {

// The findings of snr's check on the draft, each with its severity and message as snr check
// says it. Choosing one (Enter or a double click) asks the window to go to its field; finding
// them is the document's, going there the window's.
class FindingsList : public QListWidget {
    Q_OBJECT
  public:
    explicit FindingsList(QWidget* parent = nullptr);

    void showFindings(const std::vector<Finding>& findings);
    // A few lines of findings: the pages keep the room.
    QSize sizeHint() const override;
    // The line shown for a finding.
    static QString lineFor(const snr::Problem& problem);

  signals:
    void fieldChosen(const writer::Field& field);

  private:
    std::vector<Finding> findings_;
};

}  // namespace writer
