// Writes the seed corpora of the fuzz targets into CORPUS/<target>/: small questionnaires and
// fields that reach every branch a person would think of, from which the fuzzers mutate.
// Questionnaire files are written by the engine's own writer and then bent where a seed needs
// what the writer never writes (other separators, a wrong count, a missing band). Run it again
// after changing it, from the top of the tree:
//   build/fuzz/make_corpus fuzz/corpus examples
// It replaces the seed files it writes and leaves any others alone.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "engine/codepage.h"
#include "engine/reader.h"
#include "engine/scoring.h"
#include "engine/writer.h"

namespace {

namespace fs = std::filesystem;
using Seeds = std::map<std::string, std::string>;

std::string cp1252(const std::string& utf8) {
    return *quillane::fromUtf8(utf8, 1252).value;
}

// What the questionnaire seeds vary: every slot has the same answers and score string.
struct Sample {
    int answers = 3;
    std::string title = "Sleep check";
    std::string scores = "010203";
    std::function<std::string(int question, int answer)> answer = [](int i, int j) {
        return "Answer " + std::to_string(j) + " of " + std::to_string(i);
    };
};

std::string fileOf(const Sample& s) {
    quillane::Questionnaire q;
    q.title = s.title;
    for (int i = 0; i < quillane::kQuestions; ++i) {
        q.qu[static_cast<size_t>(i)] = "Question " + std::to_string(i + 1) + "?";
        q.List2.addItem(s.scores);
        for (int j = 1; j <= s.answers; ++j)
            q.ans[static_cast<size_t>(i)].addItem(s.answer(i + 1, j));
    }
    for (int b = 0; b < quillane::kBands; ++b)
        q.List.addItem(quillane::bandLine(*quillane::boundText(b * 3),
                                          *quillane::boundText(b * 3 + 2),
                                          "Band " + std::to_string(b + 1)));
    return *quillane::formatQuestionnaire(q).value;
}

// Every occurrence of `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string firstLine(const std::string& file) {
    return file.substr(0, file.find("\r\n"));
}

// The file with every answer count written as `count`: the counts are its only unquoted lines.
std::string withCounts(const std::string& file, const std::string& count) {
    std::string out;
    for (size_t at = 0; at < file.size();) {
        const size_t end = file.find("\r\n", at);
        const std::string line = file.substr(at, end - at);
        out += (line[0] == '"' ? line : count) + "\r\n";
        at = end + 2;
    }
    return out;
}

// The file up to the line end before its last `lines` lines.
std::string withoutLastLines(const std::string& file, int lines) {
    size_t end = file.size() - 2;
    for (int i = 0; i < lines; ++i) end = file.rfind("\r\n", end - 1);
    return file.substr(0, end + 2);
}

Seeds readerSeeds() {
    const std::string full = fileOf({});
    Seeds seeds = {
        {"complete", full},
        {"commas", replaced(full, "\r\n", ",")},
        {"lone-lf", replaced(full, "\r\n", "\n")},
        {"no-final-line-end", full.substr(0, full.size() - 2)},
        {"trailing-fields", full + "\"extra\",\"more\"\r\n"},
        {"zero-answers", fileOf({.answers = 0})},
        {"eight-answers", fileOf({.answers = 8, .scores = "0102030405060708"})},
        {"nine-answers", fileOf({.answers = 9})},
        {"half-count", withCounts(fileOf({.answers = 2}), "2.5")},
        {"word-count", withCounts(full, "many")},
        {"negative-count", withCounts(fileOf({.answers = 0}), "-4")},
        {"huge-count",
         withCounts(fileOf({.answers = 0}), std::to_string(quillane::kHighestAnswerCount + 1))},
        {"twenty-nine-bands", withoutLastLines(full, 1)},
        {"empty", ""},
        {"one-field", firstLine(fileOf({.title = "Only a title"}))},
        {"accents",
         fileOf(
             {.title = cp1252("Caf\u00e9 \u00fcber \u20ac"),
              .answer = [](int, int j) { return cp1252("R\u00e9ponse ") + std::to_string(j); }})},
        {"blank-fields", fileOf({.scores = "", .answer = [](int, int) { return std::string(); }})},
    };
    // Unquoted texts, a scrambled double quote among them, and blanks before fields.
    seeds["unquoted"] = replaced(full, "\"", "");
    seeds["spaces-before"] = replaced(full, "\r\n", "\r\n  \t");
    seeds["unclosed-quote"] = full.substr(0, full.size() / 2) + "\"open\r\nrest";
    return seeds;
}

