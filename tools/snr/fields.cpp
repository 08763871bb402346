/*
 * Turns tool problems and values into text a person reads. Place::text names a location counting
 * from 1, and Problem::message adds the file, the line and the severity in front of it.
 * showNumber, showText and forTerminal render numbers and texts, and showText relies on
 * forTerminal with line breaks escaped so that every message stays on one line.
 */
#include "tools/snr/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/codepage.h"

namespace snr {

// Counts shown are the stored zero-based indexes plus 1. For example, question 2 with index 1
// gives "question 3 answer 2". Only a question's text and scores, or a band's text and line, add a
// word; other parts add nothing.
std::string Place::text() const {
    const auto number = [](int from0) { return std::to_string(from0 + 1); };
    switch (kind) {
        case Kind::questionnaire:
            return "";
        case Kind::codePage:
            return "codepage";
        case Kind::title:
            return "title";
        case Kind::question:
            return "question " + number(question) +
                   (part == Part::text     ? " text"
                    : part == Part::scores ? " scores"
                                           : "");
        case Kind::answer:
            return "question " + number(question) + " answer " + number(index);
        case Kind::band:
            return "band " + number(index) +
                   (part == Part::text   ? " text"
                    : part == Part::line ? " line"
                                         : "");
        case Kind::bandPair:
            return "bands " + number(index) + " and " + number(other);
    }
    // Reached only for a kind value outside the enumeration.
    return "";
}

std::string Problem::message(std::string_view file) const {
    std::string out(file);
    if (line > 0) out += ":" + std::to_string(line);
    out += severity == Severity::error ? ": error: " : ": warning: ";
    const std::string shown = where();
    if (!shown.empty()) out += shown + ": ";
    return out + what;
}

bool hasError(const Problems& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const Problem& p) { return p.severity == Problem::Severity::error; });
}

namespace {

bool isWhole(double v) {
    return std::isfinite(v) && v == std::floor(v);
}

}  // namespace

// Only spaces are trimmed, so tabs fail. " -0.5 " passes. "." fails for having no digit, and
// "1.2.3" fails for having two stops.
bool looksLikeItsValue(std::string_view field) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    if (!field.empty() && (field.front() == '-' || field.front() == '+')) field.remove_prefix(1);
    int digits = 0;
    int stops = 0;
    for (char c : field) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++stops;
        else
            return false;
    }
    return digits > 0 && stops <= 1;
}

std::string showNumber(double value) {
    // Whole values below 1e15 print as integers. Anything else goes through to_chars, which gives
    // the shortest text that reads back to the same double, such as "0.5".
    if (isWhole(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string showText(std::string_view plain, int codePage) {
    // The limit counts code points, not bytes. A cut text ends with "..." inside its quotes.
    constexpr size_t kLongest = 40;  // characters
    const std::string utf8 = quillane::toUtf8(plain, codePage);
    size_t end = 0;
    size_t characters = 0;
    while (end < utf8.size() && characters < kLongest) {
        quillane::nextUtf8(utf8, end);
        ++characters;
    }
    // Passing false escapes newlines and tabs, keeping the message on one line.
    const std::string shown = forTerminal(std::string_view(utf8).substr(0, end), false);
    return "\"" + shown + (end < utf8.size() ? "...\"" : "\"");
}

namespace {

void appendEscape(std::string& out, const char* format, unsigned value) {
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, format, value);
    out += escaped;
}

}  // namespace

std::string forTerminal(std::string_view utf8, bool keepLineBreaks) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const char32_t u = quillane::nextUtf8(utf8, pos);
        // A 0xFFFD decoded from anything but kReplacement's own bytes marks malformed input. Its
        // starting byte is then shown as \x with two hex digits.
        const bool malformed = u == 0xFFFD && utf8.substr(start, 3) != kReplacement;
        const bool lineBreak = u == '\n' || u == '\t';
        if (malformed)
            appendEscape(out, "\\x%02x", static_cast<unsigned char>(utf8[start]));
        else if ((u < 0x20 && !(keepLineBreaks && lineBreak)) || u == 0x7F)
            appendEscape(out, "\\x%02x", static_cast<unsigned>(u));
        else if (u >= 0x80 && u <= 0x9F)
            appendEscape(out, "\\u%04x", static_cast<unsigned>(u));
        else
            out.append(utf8.substr(start, pos - start));
    }
    return out;
}

}  // namespace snr
