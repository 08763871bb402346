// Scoring one submission of a typical questionnaire: whether everything is answered, the
// points total and the matching bands, each on its own and together as SUBMIT runs them.

#include "engine/scoring.h"

#include <benchmark/benchmark.h>

#include "bench/questionnaires.h"

namespace {

const quillane::Questionnaire& answered() {
    static const quillane::Questionnaire q = bench::typicalQuestionnaire();
    return q;
}

void choosedall(benchmark::State& state) {
    const auto& q = answered();
    for (auto _ : state) benchmark::DoNotOptimize(quillane::choosedall(q));
}

void countpnts(benchmark::State& state) {
    const auto& q = answered();
    for (auto _ : state) benchmark::DoNotOptimize(quillane::countpnts(q));
}

void matchBands(benchmark::State& state) {
    const auto& q = answered();
    const std::int16_t total = quillane::countpnts(q);
    quillane::ItemList results;
    for (auto _ : state) {
        quillane::matchBands(q, total, results);
        benchmark::DoNotOptimize(results);
    }
    state.counters["matched"] = results.listCount();
}

// What SUBMIT costs before the message box: all three in a row.
void submission(benchmark::State& state) {
    const auto& q = answered();
    quillane::ItemList results;
    for (auto _ : state) {
        if (quillane::choosedall(q)) quillane::matchBands(q, quillane::countpnts(q), results);
        benchmark::DoNotOptimize(results);
    }
}

}  // namespace

BENCHMARK(choosedall);
BENCHMARK(countpnts);
BENCHMARK(matchBands);
BENCHMARK(submission);
