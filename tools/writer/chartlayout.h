#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

#include "tools/writer/chartdata.h"

namespace writer {

// Where each part of the outcome chart goes in an area of a given size, in logical pixels: the
// bars, the lanes of band ranges above them, the strip under the axis that marks totals no band
// covers, the axis ticks and the legend, and what lies under a point. It only measures; the chart
// painter draws, and a test can look at the picture exactly where the layout says a highlight is.

struct Tick {
    double at = 0;  // x for the horizontal axis, y for the vertical one
    QString label;
};

struct BandPlace {
    QRectF range;  // the totals the band covers, as wide as their bars
    QRectF label;  // inside the range, or beside it when even the band's name does not fit
    QString text;  // the full label, or as much of it as fits followed by an ellipsis
    QString full;  // "band 3: 17–26, 4.8%", or "band 4: 40–50, no total reaches"
    int lane = 0;
};

struct LegendItem {
    enum class Kind { bars, uncovered, overlap, unreached };
    Kind kind = Kind::bars;
    QRectF swatch;
    QRectF label;
    QString text;
};

struct ChartLayout {
    QRectF plot;       // the bars stand on its bottom edge, the axis
    QRectF bandArea;   // the lanes of band ranges, above the plot
    QRectF underAxis;  // the strip that marks uncovered totals
    int axisLow = 0;   // the first total on the axis
    double left = 0;   // x of the left edge of its slot
    double slot = 0;   // the width one total takes
    double logBase = 0;
    double logTop = 0;
    double linearTop = 0;
    bool logScale = false;
    QRectF heading;
    QString headingText;
    QRectF axisTitle;
    std::vector<Tick> xTicks;
    std::vector<Tick> yTicks;
    std::vector<BandPlace> bands;  // one for each of the data's bands, in the same order
    std::vector<LegendItem> legend;

    double xOf(int total) const { return left + (total - axisLow + 0.5) * slot; }
    double yOf(std::uint64_t combinations) const;
};

// The smallest size at which the chart of these numbers still reads: its labels do not collide
// and its bars have room.
QSizeF minimumChartSize(const ChartData& data, const QFontMetricsF& metrics);

ChartLayout layoutChart(const ChartData& data, const QSizeF& size, const QFontMetricsF& metrics);

// The bar of one total, and the stretch of the plot or of the strip under the axis that a run
// of consecutive totals takes.
QRectF barRect(const ChartLayout& layout, const ChartBar& bar);
QRectF columnRect(const ChartLayout& layout, int first, int last, const QRectF& area);

// The slot of one total from the top of the plot to the bottom of the strip under the axis: where
// its bar stands and where the current bar is outlined.
QRectF slotRect(const ChartLayout& layout, int total);

// What lies under a point: the index of the bar whose slot holds it, or of the band whose range
// or label does; -1 for none.
int barAt(const ChartLayout& layout, const ChartData& data, const QPointF& at);
int bandAt(const ChartLayout& layout, const QPointF& at);

// "1,000", "25k", "3.2M": a count short enough for an axis.
QString shortCount(std::uint64_t count);

}  // namespace writer
