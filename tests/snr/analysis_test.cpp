// The reachable-total analysis against the player's own scoring, answer set by answer set.
#include "tools/snr/analysis.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/scoring.h"
#include "tests/snr/fixtures.h"

namespace snr {
namespace {

using quillane::Questionnaire;

// Every choosable answer set, scored by the engine's countpnts.
std::map<std::int16_t, std::uint64_t> bruteForce(Questionnaire q) {
    std::map<std::int16_t, std::uint64_t> totals;
    std::vector<std::vector<int>> options(quillane::kQuestions);
    for (int i = 0; i < quillane::kQuestions; ++i) {
        for (int k = 0; k < q.ans[static_cast<size_t>(i)].listCount(); ++k)
            if (q.choosable(i, k)) options[static_cast<size_t>(i)].push_back(k);
        if (options[static_cast<size_t>(i)].empty()) return totals;
    }
    std::vector<size_t> at(quillane::kQuestions, 0);
    while (true) {
        for (size_t i = 0; i < at.size(); ++i) q.ans[i].setListIndex(options[i][at[i]]);
        ++totals[quillane::countpnts(q)];
        size_t i = 0;
        while (i < at.size() && ++at[i] == options[i].size()) at[i++] = 0;
        if (i == at.size()) return totals;
    }
}

std::int16_t scoreOf(Questionnaire q, const AnswerSet& answers) {
    for (size_t i = 0; i < answers.size(); ++i) q.ans[i].setListIndex(answers[i]);
    return quillane::countpnts(q);
}

// Compares the analysis with the brute force; gives the number of totals both found.
size_t expectMatchesPlayer(const Questionnaire& q) {
    const auto expected = bruteForce(q);
    const auto reachable = reachableTotals(q);
    std::map<std::int16_t, std::uint64_t> got;
    for (const ReachableTotal& t : reachable) {
        got[t.total] = t.combinations;
        EXPECT_EQ(scoreOf(q, t.example), t.total) << "the example reaches another total";
    }
    EXPECT_EQ(got, expected);
    return expected.size();
}

// Random questionnaires whose every question has an answer a person can choose, so that every
// round has totals to compare: one to three answers a question, some with empty texts, and
// pairs of every kind the player reads.
TEST(Analysis, AgreesWithThePlayerOnRandomFractionalQuestionnaires) {
    const char* pairs[] = {"00", "05", ".1", ".2", ".3", ".5", ".6", ".7", ".9", "-3",
                           "1E", " 7", "&H", "99", "-.", "2 ", "-9", ".4", ".8"};
    constexpr int kRounds = 25;
    std::mt19937 random(7);
    int roundsWithTotals = 0;
    for (int round = 0; round < kRounds; ++round) {
        Questionnaire q;
        for (int i = 0; i < quillane::kQuestions; ++i) {
            const int answers = 1 + static_cast<int>(random() % 3);
            const int surelyShown = static_cast<int>(random() % static_cast<unsigned>(answers));
            std::string scores;
            for (int k = 0; k < answers; ++k) {
                q.ans[static_cast<size_t>(i)].addItem(k == surelyShown || random() % 5 ? "answer"
                                                                                       : "");
                scores += pairs[random() % std::size(pairs)];
            }
            q.List2.addItem(scores);
        }
        SCOPED_TRACE("round " + std::to_string(round));
        if (expectMatchesPlayer(q) > 0) ++roundsWithTotals;
    }
    EXPECT_EQ(roundsWithTotals, kRounds) << "a round without totals compares nothing";
}

// .6 + .7 + .2 is 1.5 in exact tenths, which rounds to 2, but the player's double sum is
// 1.4999999999999998 and gives 1. The analysis must say 1, as the player does.
TEST(Analysis, FollowsThePlayersFloatingPointSum) {
    Questionnaire q = test::uniformQuestionnaire({"a"}, "00", {});
    q.List2.setItem(0, ".6");
    q.List2.setItem(1, ".7");
    q.List2.setItem(2, ".2");
    const auto reachable = reachableTotals(q);
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0].total, 1);
    expectMatchesPlayer(q);
}

TEST(Analysis, SkipsAnswersNobodyCanChoose) {
    Questionnaire q = test::uniformQuestionnaire({"a", "", "c", "d", "e", "f", "g", "h", "i"},
                                                 "000102030405060708", {});
    const Analysis a = analyse(q);
    EXPECT_EQ(a.combinations, 1977326743u);  // 7 choosable answers in each of 11: 7^11
    EXPECT_EQ(a.totals.front().total, 0);
    EXPECT_EQ(a.totals.back().total, 77);  // answer 8 (7 points), never answer 9 (8 points)
}

TEST(Analysis, NoTotalsWhenAQuestionCannotBeAnswered) {
    Questionnaire q = test::uniformQuestionnaire({"a", "b"}, "0001", {"00000011x"});
    q.ans[6].clear();
    EXPECT_TRUE(reachableTotals(q).empty());
    EXPECT_EQ(analyse(q).combinations, 0u);
}

TEST(Analysis, SharesGapsAndOverlapsOfBands) {
    // Two answers worth 0 and 1 in each question: total t is reached by C(11, t) answer sets.
    const Questionnaire q = test::uniformQuestionnaire(
        {"no", "yes"}, "0001", {"00000005low", "00050008mid", "00200030never"});
    const Analysis a = analyse(q);
    EXPECT_EQ(a.combinations, 2048u);
    ASSERT_EQ(a.totals.size(), 12u);
    EXPECT_EQ(a.totals[5].combinations, 462u);
    EXPECT_EQ(a.bands[0].combinations, 1 + 11 + 55 + 165 + 330 + 462u);
    EXPECT_EQ(a.bands[1].combinations, 462 + 462 + 330 + 165u);
    EXPECT_EQ(a.bands[2].combinations, 0u);
    EXPECT_FALSE(a.bands[2].example);
    EXPECT_EQ(scoreOf(q, *a.bands[1].example), 5);
    EXPECT_TRUE(a.bands[3].padding);
    ASSERT_EQ(a.uncovered.size(), 3u);
    EXPECT_EQ(a.uncovered.front().total, 9);
    ASSERT_EQ(a.overlaps.size(), 1u);
    EXPECT_EQ(a.overlaps[0].first, 0);
    EXPECT_EQ(a.overlaps[0].second, 1);
    EXPECT_EQ(a.overlaps[0].totals, std::vector<std::int16_t>{5});
}

}  // namespace
}  // namespace snr
