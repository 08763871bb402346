#include "engine/scoring.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/numbers.h"

namespace quillane {

namespace {
// Characters from position `from` (counting from 0), at most `count` of them; what the text
// does not have counts as empty.
std::string_view slice(std::string_view s, size_t from, size_t count) {
    return from < s.size() ? s.substr(from, count) : std::string_view{};
}
}  // namespace

BandFields bandFields(std::string_view line) {
    return BandFields{slice(line, 0, kBoundWidth), slice(line, kBoundWidth, kBoundWidth),
                      slice(line, 2 * kBoundWidth, std::string_view::npos)};
}

Band readBand(std::string_view line) {
    const BandFields f = bandFields(line);
    return Band{readFileNumber(f.low), readFileNumber(f.high), std::string(f.text)};
}

std::string_view pairField(std::string_view scores, int k) {
    return k < 0 ? std::string_view{}
                 : slice(scores, kPairWidth * static_cast<size_t>(k), kPairWidth);
}

double pairPoints(std::string_view scores, int k) {
    return readFileNumber(pairField(scores, k));
}

namespace {

// Only accepts a text when the player reads it back as exactly the value asked for.
std::optional<std::string> ifReadsAs(std::string text, double value) {
    if (readFileNumber(text) != value) return std::nullopt;
    return text;
}

bool isWhole(double v) {
    return std::isfinite(v) && v == std::floor(v);
}

// Shortest decimal form that reads back as v, without a leading "0" before the full stop.
std::string shortest(double v) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string s(buffer, result.ptr);
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

}  // namespace

std::optional<std::string> pairText(double points) {
    if (isWhole(points) && points >= -9 && points <= 99) {
        const int n = static_cast<int>(points);
        if (n < 0) return ifReadsAs("-" + std::to_string(-n), points);
        return ifReadsAs((n < 10 ? "0" : "") + std::to_string(n), points);
    }
    if (points > 0 && points < 1) {
        const long tenths = std::lround(points * 10);
        return ifReadsAs("." + std::to_string(tenths), points);
    }
    return std::nullopt;
}

std::optional<std::string> boundText(double bound) {
    if (!std::isfinite(bound)) return std::nullopt;
    std::string s = isWhole(bound) && std::fabs(bound) < 1e6
                        ? std::to_string(static_cast<long>(bound))
                        : shortest(bound);
    if (s.size() > kBoundWidth || s.find('e') != std::string::npos) return std::nullopt;
    const size_t digitsStart = s[0] == '-' ? 1 : 0;
    s.insert(digitsStart, kBoundWidth - s.size(), '0');
    return ifReadsAs(s, bound);
}

std::string bandLine(std::string_view low, std::string_view high, std::string_view text) {
    std::string line;
    line.reserve(low.size() + high.size() + text.size());
    return line.append(low).append(high).append(text);
}

std::int16_t roundedTotal(double sum) {
    // Each pair reads -9 to 99, so eleven of them always fit; the clamp only guards the cast.
    return static_cast<std::int16_t>(std::clamp(roundHalfEven(sum), -32768.0, 32767.0));
}

bool choosedall(const Questionnaire& q) {
    return std::all_of(q.ans.begin(), q.ans.end(),
                       [](const ItemList& a) { return !a.item(a.listIndex()).empty(); });
}

double pointsSum(const Questionnaire& q) {
    double sum = 0;
    for (int i = 0; i < kQuestions; ++i)
        sum += pairPoints(q.List2.item(i), q.ans[static_cast<size_t>(i)].listIndex());
    return sum;
}

std::int16_t countpnts(const Questionnaire& q) {
    return roundedTotal(pointsSum(q));
}

void matchBands(const Questionnaire& q, std::int16_t total, ItemList& results) {
    results.clear();
    for (int b = 0; b < kBands; ++b) {
        // Only the bounds are read here: the text is copied only for a band that matches.
        const BandFields f = bandFields(q.List.item(b));
        const double low = readFileNumber(f.low);
        if (low <= total && total <= readFileNumber(f.high)) results.addItem(f.text);
    }
}

std::string resultsText(const ItemList& results) {
    std::string text = "Results :\n-----------------------------------\n";
    for (int i = 0; i < results.listCount(); ++i) (text += results.item(i)) += '\n';
    return text;
}

}  // namespace quillane
