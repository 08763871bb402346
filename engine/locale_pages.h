#pragma once

#include <span>
#include <string_view>

namespace quillane {

// A POSIX locale ("sr_RS@latin": language, territory, modifier) and the ANSI code page Windows
// gives it, one of ours or else the default one. A row without territory is the language's (with
// that modifier): the page most of its locales have.
struct LocalePage {
    std::string_view language;   // "sr"
    std::string_view territory;  // "RS"; empty in a language's row
    std::string_view modifier;   // "latin", without the "@"; empty for none
    std::string_view
        windows;  // Windows' name of the locale, "sr-Latn-RS"; empty in a language's row
    int page;
};

// Every locale glibc lists, and its language, as scripts/locale-pages made them from Windows'
// own answers (engine/generated/locale_pages.cpp).
std::span<const LocalePage> localePages();

}  // namespace quillane
