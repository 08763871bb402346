#pragma once

// Small questionnaires for the snr tests, built in code so each test shows the one thing it is
// about.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/questionnaire.h"
#include "tests/support/testdata.h"
#include "tools/snr/commands.h"
#include "tools/snr/fields.h"

namespace snr::test {

using quillane::test::fileBytes;
using quillane::test::keptPairs;
using quillane::test::TempFolder;
using quillane::test::uniformQuestionnaire;

// A source with eleven questions of two answers (0 and 1 points) and one band over all
// totals; `extra` is added at the end, and `question` replaces the text of question 1's table.
inline std::string source(const std::string& question = "", const std::string& extra = "") {
    std::string s = "title = \"Test\"\n";
    for (int i = 1; i <= quillane::kQuestions; ++i) {
        s += "[[question]]\n";
        if (i == 1 && !question.empty()) {
            s += question + "\n";
            continue;
        }
        s += "text = \"Question " + std::to_string(i) + "\"\n";
        s += "answers = [{ text = \"No\", points = 0 }, { text = \"Yes\", points = 1 }]\n";
    }
    return s + "[[band]]\nlow = 0\nhigh = 11\ntext = \"All\"\n" + extra;
}

// Every problem's message for a file of that name, one a line; empty when there is none.
inline std::string messages(const Problems& problems, const std::string& file) {
    std::string out;
    for (const Problem& p : problems) out += p.message(file) + "\n";
    return out;
}

inline std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One run of the tool as a shell runs it, with `input` as its standard input.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline Outcome run(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "snr");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Outcome r;
    r.status = runSnr(static_cast<int>(argv.size()), argv.data(), out, err, in);
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace snr::test
