/*
 * Paints the outcome chart from a finished layout, taking every position from the ChartLayout and
 * every total, band and overlap from the ChartData, measuring nothing itself. Each helper draws
 * one kind of mark, and paintChart calls them back to front so later marks cover earlier ones. The
 * helpers that walk bands index data.bands and layout.bands with the same b, so the layout must
 * hold one place per band in the same order. paintCurrentBar is separate and is drawn over a chart
 * already painted.
 */
#include "tools/writer/chartpainter.h"

#include <array>
#include <cmath>

namespace writer {

namespace {

// Runs of consecutive totals, as first and last.
std::vector<std::pair<int, int>> runs(const std::vector<int>& totals) {
    // A total joins the last run only when it is one past that run's end, so {3, 4, 5, 8} gives
    // (3, 5) and (8, 8); totals out of order or repeated just start new runs.
    std::vector<std::pair<int, int>> out;
    for (const int t : totals) {
        if (!out.empty() && out.back().second + 1 == t)
            out.back().second = t;
        else
            out.emplace_back(t, t);
    }
    return out;
}

// Diagonal lines across a rectangle. Drawn rather than taken from Qt's pattern brushes, whose
// lines are a device pixel apart and would fade to a tint on a high-density screen.
void hatch(QPainter& p, const QRectF& area, const QColor& colour) {
    constexpr double kSpacing = 5;
    // Saving and restoring keeps this clip and pen from reaching whatever the caller draws next.
    p.save();
    p.setClipRect(area, Qt::IntersectClip);
    p.setPen(QPen(colour, 1.5));
    // Each line rises by the area's height over the same width, a 45° stroke; starting one height
    // left of the area lets the first strokes reach its bottom-left corner, and the clip trims the
    // overhang.
    for (double x = area.left() - area.height(); x < area.right(); x += kSpacing)
        p.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));
    p.restore();
}

QColor overlapColour(const QPalette& palette) {
    QColor c = palette.color(QPalette::Text);
    c.setAlpha(170);
    return c;
}

QColor readableOn(const QColor& fill) {
    // Lightness runs from 0 to 1; fills above 0.55 take black text, darker ones white.
    return fill.lightnessF() > 0.55 ? Qt::black : Qt::white;
}

