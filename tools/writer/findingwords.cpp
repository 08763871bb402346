#include "tools/writer/findingwords.h"

#include <string_view>

namespace writer {

namespace {

using Part = snr::Place::Part;

std::string number(int from0) {
    return std::to_string(from0 + 1);
}

std::string questionPart(Part part) {
    if (part == Part::text) return ", Question text";
    // The window has no field for a raw score string: the answers' points show what it says.
    if (part == Part::scores) return ", score string";
    return "";
}

std::string answerPart(Part part) {
    if (part == Part::text) return " text";
    if (part == Part::points) return " points";
    return "";
}

// A band's raw line holds its bounds and its text, so it is the band as a whole.
std::string bandPart(Part part) {
    if (part == Part::low) return " low";
    if (part == Part::high) return " high";
    if (part == Part::text) return " text";
    return "";
}

// snr's reader ends the finding of a character no code page of the draft holds with the line
// a source needs: "...; add codepage = 1253 (Greek) to write it". The pages are named as the
// Code page field lists them, so only the line becomes the field.
std::string codePageAdvice(const std::string& what) {
    constexpr std::string_view add = "; add codepage = ";
    constexpr std::string_view end = " to write it";
    const size_t at = what.find(add);
    if (at == std::string::npos || !std::string_view(what).ends_with(end)) return what;
    const size_t pages = at + add.size();
    return what.substr(0, at) + "; choose " + what.substr(pages, what.size() - end.size() - pages) +
           " in Code page" + std::string(end);
}

// snr's reader finding a text where a source wants points or a bound: '"points" must be a
// number', the key being the source's name of the field.
bool notANumber(const snr::Problem& problem) {
    const Part part = problem.place.part;
    return problem.severity == snr::Problem::Severity::error &&
           (part == Part::points || part == Part::low || part == Part::high) &&
           std::string_view(problem.what).ends_with("\" must be a number");
}

std::string quoted(const std::string& typed) {
    return "\"" + snr::forTerminal(typed, false) + "\"";
}

std::string capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// Item i of a list, or nothing when the list is shorter.
template <typename List>
const typename List::value_type* at(const List& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

std::string placeName(const snr::Place& place) {
    using Kind = snr::Place::Kind;
    switch (place.kind) {
        case Kind::questionnaire:
            return "";
        case Kind::codePage:
            return "Code page";
        case Kind::title:
            return "Title";
        case Kind::question:
            return "Question " + number(place.question) + questionPart(place.part);
        case Kind::answer:
            return "Question " + number(place.question) + ", Answer " + number(place.index) +
                   answerPart(place.part);
        case Kind::band:
            return "Band " + number(place.index) + bandPart(place.part);
        case Kind::bandPair:
            return "Bands " + number(place.index) + " and " + number(place.other);
    }
    return "";
}

std::optional<std::string> typedTextOf(const snr::Problem& problem, const snr::Draft& draft) {
    using Kind = snr::Place::Kind;
    const snr::Place& p = problem.place;
    if (!notANumber(problem)) return std::nullopt;
    if (p.kind == Kind::answer && p.part == Part::points) {
        const snr::DraftQuestion* q = at(draft.questions, p.question);
        const snr::DraftAnswer* a = q ? at(q->answers, p.index) : nullptr;
        return a ? a->typedPoints : std::nullopt;
    }
    const snr::DraftBand* band = p.kind == Kind::band ? at(draft.bands, p.index) : nullptr;
    if (!band) return std::nullopt;
    return p.part == Part::low ? band->typedLow : band->typedHigh;
}

std::string findingWords(const Finding& finding) {
    const std::string where = placeName(finding.problem.place);
    // A draft newer than the finding may hold a number there by now, and no text to show.
    const std::string what =
        notANumber(finding.problem)
            ? (finding.typed ? quoted(*finding.typed) + " " : std::string()) + "is not a number"
            : codePageAdvice(finding.problem.what);
    return where.empty() ? capitalized(what) : where + ": " + what;
}

}  // namespace writer
