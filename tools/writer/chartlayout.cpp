#include "tools/writer/chartlayout.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/snr/fields.h"

namespace writer {

namespace {

constexpr double kLaneGap = 3;
constexpr double kLabelPad = 4;
constexpr double kMinimumMark = 5;

double lineHeight(const QFontMetricsF& metrics) {
    return std::ceil(metrics.height());
}

// 1, 2, 5, 10, 20, 50, ...: the first step at least `least`.
double niceStep(double least) {
    double step = 1;
    for (int i = 0; step < least; ++i) step *= (i % 3 == 1) ? 2.5 : 2;
    return step;
}

QString superscript(int exponent) {
    static const std::array<QChar, 10> digits = {u'⁰', u'¹', u'²', u'³', u'⁴',
                                                 u'⁵', u'⁶', u'⁷', u'⁸', u'⁹'};
    QString out;
    for (const QChar c : QString::number(exponent)) out += digits[c.digitValue()];
    return out;
}

std::uint64_t largest(const ChartData& data) {
    std::uint64_t most = 1;
    for (const ChartBar& bar : data.bars) most = std::max(most, bar.combinations);
    return most;
}

// Linear: as many round steps as fit with room for their labels. Log: every power of ten, or
// every second one when they would crowd.
void verticalScale(ChartLayout& l, const ChartData& data, const QFontMetricsF& metrics) {
    const double room = std::max(1.0, l.plot.height() / (2.5 * lineHeight(metrics)));
    const std::uint64_t most = largest(data);
    if (!l.logScale) {
        const double step = niceStep(static_cast<double>(most) / room);
        l.linearTop = std::ceil(static_cast<double>(most) / step) * step;
        for (double v = 0; v <= l.linearTop; v += step)
            l.yTicks.push_back(
                {l.yOf(static_cast<std::uint64_t>(v)), shortCount(static_cast<std::uint64_t>(v))});
        return;
    }
    const int decades = static_cast<int>(std::ceil(std::log10(static_cast<double>(most))));
    l.logBase = std::log10(0.5);  // a total reached once still gets a bar
    l.logTop = decades;
    const int every = static_cast<int>(std::ceil((decades + 1) / room));
    for (int e = 0; e <= decades; e += every) {
        const auto v = static_cast<std::uint64_t>(std::pow(10.0, e));
        l.yTicks.push_back(
            {l.yOf(v), e < 4 ? QString::number(v) : QStringLiteral("10") + superscript(e)});
    }
}

void horizontalScale(ChartLayout& l, const ChartData& data, const QFontMetricsF& metrics) {
    const QString widest = QString::number(
        std::abs(data.axisHigh) > std::abs(data.axisLow) ? data.axisHigh : data.axisLow);
    const double least = (metrics.horizontalAdvance(widest) + 3 * kLabelPad) / l.slot;
    const int step = static_cast<int>(niceStep(least));
    const int first = static_cast<int>(std::ceil(data.axisLow / double(step))) * step;
    for (int t = first; t <= data.axisHigh; t += step)
        l.xTicks.push_back({l.xOf(t), QString::number(t)});
}

// What the chart says of a band no total reaches, beside its name.
QString noTotal() {
    return QCoreApplication::translate("Chart", "no total reaches");
}

// A band's range over the totals it covers; a band that covers none on the axis gets a stub
// where its bounds lie, so that it can still be seen and named.
QRectF bandRange(const ChartLayout& l, const ChartData& data, const ChartBand& band) {
    const TotalRange shown = shownTotals(band, data);
    if (!shown.empty()) return columnRect(l, shown.first, shown.last, {});
    const double at =
        std::clamp(band.low, static_cast<double>(data.axisLow), static_cast<double>(data.axisHigh));
    return {l.xOf(static_cast<int>(std::lround(at))) - l.slot / 2, 0, l.slot, 0};
}

double labelWidth(const QString& text, const QFontMetricsF& metrics) {
    return metrics.horizontalAdvance(text) + 2 * kLabelPad;
}

// The band's name, bounds and share, or that no total reaches it.
QString fullBandLabel(const ChartBand& band, const ChartData& data) {
    const QString named = QCoreApplication::translate("Chart", "band %1: %2\u2013%3")
                              .arg(band.number)
                              .arg(QString::fromStdString(snr::showNumber(band.low)),
                                   QString::fromStdString(snr::showNumber(band.high)));
    if (band.combinations == 0) return named + QStringLiteral(", ") + noTotal();
    const double share = 100.0 * static_cast<double>(band.combinations) /
                         static_cast<double>(std::max<std::uint64_t>(data.combinations, 1));
    return named + QStringLiteral(", ") + QString::number(share, 'f', 1) + u'%';
}

// The label in `room`, cut short with an ellipsis when the whole of it does not fit there.
QString shortened(const QString& full, double room, const QFontMetricsF& metrics) {
    return metrics.elidedText(full, Qt::ElideRight, room - 2 * kLabelPad);
}

// A band's label goes inside its range when at least its name fits there, shortened visibly
// when the whole label does not; else beside the range, on the side where the whole label
// fits or the side with more room. The whole label is kept for the band's tooltip.
// With `whole`, a label too long for its range is shown whole over it, in a lane of its own
// where it meets another band, as long as the plot is wide enough for it.
BandPlace placeBand(const ChartLayout& l, const ChartData& data, const ChartBand& band,
                    const QFontMetricsF& metrics, bool whole) {
    BandPlace place;
    place.range = bandRange(l, data, band);
    place.full = fullBandLabel(band, data);
    const QString least = QCoreApplication::translate("Chart", "band %1\u2026").arg(band.number);
    const double fullWidth = labelWidth(place.full, metrics);
    if (whole && fullWidth > place.range.width() && fullWidth <= l.plot.width()) {
        place.text = place.full;
        const double x = std::clamp(place.range.center().x() - fullWidth / 2, l.plot.left(),
                                    l.plot.right() - fullWidth);
        place.label = {x, 0, fullWidth, 0};
        return place;
    }
    if (labelWidth(least, metrics) <= place.range.width()) {
        place.text = shortened(place.full, place.range.width(), metrics);
        const double width = labelWidth(place.text, metrics);
        place.label = {place.range.center().x() - width / 2, 0, width, 0};
        return place;
    }
    const double right = l.plot.right() - place.range.right();
    const double left = place.range.left();
    const bool toRight = labelWidth(place.full, metrics) <= right || right >= left;
    place.text = shortened(place.full, toRight ? right : left, metrics);
    const double width = labelWidth(place.text, metrics);
    place.label = {toRight ? place.range.right() : place.range.left() - width, 0, width, 0};
    return place;
}

// Bands go into lanes from the top, each into the first lane where it meets no other band;
// bands that only touch, as consecutive bands do, share a lane.
int assignLanes(std::vector<BandPlace>& places) {
    std::vector<size_t> order(places.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto extent = [&](size_t i) { return places[i].range.united(places[i].label); };
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return extent(a).left() < extent(b).left(); });
    std::vector<double> laneEnds;
    for (const size_t i : order) {
        const QRectF e = extent(i);
        size_t lane = 0;
        while (lane < laneEnds.size() && laneEnds[lane] > e.left() + 0.5) ++lane;
        if (lane == laneEnds.size()) laneEnds.push_back(0);
        laneEnds[lane] = e.right();
        places[i].lane = static_cast<int>(lane);
    }
    return std::max<int>(1, static_cast<int>(laneEnds.size()));
}

// A label cut short inside its range takes the room its lane has free either side of the range,
// up to the next band or the plot's edge, centred on its range as far as that room allows.
void widenCutLabels(ChartLayout& l, const QFontMetricsF& metrics) {
    const auto extent = [&](const BandPlace& p) { return p.range.united(p.label); };
    for (BandPlace& place : l.bands) {
        if (place.text == place.full || place.label.left() < place.range.left() ||
            place.label.right() > place.range.right())
            continue;
        double left = l.plot.left();
        double right = l.plot.right();
        for (const BandPlace& other : l.bands) {
            if (&other == &place || other.lane != place.lane) continue;
            const QRectF e = extent(other);
            if (e.right() <= place.range.left() + 0.5) left = std::max(left, e.right());
            if (e.left() >= place.range.right() - 0.5) right = std::min(right, e.left());
        }
        place.text = shortened(place.full, right - left, metrics);
        const double width = labelWidth(place.text, metrics);
        const double x = std::clamp(place.range.center().x() - width / 2, left, right - width);
        place.label = {x, 0, width, 0};
    }
}

void setLaneHeights(ChartLayout& l, double laneHeight) {
    for (BandPlace& place : l.bands) {
        const double top = l.bandArea.top() + place.lane * (laneHeight + kLaneGap);
        place.range.setTop(top);
        place.range.setHeight(laneHeight);
        place.label.setTop(top);
        place.label.setHeight(laneHeight);
    }
}

std::vector<LegendItem> legendItems(const ChartData& data) {
    std::vector<LegendItem> items{
        {LegendItem::Kind::bars,
         {},
         {},
         QCoreApplication::translate("Chart", "answer sets reaching a total")}};
    if (!data.uncovered.empty())
        items.push_back({LegendItem::Kind::uncovered,
                         {},
                         {},
                         QCoreApplication::translate("Chart", "total no band covers")});
    if (!data.overlaps.empty())
        items.push_back({LegendItem::Kind::overlap,
                         {},
                         {},
                         QCoreApplication::translate("Chart", "totals in two bands")});
    if (!data.unreached.empty())
        items.push_back({LegendItem::Kind::unreached,
                         {},
                         {},
                         QCoreApplication::translate("Chart", "band no total reaches")});
    return items;
}

// Lays the legend's items out in lines across the width, and gives the height they take.
double flowLegend(std::vector<LegendItem>& items, const QRectF& area,
                  const QFontMetricsF& metrics) {
    const double h = lineHeight(metrics);
    double x = area.left();
    double y = area.top();
    for (LegendItem& item : items) {
        const double width = h + kLabelPad + metrics.horizontalAdvance(item.text);
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            y += h * 1.3;
        }
        item.swatch = {x, y + h * 0.1, h * 0.8, h * 0.8};
        item.label = {x + h, y, width - h, h};
        x += width + 2 * h;
    }
    return y + h - area.top();
}

}  // namespace

