#include "systempage.h"

#include <algorithm>
#include <cstdlib>

#include "codepage.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quillane {

namespace {

// A language (ISO 639 code), optionally only in a territory or with a modifier, and its page.
// The first row that matches counts, so the narrower rows of a language come first.
struct LocalePage {
    std::string_view language;
    std::string_view territoryOrModifier;  // "TW", "@latin"; empty for any
    int page;
};

constexpr LocalePage kLocalePages[] = {
    // Cyrillic
    {"ru", "", 1251},
    {"uk", "", 1251},
    {"be", "", 1251},
    {"bg", "", 1251},
    {"mk", "", 1251},
    {"sr", "@latin", 1250},
    {"sr", "", 1251},
    {"kk", "", 1251},
    {"ky", "", 1251},
    {"tg", "", 1251},
    {"tt", "", 1251},
    {"ba", "", 1251},
    {"mn", "", 1251},
    {"uz", "@cyrillic", 1251},
    {"az", "@cyrillic", 1251},
    // Central European
    {"pl", "", 1250},
    {"cs", "", 1250},
    {"sk", "", 1250},
    {"hu", "", 1250},
    {"sl", "", 1250},
    {"hr", "", 1250},
    {"bs", "", 1250},
    {"ro", "", 1250},
    {"sq", "", 1250},
    {"tk", "", 1250},
    {"hsb", "", 1250},
    {"dsb", "", 1250},
    // Greek, Turkish, Hebrew
    {"el", "", 1253},
    {"tr", "", 1254},
    {"az", "", 1254},
    {"uz", "", 1254},
    {"he", "", 1255},
    {"yi", "", 1255},
    // Arabic script
    {"ar", "", 1256},
    {"fa", "", 1256},
    {"ur", "", 1256},
    {"ps", "", 1256},
    {"ug", "", 1256},
    {"ckb", "", 1256},
    {"sd", "", 1256},
    // Baltic, Vietnamese, Thai
    {"lt", "", 1257},
    {"lv", "", 1257},
    {"et", "", 1257},
    {"vi", "", 1258},
    {"th", "", 874},
    // East Asian
    {"ja", "", 932},
    {"ko", "", 949},
    {"zh", "TW", 950},
    {"zh", "HK", 950},
    {"zh", "MO", 950},
    {"zh", "", 936},
};

#ifdef _WIN32
int windowsCodePage() {
    const int system = static_cast<int>(GetACP());
    if (isCodePage(system)) return system;
    DWORD user = 0;
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT,
                        LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&user), sizeof user / sizeof(WCHAR)) > 0 &&
        isCodePage(static_cast<int>(user)))
        return static_cast<int>(user);
    return kDefaultCodePage;
}
#else
// The locale that decides the character type: the first of these that is set and not empty.
std::string_view localeName() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}
#endif

}  // namespace

int codePageForLocale(std::string_view locale) {
    const std::size_t at = locale.find('@');
    const std::string_view modifier = at == std::string_view::npos ? "" : locale.substr(at);
    const std::string_view name = locale.substr(0, std::min(at, locale.find('.')));
    const std::size_t underscore = name.find('_');
    const std::string_view language = name.substr(0, underscore);
    const std::string_view territory =
        underscore == std::string_view::npos ? "" : name.substr(underscore + 1);
    for (const LocalePage& row : kLocalePages) {
        if (row.language != language) continue;
        const std::string_view narrower = row.territoryOrModifier;
        if (narrower.empty() || narrower == territory || narrower == modifier) return row.page;
    }
    return kDefaultCodePage;
}

int systemCodePage() {
#ifdef _WIN32
    return windowsCodePage();
#else
    return codePageForLocale(localeName());
#endif
}

}  // namespace quillane
