#include "analysis.h"

#include <algorithm>
#include <map>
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

struct Partial {
    std::uint64_t count = 0;
    AnswerSet example{};
};

// One step of the dynamic programme: every partial sum so far plus every choice of slot i. The
// sums are kept as the exact doubles the player would hold at this point, so two orders of
// adding tenths that round differently stay apart. There are at most a few of them per tenth
// of a point, which keeps the table small.
std::map<double, Partial> extend(const std::map<double, Partial>& sums,
                                 const std::vector<std::pair<int, double>>& options, int i) {
    std::map<double, Partial> next;
    for (const auto& [sum, partial] : sums) {
        for (const auto& [k, points] : options) {
            auto [it, fresh] = next.try_emplace(sum + points, Partial{0, partial.example});
            if (fresh) it->second.example[static_cast<size_t>(i)] = k;
            it->second.count += partial.count;
        }
    }
    return next;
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
    std::map<double, Partial> sums{{0.0, Partial{1, {}}}};
    for (int i = 0; i < quillane::kQuestions; ++i) {
        const auto options = choices(q, i);
        if (options.empty()) return {};
        sums = extend(sums, options, i);
    }
    std::map<std::int16_t, ReachableTotal> totals;
    for (const auto& [sum, partial] : sums) {
        const std::int16_t total = playerTotal(sum);
        auto [it, fresh] = totals.try_emplace(total, ReachableTotal{total, 0, partial.example});
        it->second.combinations += partial.count;
    }
    std::vector<ReachableTotal> out;
    for (auto& entry : totals) out.push_back(entry.second);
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
