/*
 * Builds the fixtures the engine tests share: a fully filled questionnaire, the bytes
 * formatQuestionnaire makes of it, one scrambled quoted field, and a file holding given bytes in a
 * fresh temporary folder. sampleFile runs sampleQuestionnaire through the writer, and a TempFile's
 * folder, with its one file, is deleted when the object is destroyed.
 */
#include "sample.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "scrambler.h"
#include "writer.h"

namespace quillane::test {

Questionnaire sampleQuestionnaire() {
    Questionnaire q;
    q.title = "Sample";
    for (int i = 0; i < kQuestions; ++i) {
        const std::string name = "Q" + std::to_string(i + 1);
        q.qu[static_cast<size_t>(i)] = name + " text";
        q.ans[static_cast<size_t>(i)] = ItemList{name + " A", name + " B", name + " C"};
        // Each slot's points string holds one two-character pair per answer, "01", "02", "03", so
        // answers A, B and C score 1, 2 and 3.
        q.List2.addItem("010203");
    }
    q.List.addItem("  11  17Low");
    q.List.addItem("  18  26Middle");
    q.List.addItem("  27  33High");
    while (q.List.listCount() < kBands) q.List.addItem("  -1  -2");
    return q;
}

std::string sampleFile() {
    auto bytes = formatQuestionnaire(sampleQuestionnaire());
    EXPECT_TRUE(bytes.ok()) << bytes.error;
    // A failed format has already failed the test, and the caller then gets an empty string.
    return bytes.value.value_or("");
}

std::string quotedField(std::string_view plain) { return '"' + scramble(plain) + '"'; }

TempFile::TempFile(std::string_view bytes) {
    // Test processes run side by side, so each folder gets a random name.
    static std::random_device random;
    dir_ = std::filesystem::temp_directory_path() /
           ("quillane-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(dir_);
    path_ = dir_ / "q.snr";
    std::ofstream(path_, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TempFile::~TempFile() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace quillane::test
