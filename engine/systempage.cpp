#include "engine/systempage.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/codepage.h"
#include "engine/locale_pages.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quillane {

namespace {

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
    // language[_territory][.charset][@modifier]
    const std::size_t at = locale.find('@');
    const std::string_view modifier = at == std::string_view::npos ? "" : locale.substr(at + 1);
    const std::string_view name = locale.substr(0, std::min(at, locale.find('.')));
    const std::size_t underscore = name.find('_');
    const std::string_view language = name.substr(0, underscore);
    const std::string_view territory =
        underscore == std::string_view::npos ? "" : name.substr(underscore + 1);
    // The locale itself; else its language with its modifier, as a territory in no row has it;
    // else the locale without a modifier the table does not have; else the language alone.
    const std::pair<std::string_view, std::string_view> narrowest[] = {
        {territory, modifier}, {"", modifier}, {territory, ""}, {"", ""}};
    for (const auto& [t, m] : narrowest)
        for (const LocalePage& row : localePages())
            if (row.language == language && row.territory == t && row.modifier == m)
                return row.page;
    return kDefaultCodePage;
}

int systemCodePage() {
#ifdef _WIN32
    return windowsCodePage();
#else
    return codePageForLocale(localeName());
#endif
}

int codePageOrSystem(int page) {
    return page != 0 ? page : systemCodePage();
}

}  // namespace quillane
