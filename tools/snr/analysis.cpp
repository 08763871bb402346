#include "analysis.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "fields.h"
#include "numbers.h"

namespace snr {

namespace {

using quillane::Questionnaire;

// The answers of slot i a person can choose, with their points as the player reads them.
std::vector<std::pair<int, double>> choices(const Questionnaire& q, int i) {
    std::vector<std::pair<int, double>> out;
    for (int k = 0; k < quillane::kShownAnswers; ++k) {
        if (q.choosable(i, k)) out.emplace_back(k, quillane::pairPoints(q.List2.item(i), k));
    }
    return out;
}

// The player's rounding of a finished sum into its 16-bit total.
std::int16_t playerTotal(double sum) {
    return static_cast<std::int16_t>(std::clamp(quillane::roundHalfEven(sum), -32768.0, 32767.0));
}

// One partial sum after some questions: the exact double the player would hold at that point,
// how many answer sets lead to it, and the step that first reached it (for an example).
struct State {
    double sum = 0;
    std::uint64_t count = 0;
    std::uint32_t parent = 0;  // index in the previous layer
    int answer = -1;           // the answer chosen in this layer's question
};
using Layer = std::vector<State>;  // ascending by sum, each sum once

bool bySum(const State& a, const State& b) {
    return a.sum < b.sum;
}

// One step of the dynamic programme: every partial sum so far plus every choice of slot i.
// Sums stay the exact doubles of the player, so two orders of adding tenths that round
// differently stay apart; there are at most a few of them per tenth of a point. Adding the
// same points to an ascending layer keeps it ascending, so each choice gives a sorted run and
// the runs are merged rather than sorted.
Layer extend(const Layer& layer, const std::vector<std::pair<int, double>>& options) {
    Layer next;
    next.reserve(layer.size() * options.size());
    for (const auto& [k, points] : options) {
        const auto middle = static_cast<std::ptrdiff_t>(next.size());
        for (size_t j = 0; j < layer.size(); ++j)
            next.push_back(
                State{layer[j].sum + points, layer[j].count, static_cast<std::uint32_t>(j), k});
        std::inplace_merge(next.begin(), next.begin() + middle, next.end(), bySum);
    }
    Layer merged;
    for (const State& s : next) {
        if (!merged.empty() && merged.back().sum == s.sum)
            merged.back().count += s.count;
        else
            merged.push_back(s);
    }
    return merged;
}

AnswerSet exampleOf(const std::vector<Layer>& layers, size_t index) {
    AnswerSet answers{};
    for (size_t i = layers.size() - 1; i > 0; --i) {
        answers[i - 1] = layers[i][index].answer;
        index = layers[i][index].parent;
    }
    return answers;
}

std::vector<Overlap> overlaps(const Analysis& a) {
    std::vector<Overlap> out;
    for (size_t x = 0; x < a.bands.size(); ++x) {
        for (size_t y = x + 1; y < a.bands.size(); ++y) {
            if (a.bands[x].padding || a.bands[y].padding) continue;
            Overlap o{static_cast<int>(x), static_cast<int>(y), {}};
            for (const ReachableTotal& t : a.totals) {
                if (a.bands[x].bounds.contains(t.total) && a.bands[y].bounds.contains(t.total))
                    o.totals.push_back(t.total);
            }
            if (!o.totals.empty()) out.push_back(std::move(o));
        }
    }
    return out;
}

}  // namespace

std::vector<ReachableTotal> reachableTotals(const Questionnaire& q) {
    std::vector<Layer> layers{Layer{State{0.0, 1, 0, -1}}};
    for (int i = 0; i < quillane::kQuestions; ++i) {
        const auto options = choices(q, i);
        if (options.empty()) return {};
        layers.push_back(extend(layers.back(), options));
    }
    std::vector<ReachableTotal> out;
    const Layer& last = layers.back();
    for (size_t s = 0; s < last.size(); ++s) {
        const std::int16_t total = playerTotal(last[s].sum);
        if (out.empty() || out.back().total != total)
            out.push_back(ReachableTotal{total, 0, exampleOf(layers, s)});
        out.back().combinations += last[s].count;
    }
    return out;
}

Analysis analyse(const Questionnaire& q) {
    Analysis a;
    a.totals = reachableTotals(q);
    for (const ReachableTotal& t : a.totals) a.combinations += t.combinations;
    for (int b = 0; b < q.List.listCount(); ++b) {
        BandShare share{quillane::readBand(q.List.item(b)), q.List.item(b) == kPaddingBand, 0, {}};
        for (const ReachableTotal& t : a.totals) {
            if (!share.bounds.contains(t.total)) continue;
            share.combinations += t.combinations;
            if (!share.example) share.example = t.example;
        }
        a.bands.push_back(std::move(share));
    }
    for (const ReachableTotal& t : a.totals) {
        const bool matched = std::any_of(a.bands.begin(), a.bands.end(), [&](const BandShare& s) {
            return s.bounds.contains(t.total);
        });
        if (!matched) a.uncovered.push_back(t);
    }
    a.overlaps = overlaps(a);
    return a;
}

}  // namespace snr
