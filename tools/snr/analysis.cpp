#include "tools/snr/analysis.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>

#include "tools/snr/fields.h"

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

// Sorted partial sums with how many answer sets lead to each, read or written through plain
// pointers: the merges below are the analysis's hot loop. Sums are the exact doubles the player
// would hold, so two orders of adding tenths that round differently stay apart.
struct RunView {
    const double* sums = nullptr;
    const std::uint64_t* counts = nullptr;
    size_t size = 0;
    double shift = 0;  // added to every sum as it is read (a choice's points, or 0)

    double sum(size_t j) const { return sums[j] + shift; }
};

// Writes one ascending run, keeping each sum once and adding up the counts of equal sums.
// Equal sums also arise inside one shifted run: two neighbouring doubles plus the same points
// can round to the same double. Whether a sum equals the last one is as good as random, so
// the writer steps back over the last entry instead of branching; it keeps that entry in
// registers, as a local object in the merge loop.
class RunWriter {
  public:
    RunWriter(double* sums, std::uint64_t* counts) : sums_(sums), counts_(counts) {}

    void add(double sum, std::uint64_t count) {
        // Sums arrive ascending, so "not above the last" means equal to it; this test compiles
        // to one comparison where == needs more to deal with NaN. The first sum, finite, is
        // above the -infinity the writer starts from.
        const bool same = sum <= lastSum_;
        size_ -= same;
        lastCount_ = count + (lastCount_ & (0 - std::uint64_t{same}));
        lastSum_ = sum;
        sums_[size_] = sum;
        counts_[size_] = lastCount_;
        ++size_;
    }
    size_t size() const { return size_; }

  private:
    double* sums_;
    std::uint64_t* counts_;
    size_t size_ = 0;
    double lastSum_ = -std::numeric_limits<double>::infinity();
    std::uint64_t lastCount_ = 0;
};

// Both values are read and one is kept by a mask: compilers turn a plain choice into a branch,
// and which run the next sum comes from is as good as random.
std::uint64_t pick(bool first, std::uint64_t a, std::uint64_t b) {
    const std::uint64_t keepA = 0 - std::uint64_t{first};
    return (a & keepA) | (b & ~keepA);
}

// Merges two ascending runs into `sums` and `counts`, returning the length of the result. The
// main loop holds both heads in registers and reads the sums after them before it knows which
// one it needs, so no step waits for a memory read that depends on the step before. (Choosing
// the new head by a mask too measured slower than the compiler's own choice.)
size_t mergeRuns(const RunView a, const RunView b, double* sums, std::uint64_t* counts) {
    RunWriter out(sums, counts);
    size_t i = 0;
    size_t j = 0;
    if (a.size > 1 && b.size > 1) {
        double x = a.sum(0);
        double y = b.sum(0);
        while (i + 1 < a.size && j + 1 < b.size) {
            const double nextX = a.sum(i + 1);
            const double nextY = b.sum(j + 1);
            const bool fromA = x <= y;
            out.add(std::min(x, y), pick(fromA, a.counts[i], b.counts[j]));
            i += fromA;
            j += !fromA;
            x = fromA ? nextX : x;
            y = fromA ? y : nextY;
        }
    }
    while (i < a.size && j < b.size) {
        const double x = a.sum(i);
        const double y = b.sum(j);
        const bool fromA = x <= y;
        out.add(std::min(x, y), pick(fromA, a.counts[i], b.counts[j]));
        i += fromA;
        j += !fromA;
    }
    for (; i < a.size; ++i) out.add(a.sum(i), a.counts[i]);
    for (; j < b.size; ++j) out.add(b.sum(j), b.counts[j]);
    return out.size();
}

// Room for runs being merged: their sums and counts one after another, and where each run is.
// The storage is left uninitialised and only replaced when a layer needs more: zeroing or
// copying it would cost as much as the merges themselves.
struct RunBuffer {
    std::unique_ptr<double[]> sums;
    std::unique_ptr<std::uint64_t[]> counts;
    size_t capacity = 0;
    std::vector<RunView> runs;

    void prepare(size_t needed) {
        if (capacity < needed) {
            capacity = std::max(needed, 2 * capacity);
            sums = std::make_unique_for_overwrite<double[]>(capacity);
            counts = std::make_unique_for_overwrite<std::uint64_t[]>(capacity);
        }
        runs.clear();
    }
    // Merges a and b (b may be empty) into a new run after the runs already written.
    void mergeAppend(const RunView& a, const RunView& b) {
        const size_t start = runs.empty() ? 0 : runs.back().sums + runs.back().size - sums.get();
        const size_t size = mergeRuns(a, b, sums.get() + start, counts.get() + start);
        runs.push_back(RunView{sums.get() + start, counts.get() + start, size, 0});
    }
};

