#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/questionnaire.h"
#include "tools/snr/analysis.h"

namespace writer {

// What goes on paper for a questionnaire: its texts as the player reads them (decoded from the
// questionnaire's code page as the window decodes them), with each answer's points and the
// bands as the player scores them, and what the writer's Results page marks about the bands.
// Two documents are printed from it: the form a respondent fills in, and the scoring key.

enum class PaperKind { form, key };

struct PaperAnswer {
    std::string text;  // UTF-8
    double points = 0;
    // Whether the player offers it: answers past the eighth are printed but never scored.
    bool offered = true;
};

struct PaperQuestion {
    int number = 0;    // from 1
    std::string text;  // UTF-8
    // The answers that have a text, in order: an answer without one is nothing to tick.
    std::vector<PaperAnswer> answers;
};

struct PaperBand {
    int number = 0;  // the band line's number, from 1, as snr check counts them
    double low = 0;
    double high = 0;
    std::string text;  // UTF-8
};

struct PaperContent {
    std::string title;  // UTF-8
    std::array<PaperQuestion, quillane::kQuestions> questions;
    std::vector<PaperBand> bands;  // without the filler bands that never match
    // Whether any answer's points have tenths: the key then says how the sum is rounded.
    bool fractionalPoints = false;
    // The marks of the writer's Results page, in its words: "Totals 3, 5 match no band." and
    // "Bands 1 and 2 both match totals 10 to 12."; empty when the bands need none.
    std::string uncovered;
    std::vector<std::string> shared;

    // Answers in all, for progress.
    std::size_t answerCount() const;
};

// The content of a questionnaire whose texts are in codePage, with the bands' marks from what
// snr's analysis says of it (the writer's verdict holds one; without it, it is made here).
PaperContent paperContent(const quillane::Questionnaire& q, int codePage,
                          const snr::Analysis& analysis);
PaperContent paperContent(const quillane::Questionnaire& q, int codePage);

// The line on the form that says how to answer, and the key's words for how the total is made.
inline constexpr char kHowToAnswer[] = "Tick one answer for each question.";
std::string totalRule(const PaperContent& content);

}  // namespace writer
