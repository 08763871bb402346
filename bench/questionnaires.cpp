/*
 * Builds the questionnaires and file bytes the benchmarks use, either made up from a seeded
 * std::minstd_rand, so every run gets the same texts, or read from the file named by
 * QUILLANE_BENCH_EXAMPLE for the typical case. madeUp, oneLongQuestion and analysisWorstCase fill
 * the questions, the answers with their point pairs in List2, and quillane::kBands bands.
 * fileBytes formats a questionnaire and writeBenchFile stores bytes in QUILLANE_BENCH_DIR or the
 * temporary folder. Any failure to read, format or write prints a message and aborts.
 */
#include "bench/questionnaires.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/reader.h"
#include "engine/scoring.h"
#include "engine/writer.h"

namespace bench {
namespace {

// Plain words, so every character is storable and the texts look like a person's.
std::string words(std::minstd_rand& random, size_t low, size_t high) {
    static const char* const kWords[] = {"the",  "answer", "often", "never", "rather", "quite",
                                         "most", "people", "would", "agree", "with",   "this",
                                         "idea", "about",  "work",  "home",  "and",    "family"};
    // Words are added until the text is at least this long, then it is cut to exactly this length.
    const size_t length = std::uniform_int_distribution<size_t>(low, high)(random);
    std::string text;
    while (text.size() < length) {
        if (!text.empty()) text += ' ';
        text += kWords[random() % std::size(kWords)];
    }
    text.resize(length);
    // A cut can end on the space between words. For example, length 4 from "the answer" gives "the
    // ", which becomes "thes".
    if (text.back() == ' ') text.back() = 's';
    return text;
}

// A point pair: two characters reading -9 to 99, or a tenth.
std::string pair(double points) {
    return *quillane::pairText(points);
}

// Thirty bands of ten points each from 0 up, every one with a result text.
void addBands(quillane::Questionnaire& q, std::minstd_rand& random) {
    for (int b = 0; b < quillane::kBands; ++b)
        q.List.addItem(quillane::bandLine(*quillane::boundText(b * 10),
                                          *quillane::boundText(b * 10 + 9), words(random, 30, 60)));
}

// Count answers of `low` to `high` characters; answer k scores (k * 7 + slot) % 20 points.
void addAnswers(quillane::Questionnaire& q, int slot, int count, std::minstd_rand& random,
                size_t low, size_t high) {
    std::string scores;
    for (int k = 0; k < count; ++k) {
        q.ans[static_cast<size_t>(slot)].addItem(words(random, low, high));
        // Each answer adds one pair, and each call adds one List2 item. Callers therefore fill
        // slots from 0 upward so that List2 item i belongs to slot i. For example, slot 2, answer
        // 3 scores 23 % 20 = 3.
        scores += pair((k * 7 + slot) % 20);
    }
    q.List2.addItem(std::move(scores));
}

// Every slot gets `answers` answers; answer k scores (k * 7 + slot) % 20 points.
quillane::Questionnaire madeUp(int answersLow, int answersHigh, unsigned seed) {
    std::minstd_rand random(seed);
    quillane::Questionnaire q;
    q.title = "Habits at work and at home";
    for (int i = 0; i < quillane::kQuestions; ++i) {
        q.qu[static_cast<size_t>(i)] = words(random, 40, 80) + "?";
        // The count is drawn separately for each question, with both bounds included. Equal
        // bounds, as largestQuestionnaire passes, give every question the same count.
        const int count = std::uniform_int_distribution<int>(answersLow, answersHigh)(random);
        addAnswers(q, i, count, random, 20, 40);
    }
    addBands(q, random);
    return q;
}

// Question i chooses answer i modulo its answer count. For example, question 7 with 5 answers
// chooses answer 2, so the choices differ from question to question.
void chooseSome(quillane::Questionnaire& q) {
    for (int i = 0; i < quillane::kQuestions; ++i) {
        auto& answers = q.ans[static_cast<size_t>(i)];
        answers.setListIndex(i % answers.listCount());
    }
}

}  // namespace

quillane::Questionnaire typicalQuestionnaire() {
    // The answers are chosen in a loaded file as well, just as in a made-up one.
    if (const char* example = std::getenv("QUILLANE_BENCH_EXAMPLE")) {
        auto loaded = quillane::readQuestionnaire(example);
        if (!loaded.ok()) {
            std::fprintf(stderr, "%s: %s\n", example, loaded.error.message().c_str());
            std::abort();
        }
        chooseSome(*loaded.value);
        return std::move(*loaded.value);
    }
    quillane::Questionnaire q = madeUp(4, 6, 1);
    chooseSome(q);
    return q;
}

quillane::Questionnaire largestQuestionnaire() {
    // Seed 2, where the typical questionnaire uses 1.
    return madeUp(quillane::kHighestAnswerCount, quillane::kHighestAnswerCount, 2);
}

quillane::Questionnaire oneLongQuestion(int answers) {
    std::minstd_rand random(4);
    quillane::Questionnaire q;
    q.title = "Everything about one question";
    for (int i = 0; i < quillane::kQuestions; ++i) {
        q.qu[static_cast<size_t>(i)] = words(random, 40, 80) + "?";
        const int count = i == 0 ? answers : std::uniform_int_distribution<int>(4, 6)(random);
        addAnswers(q, i, count, random, 16, 30);
    }
    addBands(q, random);
    return q;
}

quillane::Questionnaire analysisWorstCase() {
    // Each question has the lowest and the highest points a pair can hold, two tenths (which
    // double precision cannot hold exactly, so sums in different orders differ) and four whole
    // points spread over the range, so that few combinations meet on the same sum.
    std::minstd_rand random(3);
    quillane::Questionnaire q;
    q.title = "Worst case for the analysis";
    for (int i = 0; i < quillane::kQuestions; ++i) {
        q.qu[static_cast<size_t>(i)] = "Question " + std::to_string(i + 1);
        std::string scores = pair(-9) + pair(99);
        // For question 0 the tenths are 1 and 5, giving 0.1 and 0.5. For question 1 they are 2 and
        // 6.
        for (int tenths : {1 + i % 9, 1 + (i + 4) % 9}) scores += pair(tenths / 10.0);
        // Four pairs come before this loop, so every question ends with exactly kShownAnswers
        // pairs, one for each answer added below. For question 0, k = 4 gives (0 + 116) % 100 = 16
        // points.
        for (int k = 4; k < quillane::kShownAnswers; ++k) scores += pair((13 * i + 29 * k) % 100);
        for (int k = 0; k < quillane::kShownAnswers; ++k)
            q.ans[static_cast<size_t>(i)].addItem("Answer " + std::to_string(k + 1));
        q.List2.addItem(std::move(scores));
    }
    addBands(q, random);
    return q;
}

std::string fileBytes(const quillane::Questionnaire& q) {
    auto bytes = quillane::formatQuestionnaire(q);
    if (!bytes.ok()) {
        std::fprintf(stderr, "cannot write the benchmark questionnaire: %s\n", bytes.error.c_str());
        std::abort();
    }
    return std::move(*bytes.value);
}

std::string typicalFileBytes() {
    const char* example = std::getenv("QUILLANE_BENCH_EXAMPLE");
    // With the variable set, the loading benchmarks read the file's own bytes unchanged. The
    // answers chosen by typicalQuestionnaire are not part of them.
    if (!example) return fileBytes(typicalQuestionnaire());
    std::ifstream in(example, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in || bytes.empty()) {
        std::fprintf(stderr, "cannot read %s\n", example);
        std::abort();
    }
    return bytes;
}

std::filesystem::path writeBenchFile(const std::string& name, const std::string& bytes) {
    const char* dir = std::getenv("QUILLANE_BENCH_DIR");
    const std::filesystem::path path =
        (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / name;
    // Truncating means a shorter file written over an older one leaves no stale tail. If the file
    // cannot be opened, the flush fails too, so that case also aborts.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
    return path;
}

}  // namespace bench