// The layers of the dynamic programme: after each question, every partial sum, ascending and
// each once, with how many answer sets lead to it. The sums of every layer are kept to find
// examples afterwards, the counts only of the latest.
struct Layers {
    std::vector<std::vector<double>> sums{{0.0}};
    std::vector<std::uint64_t> counts{1};

    RunView last(double shift) const {
        return RunView{sums.back().data(), counts.data(), counts.size(), shift};
    }
};

// One step: every partial sum so far plus every choice of slot i. Adding the same points to an
// ascending layer keeps it ascending, so each choice gives a sorted run; the runs are merged in
// pairs, level by level, which touches each sum a few times instead of once per choice. Runs of
// nearby points are paired first, as they meet on the most equal sums, which shrinks what the
// next level merges.
void extend(Layers& layers, const std::vector<std::pair<int, double>>& options,
            std::array<RunBuffer, 2>& buffers) {
    const size_t capacity = layers.counts.size() * options.size();
    std::vector<double> shifts;
    for (const auto& option : options) shifts.push_back(option.second);
    std::sort(shifts.begin(), shifts.end());
    buffers[0].prepare(capacity);
    for (size_t k = 0; k < shifts.size(); k += 2) {
        const RunView second = k + 1 < shifts.size() ? layers.last(shifts[k + 1]) : RunView{};
        buffers[0].mergeAppend(layers.last(shifts[k]), second);
    }
    int from = 0;
    while (buffers[from].runs.size() > 1) {
        RunBuffer& to = buffers[1 - from];
        to.prepare(capacity);
        const auto& runs = buffers[from].runs;
        for (size_t r = 0; r < runs.size(); r += 2)
            to.mergeAppend(runs[r], r + 1 < runs.size() ? runs[r + 1] : RunView{});
        from = 1 - from;
    }
    const RunView& merged = buffers[from].runs.front();
    layers.sums.emplace_back(merged.sums, merged.sums + merged.size);
    layers.counts.assign(merged.counts, merged.counts + merged.size);
}

// The first of the ascending `sums` that reaches `target` with `points` added: fl(x + points)
// never decreases as x grows, so this is a binary search. It halves without branching, since
// each halving goes either way at random.
const double* firstReaching(const std::vector<double>& sums, double points, double target) {
    const double* base = sums.data();
    size_t size = sums.size();
    while (size > 1) {
        const size_t half = size / 2;
        base = base[half] + points < target ? base + half : base;
        size -= half;
    }
    return base + (size == 1 && *base + points < target);
}

// Finds one answer set whose sum is `sum` after the last of the layers' `sums`, walking back
// through the layers: the previous sums that lead to `sum` with a given choice sit together. The
// first choice in slot order that leads there is taken, so the example does not depend on the order
// of the merges.
AnswerSet exampleOf(const std::vector<std::vector<double>>& sums,
                    const std::vector<std::vector<std::pair<int, double>>>& options, double sum) {
    AnswerSet answers{};
    for (size_t i = sums.size() - 1; i > 0; --i) {
        const std::vector<double>& previous = sums[i - 1];
        for (const auto& [k, points] : options[i - 1]) {
            const double* at = firstReaching(previous, points, sum);
            if (at != previous.data() + previous.size() && *at + points == sum) {
                answers[i - 1] = k;
                sum = *at;
                break;
            }
        }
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
    std::vector<std::vector<std::pair<int, double>>> options;
    Layers layers;
    std::array<RunBuffer, 2> buffers;
    for (int i = 0; i < quillane::kQuestions; ++i) {
        options.push_back(choices(q, i));
        if (options.back().empty()) return {};
        extend(layers, options.back(), buffers);
    }
    std::vector<ReachableTotal> out;
    const std::vector<double>& sums = layers.sums.back();
    for (size_t s = 0; s < sums.size(); ++s) {
        const std::int16_t total = quillane::roundedTotal(sums[s]);
        if (out.empty() || out.back().total != total)
            out.push_back(ReachableTotal{total, 0, exampleOf(layers.sums, options, sums[s])});
        out.back().combinations += layers.counts[s];
    }
    return out;
}

Analysis analyse(const Questionnaire& q) {
    Analysis a;
    a.totals = reachableTotals(q);
    for (const ReachableTotal& t : a.totals) a.combinations += t.combinations;
    for (int b = 0; b < q.List.listCount(); ++b) {
        BandShare share{quillane::readBand(q.List.item(b)),
                        q.List.item(b) == quillane::kNeverMatchingBand,
                        0,
                        {}};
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
