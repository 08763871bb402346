#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace quillane {

// Conversions between the 8-bit texts of a questionnaire and UTF-8, for every Windows ANSI code
// page a questionnaire can be written in, the same on every platform. The texts are bytes in
// one of these pages; which page a file uses is not stored in it, and choosing one is left to
// the caller (systempage.h).

// A code page, the script it is for ("Cyrillic"), and whether a character may take two bytes.
struct CodePage {
    int number;
    std::string_view script;
    bool doubleByte = false;
};
// Every page, in the order of their numbers.
std::span<const CodePage> codePages();
bool isCodePage(int number);
// The script of a page ("Cyrillic"); empty for a number that is no page of ours.
std::string_view scriptOf(int number);
// "874, 932, 936, ..., 1258".
std::string codePageList();
inline constexpr int kDefaultCodePage = 1252;

// A byte that begins no character where it stands (a code the page leaves undefined, a lead
// byte without a trail byte that completes it) reads as a character of its own, so that nothing
// is lost: codes 0x80 to 0x9F as the control characters U+0080 to U+009F (as Windows itself
// reads Windows-1252's undefined codes), codes 0xA0 to 0xFF as U+F00A0 to U+F00FF, private-use
// characters no code page has. Writing turns these back into the same byte.
char32_t byteCharacter(unsigned char byte);
bool isByteCharacter(char32_t u);
// The byte a character of byteCharacter stands for.
unsigned char byteOf(char32_t u);

// A pair whose character the page writes as another pair (the 408 duplicates 932 and 950 keep
// as bytes) is one character where every byte must come back, as the player reads it, but one
// of its own: U+F0000 + lead * 256 + trail (0x8796 as U+F8796), private-use characters no code
// page has. Writing turns it back into the same pair, in the page that keeps that pair.
char32_t pairCharacter(unsigned char lead, unsigned char trail);
bool isPairCharacter(char32_t u);

enum class Decoding {
    // Every pair of bytes that has a character reads as it.
    shown,
    // A pair whose character is written as another pair reads as its pairCharacter instead, so
    // that writing the UTF-8 back gives exactly the bytes read; the rest reads as shown.
    exact,
};

// The UTF-8 form of a text in `page` (an unknown page reads as the default one).
std::string toUtf8(std::string_view text, int page, Decoding decoding = Decoding::shown);

// The text in `page` for UTF-8, or the first character the page cannot write (U+FFFD for
// malformed UTF-8). Texts that are the same by Unicode's canonical equivalence are written
// alike: a run of a letter and its combining marks is written as it stands where the page has
// each of its characters, and otherwise composed, with each letter the page lacks written in
// pieces it has that are the same text ("ệ" as "ê" and a combining dot below in 1258; "e" and a
// combining acute in 1252 as "é"). A character that stands for a lone byte (byteCharacter) is
// written as that byte only where the page gives the byte no character of its own, and not
// before a byte it would join into a pair (one the page keeps included). A character that
// stands for a pair (pairCharacter) is written as that pair only where the page keeps it. For
// every text t: fromUtf8(toUtf8(t, page, Decoding::exact), page) == t.
Result<std::string, char32_t> fromUtf8(std::string_view utf8, int page);

// The pages that can write u: the single-byte pages, then the double-byte ones, each in the
// order of codePages().
std::vector<int> pagesWith(char32_t u);

// Appends the UTF-8 form of u.
void appendUtf8(std::string& out, char32_t u);
// Decodes one UTF-8 character at pos and moves past it; a malformed sequence gives U+FFFD and
// moves past its first byte.
char32_t nextUtf8(std::string_view s, std::size_t& pos);

}  // namespace quillane
