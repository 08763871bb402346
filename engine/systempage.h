#pragma once

#include <string_view>

namespace quillane {

// The code page Windows gives a locale's language and territory, for a POSIX locale name
// ("ru_RU.UTF-8", "zh_TW", "sr_RS@latin"): Cyrillic languages 1251, Chinese 936 or, in Taiwan,
// Hong Kong and Macao, 950, and so on; the default page for C, POSIX and every language
// written in none of the other pages.
int codePageForLocale(std::string_view locale);

// The code page texts are read in when none is named. On Windows the system's ANSI code page;
// where that is UTF-8 or a page we do not have, the one of the user's locale, else the default.
// Elsewhere the page of the locale that LC_ALL, LC_CTYPE or LANG names, the first one set.
int systemCodePage();

}  // namespace quillane
