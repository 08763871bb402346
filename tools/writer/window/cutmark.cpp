#include "tools/writer/window/cutmark.h"

#include <QLabel>

namespace writer {

QLabel* newCutMark(QWidget* parent) {
    auto* mark = new QLabel(parent);
    mark->setWordWrap(true);
    mark->setTextFormat(Qt::PlainText);
    // A dark red that reads on light and dark themes alike.
    mark->setStyleSheet(QStringLiteral("color: #c0302a;"));
    mark->hide();
    return mark;
}

void showCut(QLabel& mark, const QString& words) {
    mark.setText(words);
    mark.setVisible(!words.isEmpty());
}

}  // namespace writer
