#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace writer {

// The mark under a field whose text the player cuts: a line in a warning colour with the
// preview's own words ("Question text: its text shows 3 of 4 lines"), hidden while nothing is
// cut. What is cut is the preview's to say (window/pagedrawing.h).
QLabel* newCutMark(QWidget* parent);
void showCut(QLabel& mark, const QString& words);

}  // namespace writer
