#include "engine/normalization.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quillane {
namespace {

std::string named(const std::u32string& text) {
    std::string out;
    for (const char32_t u : text) out += (out.empty() ? "" : " ") + std::to_string(u);
    return out;
}

#ifdef QUILLANE_NORMALIZATION_TEST
std::u32string codes(const std::string& field) {
    std::u32string text;
    std::istringstream in(field);
    for (std::string hex; in >> hex;) text += static_cast<char32_t>(std::stoul(hex, nullptr, 16));
    return text;
}

// Unicode's own test: each line holds a text, its NFC and its NFD form (then the compatibility
// forms, which we do not make); every character not listed in its first part is its own NFC and
// NFD form.
TEST(Normalization, PassesUnicodesOwnTest) {
    std::ifstream file(QUILLANE_NORMALIZATION_TEST);
    ASSERT_TRUE(file) << QUILLANE_NORMALIZATION_TEST;
    std::vector<bool> listed(0x110000);
    bool firstPart = false;
    int lines = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("@Part")) firstPart = line.starts_with("@Part1");
        if (line.empty() || line[0] == '#' || line[0] == '@') continue;
        std::vector<std::u32string> column;
        std::istringstream fields(line);
        for (std::string field; column.size() < 3 && std::getline(fields, field, ';');)
            column.push_back(codes(field));
        ASSERT_EQ(column.size(), 3u) << line;
        const auto& [source, nfc, nfd] = std::tie(column[0], column[1], column[2]);
        for (const std::u32string& text : {source, nfc, nfd}) {
            EXPECT_EQ(composed(text), nfc) << line;
            EXPECT_EQ(decomposed(text), nfd) << line;
        }
        if (firstPart) listed[source[0]] = true;
        ++lines;
    }
    EXPECT_GT(lines, 10000);
    int unlisted = 0;
    for (char32_t u = 0; u < 0x110000; ++u) {
        if ((u >= 0xD800 && u < 0xE000) || listed[u]) continue;
        const std::u32string alone(1, u);
        if (composed(alone) != alone || decomposed(alone) != alone) ++unlisted;
    }
    EXPECT_EQ(unlisted, 0) << "characters changed that Unicode leaves as they are";
}
#endif

// The ways to write a letter as one character and marks, fewest pieces first.
TEST(Normalization, SpellsALetterEveryWayThatIsTheSameText) {
    const struct {
        const char* name;
        char32_t letter;
        std::vector<std::u32string> spellings;
    } cases[] = {
        {"two marks of different classes",
         U'\u1EC7',
         {U"\u1EC7", U"\u1EB9\u0302", U"\u00EA\u0323", U"e\u0323\u0302"}},
        {"a letter that is only itself", U'a', {U"a"}},
        {"one character for another", U'\u212B', {U"\u212B", U"\u00C5", U"A\u030A"}},
        {"a letter Unicode does not compose again", U'\uFB2A', {U"\uFB2A", U"\u05E9\u05C1"}},
        {"a Hangul syllable with a final consonant",
         U'\uAC01',
         {U"\uAC01", U"\uAC00\u11A8", U"\u1100\u1161\u11A8"}},
    };
    for (const auto& c : cases) EXPECT_EQ(canonicalSpellings(c.letter), c.spellings) << c.name;
    // Two marks of one class keep their order: only the first may join the letter.
    for (const std::u32string& s : canonicalSpellings(U'\u01D6'))  // ǖ: u, diaeresis, macron
        EXPECT_EQ(decomposed(s), U"u\u0308\u0304") << named(s);
}

TEST(Normalization, CutsATextOnlyBeforeWhatCannotJoinIt) {
    EXPECT_TRUE(joinsWhatComesBefore(U'\u0301'));  // a combining mark
    EXPECT_TRUE(joinsWhatComesBefore(U'\u1161'));  // a Hangul vowel
    EXPECT_TRUE(joinsWhatComesBefore(U'\u0B3E'));  // an Oriya vowel sign that composes
    EXPECT_FALSE(joinsWhatComesBefore(U'e'));
    EXPECT_FALSE(joinsWhatComesBefore(U'\u0E01'));
    EXPECT_EQ(combiningClass(U'\u0323'), 220);
    EXPECT_EQ(combiningClass(U'a'), 0);
}

}  // namespace
}  // namespace quillane
