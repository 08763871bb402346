// The player's page rules: loading, choosing, stepping between questions and submitting,
// first case by case, then over a long random walk checked against the rules written out
// independently (points and bands of small integers, so the expected results need no scoring
// code of the engine).

#include "engine/player.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "engine/reader.h"
#include "tests/support/testdata.h"

namespace quillane {
namespace {

using test::TempFolder;

// Before any file is loaded the player holds the window's built-in questions and answers, with
// no title, no score strings, no bands and no choice, at question 1 with nothing loaded.
TEST(PlayerStart, HoldsTheBuiltInContent) {
    const struct {
        const char* question;
        std::vector<std::string> answers;
    } slots[kQuestions] = {
        {"What is your problem?", {"Drugs", "Alcohol", "Migrane"}},
        {"What do you think about your life?",
         {"Sucks", "Bad", "Ok", "More than fine", "Good", "Great"}},
        {"Do you think you are doing the right things?", {"No", "Don't know", "Maybe", "Yes"}},
        {"Do you want to start doing other things?", {"No", "Maybe", "Yes"}},
        {"Where do you want to live?", {"Middle east", "Usa", "Europe", "Africa", "Elsewhere"}},
        {"Do you love someone?",
         {"Everyone", "Only my family", "Only my friends", "Only myself", "No one"}},
        {"Define how are you feeling today?",
         {"Sucks", "Bad", "Ok", "More than fine", "Good", "Great"}},
        {"What are you looking in your life?",
         {"To find My soulmate", "To be rich", "Nothing", "Something else"}},
        {"Are you?", {"Single", "Married", "Devorsed", "Involved"}},
        {"Can you find peace?", {"Only in my house", "In the streets", "In my work", "Elsewhere"}},
        {"How can you find that peace?", {"1", "2", "3"}},
    };
    const Player player;
    const Questionnaire& q = player.questionnaire();
    EXPECT_EQ(q.title, "");
    for (int i = 0; i < kQuestions; ++i) {
        EXPECT_EQ(q.qu[i], slots[i].question) << "slot " << i;
        EXPECT_EQ(q.ans[i].items(), slots[i].answers) << "slot " << i;
        EXPECT_EQ(q.ans[i].listIndex(), -1) << "slot " << i;
    }
    // List2 holds the score strings and List the result bands of a loaded file; List1 is where
    // submit writes the matched results, so all three start empty.
    EXPECT_EQ(q.List2.listCount(), 0);
    EXPECT_EQ(q.List.listCount(), 0);
    EXPECT_EQ(player.List1().listCount(), 0);
    // qnum is zero-based: 0 is the first question.
    EXPECT_EQ(player.qnum(), 0);
    EXPECT_FALSE(player.loaded());
    EXPECT_FALSE(player.fileerr());
}

TEST(PlayerOpen, ReplacesTheQuestionnaireWholeAndStartsAtQuestionOne) {
    const TempFolder dir;
    const std::filesystem::path file = dir.file("q.snr", test::sampleFile());
    Player player;
    EXPECT_FALSE(player.loaded());
    // Moving to the third question and choosing there gives the open below a position and a choice
    // to throw away.
    player.next();
    player.next();
    ASSERT_TRUE(player.choose(1));

    ASSERT_TRUE(player.open(file).ok());
    EXPECT_TRUE(player.loaded());
    EXPECT_FALSE(player.fileerr());
    EXPECT_EQ(player.qnum(), 0);
    // Equality with the sample, whose answers carry no choice, shows that the choice made before
    // the load is gone.
    EXPECT_EQ(player.questionnaire(), test::sampleQuestionnaire()) << "every choice withdrawn";

    // A second load over a loaded file resets the choice on question 2 just as the first load did.
    player.next();
    player.choose(2);
    ASSERT_TRUE(player.open(file).ok());
    EXPECT_EQ(player.questionnaire().ans[1].listIndex(), -1);
    EXPECT_EQ(player.questionnaire().List2.listCount(), kQuestions);
}

TEST(PlayerOpen, AFailedLoadChangesNothingButFileerr) {
    const std::string file = test::sampleFile();
    const TempFolder dir;
    const std::filesystem::path good = dir.file("good.snr", file);
    Player player;
    ASSERT_TRUE(player.open(good).ok());
    player.next();
    player.choose(2);
    // Taken after a choice on question 2, so the checks below see that the choice, the position
    // and the content all survive a failed load.
    const Questionnaire before = player.questionnaire();

    const struct {
        const char* name;
        std::string bytes;
    } broken[] = {
        {"empty", ""},
        {"cut in half", file.substr(0, file.size() / 2)},
        {"twenty-nine bands", file.substr(0, file.rfind("\r\n", file.size() - 3) + 2)},
    };
    for (const auto& c : broken) {
        const OpenResult result = player.open(dir.file(std::string(c.name) + ".snr", c.bytes));
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_FALSE(result.error.reason.empty()) << c.name;
        EXPECT_TRUE(player.fileerr()) << c.name;
        // loaded stays true because an earlier load succeeded; a failure only sets fileerr.
        EXPECT_TRUE(player.loaded()) << c.name;
        EXPECT_EQ(player.qnum(), 1) << c.name;
        EXPECT_EQ(player.questionnaire(), before) << c.name;
    }
    // A file that does not exist fails the same way without touching the content.
    EXPECT_FALSE(player.open(dir.path("missing.snr")).ok());
    EXPECT_EQ(player.questionnaire(), before);
    ASSERT_TRUE(player.open(good).ok());
    EXPECT_FALSE(player.fileerr()) << "the next load clears it";
}

TEST(PlayerOpen, AFailureBeforeAnyLoadKeepsTheBuiltInContent) {
    Player player;
    EXPECT_FALSE(player.open("/nonexistent/q.snr").ok());
    EXPECT_TRUE(player.fileerr());
    EXPECT_FALSE(player.loaded());
    EXPECT_EQ(player.questionnaire(), builtinQuestionnaire());
}

// A questionnaire put on show without a file is on show exactly as the same file loaded is.
TEST(PlayerShow, ActsAsTheLoadOfTheSameFile) {
    const TempFolder dir;
    Player read;
    ASSERT_TRUE(read.open(dir.file("q.snr", test::sampleFile())).ok());
    Player shown;
    // This failed open sets fileerr and the next call moves to question 2, both of which show must
    // undo.
    EXPECT_FALSE(shown.open(dir.path("missing.snr")).ok());
    shown.next();
    shown.show(test::sampleQuestionnaire());
    EXPECT_EQ(shown.questionnaire(), read.questionnaire());
    EXPECT_TRUE(shown.loaded());
    EXPECT_FALSE(shown.fileerr()) << "a failed load before is over";
    EXPECT_EQ(shown.qnum(), 0);
}

TEST(PlayerChoose, OnlyWhatALabelShowsCanBeChosen) {
    Questionnaire q = test::sampleQuestionnaire();
    // Nine answers in slot 0, an empty second one and a ninth past the labels, to test the
    // choosing rule.
    q.ans[0] = ItemList{"a", "", "c", "d", "e", "f", "g", "h", "ninth"};
    Player player(q);
    const struct {
        int k;
        bool chosen;
        int listIndex;  // afterwards
    } steps[] = {
        {0, true, 0},   {1, false, 0},  // an empty text shows nothing
        {7, true, 7},   {8, false, 7},  // the ninth answer has no label
        {-1, false, 7}, {7, true, 7},   // choosing the chosen one keeps it
        {99, false, 7}, {2, true, 2},
    };
    // A refused choice returns false and leaves the earlier index in place.
    for (const auto& s : steps) {
        EXPECT_EQ(player.choose(s.k), s.chosen) << s.k;
        EXPECT_EQ(player.answers().listIndex(), s.listIndex) << s.k;
    }
}

TEST(PlayerSteps, StopAtTheFirstAndTheLastQuestion) {
    Player player;
    // previous at the first question and next at the last return false and leave qnum where it
    // was.
    EXPECT_FALSE(player.previous());
    EXPECT_EQ(player.qnum(), 0);
    for (int i = 1; i < kQuestions; ++i) EXPECT_TRUE(player.next());
    EXPECT_EQ(player.qnum(), kQuestions - 1);
    EXPECT_FALSE(player.next());
    EXPECT_EQ(player.qnum(), kQuestions - 1);
    EXPECT_EQ(player.question(), builtinQuestionnaire().qu[kQuestions - 1]);
}

TEST(PlayerSubmit, AnUnansweredQuestionScoresNothing) {
    Player player(test::sampleQuestionnaire());
    // The increment runs player.next() after each choice, so the loop answers questions 1 to 10
    // with their first answer and ends on question 11.
    for (int i = 0; i < kQuestions - 1; ++i, player.next()) player.choose(0);
    EXPECT_FALSE(player.submit().allAnswered) << "the last question has no answer";
    // A refused submit writes no results, so List1 is still empty.
    EXPECT_EQ(player.List1().listCount(), 0);
    player.choose(0);
    const Submission s = player.submit();
    EXPECT_TRUE(s.allAnswered);
    EXPECT_EQ(player.List1().items(), std::vector<std::string>{"Low"});  // 11 points
}

// The rules of the page written out on their own: what a person expects after each action.
struct Expected {
    // Index into the test's files vector, matching the file last loaded successfully.
    int file = -1;  // which questionnaire is on show; -1 the built-in one
    // Chosen answer per slot, -1 for none; the constructor sets every entry to -1 because
    // std::array leaves its ints uninitialised.
    std::array<int, kQuestions> chosen;
    int qnum = 0;
    bool loaded = false;
    bool fileerr = false;
    // Results of the last scored submit; loads and refused submits leave it as it is.
    std::vector<std::string> results;

