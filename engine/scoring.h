#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/questionnaire.h"

namespace quillane {

// Characters of one answer's points in a score string, and of each bound of a band line.
inline constexpr std::size_t kPairWidth = 2;
inline constexpr std::size_t kBoundWidth = 4;

// The characters of a result-band line, as they stand: 1 to 4 the low bound, 5 to 8 the high
// bound, 9 to the end the result text. Missing characters count as empty. The views point into
// the line they were cut from.
struct BandFields {
    std::string_view low;
    std::string_view high;
    std::string_view text;

    // Whether both bounds are there in full: the line holds at least 8 characters.
    bool boundsComplete() const { return high.size() == kBoundWidth; }
};
BandFields bandFields(std::string_view line);

// One result-band line read apart: the bounds read as numbers, the text copied.
struct Band {
    double low = 0;
    double high = 0;
    std::string text;

    bool contains(double total) const { return low <= total && total <= high; }
};
Band readBand(std::string_view line);

// The characters of answer k's pair in a score string, 2k+1 and 2k+2: two, one when the string
// ends in the middle of the pair, none when it is shorter or k is negative (no choice).
std::string_view pairField(std::string_view scores, int k);

// The points of answer k of a score string: its pair read as a number; what is missing counts
// as empty, so a string too short gives 0.
double pairPoints(std::string_view scores, int k);

// The characters the player reads as these points: whole numbers -9 to 99, or .1 to .9.
// Nothing for a value that no pair of characters expresses.
std::optional<std::string> pairText(double points);

// The characters the player reads as this bound: whole numbers -999 to 9999, or a fraction that
// fits ("12.5", "-1.5", "0.25"). Nothing for a value that does not fit.
std::optional<std::string> boundText(double bound);

// A result-band line from the characters of its bounds (as boundText writes them) and its text.
std::string bandLine(std::string_view low, std::string_view high, std::string_view text);

// The player's total for a sum of points: rounded half to even into a 16-bit whole number.
std::int16_t roundedTotal(double sum);

// Whether every slot has a chosen answer with a non-empty text.
bool choosedall(const Questionnaire& q);

// The points of the chosen answers summed in double precision, in question order, before any
// rounding. Slots without a choice count 0.
double pointsSum(const Questionnaire& q);

// The points total of the chosen answers: their sum, rounded half to even.
std::int16_t countpnts(const Questionnaire& q);

// Fills results with the text of every band whose bounds contain total, in band order.
void matchBands(const Questionnaire& q, std::int16_t total, ItemList& results);

// The results message for the matched texts: "Results :", a line of 35 hyphens, then each
// text, every line ended by a line feed.
std::string resultsText(const ItemList& results);

}  // namespace quillane
