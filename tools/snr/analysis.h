#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/questionnaire.h"
#include "engine/scoring.h"

namespace snr {

// The exact picture of what respondents can score: every total that some set of choosable
// answers reaches, how many answer sets reach it, and what each band gets of them. Totals are
// computed the way the player computes them (points summed in double precision in question
// order, then rounded half to even), so fractional points land where the player puts them.
// It only reads the questionnaire; printing the findings is left to the check report.

// The chosen answer of each question, counted from 0.
using AnswerSet = std::array<int, quillane::kQuestions>;

struct ReachableTotal {
    std::int16_t total = 0;
    std::uint64_t combinations = 0;  // answer sets that give this total
    AnswerSet example{};             // one of them
};

struct BandShare {
    quillane::Band bounds;
    bool padding = false;            // a filler band that can never match
    std::uint64_t combinations = 0;  // answer sets whose total the band contains
    std::optional<AnswerSet> example;
};

// Two bands that both contain some reachable totals (indices from 0).
struct Overlap {
    int first = 0;
    int second = 0;
    std::vector<std::int16_t> totals;
};

struct Analysis {
    std::uint64_t combinations = 0;         // answer sets a respondent can submit
    std::vector<ReachableTotal> totals;     // ascending; empty when nothing can be submitted
    std::vector<BandShare> bands;           // one per band line, in order
    std::vector<ReachableTotal> uncovered;  // reachable totals that no band contains
    std::vector<Overlap> overlaps;
};

// Every reachable total with its count and one example, ascending. A question without a
// choosable answer makes the list empty.
std::vector<ReachableTotal> reachableTotals(const quillane::Questionnaire& q);

Analysis analyse(const quillane::Questionnaire& q);

}  // namespace snr
