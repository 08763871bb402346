#include "tools/snr/source.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/codepage.h"
#include "engine/scoring.h"
#include "engine/systempage.h"
#include "engine/writer.h"
#include "tools/snr/answerslices.h"
#include "tools/snr/nesting.h"
#include "tools/snr/sourcekeys.h"

namespace snr {

namespace {

using Severity = Problem::Severity;
using Part = Place::Part;

int lineOf(const toml::node& node) {
    return static_cast<int>(node.source().begin.line);
}

std::string codePoint(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// Line `line` (from 1) of a text.
std::string_view lineAt(std::string_view text, int line) {
    for (; line > 1 && !text.empty(); --line) {
        const size_t end = text.find('\n');
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return text.substr(0, text.find('\n'));
}

// A number written the way people write it outside TOML, after one of the line's "=": ".5" or
// "-.5" (no digit before the point) or "0,5" (a decimal comma). What to say about it, or
// nothing when the line holds none.
std::optional<std::string> numberAdvice(std::string_view line) {
    for (size_t eq = line.find('='); eq != std::string_view::npos; eq = line.find('=', eq + 1)) {
        const size_t start = line.find_first_not_of(" \t", eq + 1);
        if (start == std::string_view::npos) break;
        const size_t end = line.find_first_not_of("+-0123456789.,", start);
        const std::string_view value = line.substr(start, end - start);
        const size_t sign = value.find_first_not_of("+-");
        if (sign > 1 || sign == std::string_view::npos) continue;
        const std::string digits(value.substr(sign));
        const std::string meant =
            std::string(value.substr(0, sign)) + (digits[0] == '.' ? "0" : "");
        const size_t comma = digits.find(',');
        if (digits.size() > 1 && digits[0] == '.' &&
            digits.find_first_of(".,", 1) == std::string::npos)
            return "write " + meant + digits + ", not " + std::string(value) +
                   ": a number needs a digit before its point";
        if (comma != std::string::npos && comma > 0 && comma + 1 < digits.size() &&
            digits.find_first_of(".,", comma + 1) == std::string::npos &&
            digits.find('.') == std::string::npos)
            return std::string(value) + ": a decimal comma is not allowed, write " + meant +
                   digits.substr(0, comma) + "." + digits.substr(comma + 1);
    }
    return std::nullopt;
}

// The number of characters of a UTF-8 text, as a column counts them.
int characters(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Where a one-line string opens on a line and is not closed there: its column (from 1), or
// nothing. Strings closed on the line and comments are stepped over; a string of three quotes
// may run on over the next lines, so the line's own text cannot tell and nothing is said.
std::optional<int> unclosedQuote(std::string_view line) {
    for (size_t at = 0; at < line.size(); ++at) {
        const char quote = line[at];
        if (quote == '#') return std::nullopt;
        if (quote != '"' && quote != '\'') continue;
        if (line.compare(at, 3, std::string(3, quote)) == 0) return std::nullopt;
        const size_t open = at++;
        while (at < line.size() && line[at] != quote)
            at += line[at] == '\\' && quote == '"' ? 2 : 1;
        if (at >= line.size()) return characters(line.substr(0, open)) + 1;
    }
    return std::nullopt;
}

// What to say about a line the TOML parser stopped at, when the line shows the reason in a
// writer's terms.
std::optional<std::string> lineAdvice(std::string_view line) {
    if (const auto column = unclosedQuote(line))
        return "the quote at column " + std::to_string(*column) +
               " is not closed on this line: end the text with the same quote before the line "
               "ends";
    return numberAdvice(line);
}

// Why points cannot be stored, in the terms of the file: two characters for each answer.
std::string pointsAdvice(double points) {
    std::string advice = "points " + showNumber(points) +
                         " do not fit in the two characters a file keeps for them: points run "
                         "from -9 to 99 in whole numbers, or from 0.1 to 0.9 in tenths";
    if (points < 0 && points > -10 && points != std::floor(points))
        advice += "; a negative fraction would need three characters";
    return advice;
}

// Turns one TOML document into a questionnaire, noting each problem with its line: the whole
// document parsed at once, or its long answer lists a slice at a time (AnswerSlices).
class SourceReader {
  public:
    explicit SourceReader(std::string_view name, const AnswerSlices* sliced = nullptr)
        : name_(name), sliced_(sliced) {
        for (int i = 0; i < quillane::kQuestions; ++i) q_.List2.addItem("");
    }

    // The source read from its slices; nothing when the parser stops in the rest or in a
    // slice, as the whole document then says where.
    std::optional<SourceResult> runSliced() {
        try {
            const toml::table root = toml::parse(sliced_->rest(), name_);
            readRoot(root);
            for (const AnswerSlices::List& list : sliced_->lists())
                if (std::find(read_.begin(), read_.end(), &list) == read_.end())
                    forEachSliced(list, [](const toml::node&, int) {});
        } catch (const toml::parse_error&) {
            return std::nullopt;
        }
        return finish();
    }

    SourceResult run(std::string_view source) {
        const std::string_view name = name_;
        if (const auto line = tooDeeplyNested(source)) {
            fail(*line, {},
                 "keys, tables or lists are nested too deeply here (more than " +
                     std::to_string(kDeepestNesting) + " levels; a questionnaire needs 3)");
            return finish();
        }
        try {
            const toml::table root = toml::parse(source, name);
            readRoot(root);
        } catch (const toml::parse_error& e) {
            const int line = static_cast<int>(e.source().begin.line);
            fail(line, {}, lineAdvice(lineAt(source, line)).value_or(std::string(e.description())));
        }
        return finish();
    }

  private:
    void readRoot(const toml::table& root) {
        onlyKeys(root, {}, {keys::codePage, keys::title, keys::question, keys::band});
        readCodePage(root);
        q_.title = text(root, keys::title, Place::title());
        readQuestions(root);
        readBands(root);
    }

    // The page every text is written in: the default one unless the source names another.
    void readCodePage(const toml::table& root) {
        const toml::node* node = root.get(keys::codePage);
        if (!node) return;
        const auto number = node->value_exact<int64_t>();
        if (number && quillane::isCodePage(static_cast<int>(*number))) {
            page_ = static_cast<int>(*number);
            return;
        }
        fail(lineOf(*node), Place::codePage(),
             "must be the number of a code page questionnaires are written in: " +
                 quillane::codePageList());
    }

    void readQuestions(const toml::table& root) {
        const toml::node* node = root.get(keys::question);
        const toml::array* list = node ? node->as_array() : nullptr;
        if (!node) return fail(1, {}, "no [[question]] tables: a questionnaire has exactly 11");
        if (!list || !list->is_array_of_tables())
            return fail(lineOf(*node), {}, "write the questions as [[question]] tables");
        if (list->size() != quillane::kQuestions)
            fail(lineOf(*node), {},
                 std::to_string(list->size()) + (list->size() == 1 ? " question" : " questions") +
                     ": a questionnaire has exactly 11");
        for (size_t i = 0; i < list->size() && i < quillane::kQuestions; ++i)
            readQuestion(*list->get(i)->as_table(), static_cast<int>(i));
    }

    void readQuestion(const toml::table& t, int i) {
        const Place where = Place::ofQuestion(i);
        onlyKeys(t, where, {keys::text, keys::answers, keys::scores});
        q_.qu[static_cast<size_t>(i)] = text(t, keys::text, where.with(Part::text));
        const bool raw = t.contains(keys::scores);
        std::string scores = raw ? text(t, keys::scores, where.with(Part::scores)) : "";
        const toml::node* node = t.get(keys::answers);
        if (!node)
            return fail(lineOf(t), where, "missing \"answers\" (write answers = [] for none)");
        const toml::array* answers = node->as_array();
        if (!answers) return fail(lineOf(*node), where, "\"answers\" must be a list");
        quillane::ItemList& list = q_.ans[static_cast<size_t>(i)];
        forEachAnswer(*answers, [&](const toml::node& each, int j) {
            const Place at = Place::ofAnswer(i, j);
            list.addItem(raw ? rawAnswer(each, at) : answer(each, at, scores));
        });
        q_.List2.setItem(i, std::move(scores));
    }

    // Reads each answer of a list with its place in it, from the list's slices where it was
    // taken out of the document.
    template <typename Read>
    void forEachAnswer(const toml::array& answers, Read read) {
        const AnswerSlices::List* list = sliced_ ? sliced_->listOn(lineOf(answers)) : nullptr;
        if (list) return forEachSliced(*list, read);
        for (size_t j = 0; j < answers.size(); ++j) read(*answers.get(j), static_cast<int>(j));
    }

    // Parses the list a slice at a time, each slice's tree gone before the next is parsed.
    template <typename Read>
    void forEachSliced(const AnswerSlices::List& list, Read read) {
        read_.push_back(&list);
        int j = 0;
        for (const AnswerSlices::Slice& slice : list.slices) {
            const toml::table part = toml::parse(sliced_->sliceDocument(slice), name_);
            for (const toml::node& node : *part.get("a")->as_array()) read(node, j++);
        }
    }

    // An answer of a question with a raw score string: a plain string or a table with a text.
    std::string rawAnswer(const toml::node& node, const Place& where) {
        if (node.is_string()) return convert(node, where.with(Part::text));
        if (const toml::table* t = node.as_table()) {
            if (t->contains(keys::points))
                fail(lineOf(node), where.with(Part::points),
                     "give points either here or in \"scores\", not both");
            onlyKeys(*t, where, {keys::text, keys::points});
            return text(*t, keys::text, where.with(Part::text));
        }
        fail(lineOf(node), where, "an answer is a string or { text = ... }");
        return "";
    }

    // An answer with its points, which are appended to the score string.
    std::string answer(const toml::node& node, const Place& where, std::string& scores) {
        const toml::table* t = node.as_table();
        if (!t) {
            fail(lineOf(node), where, "an answer is { text = \"...\", points = N }");
            return "";
        }
        onlyKeys(*t, where, {keys::text, keys::points});
        const auto points = number(*t, keys::points, where.with(Part::points));
        const auto pair = points ? quillane::pairText(*points) : std::nullopt;
        if (points && !pair) fail(lineOf(node), where.with(Part::points), pointsAdvice(*points));
        scores += pair.value_or(*quillane::pairText(0));
        return text(*t, keys::text, where.with(Part::text));
    }

    void readBands(const toml::table& root) {
        const toml::node* node = root.get(keys::band);
        if (node) {
            const toml::array* list = node->as_array();
            if (!list || !list->is_array_of_tables())
                return fail(lineOf(*node), {}, "write the result bands as [[band]] tables");
            if (list->size() > quillane::kBands)
                fail(lineOf(*node), {},
                     std::to_string(list->size()) + " bands: a questionnaire holds at most 30");
            for (size_t b = 0; b < list->size() && b < quillane::kBands; ++b)
                q_.List.addItem(band(*list->get(b)->as_table(), static_cast<int>(b)));
        }
        while (q_.List.listCount() < quillane::kBands)
            q_.List.addItem(std::string(quillane::kNeverMatchingBand));
    }

    std::string band(const toml::table& t, int b) {
        const Place where = Place::ofBand(b);
        if (t.contains(keys::line)) {
            onlyKeys(t, where, {keys::line});
            return text(t, keys::line, where.with(Part::line));
        }
        onlyKeys(t, where, {keys::low, keys::high, keys::text});
        const std::string low = bound(t, keys::low, where.with(Part::low));
        const std::string high = bound(t, keys::high, where.with(Part::high));
        // The text is stored as part of its line, so the whole line decides what fits.
        const std::string result =
            t.contains(keys::text)
                ? text(t, keys::text, where.with(Part::text), quillane::bandLine(low, high, ""))
                : "";
        return quillane::bandLine(low, high, result);
    }

    std::string bound(const toml::table& t, const char* key, const Place& where) {
        const auto value = number(t, key, where);
        const auto field = value ? quillane::boundText(*value) : std::nullopt;
        if (value && !field)
            fail(lineOf(t), where,
                 std::string(key) + " bound " + showNumber(*value) +
                     " does not fit in four characters (use -999 to 9999, "
                     "or a fraction such as 12.5)");
        return field.value_or(*quillane::boundText(0));
    }

    std::optional<double> number(const toml::table& t, const char* key, const Place& where) {
        const toml::node* node = t.get(key);
        if (!node) {
            fail(lineOf(t), where, std::string("missing \"") + key + "\"");
            return std::nullopt;
        }
        if (const auto v = node->value_exact<int64_t>()) return static_cast<double>(*v);
        if (const auto v = node->value_exact<double>()) return *v;
        fail(lineOf(*node), where, std::string("\"") + key + "\" must be a number");
        return std::nullopt;
    }

    std::string text(const toml::table& t, const char* key, const Place& where,
                     std::string_view storedAfter = {}) {
        const toml::node* node = t.get(key);
        if (!node) {
            const std::string shown = where.text();
            const bool named =
                shown.size() >= std::strlen(key) &&
                shown.compare(shown.size() - std::strlen(key), std::string::npos, key) == 0;
            fail(lineOf(t), where, named ? "missing" : std::string("missing \"") + key + "\"");
            return "";
        }
        return convert(*node, where, storedAfter);
    }

    // The form of a string node in the source's code page, checked against what a file can
    // store when it is written after `storedAfter` in the same field.
    std::string convert(const toml::node& node, const Place& where,
                        std::string_view storedAfter = {}) {
        const auto utf8 = node.value_exact<std::string>();
        if (!utf8) {
            fail(lineOf(node), where, "must be a string");
            return "";
        }
        auto plain = quillane::fromUtf8(*utf8, page_);
        if (!plain.ok()) {
            failText(lineOf(node), where, notInPage(plain.error));
            return "";
        }
        if (const auto reason = quillane::unstorableReason(std::string(storedAfter) + *plain.value))
            failText(lineOf(node), where, *reason);
        return std::move(*plain.value);
    }

    // Why a character cannot be written, and which pages could write it: the system's first,
    // then the single-byte pages, then the double-byte ones.
    std::string notInPage(char32_t c) const {
        if (quillane::isByteCharacter(c)) return byteNotInPage(c);
        if (quillane::isPairCharacter(c)) return pairNotInPage(c);
        std::string shown;
        quillane::appendUtf8(shown, c);
        const std::string what = "\"" + shown + "\" (" + codePoint(c) + ")";
        const std::vector<int> pages = quillane::pagesWith(c);
        if (pages.empty()) return what + " is in no code page a questionnaire can be written in";
        return what + " is not in code page " + std::to_string(page_) + "; " + addPage(pages);
    }

    // "add codepage = ... to write it", the system's page first.
    static std::string addPage(std::vector<int> pages) {
        const auto system = std::find(pages.begin(), pages.end(), quillane::systemCodePage());
        if (system != pages.end()) std::rotate(pages.begin(), system, system + 1);
        std::string choices;
        for (size_t i = 0; i < pages.size(); ++i)
            choices += (i == 0                  ? ""
                        : i + 1 == pages.size() ? " or "
                                                : ", ") +
                       std::to_string(pages[i]) + " (" + std::string(quillane::scriptOf(pages[i])) +
                       ")";
        return "add codepage = " + choices + " to write it";
    }

    // A character that stands for a pair that the page does not keep as bytes.
    static std::string pairNotInPage(char32_t c) {
        char pair[16];
        std::snprintf(pair, sizeof pair, "0x%02X 0x%02X", unsigned(c >> 8 & 0xFF),
                      unsigned(c & 0xFF));
        const std::vector<int> pages = quillane::pagesWith(c);
        const std::string why = codePoint(c) + " stands for the pair " + pair +
                                " only in a code page that writes its character as another pair";
        return why + (pages.empty() ? "; none does" : "; " + addPage(pages));
    }

    // A character that stands for a byte the page gives a character of its own, or a lead
    // byte that the next byte would join into a character.
    std::string byteNotInPage(char32_t c) const {
        const unsigned char byte = quillane::byteOf(c);
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", byte);
        const std::string alone = quillane::toUtf8(std::string(1, static_cast<char>(byte)), page_);
        std::size_t pos = 0;
        const std::string why = codePoint(c) + " stands for the byte " + hex +
                                " only where a code page gives that byte no character";
        if (quillane::isByteCharacter(quillane::nextUtf8(alone, pos)))
            return why + "; in code page " + std::to_string(page_) +
                   " it would join the next byte into a character";
        return why + "; code page " + std::to_string(page_) + " reads it as \"" + alone + "\"";
    }

    void onlyKeys(const toml::table& t, const Place& where,
                  std::initializer_list<std::string_view> allowed) {
        for (const auto& [key, node] : t) {
            if (std::find(allowed.begin(), allowed.end(), key.str()) != allowed.end()) continue;
            std::string list;
            for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            fail(lineOf(node), where,
                 "unknown key \"" + std::string(key.str()) + "\" (expected " + list + ")");
        }
    }

    void fail(int line, const Place& where, std::string what) {
        problems_.push_back(Problem{Severity::error, where, std::move(what), line});
        complete_ = false;
    }
    // A text that cannot be stored leaves the rest of the questionnaire sound to analyse.
    void failText(int line, const Place& where, std::string what) {
        problems_.push_back(Problem{Severity::error, where, std::move(what), line});
    }

    SourceResult finish() {
        if (problems_.empty()) {
            auto written = quillane::formatQuestionnaire(q_);
            if (written.ok())
                return SourceResult::success(
                    Source{std::move(q_), std::move(*written.value), page_});
            problems_.push_back(Problem{Severity::error, {}, written.error, 0});
        }
        using Kind = SourceErrors::Kind;
        return SourceResult::failure(
            SourceErrors{complete_ ? Kind::unstorableTexts : Kind::incomplete, std::move(problems_),
                         std::move(q_), page_});
    }

    std::string name_;
    const AnswerSlices* sliced_;
    std::vector<const AnswerSlices::List*> read_;  // the sliced lists read
    quillane::Questionnaire q_;
    int page_ = quillane::kDefaultCodePage;
    Problems problems_;
    bool complete_ = true;
};

}  // namespace

SourceResult readSource(std::string_view toml, std::string_view sourceName,
                        std::size_t sliceAnswers) {
    if (!tooDeeplyNested(toml))
        if (const auto sliced = AnswerSlices::of(toml, sliceAnswers))
            if (auto read = SourceReader(sourceName, &*sliced).runSliced()) return std::move(*read);
    return SourceReader(sourceName).run(toml);
}

}  // namespace snr
