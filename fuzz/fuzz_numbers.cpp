// Any bytes as a point pair, a band bound or an answer count. readFileNumber never fails and never
// yields NaN; blanks never change its value; rounding lands on the nearest whole number with
// ties to even; an answer count is a whole number within its range that reads back as itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/numbers.h"
#include "engine/reader.h"
#include "fuzz/fuzzcheck.h"

using namespace quillane;

namespace {

using quillane::fuzz::check;

bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void checkRounding(double x) {
    const double r = roundHalfEven(x);
    if (!std::isfinite(x)) {
        check(same(r, x), "rounding keeps infinities and NaN");
        return;
    }
    check(r == std::floor(r), "rounding gives a whole number");
    const double gap = std::fabs(r - x);
    check(gap <= 0.5, "rounding moves by at most a half");
    if (gap == 0.5) check(std::fmod(r, 2.0) == 0.0, "a half goes to the even neighbour");
    check(roundHalfEven(-x) == -r || (r == 0 && roundHalfEven(-x) == 0), "rounding is symmetric");
}

std::string withoutBlanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n') out += c;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view field(reinterpret_cast<const char*>(data), size);

    const double value = readFileNumber(field);
    check(!std::isnan(value), "readFileNumber never yields NaN");
    check(same(readFileNumber(withoutBlanks(field)), value), "blanks never change a number");
    checkRounding(value);
    if (size >= sizeof(double)) {
        double raw = 0;
        __builtin_memcpy(&raw, data, sizeof raw);
        checkRounding(raw);
    }

    const auto count = readAnswerCount(field);
    if (count) {
        check(*count >= -32768 && *count <= 32766, "an answer count lies within its range");
        check(readAnswerCount(std::to_string(*count)) == count, "a count reads back as itself");
        check(readAnswerCount(" \t" + std::string(field) + "\t ") == count,
              "blanks around a count change nothing");
    }
    return 0;
}
