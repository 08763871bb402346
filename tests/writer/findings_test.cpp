// What snr says of a draft, and the field each finding points at: taken from where snr made the
// problem, never from its words.
#include <gtest/gtest.h>

#include <functional>

#include "tests/writer/fixtures.h"

namespace writer::test {
namespace {

using Kind = Field::Kind;
using Part = snr::Place::Part;

// One row of the table that EachPointsAtTheFieldItIsAbout walks: an edit made to the opened full
// draft, the place and a piece of the message that pick one finding out of all those the document
// reports, and the field that finding must point at. An empty field stands for a finding about no
// single field.
struct FindingCase {
    const char* name;
    std::function<void(Document&)> edit;
    const char* where;  // as snr prints it
    const char* says;   // a piece of what it says
    std::optional<Field> field;
};

// Returns the first finding whose place text equals where exactly and whose message contains says,
// or null when none does. Matching on both lets two findings at one place, such as two problems of
// one band, be told apart.
const Finding* findingAt(const std::vector<Finding>& found, const std::string& where,
                         const std::string& says) {
    for (const Finding& f : found)
        if (f.problem.where() == where && f.problem.what.find(says) != std::string::npos) return &f;
    return nullptr;
}

// Each finding's full message on its own line, with "draft" as the file name, so a lookup that
// fails shows everything the document did report.
std::string listed(const std::vector<Finding>& found) {
    std::string out;
    for (const Finding& f : found) out += f.problem.message("draft") + "\n";
    return out;
}

TEST(Findings, EachPointsAtTheFieldItIsAbout) {
    // The cases that use this need no edit: they are about what fullDraft already holds, namely
    // its raw score string for question 4 and its bands 2 and 3.
    const auto none = [](Document&) {};
    const FindingCase cases[] = {
        {"a question without answers",
         [](Document& d) {
             // fullDraft gives question 5 three answers, so removing the first one three times
             // leaves it with none.
             for (int k = 0; k < 3; ++k) d.removeAnswer(4, 0);
         },
         "question 5", "has no answers", Field{Kind::question, 4}},
        {"points a file cannot hold", [](Document& d) { d.setAnswerPoints(0, 1, 100); },
         "question 1 answer 2", "do not fit", Field{Kind::answerPoints, 0, 1}},
        {"an answer text outside the code page", [](Document& d) { d.setAnswerText(1, 0, "日本"); },
         "question 2 answer 1", "is not in code page 1251", Field{Kind::answerText, 1, 0}},
        {"an empty answer text", [](Document& d) { d.setAnswerText(0, 0, ""); },
         "question 1 answer 1", "empty text", Field{Kind::answerText, 0, 0}},
        {"a question text outside the code page", [](Document& d) { d.setQuestionText(2, "日"); },
         "question 3 text", "is not in code page", Field{Kind::question, 2}},
        {"a title outside the code page", [](Document& d) { d.setTitle("日"); }, "title",
         "is not in code page", Field{Kind::title}},
        {"a raw score string that reads otherwise than it looks", none, "question 4 answer 1",
         "read as", Field{Kind::answerPoints, 3, 0}},
        {"a low bound a file cannot hold", [](Document& d) { d.setBandLow(0, 10000); }, "band 1",
         "low bound 10000 does not fit", Field{Kind::bandLow, -1, 0}},
        {"a high bound a file cannot hold", [](Document& d) { d.setBandHigh(1, -1000); }, "band 2",
         "high bound -1000 does not fit", Field{Kind::bandHigh, -1, 1}},
        {"a band text outside the code page", [](Document& d) { d.setBandText(0, "日"); },
         "band 1 text", "is not in code page", Field{Kind::bandText, -1, 0}},
        {"a low bound above the high one", [](Document& d) { d.setBandLow(1, 20); }, "band 2",
         "is above high bound", Field{Kind::bandLow, -1, 1}},
        {"a band no total reaches",
         [](Document& d) {
             // A new fourth band at index 3, set to a range the case expects no total of the full
             // draft to reach.
             d.insertBand(3);
             d.setBandLow(3, 90);
             d.setBandHigh(3, 95);
         },
         "band 4", "no reachable total", Field{Kind::bandLow, -1, 3}},
        {"two bands that overlap", none, "bands 2 and 3", "both match",
         Field{Kind::bandLow, -1, 2}},
        {"totals no band matches", [](Document& d) { d.removeBand(0); }, "", "match no band",
         std::nullopt},
    };
    // Each case opens a fresh document from the full draft's source in its own folder, so no edit
    // carries over into the next case.
    for (const FindingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Document doc;
        folder.file("full.toml", toSource(fullDraft()));
        ASSERT_TRUE(doc.open(pathIn(folder, "full.toml")).ok());
        c.edit(doc);
        const std::vector<Finding> found = doc.findings();
        const Finding* f = findingAt(found, c.where, c.says);
        // An ASSERT, so that f is dereferenced only when it was found.
        ASSERT_TRUE(f) << listed(found);
        // A band's field has -1 as its question, as the cases above write it.
        EXPECT_EQ(f->field, c.field) << f->problem.message("draft");
    }
}

// Indices are zero-based and print one-based, so ofQuestion(10) reads "question 11". An answer or
// a band prints the same whatever its part, apart from a band's text and line, while a question
// names its text and scores parts.
TEST(Findings, APlaceReadsAsSnrHasAlwaysPrintedIt) {
    using snr::Place;
    const std::pair<Place, const char*> cases[] = {
        {Place{}, ""},
        {Place::codePage(), "codepage"},
        {Place::title(), "title"},
        {Place::ofQuestion(2), "question 3"},
        {Place::ofQuestion(2, Part::text), "question 3 text"},
        {Place::ofQuestion(10, Part::scores), "question 11 scores"},
        {Place::ofAnswer(2, 1), "question 3 answer 2"},
        {Place::ofAnswer(2, 1, Part::text), "question 3 answer 2"},
        {Place::ofAnswer(2, 1, Part::points), "question 3 answer 2"},
        {Place::ofBand(0), "band 1"},
        {Place::ofBand(0, Part::low), "band 1"},
        {Place::ofBand(0, Part::high), "band 1"},
        {Place::ofBand(29, Part::text), "band 30 text"},
        {Place::ofBand(4, Part::line), "band 5 line"},
        {Place::ofBands(1, 3), "bands 2 and 4"},
    };
    for (const auto& [place, text] : cases) EXPECT_EQ(place.text(), text);
}

TEST(Findings, FollowTheDraftAsItChangesAndAsItIsUndone) {
    // A new document with no file, whose draft has questions without answers.
    Document doc;
    const auto errors = [&] {
        const auto found = doc.findings();
        return std::count_if(found.begin(), found.end(), [](const Finding& f) {
            return f.problem.severity == snr::Problem::Severity::error;
        });
    };
    // A new draft: eleven questions without answers, each an error.
    EXPECT_EQ(errors(), quillane::kQuestions);
    // Nothing can be submitted, which the analysis says with no totals.
    ASSERT_TRUE(doc.analysis());
    // With no question answerable, no answer set exists, so the analysis lists no totals.
    EXPECT_TRUE(doc.analysis()->totals.empty());
    // Giving question 1 an answer with text clears its error and lowers the count by one.
    doc.insertAnswer(0, 0);
    doc.setAnswerText(0, 0, "Yes");
    EXPECT_EQ(errors(), quillane::kQuestions - 1);
    // A single undo must bring the error count back to that of a new draft.
    doc.undoStack().undo();
    EXPECT_EQ(errors(), quillane::kQuestions);
    // A draft with errors does not pack.
    EXPECT_FALSE(doc.packed().ok());
}

}  // namespace
}  // namespace writer::test
