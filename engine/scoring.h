#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "questionnaire.h"

namespace quillane {

// One result-band line read apart: characters 1 to 4 are the low bound, 5 to 8 the high bound,
// the rest the result text. Missing characters count as empty.
struct Band {
    double low = 0;
    double high = 0;
    std::string text;

    bool contains(double total) const { return low <= total && total <= high; }
};
Band readBand(std::string_view line);

// The points of answer k of a score string: characters 2k+1 and 2k+2 read as a number; what is
// missing counts as empty, so a string too short gives 0.
double pairPoints(std::string_view scores, int k);

// Whether every slot has a chosen answer with a non-empty text.
bool choosedall(const Questionnaire& q);

// The points total of the chosen answers, summed in double precision and rounded half to even.
// Slots without a choice count 0.
std::int16_t countpnts(const Questionnaire& q);

// Fills results with the text of every band whose bounds contain total, in band order.
void matchBands(const Questionnaire& q, std::int16_t total, ItemList& results);

// The results message for the matched texts: "Results :", a line of 35 hyphens, then each
// text, every line ended by a line feed.
std::string resultsText(const ItemList& results);

}  // namespace quillane
