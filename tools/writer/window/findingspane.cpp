/*
 * Lists snr's findings, each with an icon for how bad it is, and turns an activated row into
 * fieldChosen for its finding's field. showFindings keeps its own copy of the findings, so that a
 * row's index finds its Finding.
 */
#include "tools/writer/window/findingspane.h"

#include <QStyle>

#include "tools/writer/findingwords.h"

namespace writer {

FindingsList::FindingsList(QWidget* parent) : QListWidget(parent) {
    setAccessibleName(tr("Findings"));
    setWordWrap(true);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int i = row(item);
        // The placeholder row for no findings lies past the end of findings_, so it emits nothing;
        // neither does a finding about no field.
        if (i < 0 || static_cast<size_t>(i) >= findings_.size()) return;
        if (const auto& field = findings_[static_cast<size_t>(i)].field) emit fieldChosen(*field);
    });
}

QString FindingsList::lineFor(const Finding& finding) {
    return QString::fromStdString(findingWords(finding));
}

QSize FindingsList::sizeHint() const {
    return {QListWidget::sizeHint().width(), fontMetrics().height() * 7};
}

void FindingsList::showFindings(const std::vector<Finding>& findings) {
    const int current = currentRow();
    findings_ = findings;
    clear();
    for (const Finding& f : findings_) {
        const bool error = f.problem.severity == snr::Problem::Severity::error;
        const QString line = lineFor(f);
        auto* item =
            new QListWidgetItem(style()->standardIcon(error ? QStyle::SP_MessageBoxCritical
                                                            : QStyle::SP_MessageBoxWarning),
                                line, this);
        // The icon shows how bad it is; a screen reader reads it as a word.
        item->setData(Qt::AccessibleTextRole, (error ? tr("Error: ") : tr("Warning: ")) + line);
        if (!f.field) item->setToolTip(tr("About the questionnaire as a whole"));
    }
    if (findings_.empty()) {
        auto* none = new QListWidgetItem(tr("snr check finds nothing to mend."), this);
        none->setFlags(Qt::ItemIsEnabled);
    }
    // The current row survives a refresh, cut to the new last row: row 5 with 3 findings becomes
    // row 2, and -1 stays -1.
    setCurrentRow(std::min(current, count() - 1));
}

}  // namespace writer
