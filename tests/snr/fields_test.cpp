// The small pieces snr shares: the pairs it analyses, plain-looking fields and texts shown.
#include "tools/snr/fields.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/numbers.h"

namespace snr {
namespace {

// The reachable-total analysis counts in tenths of a point: that is only sound if every pair
// the player can read, whatever its characters, is a whole number of tenths.
TEST(Fields, EveryPairReadsAsAWholeNumberOfTenths) {
    std::string pair(2, ' ');
    for (int a = 0; a < 256; ++a) {
        for (int b = -1; b < 256; ++b) {
            pair.assign(1, static_cast<char>(a));
            if (b >= 0) pair += static_cast<char>(b);
            const double v = quillane::readFileNumber(pair);
            const double tenths = std::round(v * 10);
            ASSERT_EQ(v, tenths / 10) << "pair codes " << a << ", " << b;
            ASSERT_GE(tenths, -90) << "pair codes " << a << ", " << b;
            ASSERT_LE(tenths, 990) << "pair codes " << a << ", " << b;
        }
    }
}

TEST(Fields, OnlyPlainNumbersLookLikeTheirValue) {
    const struct {
        const char* field;
        bool plain;
    } cases[] = {
        {"05", true},   {" 5", true},  {"5 ", true},   {"-5", true}, {".5", true},
        {"12.5", true}, {"1E", false}, {"&H", false},  {"-", false}, {"A5", false},
        {"1 2", false}, {"  ", false}, {"1..", false}, {"+", false},
    };
    for (const auto& c : cases) EXPECT_EQ(looksLikeItsValue(c.field), c.plain) << c.field;
}

TEST(Fields, ControlCodesAreMadeVisibleForTheTerminal) {
    const struct {
        const char* name;
        std::string utf8;
        bool keepLineBreaks;
        const char* shown;
    } cases[] = {
        {"plain text", "Caf\u00e9 \u20ac", true, "Caf\u00e9 \u20ac"},
        {"escape", "a\x1b[31mb", true, "a\\x1b[31mb"},
        {"bell and delete", "\x07\x7f", true, "\\x07\\x7f"},
        {"carriage return", "a\rb", true, "a\\x0db"},
        {"line breaks kept", "a\n\tb", true, "a\n\tb"},
        {"line breaks escaped", "a\n\tb", false, "a\\x0a\\x09b"},
        {"C1 code", "\u009b2J", true, "\\u009b2J"},
        {"a byte that is not UTF-8", "a\xff\xc3", true, "a\\xff\\xc3"},
        {"an overlong form", "\xc0\x9b", true, "\\xc0\\x9b"},
    };
    for (const auto& c : cases) EXPECT_EQ(forTerminal(c.utf8, c.keepLineBreaks), c.shown) << c.name;
}

TEST(Fields, ShownTextsAreQuotedEscapedAndCut) {
    EXPECT_EQ(showText("a\x1b\x9d\xe9", 1252), "\"a\\x1b\\u009d\u00e9\"");
    EXPECT_EQ(showText(std::string(50, 'x'), 1252), "\"" + std::string(40, 'x') + "...\"");
    // A text in the page it is written in, cut after 40 characters, never inside one.
    EXPECT_EQ(showText("\xCF\xF0\xE8", 1251), "\"\u041F\u0440\u0438\"");
    std::string kana;
    for (int i = 0; i < 41; ++i) kana += "\x83\x41";
    std::string cut;
    for (int i = 0; i < 40; ++i) cut += "\u30A2";
    EXPECT_EQ(showText(kana, 932), "\"" + cut + "...\"");
}

}  // namespace
}  // namespace snr
