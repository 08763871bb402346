#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snr {

// The small pieces every command shares: the one-line problems the tool reports and how numbers
// and texts are shown to a person. Writing numbers into point pairs and band bounds, and reading
// them back, is the engine's job (pairText, boundText, bandLine, pairPoints, readBand); nothing
// here reads or writes a file.

// Where in a questionnaire a problem lies, for a program to point at the field and for a person
// to read ("question 3 answer 2"). Questions, answers and bands count from 0 here and from 1 in
// the text. The part says which field of a question, answer or band; the text names only the
// parts a writer sees as keys of their own (a question's "text" and "scores", a band's "text"
// and "line"), as an answer's text and points, or a band's bounds, are told apart by the
// problem's words.
struct Place {
    enum class Kind { questionnaire, codePage, title, question, answer, band, bandPair };
    enum class Part { whole, text, scores, points, low, high, line };
    Kind kind = Kind::questionnaire;
    Part part = Part::whole;
    int question = -1;
    int index = -1;  // the answer, or the band (the first of a pair)
    int other = -1;  // the second band of a pair

    static Place codePage() { return {Kind::codePage}; }
    static Place title() { return {Kind::title}; }
    static Place ofQuestion(int i, Part part = Part::whole) { return {Kind::question, part, i}; }
    static Place ofAnswer(int i, int k, Part part = Part::whole) {
        return {Kind::answer, part, i, k};
    }
    static Place ofBand(int b, Part part = Part::whole) { return {Kind::band, part, -1, b}; }
    static Place ofBands(int first, int second) {
        return {Kind::bandPair, Part::whole, -1, first, second};
    }
    Place with(Part p) const {
        Place out = *this;
        out.part = p;
        return out;
    }

    // "question 3 answer 2", "band 4 line", "codepage"; empty for the questionnaire as a whole.
    std::string text() const;
    bool operator==(const Place&) const = default;
};

// One thing wrong with a questionnaire or its source: how bad, where, what, and the source line
// when it came from one.
struct Problem {
    enum class Severity { error, warning };
    Severity severity = Severity::error;
    Place place;
    std::string what;
    int line = 0;

    // Where, as a person reads it: place.text().
    std::string where() const { return place.text(); }

    // "error: question 3 answer 2: ..." with "FILE:LINE: " or "FILE: " in front.
    std::string message(std::string_view file) const;
};
using Problems = std::vector<Problem>;

bool hasError(const Problems& problems);

// Whether a pair or bound field reads as what it plainly shows: blanks around an optional sign
// and decimal digits with at most one full stop. "1E", "&H", "-", "A5" or "1 2" do not.
bool looksLikeItsValue(std::string_view field);

// A number as a person writes it: "3", "-1", "0.5", "12.25".
std::string showNumber(double value);

// A plain text in a code page for a one-line message: UTF-8, quoted, control codes escaped,
// long texts cut.
std::string showText(std::string_view plain, int codePage);

// UTF-8 text as it may reach a terminal: every control code made visible, so nothing from a
// file can move the cursor, ring or recolour anything. C0 codes and DEL become "\x1b", C1
// codes "\u009b", bytes that are not UTF-8 "\xff"; line feeds and tabs stay when
// keepLineBreaks is set. JSON needs none of this: its own escapes are exact.
std::string forTerminal(std::string_view utf8, bool keepLineBreaks = true);

}  // namespace snr
