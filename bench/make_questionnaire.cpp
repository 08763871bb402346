// Writes the questionnaire files the writer's benchmarks open (bench/writer.py), so that the
// programs measured only read them: `make_questionnaire ANSWERS` writes one question of ANSWERS
// answers and ten small ones (bench::oneLongQuestion) to writer-ANSWERS.snr in
// $QUILLANE_BENCH_DIR, or the system's temporary folder, and prints the file's path;
// `make_questionnaire ANSWERS source` writes the same questionnaire's source, as snr unpack
// writes it, to writer-ANSWERS.toml.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/questionnaires.h"
#include "engine/codepage.h"
#include "engine/reader.h"
#include "tools/snr/unpack.h"

int main(int argc, char* argv[]) {
    const int answers = argc >= 2 ? std::atoi(argv[1]) : 0;
    const bool source = argc == 3 && std::string(argv[2]) == "source";
    if (answers < 1 || answers > quillane::kHighestAnswerCount || argc > 3 ||
        (argc == 3 && !source)) {
        std::fprintf(stderr, "usage: make_questionnaire ANSWERS [source] (ANSWERS from 1 to %d)\n",
                     quillane::kHighestAnswerCount);
        return 2;
    }
    const quillane::Questionnaire q = bench::oneLongQuestion(answers);
    const std::string name = "writer-" + std::to_string(answers);
    const auto path = source ? bench::writeBenchFile(
                                   name + ".toml", snr::writeSource(q, quillane::kDefaultCodePage))
                             : bench::writeBenchFile(name + ".snr", bench::fileBytes(q));
    std::printf("%s\n", path.c_str());
    return 0;
}
