#include "engine/systempage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/codepage.h"
#include "engine/locale_pages.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quillane {
namespace {

// A row's POSIX name, language[_territory][.charset][@modifier].
std::string posixName(const LocalePage& row, std::string_view charset = "") {
    std::string name(row.language);
    if (!row.territory.empty()) name.append("_").append(row.territory);
    name.append(charset);
    if (!row.modifier.empty()) name.append("@").append(row.modifier);
    return name;
}

TEST(SystemPage, ALocaleGetsThePageWindowsGivesIt) {
    const struct {
        const char* locale;
        int page;
    } cases[] = {
        {"ru_RU.UTF-8", 1251},
        {"uk_UA", 1251},
        {"sah_RU.UTF-8", 1251},
        {"sr_RS", 1251},
        {"sr_ME", 1251},
        {"sr_RS@latin", 1250},
        {"sr_ME.UTF-8@latin", 1250},
        {"bs_BA", 1250},
        {"bs_BA@cyrillic", 1251},
        {"uz_UZ", 1254},
        {"uz_UZ.UTF-8@cyrillic", 1251},
        {"pl_PL.UTF-8", 1250},
        {"el_GR.UTF-8", 1253},
        {"tr_TR", 1254},
        {"az_AZ", 1254},
        {"he_IL.UTF-8", 1255},
        {"iw_IL", 1255},
        {"ar_EG", 1256},
        {"fa_IR", 1256},
        {"pa_PK.UTF-8", 1256},
        {"lt_LT", 1257},
        {"vi_VN", 1258},
        {"th_TH.UTF-8", 874},
        {"ja_JP.UTF-8", 932},
        {"zh_CN.UTF-8", 936},
        {"ko_KR.EUC-KR", 949},
        {"zh_TW.UTF-8", 950},
        {"zh_HK", 950},
        {"zh_MO", 950},
        {"en_US.UTF-8", 1252},
        {"fr_FR@euro", 1252},
        {"ca_ES.UTF-8@valencia", 1252},
        // Written only in Unicode in Windows
        {"hi_IN.UTF-8", 1252},
        // A territory no row has: the page of most locales of the language
        {"ru_XX.UTF-8", 1251},
        {"zh_XX", 936},
        {"sr_XK@latin", 1250},
        // A modifier no row has
        {"ru_RU@nonsense", 1251},
        {"sr_RS.UTF-8@nonsense", 1251},
        // The language alone
        {"de", 1252},
        {"ru", 1251},
        {"ja", 932},
        {"C", 1252},
        {"POSIX", 1252},
        {"C.UTF-8", 1252},
        {"", 1252},
        {"rum_XX", 1252},
        {"_RU", 1252},
        {"@cyrillic", 1252},
    };
    for (const auto& c : cases) EXPECT_EQ(codePageForLocale(c.locale), c.page) << c.locale;
}

// Every row of the table is found by its own name, with a character set or without.
TEST(SystemPage, EveryLocaleOfTheTableGetsItsRow) {
    ASSERT_FALSE(localePages().empty());
    for (const LocalePage& row : localePages()) {
        EXPECT_TRUE(isCodePage(row.page)) << posixName(row) << ": " << row.page;
        EXPECT_EQ(codePageForLocale(posixName(row)), row.page) << posixName(row);
        EXPECT_EQ(codePageForLocale(posixName(row, ".UTF-8")), row.page)
            << posixName(row, ".UTF-8");
    }
}

// What Windows answered for every locale of the table when the table was made
// (tests/data/windows-locale-pages.txt, one "name page" or "name unknown" a line), held against
// the whole table where Windows cannot be asked again: no row differs from Windows' answer by
// the table's rule (one of ours, else the default page), and none is missing from it.
TEST(SystemPage, EveryLocaleGetsThePageWindowsAnswered) {
    std::ifstream file(QUILLANE_TEST_DATA_DIR "/windows-locale-pages.txt");
    ASSERT_TRUE(file) << "tests/data/windows-locale-pages.txt cannot be read";
    std::map<std::string, int, std::less<>> answered;
    for (std::string name, answer; file >> name >> answer;) {
        const int page = answer == "unknown" ? 0 : std::stoi(answer);
        answered[name] = isCodePage(page) ? page : kDefaultCodePage;
    }
    int checked = 0;
    for (const LocalePage& row : localePages()) {
        if (row.windows.empty()) continue;  // a language's row
        const auto answer = answered.find(row.windows);
        if (answer == answered.end()) {
            ADD_FAILURE() << posixName(row) << ": Windows was not asked of " << row.windows;
            continue;
        }
        EXPECT_EQ(codePageForLocale(posixName(row)), answer->second)
            << posixName(row) << ", in Windows " << row.windows;
        ++checked;
    }
    EXPECT_GT(checked, 300) << "glibc lists more locales than the table has";
}

#ifdef _WIN32
// The page Windows gives a locale now, by the table's rule: one of ours, else the default.
int windowsPage(std::string_view name) {
    const std::wstring wide(name.begin(), name.end());
    DWORD page = 0;
    if (wide.empty() || !IsValidLocaleName(wide.c_str()) ||
        GetLocaleInfoEx(wide.c_str(), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&page), sizeof page / sizeof(WCHAR)) <= 0 ||
        !isCodePage(static_cast<int>(page)))
        return kDefaultCodePage;
    return static_cast<int>(page);
}