    Expected() { chosen.fill(-1); }
};

// Questionnaires whose answer k is worth k + 1 points, with a band for every total from 0 to
// 99 in steps of 10 and one overlapping band; slot shapes that test the choosing rule.
struct Shape {
    // Number of answers per slot, handed to makeQuestionnaire.
    std::vector<int> answers;
    int emptyAnswer;  // an answer of slot 0 without a text, or -1
};
// The second shape puts nine answers in slot 0, one more than the labels, and twelve in the last
// slot, and blanks answer 1 of slot 0; the third gives slot 1 no answers, so its submits are
// always refused.
const Shape kShapes[] = {
    {{3, 6, 4, 3, 5, 5, 6, 4, 4, 4, 3}, -1},
    {{9, 1, 2, 8, 3, 3, 3, 3, 3, 3, 12}, 1},
    {{2, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3}, -1},  // question 2 can never be answered
};

// Writes both bounds right-aligned in four characters each, the layout of the band texts in the
// files: bandLine(15, 25, "overlap") gives "  15  25overlap"; nine bytes hold the eight characters
// and the terminating zero.
std::string bandLine(int low, int high, const std::string& text) {
    char bounds[9];
    std::snprintf(bounds, sizeof bounds, "%4d%4d", low, high);
    return bounds + text;
}

Questionnaire shaped(const Shape& shape, int n) {
    std::vector<std::string> bands;
    for (int b = 0; b < 10; ++b)
        bands.push_back(bandLine(b * 10, b * 10 + 9, "tens " + std::to_string(b)));
    // The overlap band lies after the ten tens bands, so when both match they appear in that
    // order.
    bands.push_back(bandLine(15, 25, "overlap"));
    Questionnaire q = test::makeQuestionnaire("Shape " + std::to_string(n), shape.answers, bands);
    if (shape.emptyAnswer >= 0) q.ans[0].setItem(shape.emptyAnswer, "");
    return q;
}

std::vector<std::string> expectedResults(const Expected& e) {
    int total = 0;
    // Answer k is worth k + 1 points, so eleven first answers give 11, which matches only tens 1;
    // a total of 20 matches tens 2 and overlap.
    for (int i = 0; i < kQuestions; ++i) total += e.chosen[i] + 1;
    std::vector<std::string> out;
    // The guard keeps totals of 100 and more from naming a band that does not exist.
    if (total / 10 < 10) out.push_back("tens " + std::to_string(total / 10));
    if (total >= 15 && total <= 25) out.push_back("overlap");
    return out;
}

TEST(PlayerWalk, AHundredThousandActionsFollowThePageRules) {
    std::vector<Questionnaire> files;
    const TempFolder dir;
    std::vector<std::filesystem::path> paths;
    for (const Shape& shape : kShapes) {
        files.push_back(shaped(shape, int(files.size())));
        // Each questionnaire is also written out as file bytes, so the walk loads it through open
        // like any other file.
        paths.push_back(
            dir.file(std::to_string(files.size()) + ".snr", test::fileBytes(files.back())));
    }
    // A cut of the sample that the walk expects to fail on every open.
    const std::filesystem::path broken = dir.file("broken.snr", test::sampleFile().substr(0, 300));

    // A fixed seed makes every run take the same walk, so a failing step can be found again.
    std::mt19937 rng(20261213);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    Player player;
    Expected e;
    int submitted = 0, scored = 0, refused = 0;
    for (int step = 0; step < 100000; ++step) {
        const Questionnaire& shown = e.file < 0 ? builtinQuestionnaire() : files[e.file];
        // Loads are rare, so that between two of them every question can get its answer.
        const int roll = pick(400);
        // Roll 0 loads a good file and roll 1 the broken one, each 1 in 400; the other 398 rolls
        // map through roll % 18 onto actions 2 to 19: 2-4 previous, 5-7 next, 8-17 choose, 18-19
        // submit.
        const int action = roll == 0 ? 0 : roll == 1 ? 1 : 2 + roll % 18;
        if (action == 0) {
            const int f = pick(int(files.size()));
            ASSERT_TRUE(player.open(paths[f]).ok());
            e.file = f;
            e.chosen.fill(-1);
            e.qnum = 0;
            e.loaded = true;
            e.fileerr = false;
        } else if (action == 1) {
            ASSERT_FALSE(player.open(broken).ok());
            // A failed load changes only fileerr; choices, position and loaded stay as they were.
            e.fileerr = true;
        } else if (action < 5) {
            EXPECT_EQ(player.previous(), e.qnum > 0);
            e.qnum = std::max(e.qnum - 1, 0);
        } else if (action < 8) {
            EXPECT_EQ(player.next(), e.qnum < kQuestions - 1);
            e.qnum = std::min(e.qnum + 1, kQuestions - 1);
        } else if (action < 18) {
            // k runs from -2 to 9, so negative indexes and indexes beyond a slot's answers are
            // tried as well.
            const int k = pick(12) - 2;
            const ItemList& answers = shown.ans[e.qnum];
            // The page's choosing rule: a label must exist for k, the answer must exist, and it
            // must have text.
            const bool allowed =
                k >= 0 && k < kShownAnswers && k < answers.listCount() && !answers.item(k).empty();
            EXPECT_EQ(player.choose(k), allowed) << "step " << step << " answer " << k;
            if (allowed) e.chosen[e.qnum] = k;
        } else {
            // submit scores only when every slot has a choice.
            const bool all =
                std::all_of(e.chosen.begin(), e.chosen.end(), [](int k) { return k >= 0; });
            const Submission s = player.submit();
            ASSERT_EQ(s.allAnswered, all) << "step " << step;
            ++submitted;
            if (all) {
                e.results = expectedResults(e);
                ++scored;
            } else {
                ++refused;
            }
        }
        // After every action the whole visible state is compared, so a fault shows at the step
        // that caused it.
        ASSERT_EQ(player.qnum(), e.qnum) << "step " << step;
        ASSERT_EQ(player.loaded(), e.loaded) << "step " << step;
        ASSERT_EQ(player.fileerr(), e.fileerr) << "step " << step;
        ASSERT_EQ(player.List1().items(), e.results) << "step " << step;
        const Questionnaire& q = player.questionnaire();
        ASSERT_EQ(q.title, (e.file < 0 ? builtinQuestionnaire() : files[e.file]).title);
        for (int i = 0; i < kQuestions; ++i)
            ASSERT_EQ(q.ans[i].listIndex(), e.chosen[i]) << "step " << step << " slot " << i;
    }
    // The walk proves something only if it went everywhere.
    EXPECT_GT(scored, 100);
    EXPECT_GT(refused, 100);
    // Some submits must have been refused, not only scored.
    EXPECT_GT(submitted, scored);
}

}  // namespace
}  // namespace quillane
