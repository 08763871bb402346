#pragma once

#include "engine/questionnaire.h"
#include "tools/snr/analysis.h"
#include "tools/snr/fields.h"
#include "tools/snr/inputs.h"

namespace snr {

// What `check` finds wrong with a questionnaire, as problems a writer can act on. lint looks at
// each question and band on its own: questions that can never be answered, answers nobody can
// choose, score strings and bounds that read differently than they look. bandProblems looks at
// the reachable totals: totals that match no band, bands that no total matches, and totals that
// several bands match. Presenting them is left to the check report.
Problems lint(const quillane::Questionnaire& q, int codePage);
Problems bandProblems(const Analysis& analysis);

// Everything check finds in an input: the problems of reading it, then lint's, then (when the
// questionnaire could be read) whether a file can hold it and the analysis's band problems.
struct Findings {
    Problems problems;
    std::optional<Analysis> analysis;
};
Findings examine(const Input& input);

// "5 to 7, 12": a sorted list of totals as ranges.
std::string showTotals(const std::vector<std::int16_t>& totals);

// "2 1 4 ...": an answer set as a person numbers the answers, from 1.
std::string showAnswers(const AnswerSet& answers);

}  // namespace snr
