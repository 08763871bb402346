#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// Unicode's canonical equivalence: texts that are the same letters written in other pieces (a
// one-piece "é" and "e" followed by a combining acute accent) are one text.

// The combining class of a character: 0 for a letter that stands on its own (a starter), the
// class that decides the order of combining marks otherwise.
int combiningClass(char32_t u);

// The text with every character taken apart completely and its marks in canonical order (NFD).
std::u32string decomposed(std::u32string_view text);
// The text taken apart and put together again wherever Unicode composes (NFC).
std::u32string composed(std::u32string_view text);

// Whether a character can change by what comes before it when a text is composed: a combining
// mark, or a letter that composes with the one before it (a Hangul vowel after a consonant).
// A text can be composed piece by piece, cutting it before every character that is not one.
bool joinsWhatComesBefore(char32_t u);

// Every way to write u as one character followed by combining marks that is canonically
// equivalent to it: itself first, then the fewest pieces first (the one-piece letter that keeps
// the most marks, and among those the one that keeps the marks that come first in canonical
// order): "ệ", "ẹ" + circumflex, "ê" + dot below, "e" + dot below + circumflex.
std::vector<std::u32string> canonicalSpellings(char32_t u);

}  // namespace quillane
