/*
 * Turns snr's analysis into ChartData and into the words used for the chart's table and
 * description. chartData copies the reachable totals as bars and keeps the non-padding bands. It
 * lists uncovered totals, unreached bands and overlaps, then chooses the count scale and the axis
 * span from the results. The sentence builders read only ChartData, never the analysis.
 */
#include "tools/writer/chartdata.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/snr/check.h"
#include "tools/snr/fields.h"

namespace writer {

namespace {

std::vector<ChartBand> bandsOf(const snr::Analysis& a) {
    std::vector<ChartBand> out;
    for (size_t b = 0; b < a.bands.size(); ++b) {
        const snr::BandShare& s = a.bands[b];
        if (s.padding) continue;
        // number counts padding lines too, so it matches the line numbers snr check reports;
        // colour counts only kept bands. For example, bands [real, padding, real] get numbers 1
        // and 3 and colours 0 and 1.
        out.push_back(ChartBand{static_cast<int>(b) + 1, s.bounds.low, s.bounds.high,
                                static_cast<int>(out.size()), s.combinations});
    }
    return out;
}

// The numbers of the bands that contain a total, by the player's own rule.
std::vector<int> bandsContaining(const snr::Analysis& a, int total) {
    std::vector<int> numbers;
    for (size_t b = 0; b < a.bands.size(); ++b)
        if (!a.bands[b].padding && a.bands[b].bounds.contains(total))
            numbers.push_back(static_cast<int>(b) + 1);
    return numbers;
}

bool spansOrders(const std::vector<ChartBar>& bars) {
    if (bars.empty()) return false;
    // Only the ratio of the largest count to the smallest decides: counts 3 and 301 give 301 >
    // 300, a log scale, while 3 and 300 do not.
    const auto [least, most] = std::minmax_element(
        bars.begin(), bars.end(),
        [](const ChartBar& x, const ChartBar& y) { return x.combinations < y.combinations; });
    // Counts stay far below 2^64 / 100: at most eight answers in each of eleven questions.
    return most->combinations > least->combinations * kLogScaleRatio;
}

// The axis takes in every reachable total and as much of the bands as fits in half the
// reachable span (at least a few totals) on either side.
void placeAxis(ChartData& data) {
    if (data.bars.empty()) return;
    const int low = data.bars.front().total;
    const int high = data.bars.back().total;
    // Totals 10 to 20 give a margin of 5; totals 10 to 13 give 1, which is raised to 3.
    const int margin = std::max(3, (high - low) / 2);
    data.axisLow = low;
    data.axisHigh = high;
    for (const ChartBand& band : data.bands) {
        // Empty bands, with low above high, never widen the axis.
        if (band.low > band.high) continue;
        // The band's whole totals, clipped to the margins. With reachable totals 10 to 20, a band
        // 0 to 9999 widens the axis to 5 to 25 only.
        const double first = std::max(std::ceil(band.low), static_cast<double>(low - margin));
        const double last = std::min(std::floor(band.high), static_cast<double>(high + margin));
        // A band lying wholly beyond the margins is skipped instead of stretching the axis.
        if (first > last) continue;
        data.axisLow = std::min(data.axisLow, static_cast<int>(first));
        data.axisHigh = std::max(data.axisHigh, static_cast<int>(last));
    }
}

}  // namespace

ChartData chartData(const snr::Analysis& a) {
    ChartData data;
    data.combinations = a.combinations;
    for (const snr::ReachableTotal& t : a.totals)
        data.bars.push_back({t.total, t.combinations, bandsContaining(a, t.total)});
    data.bands = bandsOf(a);
    for (const snr::ReachableTotal& t : a.uncovered) data.uncovered.push_back(t.total);
    // Unreached bands are reported only when some total is reachable; with no bars, every band
    // would count.
    if (!data.bars.empty()) {
        for (const ChartBand& band : data.bands)
            if (band.combinations == 0) data.unreached.push_back(band.number);
    }
    for (const snr::Overlap& o : a.overlaps)
        data.overlaps.push_back({o.first + 1, o.second + 1, {o.totals.begin(), o.totals.end()}});
    data.logScale = spansOrders(data.bars);
    // Runs last because it reads the bars and bands built above.
    placeAxis(data);
    return data;
}

TotalRange shownTotals(const ChartBand& band, const ChartData& data) {
    // Bounds may be fractional: a band 2.5 to 7.2 holds totals 3 to 7, which are then clipped to
    // the axis.
    const double first = std::max(std::ceil(band.low), static_cast<double>(data.axisLow));
    const double last = std::min(std::floor(band.high), static_cast<double>(data.axisHigh));
    if (first > last) return {};
    return {static_cast<int>(first), static_cast<int>(last)};
}

namespace {

std::string percent(std::uint64_t part, std::uint64_t whole) {
    char text[32];
    // A zero whole gives 0.0% instead of dividing by zero.
    std::snprintf(text, sizeof text, "%.1f%%",
                  whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0);
    return text;
}

// "6,144,000": a screen reader says a grouped number as a number, not digit by digit.
std::string grouped(std::uint64_t n) {
    std::string digits = std::to_string(n);
    // Inserting from the right keeps earlier positions valid: "6144000" takes a comma at 4, then
    // at 1.
    for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

std::string listed(const std::vector<int>& totals) {
    return snr::showTotals({totals.begin(), totals.end()});
}

// "band 3", "bands 1 and 2", "bands 1, 2 and 4", "no band".
std::string bandsNamed(const std::vector<int>& numbers) {
    if (numbers.empty()) return "no band";
    std::string out = numbers.size() == 1 ? "band " : "bands ";
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The last separator is " and ", the others ", ".
        if (i > 0) out += i + 1 == numbers.size() ? " and " : ", ";
        out += std::to_string(numbers[i]);
    }
    return out;
}

std::string bandSentence(const ChartBand& band, const ChartData& data) {
    std::string out = "Band " + std::to_string(band.number) + " covers " +
                      snr::showNumber(band.low) + " to " + snr::showNumber(band.high);
    // An unreached band gets no share, only this remark.
    if (band.combinations == 0) return out + ", which no total reaches. ";
    return out + " (" + percent(band.combinations, data.combinations) + " of answer sets). ";
}

std::string highlights(const ChartData& data) {
    std::string out;
    if (!data.uncovered.empty()) out += uncoveredSentence(data.uncovered) + ' ';
    for (const ChartOverlap& o : data.overlaps) out += overlapSentence(o) + ' ';
    return out;
}

}  // namespace

std::string uncoveredSentence(const std::vector<int>& totals) {
    // Singular or plural by the number of totals.
    return totals.size() == 1 ? "Total " + listed(totals) + " matches no band."
                              : "Totals " + listed(totals) + " match no band.";
}

std::string overlapSentence(const ChartOverlap& overlap) {
    return "Bands " + std::to_string(overlap.first) + " and " + std::to_string(overlap.second) +
           " both match " + (overlap.totals.size() == 1 ? "total " : "totals ") +
           listed(overlap.totals) + ".";
}

TableRow tableRow(const ChartBar& bar) {
    return {std::to_string(bar.total), grouped(bar.combinations), bandsNamed(bar.bands)};
}

std::string barSentence(const ChartBar& bar) {
    const TableRow row = tableRow(bar);
    // Built from tableRow so that the sentence and the table's cells never disagree.
    return "Total " + row[0] + ": " + row[1] +
           (bar.combinations == 1 ? " answer set, " : " answer sets, ") + row[2];
}

std::string describeChart(const ChartData& data) {
    // With no bars, this sentence is the whole description.
    if (data.bars.empty()) return "No total can be reached, so there is nothing to chart.";
    std::vector<int> totals;
    for (const ChartBar& bar : data.bars) totals.push_back(bar.total);
    std::string out = "Totals " + listed(totals) + " reachable, from " +
                      grouped(data.combinations) + " answer sets";
    out += data.logScale ? ", counts on a log scale. " : ". ";
    if (data.bands.empty()) out += "There are no bands. ";
    for (const ChartBand& band : data.bands) out += bandSentence(band, data);
    out += highlights(data);
    // Every sentence appended above ends in a space, so one always exists to remove, leaving a
    // closing full stop.
    out.pop_back();  // the space after the last sentence
    return out;
}

}  // namespace writer
