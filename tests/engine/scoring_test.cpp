/*
 * Checks the engine's scoring pieces: reading one answer's two-character points pair from a slot's
 * points string, cutting band lines into four-character bounds and text, writing numbers back in
 * those widths, and rounding the summed points. It then checks countpnts, choosedall and the
 * Player's results over the sample questionnaire. Each test runs a table of cases through one
 * function. allFirstAnswers builds a questionnaire in which only the given pair decides the total.
 */
#include "engine/scoring.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/numbers.h"
#include "engine/player.h"
#include "tests/support/testdata.h"

namespace quillane {
namespace {

// A pair's characters and what they read as, side by side.
TEST(PairPoints, ReadsTheChosenAnswersPair) {
    // Pair k is characters 2k and 2k+1 of scores. A single last character is read alone, and a
    // negative k or a string with nothing left gives an empty pair worth 0. For example, "0142"
    // with k 1 reads characters 2 and 3, "42", worth 42.
    const struct {
        const char* name;
        const char* scores;
        int k;
        const char* pair;
        double points;
    } cases[] = {
        {"zero and five", "05", 0, "05", 5},
        {"blank and five", " 5", 0, " 5", 5},
        {"five and blank", "5 ", 0, "5 ", 5},
        {"minus and five", "-5", 0, "-5", -5},
        {"full stop and five", ".5", 0, ".5", 0.5},
        {"two letters", "ab", 0, "ab", 0},
        {"second pair", "0142", 1, "42", 42},
        {"exactly 2k characters gives nothing", "0102", 2, "", 0},
        {"exactly 2k+1 characters reads the last one", "01027", 2, "7", 7},
        {"string far too short", "01", 5, "", 0},
        {"empty string", "", 0, "", 0},
        {"no choice", "99", -1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pairField(c.scores, c.k), c.pair);
        EXPECT_DOUBLE_EQ(pairPoints(c.scores, c.k), c.points);
    }
}

// A band line cut into its fields, and the same fields read as bounds.
TEST(ReadBand, SplitsBoundsAndText) {
    // A band line's first four characters are the low bound, the next four the high bound, and the
    // rest is text. A short line keeps what it has, and a missing bound reads as 0. For example, "
    // 1012" splits into "  10" and "12", worth 10 and 12.
    const struct {
        const char* name;
        const char* line;
        const char* low;
        const char* high;
        Band band;
    } cases[] = {
        {"full line", "  10  20Well done", "  10", "  20", {10, 20, "Well done"}},
        {"exactly eight characters", "-5.5  12", "-5.5", "  12", {-5.5, 12, ""}},
        {"exactly four characters", "  10", "  10", "", {10, 0, ""}},
        {"six characters", "  1012", "  10", "12", {10, 12, ""}},
        {"a bound with a letter", "1E", "1E", "", {1, 0, ""}},
        {"shorter than four", "7", "7", "", {7, 0, ""}},
        {"empty line", "", "", "", {0, 0, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BandFields f = bandFields(c.line);
        EXPECT_EQ(f.low, c.low);
        EXPECT_EQ(f.high, c.high);
        EXPECT_EQ(f.text, c.band.text);
        // boundsComplete is expected only when the high field got all four characters, that is,
        // when the line is at least eight long.
        EXPECT_EQ(f.boundsComplete(), std::string_view(c.high).size() == 4);
        const Band b = readBand(c.line);
        EXPECT_EQ(b.low, c.band.low);
        EXPECT_EQ(b.high, c.band.high);
        EXPECT_EQ(b.text, c.band.text);
    }
}

// Points get two characters and bounds four; each value is written so the player reads it back
// exactly, or refused.
TEST(PairAndBoundText, NumbersAreWrittenInTheCharactersThePlayerReadsBack) {
    // Field picks pairText, which writes two characters, or boundText, which writes four, for each
    // case.
    enum class Field { points, bound };
    const struct {
        const char* name;
        Field field;
        double value;
        const char* written;  // nullptr when the value must be refused
    } cases[] = {
        {"points: zero gets a leading zero", Field::points, 0, "00"},
        {"points: one digit gets a leading zero", Field::points, 7, "07"},
        {"points: two digits", Field::points, 42, "42"},
        {"points: largest", Field::points, 99, "99"},
        {"points: negative", Field::points, -9, "-9"},
        {"points: a half", Field::points, 0.5, ".5"},
        {"points: a tenth", Field::points, 0.1, ".1"},
        {"points: too large", Field::points, 100, nullptr},
        {"points: too negative", Field::points, -10, nullptr},
        {"points: fraction above one", Field::points, 1.5, nullptr},
        {"points: hundredths", Field::points, 0.05, nullptr},
        {"points: negative fraction", Field::points, -0.5, nullptr},
        {"points: not a number", Field::points, std::numeric_limits<double>::quiet_NaN(), nullptr},
        {"bound: zero", Field::bound, 0, "0000"},
        {"bound: small", Field::bound, 12, "0012"},
        {"bound: negative", Field::bound, -5, "-005"},
        {"bound: largest", Field::bound, 9999, "9999"},
        {"bound: most negative", Field::bound, -999, "-999"},
        {"bound: a half", Field::bound, 12.5, "12.5"},
        {"bound: two decimals", Field::bound, 0.25, "0.25"},
        {"bound: negative fraction", Field::bound, -1.5, "-1.5"},
        {"bound: too large", Field::bound, 10000, nullptr},
        {"bound: too negative", Field::bound, -1000, nullptr},
        {"bound: too many decimals", Field::bound, 1.125, nullptr},
        {"bound: fraction too long", Field::bound, 123.5, nullptr},
        {"bound: infinite", Field::bound, std::numeric_limits<double>::infinity(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = c.field == Field::points ? pairText(c.value) : boundText(c.value);
        // The message after << is built only when the expectation fails, that is, when a value
        // came back, so *text never reads an empty optional.
        if (!c.written) {
            EXPECT_FALSE(text) << *text;
            continue;
        }
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.written);
        // The written text must read back to the exact value. That is why points 0.5 fit as ".5"
        // but 1.5, which needs three characters, is refused, and why bound 123.5, which needs
        // five, is refused.
        EXPECT_EQ(readFileNumber(*text), c.value);
    }
}

// A band line written from its parts is cut back into the same parts.
TEST(BandLine, JoinsBoundsAndTextTheWayTheyAreCut) {
    // bandLine joins the parts with no separator, so the line splits back at characters 4 and 8,
    // and a comma in the text survives.
    const std::string line = bandLine("0012", "-1.5", "Middle, rested");
    EXPECT_EQ(line, "0012-1.5Middle, rested");
    const BandFields f = bandFields(line);
    EXPECT_EQ(f.low, "0012");
    EXPECT_EQ(f.high, "-1.5");
    EXPECT_EQ(f.text, "Middle, rested");
}

// Half-way sums go to the even integer (23.5 gives 24, 22.5 gives 22, -2.5 gives -2), other sums
// go to the nearest integer, and results are clamped to -32768..32767.
TEST(RoundedTotal, RoundsHalfToEvenIntoSixteenBits) {
    const struct {
        double sum;
        int total;
    } cases[] = {
        {23.5, 24},           {22.5, 22},   {-2.5, -2},     {-2.6, -3},
        {0.6 + 0.7 + 0.2, 1}, {1e9, 32767}, {-1e9, -32768},
    };
    for (const auto& c : cases) EXPECT_EQ(roundedTotal(c.sum), c.total) << c.sum;
}

// The sample questionnaire with the given pair standing for answer 0 of every slot, answer 0
// chosen everywhere.
Questionnaire allFirstAnswers(const std::string& pair) {
    Questionnaire q = test::sampleQuestionnaire();
    for (int i = 0; i < kQuestions; ++i) {
        // Answer 0 scores the pair and answers 1 and 2 score "00". With answer 0 chosen in all
        // eleven sample slots, "02" totals 22.
        q.List2.setItem(i, pair + "0000");
        q.ans[static_cast<size_t>(i)].setListIndex(0);
    }
    return q;
}

TEST(Countpnts, SumsInFullAndRoundsHalfToEven) {
    const struct {
        const char* name;
        std::vector<std::string> pairs;  // for slots 0, 1, ...; the rest score 0
        int total;
    } cases[] = {
        {"whole points", {"10", "20", "-5"}, 25},
        {"halves summing to 2.5 give 2", {".5", " 2"}, 2},
        {"halves summing to 3.5 give 4", {".5", " 3"}, 4},
        {"-2.5 gives -2", {"-3", ".5"}, -2},
        {"fractions count in full until the end", {".4", ".4", ".4"}, 1},
        {"highest total", std::vector<std::string>(11, "99"), 1089},
        {"lowest total", std::vector<std::string>(11, "-9"), -99},
    };
    // Only the listed slots get new pairs, and the rest keep "00". Three ".4" pairs total 1.2,
    // which rounds to 1, so fractions are summed before rounding; rounding each slot alone would
    // give 0. The extremes are 11 × 99 = 1089 and 11 × -9 = -99.
    for (const auto& c : cases) {
        // Each case starts from a fresh questionnaire so an earlier case's setItem calls cannot
        // leak into the next.
        Questionnaire q = allFirstAnswers("00");
        for (size_t i = 0; i < c.pairs.size(); ++i)
            q.List2.setItem(static_cast<int>(i), c.pairs[i]);
        EXPECT_EQ(countpnts(q), c.total) << c.name;
    }
}

TEST(Choosedall, NeedsAChosenAnswerWithTextInEverySlot) {
    // q is rebuilt before each check so exactly one slot is broken at a time: no choice, an empty
    // chosen text, or no answers at all.
    Questionnaire q = allFirstAnswers("01");
    EXPECT_TRUE(choosedall(q));
    q.ans[10].setListIndex(-1);
    EXPECT_FALSE(choosedall(q)) << "last slot unanswered";
    q = allFirstAnswers("01");
    q.ans[3].setItem(0, "");
    EXPECT_FALSE(choosedall(q)) << "chosen answer with an empty text";
    q = allFirstAnswers("01");
    q.ans[5].clear();
    EXPECT_FALSE(choosedall(q)) << "slot without answers";
}

TEST(Showyou, ListsEveryMatchingBandInBandOrder) {
    Questionnaire q = allFirstAnswers("02");  // 22 points
    // At 22 points, band 3 (22..22) matches, band 4 (20..22) matches but has no text, and band 5,
    // whose low bound is above its high bound, cannot match.
    q.List.setItem(3, "  22  22Exactly");
    q.List.setItem(4, "  20  22");
    q.List.setItem(5, "  30  20Reversed bands never match");
    Player player(q);
    player.submit();
    player.choose(1);  // 20 points: the next submission replaces this one's results
    // Each matching band adds its text and a line feed, so at 20 points Middle and the textless
    // band 4 give "Middle\n\n".
    EXPECT_EQ(player.submit().results,
              "Results :\n-----------------------------------\nMiddle\n\n");
    player.choose(0);

    const Submission first = player.submit();
    EXPECT_TRUE(first.allAnswered);
    // Results follow band order: Middle (18..26), then Exactly, then the empty text of band 4.
    EXPECT_EQ(player.List1().items(), (std::vector<std::string>{"Middle", "Exactly", ""}));
    EXPECT_EQ(first.results, "Results :\n-----------------------------------\nMiddle\nExactly\n\n");
    // A repeated submission rebuilds the same text instead of appending to the earlier one.
    EXPECT_EQ(player.submit().results, first.results) << "a second submission, the same message";
    EXPECT_EQ(player.questionnaire(), q) << "scoring changes no choice";
}

TEST(Showyou, BoundsAreInclusiveAndNoMatchGivesAnEmptyList) {
    const struct {
        const char* pair;
        std::vector<std::string> results;
    } cases[] = {
        {"01", {"Low"}},     // 11, the low bound of Low
        {"1.", {"Low"}},     // 11 again, written with a trailing full stop
        {"02", {"Middle"}},  // 22
        {"03", {"High"}},    // 33, the high bound of High
        {"04", {}},          // 44, no band
    };
    // Both bounds are inclusive: 11 and 33 match Low and High, and 44 matches nothing, which
    // leaves only the header. "1." reads as 1, giving 11.
    for (const auto& c : cases) {
        Player player(allFirstAnswers(c.pair));
        const std::string text = player.submit().results;
        EXPECT_EQ(player.List1().items(), c.results) << c.pair;
        if (c.results.empty()) {
            EXPECT_EQ(text, "Results :\n-----------------------------------\n");
        }
    }
}

TEST(Showyou, FractionalBoundsCompareAsNumbers) {
    Questionnaire q = allFirstAnswers("01");  // 11
    // "10.9" and "11.1" read as numbers, so 11 falls inside. The next band starts at 11.1, which
    // is above 11, so it does not match.
    q.List.setItem(0, "10.911.1Inside");
    q.List.setItem(1, "11.1  12Above");
    Player player(q);
    player.submit();
    EXPECT_EQ(player.List1().items(), std::vector<std::string>{"Inside"});
}

}  // namespace
}  // namespace quillane
