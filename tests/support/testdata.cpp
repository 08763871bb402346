/*
 * Builds questionnaires in code for the tests, turns them into file bytes through the engine's
 * writer, and gives each test a folder of its own. Every builder fills each question slot, adds
 * the band lines it was given, then calls padBands, so every questionnaire has at least kBands
 * bands. fileBytes turns a write error into a test failure. keptPairs finds the pairs a
 * double-byte code page keeps as bytes by round-tripping every candidate pair.
 */
#include "tests/support/testdata.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/codepage.h"
#include "engine/scrambler.h"
#include "engine/writer.h"

namespace quillane::test {

Questionnaire sampleQuestionnaire() {
    Questionnaire q;
    q.title = "Sample";
    for (int i = 0; i < kQuestions; ++i) {
        const std::string name = "Q" + std::to_string(i + 1);
        q.qu[static_cast<size_t>(i)] = name + " text";
        q.ans[static_cast<size_t>(i)] = ItemList{name + " A", name + " B", name + " C"};
        // Two characters per answer, so "010203" gives the three answers 1, 2 and 3 points.
        q.List2.addItem("010203");
    }
    // Each band line holds a four-character lower bound, a four-character upper bound, then the
    // name.
    q.List.addItem("  11  17Low");
    q.List.addItem("  18  26Middle");
    q.List.addItem("  27  33High");
    padBands(q);
    return q;
}

Questionnaire makeQuestionnaire(const std::string& title, const std::vector<int>& answerCounts,
                                const std::vector<std::string>& bands) {
    Questionnaire q;
    q.title = title;
    for (int i = 0; i < kQuestions; ++i) {
        q.qu[i] = "Question number " + std::to_string(i + 1);
        std::string scores;
        // at() throws if answerCounts has fewer entries than there are questions.
        for (int k = 0; k < answerCounts.at(i); ++k) {
            q.ans[i].addItem("Answer " + std::to_string(i + 1) + "." + std::to_string(k + 1));
            // Each score takes two characters: answer 1 gives " 1" and answer 10 gives "10", so
            // three answers give " 1 2 3".
            scores += (k + 1 < 10 ? " " : "") + std::to_string(k + 1);
        }
        q.List2.addItem(scores);
    }
    for (const std::string& band : bands) q.List.addItem(band);
    padBands(q);
    return q;
}

Questionnaire uniformQuestionnaire(const std::vector<std::string>& answers,
                                   const std::string& scores,
                                   const std::vector<std::string>& bands) {
    Questionnaire q;
    q.title = "Test";
    for (int i = 0; i < kQuestions; ++i) {
        q.qu[i] = "Question " + std::to_string(i + 1);
        for (const std::string& a : answers) q.ans[i].addItem(a);
        q.List2.addItem(scores);
    }
    for (const std::string& band : bands) q.List.addItem(band);
    padBands(q);
    return q;
}

void padBands(Questionnaire& q) {
    while (q.List.listCount() < kBands) q.List.addItem(kNeverMatchingBand);
}

std::string fileBytes(const Questionnaire& q) {
    auto bytes = formatQuestionnaire(q);
    EXPECT_TRUE(bytes.ok()) << bytes.error;
    // Gives an empty string when the write failed.
    return bytes.value.value_or("");
}

std::string sampleFile() {
    return fileBytes(sampleQuestionnaire());
}

std::string quotedField(std::string_view plain) {
    return '"' + scramble(plain) + '"';
}

std::vector<std::string> keptPairs(int codePage) {
    std::vector<std::string> kept;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string shown = toUtf8(pair, codePage);
            std::size_t end = 0;
            // Skips a pair that decodes to a byte character, or to more than one character because
            // end stops short of the decoded text's end.
            if (isByteCharacter(nextUtf8(shown, end)) || end != shown.size()) continue;
            const auto written = fromUtf8(shown, codePage);
            // Kept only when the write succeeds and gives different bytes; a failed write is not
            // counted.
            if (written.ok() && *written.value != pair) kept.push_back(pair);
        }
    }
    return kept;
}

TempFolder::TempFolder() {
    // Test processes run side by side, so each folder gets a random name, and one that is
    // taken already is never shared.
    static std::random_device random;
    do {
        dir_ = std::filesystem::temp_directory_path() /
               ("quillane-test-" + std::to_string(random()) + std::to_string(random()));
    } while (!std::filesystem::create_directory(dir_));
}

std::filesystem::path TempFolder::file(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path written = path(name);
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned; write errors go unreported.
    std::ofstream(written, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return written;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace quillane::test
