#include "jsonout.h"

#include <nlohmann/json.hpp>

#include "codepage.h"

namespace snr {

namespace {

using Json = nlohmann::ordered_json;

Json texts(const std::vector<std::string>& items) {
    Json list = Json::array();
    for (const std::string& item : items) list.push_back(quillane::cp1252ToUtf8(item));
    return list;
}

}  // namespace

std::string dumpJson(const quillane::Questionnaire& q) {
    Json questions = Json::array();
    for (int i = 0; i < quillane::kQuestions; ++i) {
        Json question;
        question["text"] = quillane::cp1252ToUtf8(q.qu[static_cast<size_t>(i)]);
        question["scores"] = quillane::cp1252ToUtf8(q.List2.item(i));
        question["answers"] = texts(q.ans[static_cast<size_t>(i)].items());
        questions.push_back(std::move(question));
    }
    Json root;
    root["title"] = quillane::cp1252ToUtf8(q.title);
    root["questions"] = std::move(questions);
    root["bands"] = texts(q.List.items());
    return root.dump(2) + "\n";
}

std::string scoreJson(std::int16_t total, const quillane::ItemList& results,
                      const std::string& message, const std::vector<double>* points) {
    Json root;
    root["total"] = total;
    root["results"] = texts(results.items());
    root["message"] = quillane::cp1252ToUtf8(message);
    if (points) root["points"] = *points;
    return root.dump(2) + "\n";
}

}  // namespace snr
