#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "questionnaire.h"

namespace quillane::test {

// A complete questionnaire for tests: slot i has three answers "Q<i> A", "Q<i> B", "Q<i> C"
// worth 1, 2 and 3 points, and the bands split the totals 11 to 33 into low, middle and high.
Questionnaire sampleQuestionnaire();

// The questionnaire written as file bytes; fails the test if it cannot be written.
std::string sampleFile();

// One quoted, scrambled text field as a file holds it (without its separator).
std::string quotedField(std::string_view plain);

// A file in a fresh temporary folder, removed with the object.
class TempFile {
public:
    explicit TempFile(std::string_view bytes);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path path_;
};

}  // namespace quillane::test
