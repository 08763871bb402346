// What check finds: each small questionnaire below has exactly one thing wrong with it.
#include "tools/snr/check.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/codepage.h"
#include "tests/snr/fixtures.h"

namespace snr {
namespace {

using quillane::Questionnaire;
using Severity = Problem::Severity;

// Lint problems, read in the default code page, come first, and the band problems from a full
// analysis follow in the same list. Each case below counts both kinds together, so a spoilt
// questionnaire must trip exactly one check across lint and analysis.
Problems checkAll(const Questionnaire& q) {
    Problems problems = lint(q, quillane::kDefaultCodePage);
    for (Problem& p : bandProblems(analyse(q))) problems.push_back(std::move(p));
    return problems;
}

// Eleven yes/no questions worth 0 or 1 and one band over every total 0 to 11: nothing to find.
Questionnaire sound() {
    // A band string is a four-character low bound, a four-character high bound, then its text, as
    // the case with "0000011EAll" shows by reading "011E" as the high bound; here the bounds are 0
    // and 11.
    return test::uniformQuestionnaire({"no", "yes"}, "0001", {"00000011All"});
}

// Every case in the next test starts from this questionnaire, so it must give no problems;
// otherwise each case would count one problem too many.
TEST(Check, SoundQuestionnaireHasNoProblems) {
    EXPECT_TRUE(checkAll(sound()).empty());
}

// Each spoil is sized so that nothing else goes wrong. For example, cutting the band at 8 leaves
// totals 9 to 11 uncovered, and these are reached by 55 + 11 + 1 = 67 of the 2048 answer sets,
// which is 3.3%.
TEST(Check, EachFixtureShowsItsOneProblem) {
    const struct {
        const char* name;
        std::function<void(Questionnaire&)> spoil;
        Severity severity;
        const char* message;
    } cases[] = {
        {"a question without answers can never be submitted",
         [](Questionnaire& q) { q.ans[3].clear(); }, Severity::error,
         "question 4: has no answers, so the questionnaire can never be submitted"},
        {"an answer past the eighth is never shown",
         [](Questionnaire& q) {
             // The score string has nine pairs, one per answer, so the only problem is the ninth
             // answer, not a missing score.
             q.ans[2] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
             q.List2.setItem(2, "000100000000000000");
         },
         Severity::warning, "question 3: answer 9 can never be chosen"},
        {"an empty answer is never shown",
         [](Questionnaire& q) {
             // The score string grows to three pairs along with the new answer, so the empty text
             // is the only thing reported.
             q.ans[1].addItem("");
             q.List2.setItem(1, "000100");
         },
         Severity::warning, "question 2 answer 3: empty text"},
        {"a score string without points for an answer",
         [](Questionnaire& q) { q.List2.setItem(5, "00"); }, Severity::warning,
         "question 6 answer 2: the score string \"00\" has no points for it"},
        {"a score string that ends inside a pair",
         [](Questionnaire& q) { q.List2.setItem(5, "001"); }, Severity::warning,
         "question 6 answer 2: the score string \"001\" ends in the middle of its points: \"1\""},
        {"a pair with a letter", [](Questionnaire& q) { q.List2.setItem(0, "001E"); },
         Severity::warning, "question 1 answer 2: points \"1E\" read as 1"},
        {"a pair that is a lone sign", [](Questionnaire& q) { q.List2.setItem(0, "- 01"); },
         Severity::warning, "question 1 answer 1: points \"- \" read as 0"},
        {"a bound with a letter", [](Questionnaire& q) { q.List.setItem(0, "0000011EAll"); },
         Severity::warning, "band 1: high bound \"011E\" reads as 11"},
        {"a band with low above high", [](Questionnaire& q) { q.List.setItem(1, "00090001never"); },
         Severity::warning, "band 2: low bound 9 is above high bound 1, so it never matches"},
        {"totals that match no band", [](Questionnaire& q) { q.List.setItem(0, "00000008x"); },
         Severity::warning, "totals 9 to 11 match no band: 3.3% of answer sets"},
        {"a band no total reaches", [](Questionnaire& q) { q.List.setItem(1, "00200030x"); },
         Severity::warning,
         "band 2: no reachable total lies in 20 to 30 (totals run from 0 to 11)"},
        {"overlapping bands",
         [](Questionnaire& q) {
             // The two bands meet only at total 6 and still cover 0 to 11 together, so the overlap
             // is reported but no uncovered totals are.
             q.List.setItem(0, "00000006a");
             q.List.setItem(1, "00060011b");
         },
         Severity::warning, "bands 1 and 2: both match total 6, where respondents see both texts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Questionnaire q = sound();
        c.spoil(q);
        const Problems problems = checkAll(q);
        // The case stops on any other count, so problems[0] below is read only when it is the
        // single problem.
        ASSERT_EQ(problems.size(), 1u) << test::messages(problems, "f");
        EXPECT_EQ(problems[0].severity, c.severity);
        // The expected message is searched for as a substring, so the full message may carry more
        // text around it.
        EXPECT_NE(problems[0].message("f").find(c.message), std::string::npos)
            << problems[0].message("f");
    }
}

TEST(Check, TotalsAndAnswersAreShownAsAPersonReadsThem) {
    // Consecutive totals merge into ranges, even a run of two: -2, -1 and 0 become "-2 to 0", and
    // 7 and 8 become "7 to 8". Answers are zero-based indexes shown one higher, so 0 through 7
    // print as 1 through 8.
    EXPECT_EQ(showTotals({-2, -1, 0, 4, 7, 8}), "-2 to 0, 4, 7 to 8");
    EXPECT_EQ(showAnswers({0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2}), "1 2 3 4 5 6 7 8 1 2 3");
}

}  // namespace
}  // namespace snr
