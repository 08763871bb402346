#pragma once

// Small questionnaires for the snr tests, built in code so each test shows the one thing it is
// about.
#include <string>
#include <vector>

#include "questionnaire.h"
#include "writer.h"

namespace snr::test {

// Eleven questions, each with the given answers and score string, and the given band lines
// padded to thirty with lines that never match.
inline quillane::Questionnaire uniform(const std::vector<std::string>& answers,
                                       const std::string& scores,
                                       const std::vector<std::string>& bands) {
    quillane::Questionnaire q;
    q.title = "Test";
    for (int i = 0; i < quillane::kQuestions; ++i) {
        q.qu[static_cast<size_t>(i)] = "Question " + std::to_string(i + 1);
        for (const std::string& a : answers) q.ans[static_cast<size_t>(i)].addItem(a);
        q.List2.addItem(scores);
    }
    for (const std::string& b : bands) q.List.addItem(b);
    while (q.List.listCount() < quillane::kBands) q.List.addItem("9999-999");
    return q;
}

inline std::string fileOf(const quillane::Questionnaire& q) {
    return quillane::formatQuestionnaire(q).value.value();
}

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

}  // namespace snr::test
