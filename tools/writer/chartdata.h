#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/snr/analysis.h"

namespace writer {

// The numbers of the outcome chart, taken from snr's analysis and nothing else: a bar for each
// reachable total, the bands a writer wrote (without the padding lines that never match), and
// what needs the writer's eye: totals no band covers, bands no total reaches, bands that share
// totals. Where anything goes on the screen is the chart layout's to decide.

struct ChartBar {
    int total = 0;
    std::uint64_t combinations = 0;  // answer sets that give this total
    std::vector<int> bands;          // numbers of the bands that contain it, ascending
};

struct ChartBand {
    int number = 0;  // the band line's number, from 1, as snr check counts them
    double low = 0;  // the bounds as the player reads them, both included
    double high = 0;
    int colour = 0;  // from 0, in the order the bands are shown
    std::uint64_t combinations = 0;
};

struct ChartOverlap {
    int first = 0;  // band numbers, from 1
    int second = 0;
    std::vector<int> totals;  // the reachable totals both contain
};

struct ChartData {
    std::uint64_t combinations = 0;  // every answer set a respondent can submit
    std::vector<ChartBar> bars;      // ascending by total; empty when nothing can be submitted
    std::vector<ChartBand> bands;
    std::vector<int> uncovered;  // reachable totals in no band, ascending
    std::vector<int> unreached;  // numbers of bands that no reachable total lies in
    std::vector<ChartOverlap> overlaps;
    // Counts are drawn on a log scale when the largest is more than kLogScaleRatio times the
    // smallest: on a linear scale the rare totals at the ends would get no visible bar, and
    // seeing that a total can be reached at all is what the writer needs most.
    bool logScale = false;
    // The totals the horizontal axis shows: the reachable ones, widened to take in the bands,
    // but never by more than half the reachable span on either side, so that a catch-all band
    // such as 0 to 9999 does not squeeze the bars into a corner.
    int axisLow = 0;
    int axisHigh = 0;
};

inline constexpr std::uint64_t kLogScaleRatio = 100;

ChartData chartData(const snr::Analysis& analysis);

// The first and last total a band contains, within the axis; empty (first > last) when it
// contains none there.
struct TotalRange {
    int first = 0;
    int last = -1;
    bool empty() const { return first > last; }
};
TotalRange shownTotals(const ChartBand& band, const ChartData& data);

// The chart as a table for a reader who cannot see the bars: a row for each reachable total,
// in these columns.
inline constexpr std::array<const char*, 3> kTableColumns = {"Total", "Answer sets", "Band"};
using TableRow = std::array<std::string, kTableColumns.size()>;
// "17", "2,310", "band 3" ("bands 1 and 2" where bands share it, "no band" where none has it).
TableRow tableRow(const ChartBar& bar);
// The same in one sentence: "Total 17: 2,310 answer sets, band 3".
std::string barSentence(const ChartBar& bar);

// The chart's words for what needs the writer's eye: "Totals 3, 5 match no band." and "Bands 1
// and 2 both match totals 10 to 12."
std::string uncoveredSentence(const std::vector<int>& totals);
std::string overlapSentence(const ChartOverlap& overlap);

// What the chart shows, in sentences, for a reader who cannot see it: the reachable totals,
// each band's range and share, and every highlight.
std::string describeChart(const ChartData& data);

}  // namespace writer
