/*
 * Turns a questionnaire into the problem lists of the check command. lint looks at each question's
 * answers and score string, and at each band line that is not the never-matching padding.
 * bandProblems reads an Analysis for totals no band covers, bands no total reaches, and overlaps.
 * examine puts them in a fixed order: reading problems first, then lint's, then the writer's
 * refusal for a questionnaire read from a file, then the band problems, and it keeps the analysis
 * beside them for the chart. An input that failed only on texts it cannot store is still examined,
 * as a source. showTotals and showAnswers format numbers for the messages.
 */
#include "tools/snr/check.h"

#include <algorithm>
#include <cstdio>

#include "engine/scoring.h"
#include "engine/writer.h"

namespace snr {

namespace {

using quillane::Questionnaire;
using Severity = Problem::Severity;
using Part = Place::Part;

Problem warning(Place where, std::string what) {
    return Problem{Severity::warning, where, std::move(what), 0};
}

// Only the first kShownAnswers answers are checked for empty text and choosability. `any` turns
// true once one of them is choosable. Answers past that limit get one summary warning for the
// question rather than one warning each. The wording names a single answer when exactly nine are
// listed, and a range otherwise: twelve answers give "answers 9 to 12 can never be chosen".
void lintAnswers(const Questionnaire& q, int i, Problems& out) {
    const Place where = Place::ofQuestion(i);
    const quillane::ItemList& answers = q.ans[static_cast<size_t>(i)];
    bool any = false;
    for (int k = 0; k < std::min(answers.listCount(), quillane::kShownAnswers); ++k) {
        any = any || q.choosable(i, k);
        if (answers.item(k).empty())
            out.push_back(warning(Place::ofAnswer(i, k, Part::text),
                                  "empty text, so it is never shown and can "
                                  "never be chosen"));
    }
    if (answers.listCount() > quillane::kShownAnswers)
        out.push_back(
            warning(where, (answers.listCount() == 9
                                ? std::string("answer 9 can")
                                : "answers 9 to " + std::to_string(answers.listCount()) + " can") +
                               " never be chosen: the player shows only the first 8"));
    // With no choosable shown answer the question can never be completed. The message says whether
    // the list is empty or only unusable.
    if (!any)
        out.push_back(Problem{Severity::error, where,
                              answers.listCount() == 0
                                  ? "has no answers, so the questionnaire can never be submitted"
                                  : "no answer can be chosen, so the questionnaire can never be "
                                    "submitted",
                              0});
}

// Answers that cannot be chosen are skipped, since their points never count. `reads` is worked out
// before the branches so that every message shows the value the player actually uses. An empty
// pair counts 0. A one-character pair means the string stops halfway through this answer's two
// characters. Any other pair is reported only when its text does not look like the number it reads
// as.
void lintScores(const Questionnaire& q, int i, int page, Problems& out) {
    const std::string_view scores = q.List2.item(i);
    for (int k = 0; k < quillane::kShownAnswers; ++k) {
        if (!q.choosable(i, k)) continue;
        const std::string_view pair = quillane::pairField(scores, k);
        const std::string reads = showNumber(quillane::pairPoints(scores, k));
        if (pair.empty())
            out.push_back(warning(Place::ofAnswer(i, k, Part::points),
                                  "the score string " + showText(scores, page) +
                                      " has no points for it, so it counts 0"));
        else if (pair.size() == 1)
            out.push_back(warning(Place::ofAnswer(i, k, Part::points),
                                  "the score string " + showText(scores, page) +
                                      " ends in the middle of its points: " + showText(pair, page) +
                                      " reads as " + reads));
        else if (!looksLikeItsValue(pair))
            out.push_back(warning(Place::ofAnswer(i, k, Part::points),
                                  "points " + showText(pair, page) + " read as " + reads));
    }
}

// A band line is split into a four-character low field and a four-character high field. A short
// line is warned about but still read, so its remaining fields get their own checks. An empty
// bound field is not reported a second time as misreading, because the length warning already
// covers it.
void lintBand(std::string_view line, int b, int page, Problems& out) {
    const Place where = Place::ofBand(b);
    const quillane::BandFields fields = quillane::bandFields(line);
    if (!fields.boundsComplete()) {
        out.push_back(warning(where, "the line " + showText(line, page) +
                                         " is shorter than 8 "
                                         "characters (4 for the low bound, 4 for the high bound)"));
    }
    const quillane::Band band = quillane::readBand(line);
    const std::string_view low = fields.low;
    const std::string_view high = fields.high;
    if (!low.empty() && !looksLikeItsValue(low))
        out.push_back(warning(where.with(Part::low), "low bound " + showText(low, page) +
                                                         " reads as " + showNumber(band.low)));
    if (!high.empty() && !looksLikeItsValue(high))
        out.push_back(warning(where.with(Part::high), "high bound " + showText(high, page) +
                                                          " reads as " + showNumber(band.high)));
    // A band with low above high can match no total. bandProblems skips such bands so they are not
    // also reported as unreached.
    if (band.low > band.high)
        out.push_back(warning(where, "low bound " + showNumber(band.low) + " is above high bound " +
                                         showNumber(band.high) + ", so it never matches"));
}

// The result has one decimal: 1 of 3 gives "33.3%". A whole of 0 gives "0.0%" instead of dividing
// by zero.
std::string percent(std::uint64_t part, std::uint64_t whole) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", whole ? 100.0 * part / whole : 0.0);
    return buffer;
}

}  // namespace