// The table is what Windows answers for every locale glibc lists, named as Windows names it.
TEST(SystemPage, EveryLocaleGetsThePageWindowsGivesItNow) {
    int checked = 0;
    for (const LocalePage& row : localePages()) {
        if (row.windows.empty()) continue;  // a language's row
        EXPECT_EQ(codePageForLocale(posixName(row)), windowsPage(row.windows))
            << posixName(row) << ", in Windows " << row.windows;
        ++checked;
    }
    EXPECT_GT(checked, 300) << "glibc lists more locales than the table has";
}
#endif

#ifndef _WIN32
// Sets LC_ALL, LC_CTYPE and LANG for as long as it lives, and then puts back what they were.
class LocaleVariables {
  public:
    LocaleVariables() {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (const char* value = std::getenv(kNames[i])) saved_[i] = value;
    }
    ~LocaleVariables() { set(saved_); }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

    // Each variable's value, or nothing to unset it.
    void set(const std::array<std::optional<std::string>, 3>& values) {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (values[i])
                setenv(kNames[i], values[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

    static constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_CTYPE", "LANG"};

  private:
    std::array<std::optional<std::string>, 3> saved_;
};

std::string describe(const std::array<std::optional<std::string>, 3>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += i ? ", " : "";
        text += LocaleVariables::kNames[i];
        text += values[i] ? "=\"" + *values[i] + "\"" : " unset";
    }
    return text;
}

// The locale that decides is the first of LC_ALL, LC_CTYPE and LANG that is set and not empty.
TEST(SystemPage, TheSystemPageFollowsTheLocaleThatDecidesCharacters) {
    using Values = std::array<std::optional<std::string>, 3>;
    const struct {
        Values values;
        int page;
    } cases[] = {
        {{"el_GR.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8"}, 1253},
        {{"", "ru_RU.UTF-8", "ja_JP.UTF-8"}, 1251},
        {{std::nullopt, "sr_RS.UTF-8@latin", "ja_JP.UTF-8"}, 1250},
        {{std::nullopt, std::nullopt, "ja_JP.UTF-8"}, 932},
        {{"", "", "pa_PK.UTF-8"}, 1256},
        {{std::nullopt, "", ""}, 1252},
        {{std::nullopt, std::nullopt, std::nullopt}, 1252},
    };
    LocaleVariables variables;
    for (const auto& c : cases) {
        variables.set(c.values);
        EXPECT_EQ(systemCodePage(), c.page) << describe(c.values);
    }
}
#else
// The cross build runs its tests under Wine with LANG set to a locale whose Windows code page is
// not the default one; Wine then reports that page as the system's, as Windows does for a user
// of that language, and the player reads in it.
TEST(SystemPage, TheSystemPageIsTheOneWindowsGivesTheLocale) {
    const char* lang = std::getenv("LANG");
    ASSERT_TRUE(lang && codePageForLocale(lang) != kDefaultCodePage)
        << "run with LANG set to a locale of another code page, such as ru_RU.UTF-8";
    EXPECT_EQ(systemCodePage(), codePageForLocale(lang)) << "LANG=" << lang;
}
#endif

}  // namespace
}  // namespace quillane
