#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/questionnaire.h"

namespace quillane::test {

// Questionnaires and files for the tests of every part of the program, built in code so that
// each test shows what it is about. Bands a test does not give are padded to thirty with the
// band that never matches.

// A complete questionnaire: slot i has three answers "Q<i> A", "Q<i> B", "Q<i> C" worth 1, 2
// and 3 points, and the bands split the totals 11 to 33 into low, middle and high.
Questionnaire sampleQuestionnaire();

// A questionnaire titled title whose slot i, "Question number <i>", has answerCounts[i]
// answers "Answer <i>.<k>", answer k worth k points (counted from 1), with these band lines.
Questionnaire makeQuestionnaire(const std::string& title, const std::vector<int>& answerCounts,
                                const std::vector<std::string>& bands);

// Eleven questions "Question <i>", each with the same answers and score string, with these
// band lines.
Questionnaire uniformQuestionnaire(const std::vector<std::string>& answers,
                                   const std::string& scores,
                                   const std::vector<std::string>& bands);

// Fills the bands up to thirty with the band that never matches.
void padBands(Questionnaire& q);

// The questionnaire written as file bytes; fails the test if it cannot be written.
std::string fileBytes(const Questionnaire& q);

// The questionnaire written as file bytes; fails the test if it cannot be written.
std::string sampleFile();

// One quoted, scrambled text field as a file holds it (without its separator).
std::string quotedField(std::string_view plain);

// The pairs a double-byte page keeps as bytes, two bytes each, found by trying every pair: those
// that read as one character which the page writes as another pair.
std::vector<std::string> keptPairs(int codePage);

// A folder of its own in the temporary folder, removed with everything in it along with the
// object, so tests running side by side never share a file.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path path(const std::string& name) const { return dir_ / name; }
    // Writes a file of the folder and gives its path.
    std::filesystem::path file(const std::string& name, std::string_view bytes) const;

  private:
    std::filesystem::path dir_;
};

}  // namespace quillane::test
