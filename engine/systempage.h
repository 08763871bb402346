#pragma once

#include <string_view>

namespace quillane {

// The code page Windows gives a POSIX locale ("ru_RU.UTF-8", "zh_TW", "sr_RS@latin"), as Windows
// itself answers for every locale glibc lists (engine/generated/locale_pages.cpp, made by
// scripts/locale-pages). A territory no row has takes the page most locales of its language
// have, a modifier no row has is left out; the default page for C, POSIX, a language Windows
// does not know and one it writes only in Unicode.
int codePageForLocale(std::string_view locale);

// The code page texts are read in when none is named. On Windows the system's ANSI code page;
// where that is UTF-8 or a page we do not have, the one of the user's locale, else the default.
// Elsewhere the page of the locale that LC_ALL, LC_CTYPE or LANG names, the first one set.
int systemCodePage();

// The page asked for, or the system's where the page is 0, the way every command line and file
// of ours says that it names none.
int codePageOrSystem(int page);

}  // namespace quillane
