#include "codepage.h"

#include <gtest/gtest.h>

#include <optional>

#ifndef _WIN32
#include <iconv.h>
#endif

namespace quillane {
namespace {

// The conversions are the engine's own and the same on every platform, so one oracle is
// enough: iconv, which Windows lacks. (Windows' own converter is no oracle for the codes a code
// page leaves undefined: it maps them to control characters, and it maps Windows-1255's 0xCA to
// U+05BA where iconv has no character.)
#ifndef _WIN32

// The system's own converter for one byte, or nothing where it calls the byte undefined.
std::optional<std::string> systemDecode(const char* codepage, unsigned char byte) {
    iconv_t cd = iconv_open("UTF-8", codepage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char in[1] = {static_cast<char>(byte)};
    char out[16] = {};
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = 1, outLeft = sizeof out;
    const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                    iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != static_cast<size_t>(-1);
    iconv_close(cd);
    if (!ok || inLeft != 0) return std::nullopt;
    return std::string(out, static_cast<size_t>(outPtr - out));
}

TEST(Codepage, AgreesWithTheSystemConverter) {
    for (const auto& [name, decode, undefined] :
         {std::tuple{"CP1252", &cp1252ToUtf8, false}, std::tuple{"CP1255", &cp1255ToUtf8, true}}) {
        ASSERT_TRUE(systemDecode(name, 'A')) << name << " is not known to iconv";
        for (int c = 1; c <= 255; ++c) {
            const std::string byte(1, static_cast<char>(c));
            const auto expected = systemDecode(name, static_cast<unsigned char>(c));
            std::string ours = decode(byte);
            if (expected) {
                EXPECT_EQ(ours, *expected) << name << " code " << c;
            } else {
                std::string fallback;
                appendUtf8(fallback, undefined ? U'\uFFFD' : static_cast<char32_t>(c));
                EXPECT_EQ(ours, fallback) << name << " undefined code " << c;
            }
        }
    }
}

#endif

TEST(Codepage, Windows1252RoundTripsEveryCode) {
    std::string all;
    for (int c = 0; c <= 255; ++c) all += static_cast<char>(c);
    std::string back;
    ASSERT_TRUE(utf8ToCp1252(cp1252ToUtf8(all), back));
    EXPECT_EQ(back, all);
    EXPECT_EQ(cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
}

TEST(Codepage, NamesTheCharacterWithoutACode) {
    const struct {
        const char* name;
        std::string utf8;
        char32_t bad;
    } cases[] = {
        {"Hebrew letter", "ab\u05D0", U'\u05D0'},
        {"emoji", "\U0001F600", U'\U0001F600'},
        {"truncated sequence", "\xE2\x82", U'\uFFFD'},
        {"overlong encoding", "\xC0\xAF", U'\uFFFD'},
        {"stray continuation byte", "\x80", U'\uFFFD'},
    };
    for (const auto& c : cases) {
        std::string out;
        char32_t bad = 0;
        EXPECT_FALSE(utf8ToCp1252(c.utf8, out, &bad)) << c.name;
        EXPECT_EQ(bad, c.bad) << c.name;
    }
    std::string out;
    ASSERT_TRUE(utf8ToCp1252("caf\u00E9 \u20AC5", out));
    EXPECT_EQ(out,
              "caf\xE9 \x80"
              "5");
}

TEST(Codepage, TitleShowsHebrewLetters) {
    EXPECT_EQ(cp1255ToUtf8("\xE0\xE1 ok"), "\u05D0\u05D1 ok");
}

}  // namespace
}  // namespace quillane
