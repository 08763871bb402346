// Writes the questionnaire files the writer's benchmarks open (bench/writer.py), so that the
// programs measured only read them: `make_questionnaire ANSWERS` writes one question of ANSWERS
// answers and ten small ones (bench::oneLongQuestion) to writer-ANSWERS.snr in
// $QUILLANE_BENCH_DIR, or the system's temporary folder, and prints the file's path.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/questionnaires.h"
#include "engine/reader.h"

int main(int argc, char* argv[]) {
    const int answers = argc == 2 ? std::atoi(argv[1]) : 0;
    if (answers < 1 || answers > quillane::kHighestAnswerCount) {
        std::fprintf(stderr, "usage: make_questionnaire ANSWERS (1 to %d)\n",
                     quillane::kHighestAnswerCount);
        return 2;
    }
    const auto path = bench::writeBenchFile("writer-" + std::to_string(answers) + ".snr",
                                            bench::fileBytes(bench::oneLongQuestion(answers)));
    std::printf("%s\n", path.c_str());
    return 0;
}
