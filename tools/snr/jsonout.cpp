/*
 * Turns a questionnaire, one score, or a check's problems and analysis into JSON text indented by
 * two spaces and ending in a newline. It uses nlohmann's ordered_json, so keys come out in the
 * order they are set. Every text field goes through text(), which converts it from the given code
 * page to UTF-8. Answer and band indices, which count from 0 inside, are written counting from 1.
 * checkJson alone dumps with a replacing error handler, because its messages may carry bytes that
 * are not UTF-8.
 */
#include "tools/snr/jsonout.h"

#include <nlohmann/json.hpp>

#include "engine/codepage.h"

namespace snr {

namespace {

using Json = nlohmann::ordered_json;

// Every byte of a dumped text is kept (a byte no character begins, and a pair the page writes
// otherwise, reads as a character of its own), so what a script reads back is exactly what the
// file holds.
std::string text(std::string_view plain, int page) {
    return quillane::toUtf8(plain, page, quillane::Decoding::exact);
}

// Converts each item in order; an empty vector gives [], never null.
Json texts(const std::vector<std::string>& items, int page) {
    Json list = Json::array();
    for (const std::string& item : items) list.push_back(text(item, page));
    return list;
}

}  // namespace

std::string dumpJson(const quillane::Questionnaire& q, int codePage) {
    Json questions = Json::array();
    // Writes one entry for each of the kQuestions slots. The "scores" string of slot i is item i
    // of List2, kept as raw text.
    for (int i = 0; i < quillane::kQuestions; ++i) {
        Json question;
        question["text"] = text(q.qu[static_cast<size_t>(i)], codePage);
        question["scores"] = text(q.List2.item(i), codePage);
        question["answers"] = texts(q.ans[static_cast<size_t>(i)].items(), codePage);
        questions.push_back(std::move(question));
    }
    Json root;
    root["title"] = text(q.title, codePage);
    root["questions"] = std::move(questions);
    root["bands"] = texts(q.List.items(), codePage);
    root["codepage"] = codePage;
    // The default strict dump would throw on bytes that are not UTF-8; this relies on text()
    // having converted every string.
    return root.dump(2) + "\n";
}

std::string scoreJson(const ScoreReport& score, int codePage) {
    Json root;
    root["total"] = score.total;
    root["results"] = texts(score.results.items(), codePage);
    root["message"] = text(score.message, codePage);
    // "points" and "sum" are written together, and only when the caller filled in the points
    // pointer.
    if (score.points) {
        root["points"] = *score.points;
        root["sum"] = score.sum;
    }
    return root.dump(2) + "\n";
}

namespace {

// An answer set as a person numbers the answers, from 1.
Json answerNumbers(const AnswerSet& answers) {
    Json list = Json::array();
    // A zero-based index becomes the number a person sees: index 0 is written as 1.
    for (int k : answers) list.push_back(k + 1);
    return list;
}

Json problemJson(const Problem& p) {
    Json item;
    item["severity"] = p.severity == Problem::Severity::error ? "error" : "warning";
    // The "line" key is left out when the line is 0 or less, so a problem without a line has no
    // such key.
    if (p.line > 0) item["line"] = p.line;
    item["where"] = p.where();
    item["message"] = p.what;
    return item;
}

Json bandsJson(const Analysis& a, int page) {
    Json bands = Json::array();
    for (size_t b = 0; b < a.bands.size(); ++b) {
        const BandShare& s = a.bands[b];
        // Padding bands are skipped, but the "band" number keeps the band's position in a.bands.
        // For bands [real, padding, real] this writes bands 1 and 3.
        if (s.padding) continue;
        Json band;
        band["band"] = b + 1;
        band["low"] = s.bounds.low;
        band["high"] = s.bounds.high;
        band["text"] = text(s.bounds.text, page);
        band["combinations"] = s.combinations;
        // Written as null when the band has no example.
        band["example"] = s.example ? answerNumbers(*s.example) : Json();
        bands.push_back(std::move(band));
    }
    return bands;
}

Json analysisJson(const Analysis& a, int page) {
    Json root;
    root["combinations"] = a.combinations;
    Json totals = Json::array();
    for (const ReachableTotal& t : a.totals) {
        totals.push_back(Json{{"total", t.total},
                              {"combinations", t.combinations},
                              {"example", answerNumbers(t.example)}});
    }
    root["totals"] = std::move(totals);
    root["bands"] = bandsJson(a, page);
    Json uncovered = Json::array();
    // Only each uncovered total is listed, without its combinations or an example.
    for (const ReachableTotal& t : a.uncovered) uncovered.push_back(t.total);
    root["uncovered"] = std::move(uncovered);
    Json overlaps = Json::array();
    for (const Overlap& o : a.overlaps)
        overlaps.push_back(Json{{"bands", {o.first + 1, o.second + 1}}, {"totals", o.totals}});
    root["overlaps"] = std::move(overlaps);
    return root;
}

}  // namespace

std::string checkJson(const std::string& file, const Problems& problems, const Analysis* analysis,
                      int codePage) {
    Json root;
    root["file"] = file;
    int errors = 0;
    Json list = Json::array();
    for (const Problem& p : problems) {
        // The bool adds 1 for each error.
        errors += p.severity == Problem::Severity::error;
        list.push_back(problemJson(p));
    }
    root["errors"] = errors;
    // Every problem that is not an error counts as a warning.
    root["warnings"] = static_cast<int>(problems.size()) - errors;
    root["problems"] = std::move(list);
    root["analysis"] = analysis ? analysisJson(*analysis, codePage) : Json();
    // A message may quote what a broken source holds; bytes that are not UTF-8 become U+FFFD.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace snr
