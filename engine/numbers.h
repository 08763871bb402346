#pragma once

#include <cstdint>
#include <string_view>

namespace quillane {

// Reads a number from a text field the way point pairs and band bounds are read: blanks, tabs
// and line feeds are skipped wherever they stand, an optional sign leads, then digits with at
// most one full stop and an optional exponent (E, sign, digits); "&H" or "&O" introduce
// hexadecimal or octal digits. Reading stops at the first character that cannot continue the
// number; a field without digits reads 0. Never fails.
double readFileNumber(std::string_view field);

// Rounds to the nearest whole number, a value exactly halfway going to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), whatever the floating-point rounding mode.
double roundHalfEven(double value);

}  // namespace quillane
