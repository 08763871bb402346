#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillane {

// The shift by which every text of a questionnaire file is scrambled. Files made with another
// shift read as nonsense, so it never changes.
inline constexpr int K = 7;

// Descrambles a text in place and returns it: each code c becomes c + 255 - K when c <= K,
// else c - K. Over the codes 1 to 255 this is a rotation by K; code 0 reads as code 255.
std::string& fixx(std::string& text);
// The same for `size` bytes at `data`.
void fixx(char* data, std::size_t size);
// Copies `size` bytes from `from` to `to`, descrambling them on the way, in one pass. The two
// must not overlap.
void fixxCopy(const char* from, std::size_t size, char* to);

// The inverse rotation, used to write a file: each plain code p (0 reads as 255) becomes p + K,
// wrapping past 255 to 1. fixx(scramble(t)) == t for every text without code 0.
std::string scramble(std::string_view plain);

// Whether the plain code p scrambles to a carriage return or a line feed, which ends a field
// however it is written. With K = 7 that is 3 and 6.
bool scramblesToLineEnd(unsigned char p);

// Whether the plain code p can be stored in a quoted text field: its scrambled code must not end
// the line nor be a double quote. With K = 7 that rules out 3, 6 and 27.
bool storableInQuotes(unsigned char p);

}  // namespace quillane