QColor faded(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// Each band's totals are tinted in its colour from its range down to the axis, so the eye
// follows a band to its bars.
void paintBandTints(QPainter& p, const ChartData& data, const ChartLayout& l) {
    for (size_t b = 0; b < data.bands.size(); ++b) {
        const TotalRange shown = shownTotals(data.bands[b], data);
        if (shown.empty()) continue;
        const QRectF column = columnRect(l, shown.first, shown.last, l.plot);
        p.fillRect(column, faded(bandColour(data.bands[b].colour), 40));
    }
}

void paintGrid(QPainter& p, const ChartLayout& l, const QPalette& palette) {
    p.setPen(QPen(faded(palette.color(QPalette::Text), 40), 1));
    for (const Tick& tick : l.yTicks)
        p.drawLine(QPointF(l.plot.left(), tick.at), QPointF(l.plot.right(), tick.at));
}

void paintBars(QPainter& p, const ChartData& data, const ChartLayout& l, const QPalette& palette) {
    const QColor plain = faded(palette.color(QPalette::Text), 150);
    // u walks the uncovered totals in step with the bars, which needs both in ascending order:
    // with uncovered {5, 6} and bars 4, 5, 6, 7, bar 4 stays plain, 5 and 6 match, and at 7 u runs
    // past the end, so it is plain again.
    size_t u = 0;
    for (const ChartBar& bar : data.bars) {
        while (u < data.uncovered.size() && data.uncovered[u] < bar.total) ++u;
        const bool uncovered = u < data.uncovered.size() && data.uncovered[u] == bar.total;
        p.fillRect(barRect(l, bar), uncovered ? uncoveredColour() : plain);
    }
}

// The totals two bands share, hatched across the plot (behind the bars) or, with inLanes, across
// both bands' ranges (over their colour).
void paintOverlaps(QPainter& p, const ChartData& data, const ChartLayout& l,
                   const QPalette& palette, bool inLanes) {
    for (const ChartOverlap& o : data.overlaps) {
        for (const auto& [first, last] : runs(o.totals)) {
            const QRectF column = columnRect(l, first, last, l.plot);
            if (!inLanes) hatch(p, column, overlapColour(palette));
            // The inLanes test sits in the loop's condition, so the pass behind the bars hatches
            // only the plot column and never the lanes.
            for (size_t b = 0; inLanes && b < data.bands.size(); ++b) {
                if (data.bands[b].number != o.first && data.bands[b].number != o.second) continue;
                const QRectF range = l.bands[b].range;
                // The hatch keeps the overlap's width but takes the band range's height, so it
                // marks just the shared totals in each of the two bands' lanes.
                hatch(p, QRectF(column.left(), range.top(), column.width(), range.height()),
                      overlapColour(palette));
            }
        }
    }
}

void paintUncovered(QPainter& p, const ChartData& data, const ChartLayout& l) {
    for (const auto& [first, last] : runs(data.uncovered)) {
        const QRectF strip = columnRect(l, first, last, l.underAxis);
        p.fillRect(strip, faded(uncoveredColour(), 50));
        hatch(p, strip, uncoveredColour());
    }
}

void paintAxes(QPainter& p, const ChartLayout& l, const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    p.setPen(QPen(text, 1));
    p.drawLine(l.plot.bottomLeft(), l.plot.bottomRight());
    p.drawLine(l.plot.bottomLeft(), l.plot.topLeft());
    // Text height is taken as the strip's height divided by 0.6: a strip 12 high gives h = 20, and
    // each x label is centred in a box 6h wide just below the strip.
    const double h = l.underAxis.height() / 0.6;
    for (const Tick& tick : l.xTicks) {
        p.drawLine(QPointF(tick.at, l.plot.bottom()), QPointF(tick.at, l.plot.bottom() + 4));
        p.drawText(QRectF(tick.at - 3 * h, l.underAxis.bottom(), 6 * h, h), Qt::AlignCenter,
                   tick.label);
    }
    for (const Tick& tick : l.yTicks)
        p.drawText(QRectF(0, tick.at - h / 2, l.plot.left() - 6, h),
                   Qt::AlignRight | Qt::AlignVCenter, tick.label);
    p.drawText(l.axisTitle, Qt::AlignCenter, QStringLiteral("Total"));
    p.drawText(l.heading, Qt::AlignLeft | Qt::AlignVCenter, l.headingText);
}

// Consecutive bands touch; a hairline of background keeps them apart.
void paintBands(QPainter& p, const ChartData& data, const ChartLayout& l) {
    for (size_t b = 0; b < data.bands.size(); ++b) {
        const QRectF range = l.bands[b].range;
        const QColor colour = bandColour(data.bands[b].colour);
        // A band some total reaches is filled; one with no combinations gets only a dashed
        // outline, the same mark the legend's unreached swatch shows.
        if (data.bands[b].combinations > 0) {
            p.fillRect(range.adjusted(0.75, 0, -0.75, 0), colour);
            continue;
        }
        p.setPen(QPen(colour.darker(120), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(range.adjusted(1, 1, -1, -1));
    }
}

// Labels go over any hatch, on a patch of their band's colour when they sit over its range
// (inside it, or shown whole across it); a label beside its range is in the text's colour.
void paintBandLabels(QPainter& p, const ChartData& data, const ChartLayout& l,
                     const QPalette& palette) {
    for (size_t b = 0; b < data.bands.size(); ++b) {
        const BandPlace& place = l.bands[b];
        const QColor colour = bandColour(data.bands[b].colour);
        // The colour patch goes under the text only for a filled band whose label overlaps its
        // range; a label beside its range, or over a dashed band, is drawn in the palette's text
        // colour.
        const bool onColour = data.bands[b].combinations > 0 && place.range.intersects(place.label);
        if (onColour) p.fillRect(place.label, colour);
        p.setPen(onColour ? readableOn(colour) : palette.color(QPalette::Text));
        p.drawText(place.label, Qt::AlignCenter, place.text);
    }
}

void paintLegend(QPainter& p, const ChartLayout& l, const QPalette& palette) {
    for (const LegendItem& item : l.legend) {
        switch (item.kind) {
            case LegendItem::Kind::bars:
                p.fillRect(item.swatch, faded(palette.color(QPalette::Text), 150));
                break;
            case LegendItem::Kind::uncovered:
                p.fillRect(item.swatch, faded(uncoveredColour(), 50));
                hatch(p, item.swatch, uncoveredColour());
                break;
            case LegendItem::Kind::overlap:
                hatch(p, item.swatch, overlapColour(palette));
                break;
            case LegendItem::Kind::unreached:
                p.setPen(QPen(palette.color(QPalette::Text), 1.5, Qt::DashLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(item.swatch.adjusted(1, 1, -1, -1));
                break;
        }
        p.setPen(palette.color(QPalette::Text));
        p.drawText(item.label, Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
}

}  // namespace

QColor bandColour(int index) {
    // Okabe and Ito's colours for colour-blind readers, without their vermilion, too near red.
    static const std::array<QColor, 7> colours = {
        QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00), QColor(0x00, 0x9E, 0x73),
        QColor(0xCC, 0x79, 0xA7), QColor(0x56, 0xB4, 0xE9), QColor(0xF0, 0xE4, 0x42),
        QColor(0x88, 0x88, 0x88)};
    // The index wraps round the seven colours, so band 7 takes the same colour as band 0.
    return colours[static_cast<size_t>(index) % colours.size()];
}

void paintCurrentBar(QPainter& p, const ChartLayout& l, int total, const QPalette& palette) {
    p.save();
    p.setPen(QPen(palette.color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    // Growing the slot by a pixel each way puts the 2-pixel outline around the slot rather than
    // over the edges of its bar.
    p.drawRect(slotRect(l, total).adjusted(-1, -1, 1, 1));
    p.restore();
}

QColor uncoveredColour() {
    return QColor(0xD0, 0x10, 0x10);
}

void paintChart(QPainter& p, const ChartData& data, const ChartLayout& l, const QPalette& palette) {
    p.setRenderHint(QPainter::Antialiasing);
    paintBandTints(p, data, l);
    paintGrid(p, l, palette);
    // Overlap hatching goes under the bars here, so bars stay solid over it.
    paintOverlaps(p, data, l, palette, false);
    paintBars(p, data, l, palette);
    paintUncovered(p, data, l);
    paintAxes(p, l, palette);
    paintBands(p, data, l);
    // The second overlap pass comes after the band fills so the hatch shows over their colour, and
    // the labels come after it so no hatch crosses their text.
    paintOverlaps(p, data, l, palette, true);
    paintBandLabels(p, data, l, palette);
    paintLegend(p, l, palette);
}

}  // namespace writer