Seeds numberSeeds() {
    return {
        {"zero-pad", "05"},
        {"blank-five", " 5"},
        {"five-blank", "5 "},
        {"minus", "-5"},
        {"point", ".5"},
        {"letters", "ab"},
        {"empty", ""},
        {"joined", "1 2"},
        {"exponent", "1E3"},
        {"exponent-sign", "2.5e-1"},
        {"bare-e", "3E"},
        {"hex", "&HFF"},
        {"hex-wide", "&H7FFFFFFF"},
        {"octal", "&O17"},
        {"amp-other", "&X1"},
        {"band", "  10  20Middle"},
        {"half", "2.5"},
        {"three-half", "3.5"},
        {"neg-half", "-0.5"},
        {"count-top", std::to_string(quillane::kHighestAnswerCount)},
        {"count-over", std::to_string(quillane::kHighestAnswerCount + 1)},
        {"count-bottom", std::to_string(quillane::kLowestAnswerCount)},
        {"huge", "1e400"},
        {"tiny", "1e-400"},
        {"plus", "+7"},
        {"tabs", "\t4\t2\n"},
        {"two-points", "1.2.3"},
        {"inf", "inf"},
        {"nan", "nan"},
    };
}

Seeds codePageSeeds() {
    std::string high;
    for (int c = 128; c < 256; ++c) high += static_cast<char>(c);
    return {
        {"ascii", "Hello, world"},
        {"latin", cp1252("Caf\u00e9 \u00fcber")},
        {"euro-quotes", cp1252("\u20ac \u201cquoted\u201d \u2014 \u2122")},
        {"undefined-codes", "\x81\x8D\x8F\x90\x9D"},
        {"all-high", high},
        {"utf8-euro", "\u20ac"},
        {"utf8-hebrew", "\u05e9\u05dc\u05d5\u05dd"},
        {"utf8-emoji", "\U0001F600"},
        {"overlong", "\xC0\xAF"},
        {"truncated", "\xE2\x82"},
        {"surrogate", "\xED\xA0\x80"},
        {"nul", std::string("a\0b", 3)},
    };
}

std::string repeated(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

Seeds sourceSeeds() {
    const std::string answers =
        "[{ text = \"Never\", points = 0 }, { text = \"Sometimes\", points = 1 }, "
        "{ text = \"Often\", points = 2 }]";
    std::string questions;
    for (int i = 0; i < quillane::kQuestions; ++i)
        questions += "\n[[question]]\ntext = \"Question " + std::to_string(i + 1) +
                     "?\"\nanswers = " + answers + "\n";
    const std::string bands =
        "\n[[band]]\nlow = 0\nhigh = 7\ntext = \"Low\"\n"
        "\n[[band]]\nlow = 8\nhigh = 22\ntext = \"High\"\n";
    const std::string good = "title = \"Sleep check\"\n" + questions + bands;
    std::string raw = good;
    const std::string first = "answers = " + answers;
    raw.replace(raw.find(first), first.size(),
                "scores = \"000102\"\nanswers = [\"Never\", \"Sometimes\", \"Often\"]");
    std::string misspelt = good;
    misspelt.replace(misspelt.find("[[question]]"), 12, "[[questio]]");
    std::string deepKey = "a";
    for (int i = 1; i < 40; ++i) deepKey += ".a";
    return {
        {"good", good},
        {"raw-scores", raw},
        // A band line written by hand, blanks before its bounds.
        {"raw-band", good + "\n[[band]]\nline = \"   0  99Anyone\"\n"},
        {"ten-questions", misspelt},
        {"accents", replaced(good, "Sleep check", "Caf\u00e9 \u20ac \u05e9")},
        {"empty", ""},
        {"not-toml", "title = \n[["},
        {"quote-char", replaced(good, "Never", "Ne\\\"ver")},
        // Nesting just past what a source may have, by each construct that nests.
        {"deep-key", good + "\n" + deepKey + " = 1\n"},
        {"deep-header", good + "\n[" + deepKey + "]\n"},
        {"deep-arrays", good + "\nx = " + repeated("[", 40) + repeated("]", 40) + "\n"},
        {"deep-tables", good + "\nx = " + repeated("{ a = ", 40) + "1" + repeated(" }", 40) + "\n"},
    };
}

// The example questionnaires shipped with the program, as seeds of their own kind.
Seeds examples(const fs::path& folder, const std::string& extension) {
    Seeds seeds;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != extension) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        seeds["example-" + entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

Seeds joined(Seeds a, const Seeds& b) {
    a.insert(b.begin(), b.end());
    return a;
}

bool write(const fs::path& corpus, const std::string& target, const Seeds& seeds) {
    const fs::path folder = corpus / target;
    fs::create_directories(folder);
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "make_corpus: cannot write %s\n",
                         (folder / name).string().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_corpus CORPUS_FOLDER EXAMPLES_FOLDER\n");
        return 2;
    }
    const fs::path corpus = argv[1];
    const fs::path folder = argv[2];
    const bool ok =
        write(corpus, "fuzz_reader", joined(readerSeeds(), examples(folder, ".snr"))) &&
        write(corpus, "fuzz_numbers", numberSeeds()) &&
        write(corpus, "fuzz_codepage", codePageSeeds()) &&
        write(corpus, "fuzz_snr_source", joined(sourceSeeds(), examples(folder, ".toml"))) &&
        write(corpus, "fuzz_snr_unpack", joined(readerSeeds(), examples(folder, ".snr")));
    return ok ? 0 : 1;
}
