// Findings in the words of the writer's window: snr's problems, made by its check on drafts the
// document edits, said with the window's field names and without the source's keys.
#include "tools/writer/findingwords.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/writer/fixtures.h"

namespace writer::test {
namespace {

using Part = snr::Place::Part;

struct WordsCase {
    const char* name;
    std::function<void(Document&)> edit;
    const char* says;  // one of the lines the window shows
};

// The full draft, its fourth question's raw score string and its third band's raw line holding
// Cyrillic letters, which only its own code page can write.
snr::Draft cyrillicRawDraft() {
    snr::Draft d = fullDraft();
    d.questions[3].scores = "1Ж 2 3";
    d.bands[2].line = "0012  13Жизнь";
    return d;
}

std::vector<std::string> linesOf(const Document& doc) {
    std::vector<std::string> lines;
    for (const Finding& f : doc.findings()) lines.push_back(findingWords(f));
    return lines;
}

bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

TEST(FindingWords, SayWhatToMendInTheWindowsFields) {
    const WordsCase cases[] = {
        {"points typed that are not a number",
         [](Document& d) { d.setAnswerPointsText(2, 1, "0,5x"); },
         "Question 3, Answer 2 points: \"0,5x\" is not a number"},
        {"a low bound typed that is not a number", [](Document& d) { d.setBandLowText(1, "1x"); },
         "Band 2 low: \"1x\" is not a number"},
        {"a high bound typed that is not a number",
         [](Document& d) { d.setBandHighText(0, "ten"); }, "Band 1 high: \"ten\" is not a number"},
        {"a title letter one other code page holds", [](Document& d) { d.setTitle("άλφα"); },
         "Title: \"ά\" (U+03AC) is not in code page 1251; choose 1253 (Greek) in Code page to "
         "write it"},
        {"an answer letter two other code pages hold",
         [](Document& d) { d.setAnswerText(0, 1, "Şey"); },
         "Question 1, Answer 2 text: \"Ş\" (U+015E) is not in code page 1251; choose 1250 "
         "(Central European) or 1254 (Turkish) in Code page to write it"},
        {"a question text letter of another page", [](Document& d) { d.setQuestionText(2, "ά"); },
         "Question 3, Question text: \"ά\" (U+03AC) is not in code page 1251; choose 1253 "
         "(Greek) in Code page to write it"},
        {"a band text letter of another page", [](Document& d) { d.setBandText(0, "ά"); },
         "Band 1 text: \"ά\" (U+03AC) is not in code page 1251; choose 1253 (Greek) in Code page "
         "to write it"},
        {"a raw score string after the code page changed", [](Document& d) { d.setCodePage(1252); },
         "Question 4, score string: \"Ж\" (U+0416) is not in code page 1252; choose 1251 "
         "(Cyrillic), 932 (Japanese), 936 (Simplified Chinese) or 949 (Korean) in Code page to "
         "write it"},
        {"a raw band line after the code page changed", [](Document& d) { d.setCodePage(1252); },
         "Band 3: \"Ж\" (U+0416) is not in code page 1252; choose 1251 (Cyrillic), 932 "
         "(Japanese), 936 (Simplified Chinese) or 949 (Korean) in Code page to write it"},
        // What snr says in no source's terms stays as it says it, at the window's field.
        {"a letter in no code page", [](Document& d) { d.setQuestionText(2, "😀"); },
         "Question 3, Question text: \"😀\" (U+1F600) is in no code page a questionnaire can be "
         "written in"},
        {"points a file cannot hold", [](Document& d) { d.setAnswerPoints(0, 1, 100); },
         "Question 1, Answer 2 points: points 100 do not fit in the two characters a file keeps "
         "for them: points run from -9 to 99 in whole numbers, or from 0.1 to 0.9 in tenths"},
        {"a question without answers",
         [](Document& d) {
             for (int k = 0; k < 3; ++k) d.removeAnswer(4, 0);
         },
         "Question 5: has no answers, so the questionnaire can never be submitted"},
        {"the questionnaire as a whole",
         [](Document& d) {
             d.newDraft();
             for (int i = 0; i < quillane::kQuestions; ++i) {
                 d.insertAnswer(i, 0);
                 d.setAnswerText(i, 0, "Yes");
             }
         },
         "Total 0 match no band: 100.0% of answer sets see an empty result (for example answers "
         "1 1 1 1 1 1 1 1 1 1 1)"},
    };
    for (const WordsCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.file("full.toml", toSource(cyrillicRawDraft()));
        Document doc;
        ASSERT_TRUE(doc.open(pathIn(folder, "full.toml")).ok());
        c.edit(doc);
        const std::vector<std::string> lines = linesOf(doc);
        EXPECT_TRUE(holds(lines, c.says)) << c.says << "\nis not among\n" << listed(lines);
    }
}

// Findings are judged on the draft as it was; by the time they show, a field may hold a number
// again, and its text is no longer there to quote.
TEST(FindingWords, SayOnlyThatAFieldIsNotANumberOnceItsTextHasGone) {
    snr::Draft typed = fullDraft();
    typed.questions[2].answers[1].typedPoints = "0,5x";
    typed.bands[1].typedLow = "1x";
    typed.bands[0].typedHigh = "ten";
    const Verdict verdict = judge(typed);
    const snr::Draft since = fullDraft();
    std::vector<std::string> lines;
    for (const snr::Problem& p : verdict.findings.problems)
        lines.push_back(findingWords({p, fieldOf(p.place), typedTextOf(p, since)}));
    for (const char* says : {"Question 3, Answer 2 points: is not a number",
                             "Band 2 low: is not a number", "Band 1 high: is not a number"})
        EXPECT_TRUE(holds(lines, says)) << says << "\nis not among\n" << listed(lines);
}

// The places no edit of the window reaches (a draft always has eleven questions, a valid code
// page and answers as tables), named all the same.
TEST(FindingWords, NameEveryPlaceByTheWindowsFields) {
    using snr::Place;
    const std::pair<Place, const char*> cases[] = {
        {Place{}, ""},
        {Place::codePage(), "Code page"},
        {Place::title(), "Title"},
        {Place::ofQuestion(2), "Question 3"},
        {Place::ofQuestion(2, Part::text), "Question 3, Question text"},
        {Place::ofQuestion(10, Part::scores), "Question 11, score string"},
        {Place::ofAnswer(2, 1), "Question 3, Answer 2"},
        {Place::ofAnswer(2, 1, Part::text), "Question 3, Answer 2 text"},
        {Place::ofAnswer(2, 1, Part::points), "Question 3, Answer 2 points"},
        {Place::ofBand(0), "Band 1"},
        {Place::ofBand(0, Part::low), "Band 1 low"},
        {Place::ofBand(0, Part::high), "Band 1 high"},
        {Place::ofBand(29, Part::text), "Band 30 text"},
        {Place::ofBand(4, Part::line), "Band 5"},
        {Place::ofBands(1, 3), "Bands 2 and 4"},
    };
    for (const auto& [place, name] : cases) EXPECT_EQ(placeName(place), name) << place.text();
}

}  // namespace
}  // namespace writer::test
