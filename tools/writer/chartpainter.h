#pragma once

#include <QColor>
#include <QPainter>
#include <QPalette>

#include "tools/writer/chartdata.h"
#include "tools/writer/chartlayout.h"

namespace writer {

// Draws the outcome chart where the layout puts each part, in logical coordinates so that it
// stays sharp at any pixel density. Text and background take the palette's colours; the bands
// take a fixed set that reads on light and dark backgrounds and stays apart for the common
// kinds of colour blindness, and red is kept for totals that no band covers.
void paintChart(QPainter& painter, const ChartData& data, const ChartLayout& layout,
                const QPalette& palette);

// The outline of the bar the keys move: in the palette's highlight colour, around the total's
// whole slot, so that it shows for a bar too low to see.
void paintCurrentBar(QPainter& painter, const ChartLayout& layout, int total,
                     const QPalette& palette);

QColor bandColour(int index);
QColor uncoveredColour();

}  // namespace writer
