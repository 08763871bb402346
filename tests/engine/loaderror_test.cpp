// The sentences that tell a person why a questionnaire file could not be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reader.h"
#include "tests/support/testdata.h"

namespace quillane {
namespace {

using test::sampleFile;

// The sample file's fields, one to a line.
std::vector<std::string> sampleLines() {
    const std::string file = sampleFile();
    std::vector<std::string> lines;
    for (size_t at = 0; at < file.size();) {
        const size_t end = file.find("\r\n", at);
        lines.push_back(file.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The first `keep` fields of the sample file, with field `replaced` (if any) swapped for `with`.
std::string sampleWith(size_t keep, size_t replaced = SIZE_MAX, const std::string& with = {}) {
    const std::vector<std::string> lines = sampleLines();
    std::string file;
    for (size_t i = 0; i < keep && i < lines.size(); ++i)
        file += (i == replaced ? with : lines[i]) + "\r\n";
    return file;
}

// A sentence for a person: lower case first (it follows "... could not be opened:"), a full
// stop last, and none of the reader's own terms.
void expectPlainSentence(const std::string& sentence) {
    ASSERT_FALSE(sentence.empty());
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(sentence.front()))) << sentence;
    EXPECT_EQ(sentence.back(), '.') << sentence;
    for (const char* jargon : {"field", "byte", "offset", "errno"})
        EXPECT_EQ(sentence.find(jargon), std::string::npos) << sentence;
}

TEST(LoadFailureSentence, SaysWhereAFileEndsOrWhichCountIsWrong) {
    // The sample has the title, then per question its text, points, count and three answers
    // (six fields), then the thirty results.
    const size_t all = sampleLines().size();
    const struct {
        const char* why;
        std::string file;
        std::string sentence;
    } cases[] = {
        {"nothing at all", "", "the file is empty."},
        {"the title alone", sampleWith(1), "the file ends before the text of question 1."},
        {"a question without points", sampleWith(2),
         "the file ends before the points of question 1."},
        {"points without a count", sampleWith(3),
         "the file ends before the number of answers of question 1."},
        {"a question cut after one of its answers", sampleWith(1 + 2 * 6 + 4),
         "the file ends inside the answers of question 3."},
        {"the last question cut before its points", sampleWith(1 + 10 * 6 + 1),
         "the file ends before the points of question 11."},
        {"no results", sampleWith(1 + 11 * 6), "the file ends before result 1 of 30."},
        {"twenty-nine results", sampleWith(all - 1), "the file ends before result 30 of 30."},
        {"a count that is a word", sampleWith(all, 3, "many"),
         "the number of answers of question 1 is \"many\", which is not a number."},
        {"a count that is too large", sampleWith(all, 9, "40000"),
         "the number of answers of question 2, \"40000\", is too large: it must lie between "
         "-32768 and 32766."},
        {"a count that is too small", sampleWith(all, 3, "-40000"),
         "the number of answers of question 1, \"-40000\", is too small: it must lie between "
         "-32768 and 32766."},
    };
    for (const auto& c : cases) {
        const LoadResult r = parseQuestionnaire(c.file);
        ASSERT_FALSE(r.ok()) << c.why;
        const std::string sentence = loadFailureSentence(r.error);
        EXPECT_EQ(sentence, c.sentence) << c.why;
        expectPlainSentence(sentence);
    }
    EXPECT_TRUE(parseQuestionnaire(sampleWith(all)).ok()) << "the cuts above come from a good file";
}

TEST(LoadFailureSentence, SaysWhyTheSystemCouldNotGiveTheFile) {
    const auto refused = [](LoadProblem problem, std::error_code code) {
        LoadError error;
        error.problem = problem;
        error.system = code;
        return loadFailureSentence(error);
    };
    const struct {
        const char* why;
        std::string sentence;
        std::string expected;
    } cases[] = {
        {"no permission",
         refused(LoadProblem::CannotOpen, std::make_error_code(std::errc::permission_denied)),
         "you do not have permission to read this file."},
        {"a failing disk",
         refused(LoadProblem::CannotRead, std::make_error_code(std::errc::io_error)),
         "the system could not read the file (" +
             std::make_error_code(std::errc::io_error).message() + ")."},
        {"too large", refused(LoadProblem::TooLarge, {}),
         "the file is too large to hold in memory."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.sentence, c.expected) << c.why;
        expectPlainSentence(c.sentence);
    }
}

}  // namespace
}  // namespace quillane
