/*
 * Checks readFileNumber, which reads a questionnaire field as a double, and roundHalfEven. The
 * cases pin down a lenient reading: blanks, tabs and line feeds are skipped anywhere, reading
 * stops at the first character that cannot extend the number, an exponent without digits is
 * dropped, and &H and &O read hexadecimal and octal, with four hex digits taken as a signed 16-bit
 * value.
 */
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillane {
namespace {

struct NumberCase {
    const char* name;
    const char* field;
    double value;
};

TEST(ReadNumber, ReadsFieldsAsTheScoringRuleSays) {
    const NumberCase cases[] = {
        {"empty field", "", 0},
        {"leading zero", "05", 5},
        {"leading blank", " 5", 5},
        {"trailing blank", "5 ", 5},
        {"minus", "-5", -5},
        {"plus", "+7", 7},
        {"full stop first", ".5", 0.5},
        {"two letters", "ab", 0},
        {"lone minus", "-", 0},
        {"lone full stop", ".", 0},
        {"blank joins digits", "1 2", 12},
        {"tab and line feed skipped", "\t1\n2", 12},
        {"blank between sign and digit", "- 5", -5},
        {"stops at a letter", "12ab", 12},
        {"stops at a second full stop", "1.2.3", 1.2},
        {"stops at a second sign", "5-3", 5},
        {"two signs give nothing", "+-5", 0},
        {"exponent", "1E2", 100},
        {"lower-case exponent with sign", "15e-1", 1.5},
        {"E without digits is not read", "9E", 9},
        {"E with only a sign is not read", "9E+", 9},
        {"hexadecimal", "&HFF", 255},
        {"hexadecimal in lower case", "&h1f", 31},
        {"four hex digits are 16-bit signed", "&HFFFF", -1},
        {"octal", "&O17", 15},
        {"ampersand without a radix", "&12", 0},
        {"radix without digits", "&H", 0},
        {"four-character bound", "-100", -100},
        {"bound with a fraction", "12.5", 12.5},
        {"carriage return is not a blank", "1\r2", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(readFileNumber(c.field), c.value) << c.name;
}

TEST(ReadNumber, HugeExponentsDoNotFail) {
    // Out-of-range exponents give infinity or zero rather than an error.
    EXPECT_EQ(readFileNumber("1E999"), HUGE_VAL);
    EXPECT_EQ(readFileNumber("-1E999"), -HUGE_VAL);
    EXPECT_EQ(readFileNumber("1E-999"), 0.0);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Only exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; 2.6 and -2.6
    // round to the nearest whole number as usual.
    const std::pair<double, double> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-0.5, 0},  {0.5, 0}, {1.5, 2},
        {2.4, 2}, {2.6, 3}, {-2.6, -3}, {-3.5, -4}, {7, 7},   {32766.5, 32766},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(roundHalfEven(in), out) << in;
}

}  // namespace
}  // namespace quillane
