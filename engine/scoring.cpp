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

Band readBand(std::string_view line) {
    return Band{readNumber(slice(line, 0, 4)), readNumber(slice(line, 4, 4)),
                std::string(slice(line, 8, std::string_view::npos))};
}

double pairPoints(std::string_view scores, int k) {
    return k < 0 ? 0.0 : readNumber(slice(scores, 2 * static_cast<size_t>(k), 2));
}

bool choosedall(const Questionnaire& q) {
    return std::all_of(q.ans.begin(), q.ans.end(),
                       [](const ItemList& a) { return !a.item(a.listIndex()).empty(); });
}

std::int16_t countpnts(const Questionnaire& q) {
    double total = 0;
    for (int i = 0; i < kQuestions; ++i)
        total += pairPoints(q.List2.item(i), q.ans[static_cast<size_t>(i)].listIndex());
    // Each pair reads -9 to 99, so eleven of them always fit; the clamp only guards the cast.
    return static_cast<std::int16_t>(std::clamp(roundHalfEven(total), -32768.0, 32767.0));
}

void matchBands(const Questionnaire& q, std::int16_t total, ItemList& results) {
    results.clear();
    for (int b = 0; b < kBands; ++b) {
        // Only the bounds are read here: the text is copied only for a band that matches.
        const std::string_view line = q.List.item(b);
        const double low = readNumber(slice(line, 0, 4));
        const double high = readNumber(slice(line, 4, 4));
        if (low <= total && total <= high) results.addItem(slice(line, 8, std::string_view::npos));
    }
}

std::string resultsText(const ItemList& results) {
    std::string text = "Results :\n-----------------------------------\n";
    for (int i = 0; i < results.listCount(); ++i) (text += results.item(i)) += '\n';
    return text;
}

}  // namespace quillane
