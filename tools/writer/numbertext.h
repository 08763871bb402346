#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace writer {

// What a number field says: the number a questionnaire source reads from the same text (a
// TOML integer or float, such as 3, -2, 0.5, 5e-1 or 1_000), or nothing. `decimalPoint` is the
// person's own decimal separator, read as the point when the text holds no point of its own:
// "0,5" is 0.5 where the locale writes a comma. Blanks around the number are left out (" 3 " is
// 3). Anything else (empty, "-", "0,5x", "1 2") is not a number: the draft keeps such a text as
// typed rather than a value it does not say. It does not judge whether a number fits a field;
// snr's check does.
std::optional<double> readTypedNumber(std::string_view text, char decimalPoint = '.');

// Whether two field texts say the same thing: the same text, or the same number.
bool sayTheSame(std::string_view a, std::string_view b, char decimalPoint = '.');

}  // namespace writer
