// The tool's analysis of every reachable total on its worst case: eleven questions of eight
// answers whose points spread from -9 to 99 with tenths among them.

#include "tools/snr/analysis.h"

#include <benchmark/benchmark.h>

#include "bench/questionnaires.h"

namespace {

const quillane::Questionnaire& worstCase() {
    static const quillane::Questionnaire q = bench::analysisWorstCase();
    return q;
}

void reachableTotals(benchmark::State& state) {
    size_t totals = 0;
    for (auto _ : state) {
        auto found = snr::reachableTotals(worstCase());
        totals = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["totals"] = static_cast<double>(totals);
}

void analyse(benchmark::State& state) {
    for (auto _ : state) {
        auto analysis = snr::analyse(worstCase());
        benchmark::DoNotOptimize(analysis);
    }
}

}  // namespace

BENCHMARK(reachableTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(analyse)->Unit(benchmark::kMillisecond);
