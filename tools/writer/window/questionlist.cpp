#include "tools/writer/window/questionlist.h"

namespace writer {

namespace {

// Enough of a question to tell it from the others in a narrow list.
constexpr int kShownCharacters = 40;

}  // namespace

QuestionList::QuestionList(QWidget* parent) : QListWidget(parent) {
    setAccessibleName(tr("Questions"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The start of each text is enough to find a question; the whole is in its tool tip.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    for (int i = 0; i < quillane::kQuestions; ++i) addItem(lineFor(i, {}));
    setCurrentRow(0);
}

void QuestionList::refresh(const snr::Draft& draft) {
    for (int i = 0; i < quillane::kQuestions; ++i) {
        const std::string& text = draft.questions[static_cast<size_t>(i)].text;
        QListWidgetItem* line = item(i);
        const QString shown = lineFor(i, text);
        if (line->text() != shown) line->setText(shown);
        line->setToolTip(QString::fromStdString(text));
    }
}

QString QuestionList::lineFor(int question, const std::string& text) {
    QString start = QString::fromStdString(text).simplified();
    if (start.isEmpty()) start = tr("(no text yet)");
    if (start.size() > kShownCharacters) start = start.left(kShownCharacters - 1) + u'\u2026';
    return QStringLiteral("%1. %2").arg(question + 1).arg(start);
}

}  // namespace writer
