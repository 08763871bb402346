#pragma once

#include <optional>
#include <string_view>

namespace snr {

// How deep a TOML document nests, found by a scan of its characters before the TOML parser sees
// it: the parser descends once for each part of a dotted key or table header and for each array
// or inline table, so a hostile source of a few kilobytes could exhaust the stack. A
// questionnaire source needs three levels ([[question]], answers = [ and { text = ... }); the
// scan refuses anything past kDeepestNesting. It does not check the syntax: what it cannot
// follow (a string left open) it leaves to the parser.
inline constexpr int kDeepestNesting = 32;

// The first line (from 1) where the document nests deeper than kDeepestNesting, or nothing.
std::optional<int> tooDeeplyNested(std::string_view toml);

}  // namespace snr
