#include "tools/writer/numbertext.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>

namespace writer {
namespace {

// Letters, digits and the signs a TOML number is made of. Anything else (a blank, a quote, a
// comment, a line break) would let the source read the text as something other than it shows.
bool numberCharacters(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x80 && std::isalnum(u)) || c == '+' || c == '-' || c == '.' || c == '_';
    });
}

std::string withPoint(std::string_view text, char decimalPoint) {
    std::string out(text);
    if (decimalPoint == '.' || out.find('.') != std::string::npos) return out;
    if (std::count(out.begin(), out.end(), decimalPoint) == 1)
        std::replace(out.begin(), out.end(), decimalPoint, '.');
    return out;
}

// The text without the blanks around it, which a person may type or paste with a number.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<double> readTypedNumber(std::string_view text, char decimalPoint) {
    const std::string number = withPoint(trimmed(text), decimalPoint);
    if (!numberCharacters(number)) return std::nullopt;
    try {
        const toml::table read = toml::parse("v = " + number);
        const toml::node* v = read.get("v");
        if (const auto whole = v->value_exact<int64_t>()) return static_cast<double>(*whole);
        if (const auto fraction = v->value_exact<double>()) return *fraction;
    } catch (const toml::parse_error&) {
    }
    return std::nullopt;
}

bool sayTheSame(std::string_view a, std::string_view b, char decimalPoint) {
    if (a == b) return true;
    const auto x = readTypedNumber(a, decimalPoint);
    const auto y = readTypedNumber(b, decimalPoint);
    return x && y && *x == *y;
}

}  // namespace writer
