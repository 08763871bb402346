#pragma once

#include <string>
#include <string_view>

namespace quillane {

// Conversions between the 8-bit texts of a questionnaire and UTF-8, identical on every
// platform. Windows-1252 is used for every text; the title is shown as Windows-1255 (Hebrew).
// Codes 0 to 127 are ASCII in both.

// Windows-1252 to Unicode; the five codes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to U+0081, U+008D, U+008F, U+0090, U+009D, so nothing is lost.
char32_t cp1252ToUnicode(unsigned char c);
// Windows-1255 to Unicode; codes the code page leaves undefined map to U+FFFD.
char32_t cp1255ToUnicode(unsigned char c);
// The Windows-1252 code of a Unicode character (with the five mappings above), or -1.
int unicodeToCp1252(char32_t u);

std::string cp1252ToUtf8(std::string_view text);
std::string cp1255ToUtf8(std::string_view text);

// Converts UTF-8 to Windows-1252. On a character that has no code, or on malformed UTF-8,
// returns false and sets *badChar to the offending character (U+FFFD for malformed input).
bool utf8ToCp1252(std::string_view utf8, std::string& out, char32_t* badChar = nullptr);

// Appends the UTF-8 form of u.
void appendUtf8(std::string& out, char32_t u);

}  // namespace quillane