double ChartLayout::yOf(std::uint64_t combinations) const {
    double share = 0;
    if (logScale && combinations > 0)
        share = (std::log10(static_cast<double>(combinations)) - logBase) / (logTop - logBase);
    else if (!logScale && linearTop > 0)
        share = static_cast<double>(combinations) / linearTop;
    return plot.bottom() - share * plot.height();
}

QString shortCount(std::uint64_t count) {
    const QLocale c = QLocale::c();
    const auto value = static_cast<double>(count);
    if (count < 10'000) return c.toString(static_cast<qulonglong>(count));
    if (count < 1'000'000) return c.toString(value / 1e3, 'g', 3) + u'k';
    if (count < 1'000'000'000) return c.toString(value / 1e6, 'g', 3) + u'M';
    return c.toString(value / 1e9, 'g', 3) + u'G';
}

QRectF barRect(const ChartLayout& l, const ChartBar& bar) {
    const double gap = l.slot >= 6 ? l.slot * 0.15 : 0;
    const double x = l.xOf(bar.total) - l.slot / 2 + gap;
    const double top = std::min(l.yOf(bar.combinations), l.plot.bottom() - 1);
    return {x, top, std::max(l.slot - 2 * gap, 1.0), l.plot.bottom() - top};
}

QRectF slotRect(const ChartLayout& l, int total) {
    return columnRect(l, total, total, l.plot.united(l.underAxis));
}

int barAt(const ChartLayout& l, const ChartData& data, const QPointF& at) {
    if (at.y() < l.plot.top() || at.y() > l.underAxis.bottom() || l.slot <= 0) return -1;
    const int total = l.axisLow + static_cast<int>(std::floor((at.x() - l.left) / l.slot));
    const auto bar = std::lower_bound(data.bars.begin(), data.bars.end(), total,
                                      [](const ChartBar& b, int t) { return b.total < t; });
    if (bar == data.bars.end() || bar->total != total) return -1;
    return static_cast<int>(bar - data.bars.begin());
}

int bandAt(const ChartLayout& l, const QPointF& at) {
    for (size_t b = 0; b < l.bands.size(); ++b)
        if (l.bands[b].range.contains(at) || l.bands[b].label.contains(at))
            return static_cast<int>(b);
    return -1;
}

QRectF columnRect(const ChartLayout& l, int first, int last, const QRectF& area) {
    // Over a thousand totals leave each less than a pixel; a highlight still needs to be seen.
    const double width = std::max((last - first + 1) * l.slot, kMinimumMark);
    const double centre = (l.xOf(first) + l.xOf(last)) / 2;
    const double x = std::clamp(centre - width / 2, l.plot.left(), l.plot.right() - width);
    return {x, area.top(), width, area.height()};
}

}  // namespace writer

namespace writer {

namespace {

double leftMargin(const ChartData& data, const QFontMetricsF& metrics) {
    const double widest = std::max({metrics.horizontalAdvance(QStringLiteral("10⁰⁰")),
                                    metrics.horizontalAdvance(QStringLiteral("9,999")),
                                    metrics.horizontalAdvance(shortCount(largest(data)))});
    return lineHeight(metrics) / 2 + widest + 2 * kLabelPad;
}

// The width: the margins, then one slot per total on the axis, with half a slot of air.
void placeHorizontally(ChartLayout& l, const ChartData& data, const QSizeF& size,
                       const QFontMetricsF& metrics) {
    const double h = lineHeight(metrics);
    const double left = leftMargin(data, metrics);
    const double right = h / 2 + metrics.horizontalAdvance(QString::number(data.axisHigh)) / 2;
    const double width = std::max(1.0, size.width() - left - right);
    l.axisLow = data.axisLow;
    l.slot = width / (data.axisHigh - data.axisLow + 1);
    l.left = left;
    l.plot = QRectF(left, 0, width, 0);
    horizontalScale(l, data, metrics);
}

}  // namespace

namespace {

ChartLayout layoutWith(const ChartData& data, const QSizeF& size, const QFontMetricsF& metrics,
                       bool wholeLabels) {
    ChartLayout l;
    const double h = lineHeight(metrics);
    l.logScale = data.logScale;
    placeHorizontally(l, data, size, metrics);
    for (const ChartBand& band : data.bands)
        l.bands.push_back(placeBand(l, data, band, metrics, wholeLabels));
    const int lanes = assignLanes(l.bands);
    widenCutLabels(l, metrics);
    l.headingText =
        data.logScale
            ? QCoreApplication::translate("Chart", "Answer sets reaching each total, log scale")
            : QCoreApplication::translate("Chart", "Answer sets reaching each total");
    l.heading = {h / 2, h / 2, size.width() - h, h};
    l.headingText = metrics.elidedText(l.headingText, Qt::ElideRight, l.heading.width());
    const double laneHeight = h + 4;
    l.bandArea = {l.left, l.heading.bottom() + h / 2, l.plot.width(),
                  lanes * laneHeight + (lanes - 1) * kLaneGap};
    setLaneHeights(l, laneHeight);
    l.legend = legendItems(data);
    const QRectF legendArea(h / 2, 0, size.width() - h, 0);
    const double legendHeight = flowLegend(l.legend, legendArea, metrics);
    const double legendTop = size.height() - h / 2 - legendHeight;
    for (LegendItem& item : l.legend) {
        item.swatch.translate(0, legendTop);
        item.label.translate(0, legendTop);
    }
    l.axisTitle = {l.left, legendTop - h * 1.5, l.plot.width(), h};
    const double axisY = l.axisTitle.top() - 1.6 * h - 2;
    l.plot.setTop(l.bandArea.bottom() + h / 2);
    l.plot.setBottom(std::max(l.plot.top() + 1, axisY));
    l.underAxis = {l.left, l.plot.bottom() + 1, l.plot.width(), h * 0.6};
    verticalScale(l, data, metrics);
    return l;
}

}  // namespace

// Labels too long for their ranges are cut short where the chart is low; where it has the height,
// they are shown whole in lanes of their own, as long as the bars keep most of their height
// and a dozen lines of it.
ChartLayout layoutChart(const ChartData& data, const QSizeF& size, const QFontMetricsF& metrics) {
    ChartLayout cut = layoutWith(data, size, metrics, false);
    if (std::all_of(cut.bands.begin(), cut.bands.end(),
                    [](const BandPlace& b) { return b.text == b.full; }))
        return cut;
    ChartLayout whole = layoutWith(data, size, metrics, true);
    const bool room = whole.plot.height() >= 0.75 * cut.plot.height() &&
                      whole.plot.height() >= 12 * lineHeight(metrics);
    return room ? whole : cut;
}

// As narrow as forty digits; as low as leaves the plot room for a few lines of labels below
// the lanes of bands and the legend, which at that width may take several lines.
QSizeF minimumChartSize(const ChartData& data, const QFontMetricsF& metrics) {
    const double width = metrics.horizontalAdvance(QString(40, u'0'));
    const double h = lineHeight(metrics);
    if (data.bars.empty()) return {width, 6 * h};
    const double tall = 100 * h;
    // Labels cut short: whole ones take lanes only where the chart is taller than this.
    const ChartLayout l = layoutWith(data, {width, tall}, metrics, false);
    return {width, std::ceil(tall - l.plot.height() + 6 * h)};
}

}  // namespace writer
