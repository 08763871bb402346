#include "engine/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace quillane {

namespace {

// Walks a field the way the number rule reads it: blanks, tabs and line feeds never count.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // The next significant character, or 0 at the end.
    char peek() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void take() { ++pos_; }
    size_t mark() const { return pos_; }
    void rewind(size_t mark) { pos_ = mark; }

  private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
    std::string_view text_;
    size_t pos_ = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

// Hexadecimal and octal literals are whole numbers of 16 or 32 bits, read as signed the way a
// literal of that width is: "&HFFFF" is -1.
double readRadix(Cursor& in, int base) {
    std::uint64_t value = 0;
    int digits = 0;
    for (int d; (d = digitValue(in.peek(), base)) >= 0; in.take(), ++digits)
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    const int bitsPerDigit = base == 16 ? 4 : 3;
    const int bits = digits * bitsPerDigit;
    if (bits <= 16) return static_cast<double>(static_cast<std::int16_t>(value & 0xFFFF));
    if (bits <= 32 || (base == 8 && value <= 0xFFFFFFFFu))
        return static_cast<double>(static_cast<std::int32_t>(value & 0xFFFFFFFFu));
    return static_cast<double>(value);
}

void takeDigits(Cursor& in, std::string& out) {
    while (isDigit(in.peek())) {
        out += in.peek();
        in.take();
    }
}

// Appends an exponent only when a digit follows the E and its optional sign.
void takeExponent(Cursor& in, std::string& out) {
    if (in.peek() != 'E' && in.peek() != 'e') return;
    const size_t start = in.mark();
    in.take();
    std::string exponent = "e";
    if (in.peek() == '+' || in.peek() == '-') {
        exponent += in.peek();
        in.take();
    }
    if (!isDigit(in.peek())) {
        in.rewind(start);
        return;
    }
    takeDigits(in, exponent);
    out += exponent;
}

double toDouble(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        const bool negative = text[0] == '-';
        const bool tiny = text.find("e-") != std::string::npos;
        const double magnitude = tiny ? 0.0 : HUGE_VAL;
        return negative ? -magnitude : magnitude;
    }
    return ec == std::errc() ? value : 0.0;
}

// Most pairs and bounds are blanks, an optional sign and a few digits; reads those directly and
// leaves everything else (a full stop, an exponent, "&H", no digits at all) to the general rule.
std::optional<double> readPlainWhole(std::string_view field) {
    Cursor in(field);
    const bool negative = in.peek() == '-';
    if (negative || in.peek() == '+') in.take();
    std::int64_t value = 0;
    int digits = 0;
    for (char c; isDigit(c = in.peek()) && digits < 15; in.take(), ++digits)
        value = value * 10 + (c - '0');
    const char next = in.peek();
    if (digits == 0 || isDigit(next) || next == '.' || next == 'E' || next == 'e')
        return std::nullopt;
    return static_cast<double>(negative ? -value : value);
}

}  // namespace

double readFileNumber(std::string_view field) {
    if (const auto whole = readPlainWhole(field)) return *whole;
    Cursor in(field);
    if (in.peek() == '&') {
        in.take();
        const char kind = in.peek();
        if (kind == 'H' || kind == 'h' || kind == 'O' || kind == 'o') {
            in.take();
            return readRadix(in, kind == 'H' || kind == 'h' ? 16 : 8);
        }
        return 0;
    }
    std::string number;
    if (in.peek() == '+' || in.peek() == '-') {
        if (in.peek() == '-') number += '-';
        in.take();
    }
    const size_t signLength = number.size();
    takeDigits(in, number);
    if (in.peek() == '.') {
        in.take();
        number += '.';
        takeDigits(in, number);
    }
    const bool hasDigit = number.find_first_of("0123456789", signLength) != std::string::npos;
    if (!hasDigit) return 0;
    takeExponent(in, number);
    return toDouble(number);
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return whole;
}

}  // namespace quillane
