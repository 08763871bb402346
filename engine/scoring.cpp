#include "scoring.h"

#include <algorithm>

#include "numbers.h"

namespace quillane {

namespace {
// Characters from position `from` (counting from 0), at most `count` of them; what the text
// does not have counts as empty.
std::string_view slice(std::string_view s, size_t from, size_t count) {
    return from < s.size() ? s.substr(from, count) : std::string_view{};
}
}  // namespace

BandFields bandFields(std::string_view line) {
    return BandFields{slice(line, 0, 4), slice(line, 4, 4), slice(line, 8, std::string_view::npos)};
}

Band readBand(std::string_view line) {
    const BandFields f = bandFields(line);
    return Band{readNumber(f.low), readNumber(f.high), std::string(f.text)};
}

std::string_view pairField(std::string_view scores, int k) {
    return k < 0 ? std::string_view{} : slice(scores, 2 * static_cast<size_t>(k), 2);
}

double pairPoints(std::string_view scores, int k) {
    return readNumber(pairField(scores, k));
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
        const double low = readNumber(f.low);
        if (low <= total && total <= readNumber(f.high)) results.addItem(f.text);
    }
}

std::string resultsText(const ItemList& results) {
    std::string text = "Results :\n-----------------------------------\n";
    for (int i = 0; i < results.listCount(); ++i) (text += results.item(i)) += '\n';
    return text;
}

}  // namespace quillane
