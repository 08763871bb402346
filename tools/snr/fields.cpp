#include "fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "codepage.h"
#include "numbers.h"

namespace snr {

std::string Problem::message(std::string_view file) const {
    std::string out(file);
    if (line > 0) out += ":" + std::to_string(line);
    out += severity == Severity::error ? ": error: " : ": warning: ";
    if (!where.empty()) out += where + ": ";
    return out + what;
}

bool hasError(const Problems& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const Problem& p) { return p.severity == Problem::Severity::error; });
}

namespace {

// Only accepts a text when the player reads it back as exactly the value asked for.
std::optional<std::string> ifReadsAs(std::string text, double value) {
    if (quillane::readNumber(text) != value) return std::nullopt;
    return text;
}

bool isWhole(double v) {
    return std::isfinite(v) && v == std::floor(v);
}

// Shortest decimal form that reads back as v, without a leading "0" before the full stop.
std::string shortest(double v) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string s(buffer, result.ptr);
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

}  // namespace

std::optional<std::string> formatPoints(double points) {
    if (isWhole(points) && points >= -9 && points <= 99) {
        const int n = static_cast<int>(points);
        if (n < 0) return ifReadsAs("-" + std::to_string(-n), points);
        return ifReadsAs((n < 10 ? "0" : "") + std::to_string(n), points);
    }
    if (points > 0 && points < 1) {
        const long tenths = std::lround(points * 10);
        return ifReadsAs("." + std::to_string(tenths), points);
    }
    return std::nullopt;
}

std::optional<std::string> formatBound(double bound) {
    if (!std::isfinite(bound)) return std::nullopt;
    std::string s = isWhole(bound) && std::fabs(bound) < 1e6
                        ? std::to_string(static_cast<long>(bound))
                        : shortest(bound);
    if (s.size() > 4 || s.find('e') != std::string::npos) return std::nullopt;
    const size_t digitsStart = s[0] == '-' ? 1 : 0;
    s.insert(digitsStart, 4 - s.size(), '0');
    return ifReadsAs(s, bound);
}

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
    if (isWhole(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string showText(std::string_view plain) {
    constexpr size_t kLongest = 40;
    const std::string shown = forTerminal(quillane::cp1252ToUtf8(plain.substr(0, kLongest)), false);
    return "\"" + shown + (plain.size() > kLongest ? "...\"" : "\"");
}

namespace {

// The length of the UTF-8 sequence at the start of s and its character, or 0 when it is not a
// well-formed one.
size_t utf8Sequence(std::string_view s, char32_t& u) {
    const auto lead = static_cast<unsigned char>(s[0]);
    const size_t length = lead < 0x80   ? 1
                          : lead < 0xC2 ? 0
                          : lead < 0xE0 ? 2
                          : lead < 0xF0 ? 3
                          : lead < 0xF5 ? 4
                                        : 0;
    if (length == 0 || length > s.size()) return 0;
    u = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) return 0;
        u = (u << 6) | (c & 0x3F);
    }
    const bool overlong = (length == 3 && u < 0x800) || (length == 4 && u < 0x10000);
    return overlong || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF) ? 0 : length;
}

void appendEscape(std::string& out, const char* format, unsigned value) {
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, format, value);
    out += escaped;
}

}  // namespace

std::string forTerminal(std::string_view utf8, bool keepLineBreaks) {
    std::string out;
    while (!utf8.empty()) {
        char32_t u = 0;
        const size_t length = utf8Sequence(utf8, u);
        const bool lineBreak = u == '\n' || u == '\t';
        if (length == 0)
            appendEscape(out, "\\x%02x", static_cast<unsigned char>(utf8[0]));
        else if ((u < 0x20 && !(keepLineBreaks && lineBreak)) || u == 0x7F)
            appendEscape(out, "\\x%02x", static_cast<unsigned>(u));
        else if (u >= 0x80 && u <= 0x9F)
            appendEscape(out, "\\u%04x", static_cast<unsigned>(u));
        else
            out.append(utf8.substr(0, length));
        utf8.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}

}  // namespace snr
