// File to source to file: unpack must keep everything the player loads, odd files included.
#include <gtest/gtest.h>

#include <random>

#include "engine/codepage.h"
#include "engine/reader.h"
#include "engine/scrambler.h"
#include "tests/snr/fixtures.h"
#include "tools/snr/source.h"
#include "tools/snr/unpack.h"

namespace snr {
namespace {

using quillane::Questionnaire;

// Unpacks a loaded questionnaire with its texts in `page`, packs the source again and loads the
// result.
void expectRoundTrip(const Questionnaire& original, int page = quillane::kDefaultCodePage) {
    const std::string toml = writeSource(original, page);
    const SourceResult packed = readSource(toml, "unpacked.toml");
    ASSERT_TRUE(packed.ok()) << packed.error.problems.front().message("unpacked.toml") << "\n"
                             << toml;
    const quillane::LoadResult loaded = quillane::parseQuestionnaire(packed.value->bytes);
    ASSERT_TRUE(loaded.ok()) << loaded.error.message();
    EXPECT_EQ(*loaded.value, original) << toml;
}

Questionnaire load(const std::string& bytes) {
    quillane::LoadResult r = quillane::parseQuestionnaire(bytes);
    EXPECT_TRUE(r.ok()) << r.error.message();
    return r.ok() ? *r.value : Questionnaire{};
}

TEST(RoundTrip, OddQuestionnairesComeBackIdentical) {
    using test::uniformQuestionnaire;
    struct Case {
        const char* name;
        Questionnaire q;
    };
    std::vector<Case> cases = {
        {"plain", uniformQuestionnaire({"a", "b"}, "0005", {"00000010Low", "00110099High"})},
        {"score strings with letters, blanks and hex",
         uniformQuestionnaire({"a", "b", "c"}, "1E 5&H", {})},
        {"score string too short", uniformQuestionnaire({"a", "b", "c"}, "051", {})},
        {"score string longer than its answers", uniformQuestionnaire({"a"}, "050607", {})},
        {"fractional points", uniformQuestionnaire({"a", "b"}, ".5-3", {"00.5 1.5half"})},
        {"band lines short, blank-padded or empty",
         uniformQuestionnaire({"a"}, "01", {"  10  20x", "12", "", "00010002"})},
        {"no answers and empty score string", uniformQuestionnaire({}, "", {"00000000"})},
        {"more than eight answers and empty ones",
         uniformQuestionnaire({"1", "", "3", "4", "5", "6", "7", "8", "9", "10"},
                              "01020304050607080910", {})},
        {"control codes, undefined codes and quotes in texts",
         uniformQuestionnaire({"\x01tab\there", "\x81\x8d\x8f\x90\x9d", "say \"hi\" \\ back\x7f"},
                              "010203", {"00000001line\nbreak"})},
        {"a band text that starts with code 27, stored unquoted",
         uniformQuestionnaire({"a"}, "01",
                              {"00000001\x1b"
                               "after"})},
        {"a padding band before real ones",
         uniformQuestionnaire({"a"}, "01", {"9999-999", "00000001x"})},
        {"bands padded with friendly-looking lines",
         uniformQuestionnaire({"a"}, "00", {"99999999"})},
    };
    cases.back().q.title = "T\xe9st \x80";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is first made a real file, so what is checked is what the player loads.
        expectRoundTrip(load(test::fileBytes(c.q)));
    }
}

// Texts that can only come from unquoted fields: a double quote in the middle of the field
// descrambles to code 27, which no quoted field can hold.
TEST(RoundTrip, UnquotedFieldsWithDoubleQuotesComeBackIdentical) {
    std::string bytes = quillane::scramble("Title") + "\"x\r\n";  // unquoted, ends in a quote
    for (int i = 0; i < quillane::kQuestions; ++i)
        bytes += "q\"" + std::string(",") + quillane::scramble("0102") + ",2,a,b\"b\r\n";
    for (int b = 0; b < quillane::kBands; ++b)
        bytes += "\"" + quillane::scramble("00000005") + "\"\n";
    const Questionnaire q = load(bytes);
    ASSERT_EQ(q.title, "Title\x1bq");
    expectRoundTrip(q);
}

// Random questionnaires over every storable code, with score strings and band lines made of the
// characters that make number reading interesting.
TEST(RoundTrip, RandomQuestionnairesComeBackIdentical) {
    std::mt19937 random(20261212);
    const std::string numberish = "0123456789 .-+&HOE,ax\t";
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto text = [&](const std::string& alphabet, int longest) {
        std::string s;
        for (int n = pick(longest + 1); n > 0; --n) {
            if (alphabet.empty()) {
                int c;
                do c = 1 + pick(255);
                while (c == 3 || c == 6 || c == 27);
                s += static_cast<char>(c);
            } else {
                s += alphabet[static_cast<size_t>(pick(static_cast<int>(alphabet.size())))];
            }
        }
        return s;
    };
    for (int round = 0; round < 300; ++round) {
        Questionnaire q;
        q.title = text("", 12);
        for (int i = 0; i < quillane::kQuestions; ++i) {
            q.qu[static_cast<size_t>(i)] = text("", 20);
            for (int k = pick(11); k > 0; --k) q.ans[static_cast<size_t>(i)].addItem(text("", 8));
            q.List2.addItem(text(numberish, 20));
        }
        for (int b = 0; b < quillane::kBands; ++b) q.List.addItem(text(numberish, 14));
        // Each round reads its texts in another code page: whatever the bytes, in any page, the
        // source packs back to them.
        const auto& page = quillane::codePages()[static_cast<size_t>(round) % 14];
        SCOPED_TRACE("round " + std::to_string(round) + ", code page " +
                     std::to_string(page.number));
        expectRoundTrip(load(test::fileBytes(q)), page.number);
    }
}

}  // namespace
}  // namespace snr
