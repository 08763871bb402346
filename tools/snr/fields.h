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

// One thing wrong with a questionnaire or its source: how bad, where (for instance
// "question 3 answer 2"), what, and the source line when it came from one.
struct Problem {
    enum class Severity { error, warning };
    Severity severity = Severity::error;
    std::string where;
    std::string what;
    int line = 0;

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