// Each run of totals that rise by exactly 1 collapses into "first to last". For {5, 6, 7, 12}: i=0
// extends j to 2, giving "5 to 7"; then i=3 gives ", 12". A value that does not follow its
// neighbour by one starts a new run, so the input is expected sorted ascending.
std::string showTotals(const std::vector<std::int16_t>& totals) {
    std::string out;
    for (size_t i = 0; i < totals.size();) {
        size_t j = i;
        while (j + 1 < totals.size() && totals[j + 1] == totals[j] + 1) ++j;
        out += (out.empty() ? "" : ", ") + std::to_string(totals[i]);
        if (j > i) out += " to " + std::to_string(totals[j]);
        i = j + 1;
    }
    return out;
}

std::string showAnswers(const AnswerSet& answers) {
    std::string out;
    // Answers are held from 0, so k+1 gives the number a person uses. Index 3 prints as 4.
    for (int k : answers) out += (out.empty() ? "" : " ") + std::to_string(k + 1);
    return out;
}

// Questions come first, then bands. Padding lines equal to kNeverMatchingBand are skipped, so the
// bands added to fill the 30 slots raise no warnings.
Problems lint(const Questionnaire& q, int page) {
    Problems out;
    for (int i = 0; i < quillane::kQuestions; ++i) {
        lintAnswers(q, i, out);
        lintScores(q, i, page, out);
    }
    for (int b = 0; b < q.List.listCount(); ++b) {
        if (q.List.item(b) != quillane::kNeverMatchingBand) lintBand(q.List.item(b), b, page, out);
    }
    return out;
}

Problems bandProblems(const Analysis& a) {
    Problems out;
    // With no reachable totals there is nothing to compare the bands against, and the
    // empty-questionnaire error comes from lint.
    if (a.totals.empty()) return out;
    // All uncovered totals share one warning. Their answer-set counts are summed for the share of
    // all answer sets, and the example comes from the first uncovered total.
    if (!a.uncovered.empty()) {
        std::vector<std::int16_t> totals;
        std::uint64_t sets = 0;
        for (const ReachableTotal& t : a.uncovered) {
            totals.push_back(t.total);
            sets += t.combinations;
        }
        out.push_back(warning({}, (totals.size() == 1 ? "total " : "totals ") + showTotals(totals) +
                                      " match no band: " + percent(sets, a.combinations) +
                                      " of answer sets see an empty result (for example answers " +
                                      showAnswers(a.uncovered.front().example) + ")"));
    }
    for (size_t b = 0; b < a.bands.size(); ++b) {
        const BandShare& s = a.bands[b];
        // Padding bands, bands that some total reaches, and inverted bands (already warned about
        // by lint) are skipped.
        if (s.padding || s.combinations > 0 || s.bounds.low > s.bounds.high) continue;
        out.push_back(warning(Place::ofBand(static_cast<int>(b)),
                              "no reachable total lies in " + showNumber(s.bounds.low) + " to " +
                                  showNumber(s.bounds.high) + " (totals run from " +
                                  std::to_string(a.totals.front().total) + " to " +
                                  std::to_string(a.totals.back().total) + ")"));
    }
    // Each overlap gives one warning placed on both bands, with the totals they share as ranges.
    for (const Overlap& o : a.overlaps)
        out.push_back(warning(Place::ofBands(o.first, o.second),
                              "both match " +
                                  std::string(o.totals.size() == 1 ? "total " : "totals ") +
                                  showTotals(o.totals) + ", where respondents see both texts"));
    return out;
}

namespace {

// The findings of a questionnaire that could be read, after the problems of reading it.
Findings examined(const Questionnaire& q, int codePage, bool fromSource, Problems problems) {
    // Reading problems go first, so lint's findings follow them in the list.
    Findings found{std::move(problems), std::nullopt};
    for (Problem& p : lint(q, codePage)) found.problems.push_back(std::move(p));
    // A source has been through the writer already; a file may hold what no file can.
    if (!fromSource) {
        // The questionnaire is formatted only to learn whether a file can hold it; the written
        // result is discarded and only its error is kept.
        if (auto written = quillane::formatQuestionnaire(q); !written.ok())
            found.problems.push_back(Problem{Severity::error, {}, written.error, 0});
    }
    // The analysis is stored in the findings so the chart can be drawn from it, as well as feeding
    // the band problems.
    found.analysis = analyse(q);
    for (Problem& p : bandProblems(*found.analysis)) found.problems.push_back(std::move(p));
    return found;
}

}  // namespace

Findings examine(const Input& input) {
    // A readable input starts with an empty list of reading problems.
    if (input.ok())
        return examined(input.value->questionnaire, input.value->codePage, input.value->fromSource,
                        {});
    const InputError& e = input.error;
    // Any other reading failure has no questionnaire to look at, so only its problems are
    // returned, with no analysis.
    if (e.kind != InputError::Kind::unstorableTexts) return Findings{e.problems, std::nullopt};
    // An unstorable-texts error still carries the questionnaire it read. Passing true skips the
    // writer check, and the reading problems lead the list.
    return examined(*e.questionnaire, e.codePage, true, e.problems);
}

}  // namespace snr
