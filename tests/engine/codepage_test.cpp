#include "engine/codepage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "engine/codepage_tables.h"
#include "engine/normalization.h"
#include "tests/support/testdata.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace quillane {
namespace {

// The one character a code page makes of some bytes, or nothing.
std::optional<char32_t> only(const std::string& utf8) {
    std::size_t pos = 0;
    const char32_t u = utf8.empty() ? 0 : nextUtf8(utf8, pos);
    if (utf8.empty() || pos != utf8.size()) return std::nullopt;
    return u;
}

// The system's own converter is the reference: iconv from the C library here, Windows' own
// conversion function on Windows (and under Wine). It gives the one character of a code or pair
// of codes, or nothing where it has none.
class Reference {
  public:
#ifdef _WIN32
    explicit Reference(int page) : page_(page) {}
    bool known() const {
        return IsValidCodePage(static_cast<UINT>(page_));
    }
    std::optional<char32_t> decode(const std::string& bytes) const {
        wchar_t wide[4];
        const int n = MultiByteToWideChar(static_cast<UINT>(page_), MB_ERR_INVALID_CHARS,
                                          bytes.data(), static_cast<int>(bytes.size()), wide, 4);
        if (n != 1) return std::nullopt;
        return static_cast<char32_t>(wide[0]);
    }

  private:
    int page_;
#else
    explicit Reference(int page)
        : cd_(iconv_open("UTF-32LE", ("CP" + std::to_string(page)).c_str())) {}
    ~Reference() {
        if (known()) iconv_close(cd_);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    bool known() const {
        return cd_ != reinterpret_cast<iconv_t>(-1);
    }
    std::optional<char32_t> decode(const std::string& bytes) const {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string in = bytes;
        char32_t out[4] = {};
        char* inPtr = in.data();
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = in.size(), outLeft = sizeof out;
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0 || sizeof out - outLeft != sizeof(char32_t))
            return std::nullopt;
        return out[0];
    }

  private:
    iconv_t cd_;
#endif
};

bool isDoubleByte(int page) {
    return page == 932 || page == 936 || page == 949 || page == 950;
}

bool isPrivateUse(char32_t u) {
    return u >= 0xE000 && u <= 0xF8FF;
}

// Where the reference has no character and we have one: a code the page leaves undefined in the
// control range reads as that control character (as Windows reads it), a user-defined pair as
// the private-use character Windows gives it, and a byte that begins no character as a
// character of its own. Anything else is a difference to explain, and only one is known: the
// Hebrew point qamats qatan that Windows added at 0xCA of Windows-1255.
bool acceptedWithoutReference(int page, const std::string& bytes, char32_t ours) {
    if (page == 1255 && bytes == "\xCA") return ours == 0x05BA;
    const auto first = static_cast<unsigned char>(bytes[0]);
    return isByteCharacter(ours) ? ours == byteCharacter(first) : isPrivateUse(ours);
}

// Every code of every single-byte page, and every pair of every double-byte page (each lead
// byte with each trail byte), against the reference.
TEST(CodePage, AgreesWithTheSystemConverterOnEveryCode) {
    for (const CodePage& page : codePages()) {
        SCOPED_TRACE(page.number);
        const Reference reference(page.number);
        ASSERT_TRUE(reference.known());
        int agreed = 0;
        for (int first = 0x80; first <= 0xFF; ++first) {
            std::vector<std::string> codes{std::string(1, static_cast<char>(first))};
            for (int trail = 0x40; isDoubleByte(page.number) && trail <= 0xFE; ++trail)
                codes.push_back(codes[0] + static_cast<char>(trail));
            for (const std::string& bytes : codes) {
                const auto ours = only(toUtf8(bytes, page.number));
                const auto theirs = reference.decode(bytes);
                if (theirs) {
                    EXPECT_EQ(ours, theirs)
                        << "code " << std::hex << first << " of " << bytes.size();
                    agreed += ours == theirs;
                } else if (ours) {
                    EXPECT_TRUE(acceptedWithoutReference(page.number, bytes, *ours))
                        << "code " << std::hex << first << " of " << bytes.size() << " reads as "
                        << static_cast<unsigned>(*ours);
                }
            }
        }
        // Each page holds a full alphabet or more, so a reference that answered nothing would
        // have proved nothing.
        EXPECT_GT(agreed, isDoubleByte(page.number) ? 7000 : 90);
    }
}

TEST(CodePage, KnownLettersOfEachPage) {
    const struct {
        int page;
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {874, "\xA1\xD2", "\u0E01\u0E32"},
        {932, "\x93\xFA\x96\x7B\xB1", "\u65E5\u672C\uFF71"},
        {936, "\xD6\xD0\xCE\xC4\x80", "\u4E2D\u6587\u20AC"},
        {949, "\xC7\xD1\xB1\xDB", "\uD55C\uAE00"},
        {950, "\xA4\xA4\xA4\xE5", "\u4E2D\u6587"},
        {1250,
         "\xB3\xF3"
         "d\xBF",
         "\u0142\u00F3d\u017C"},
        {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "\u041F\u0440\u0438\u0432\u0435\u0442"},
        {1252, "caf\xE9 \x80", "caf\u00E9 \u20AC"},
        {1253, "\xE1\xE2\xE3", "\u03B1\u03B2\u03B3"},
        {1254, "\xFE\xF0\xFD", "\u015F\u011F\u0131"},
        {1255, "\xF9\xEC\xE5\xED", "\u05E9\u05DC\u05D5\u05DD"},
        {1256, "\xE3\xD1\xCD\xC8\xC7", "\u0645\u0631\u062D\u0628\u0627"},
        {1257, "\xE0\xFE", "\u0105\u017E"},
        {1258, "Vi\xEA\xF2t", "Vi\u00EA\u0323t"},
        // The first and last pair of each user-defined area (which the reference leaves out)
        // as the private-use characters Windows gives them.
        {932, "\xF0\x40\xF9\xFC", "\uE000\uE757"},
        {936, "\xAA\xA1\xAF\xFE\xF8\xA1\xFE\xFE\xA1\x40\xA7\xA0",
         "\uE000\uE233\uE234\uE4C5\uE4C6\uE765"},
        {949, "\xC9\xA1\xFE\xFE", "\uE000\uE0BB"},
        {950, "\xFA\x40\xFE\xFE\x8E\x40\xA0\xFE\x81\x40\x8D\xFE\xC6\xA1\xC8\xFE",
         "\uE000\uE310\uE311\uEEB7\uEEB8\uF6B0\uF6B1\uF848"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUtf8(c.bytes, c.page), c.utf8) << c.page;
        const auto back = fromUtf8(c.utf8, c.page);
        ASSERT_TRUE(back.ok()) << c.page;
        EXPECT_EQ(*back.value, c.bytes) << c.page;
    }
}

// Whatever bytes a file holds come back from UTF-8 as they were, in every page.
TEST(CodePage, EveryTextSurvivesTheTripToUtf8AndBack) {
    const struct {
        const char* name;
        std::string bytes;
    } edges[] = {
        {"every single code",
         [] {
             std::string all;
             for (int c = 1; c <= 255; ++c) all += static_cast<char>(c);
             return all;
         }()},
        {"a lone lead byte at the end", "ab\x81"},
        {"a lead byte before a byte that is no trail", "\x81\x20\x82\x0D"},
        {"a lead byte before a lead byte", "\x81\x81\x40"},
        {"undefined codes", "\xFF\xA0\xFD\xFE\x80\xDB"},
        {"pairs Windows writes otherwise", "\xED\x40\x87\x90\xF9\xF9\xA1\xC3"},
        {"user-defined pairs", "\xF0\x40\xAA\xA1\xFA\x40"},
        {"nothing", ""},
    };
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const CodePage& page : codePages()) {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto& e : edges) texts.emplace_back(e.name, e.bytes);
        for (int round = 0; round < 300; ++round) {
            std::string bytes(static_cast<std::size_t>(byte(random) % 24), '\0');
            for (char& b : bytes) b = static_cast<char>(byte(random) | 0x01);
            texts.emplace_back("random text " + std::to_string(round), bytes);
        }
        for (const auto& [name, bytes] : texts) {
            const auto back = fromUtf8(toUtf8(bytes, page.number, Decoding::exact), page.number);
            ASSERT_TRUE(back.ok()) << page.number << ": " << name;
            EXPECT_EQ(*back.value, bytes) << page.number << ": " << name;
        }
    }
}

std::u32string utf32(std::string_view utf8) {
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();) out += nextUtf8(utf8, pos);
    return out;
}

std::string utf8(std::u32string_view text) {
    std::string out;
    for (const char32_t u : text) appendUtf8(out, u);
    return out;
}

// Keyboards write one-piece letters that some pages build from a base and a combining mark.
TEST(CodePage, ALetterAPageLacksGoesInAsTheSameTextInLettersItHas) {
    const struct {
        int page;
        std::string utf8;
        std::string bytes;
        std::string readBack;
    } cases[] = {
        {1258, "Kh\u1EA3o s\u00E1t gi\u1EA5c ng\u1EE7",
         "Kha\xD2o s\xE1t gi\xE2\xEC"
         "c ngu\xD2",
         "Kha\u0309o s\u00E1t gi\u00E2\u0301c ngu\u0309"},
        {1258, "\u1EDD", "\xF5\xCC", "\u01A1\u0300"},  // the horn stays on its letter
        // A letter with a circumflex or breve and a dot below: the page has the letter with
        // the first mark and the second as a combining mark.
        {1258, "Ti\u1EBFng Vi\u1EC7t", "Ti\xEA\xECng Vi\xEA\xF2t",
         "Ti\u00EA\u0301ng Vi\u00EA\u0323t"},
        {1258, "\u1EB6\u1EAD\u1ED9", "\xC3\xF2\xE2\xF2\xF4\xF2",
         "\u0102\u0323\u00E2\u0323\u00F4\u0323"},
        {1255, "\uFB2A", "\xF9\xD1", "\u05E9\u05C1"},
        {1253, "\u1F71", "\xDC", "\u03AC"},  // one letter for another that is the same
        {1252, "\u212B", "\xC5", "\u00C5"},
    };
    for (const auto& c : cases) {
        const auto bytes = fromUtf8(c.utf8, c.page);
        ASSERT_TRUE(bytes.ok()) << c.page << " " << c.utf8;
        EXPECT_EQ(*bytes.value, c.bytes) << c.page << " " << c.utf8;
        EXPECT_EQ(toUtf8(c.bytes, c.page), c.readBack) << c.page;
    }
    EXPECT_EQ(pagesWith(U'\u1EA3'), (std::vector<int>{1258}));
}

// Every letter Unicode takes apart, written in every page that can write it, reads back as
// the same text, and written taken apart (as some editors save text) gives the same bytes
// wherever the page cannot keep the pieces as they stand.
TEST(CodePage, EverySpellingOfALetterIsWrittenAsTheSameText) {
    for (const CodePage& page : codePages()) {
        int written = 0;
        for (char32_t u = 0xA0; u < 0x30000; ++u) {
            if (u >= 0xD800 && u < 0xE000) continue;
            const std::u32string pieces = decomposed(std::u32string(1, u));
            if (pieces.size() == 1 && pieces[0] == u) continue;
            char name[16];
            std::snprintf(name, sizeof name, "%d U+%04X", page.number, unsigned(u));
            const auto whole = fromUtf8(utf8(std::u32string(1, u)), page.number);
            const auto apart = fromUtf8(utf8(pieces), page.number);
            if (!whole.ok()) {
                EXPECT_FALSE(apart.ok()) << name;
                continue;
            }
            ++written;
            EXPECT_EQ(decomposed(utf32(toUtf8(*whole.value, page.number))), pieces) << name;
            ASSERT_TRUE(apart.ok()) << name;
            const bool keptAsTheyStand = std::all_of(pieces.begin(), pieces.end(), [&](char32_t p) {
                return fromUtf8(utf8(std::u32string(1, p)), page.number).ok();
            });
            if (!keptAsTheyStand) {
                EXPECT_EQ(*apart.value, *whole.value) << name;
            }
        }
        EXPECT_GT(written, 0) << page.number;
    }
}

// Vietnamese: every vowel with every tone mark, in both cases, composed or taken apart, is
// written and reads back as the same letter.
TEST(CodePage, VietnameseIsWrittenWhole) {
    const std::u32string vowels = U"aăâeêioôơuưyAĂÂEÊIOÔƠUƯY";
    const std::u32string tones = U"\u0300\u0301\u0303\u0309\u0323";
    for (const char32_t vowel : vowels) {
        for (const char32_t tone : tones) {
            const std::u32string letter = composed(std::u32string{vowel, tone});
            ASSERT_EQ(letter.size(), 1u) << utf8(std::u32string{vowel, tone});
            const auto bytes = fromUtf8(utf8(letter), 1258);
            ASSERT_TRUE(bytes.ok()) << utf8(letter);
            EXPECT_EQ(composed(utf32(toUtf8(*bytes.value, 1258))), letter) << utf8(letter);
            const auto apart = fromUtf8(utf8(decomposed(letter)), 1258);
            ASSERT_TRUE(apart.ok()) << utf8(letter);
            EXPECT_EQ(composed(utf32(toUtf8(*apart.value, 1258))), letter) << utf8(letter);
        }
    }
    EXPECT_EQ(*fromUtf8("\u0110\u0111", 1258).value, "\xD0\xF0");  // đ has no tone
}

// Text taken apart is put together for the pages that have the letter whole.
TEST(CodePage, TextTakenApartIsWrittenAsTheLetter) {
    const struct {
        int page;
        std::string apart;
        std::string bytes;
    } cases[] = {
        {1252, "Cafe\u0301", "Caf\xE9"},
        {1252, "A\u030Angstr\u00F6m", "\xC5ngstr\xF6m"},
        {1250, "c\u030C", "\xE8"},
        {1251, "\u0438\u0306", "\xE9"},
        {1253, "\u03B1\u0301", "\xDC"},
        {932, "\u304B\u3099", "\x82\xAA"},
        {949, "\u1100\u1161\u11A8", "\xB0\xA2"},
        {1256, "\u0627\u0653", "\xC2"},
    };
    for (const auto& c : cases) {
        const auto bytes = fromUtf8(c.apart, c.page);
        ASSERT_TRUE(bytes.ok()) << c.page << " " << c.apart;
        EXPECT_EQ(*bytes.value, c.bytes) << c.page << " " << c.apart;
    }
}

TEST(CodePage, ABytesWithoutACharacterReadsAsOneOfItsOwn) {
    EXPECT_EQ(toUtf8("\x81\x8D\x8F\x90\x9D", 1252), "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(toUtf8("\xAA", 1253), "\U000F00AA");
    EXPECT_EQ(toUtf8("\x81", 932), "\u0081");  // a lead byte that ends the text
    EXPECT_EQ(toUtf8("\x93 ", 932), "\u0093 ");
    // A pair whose character Windows writes as another pair reads as that character, except
    // where every byte must come back: there it is a character of its own.
    EXPECT_EQ(toUtf8("\xED\x40", 932), "\u7E8A");
    EXPECT_EQ(toUtf8("\xED\x40", 932, Decoding::exact), "\U000FED40");
    EXPECT_EQ(toUtf8("\x87\x96\x9F\x40", 932), "\u22A5\u6A97");
    EXPECT_EQ(toUtf8("\x87\x96\x9F\x40", 932, Decoding::exact), "\U000F8796\u6A97");
    EXPECT_EQ(*fromUtf8("\u7E8A", 932).value, "\xFA\x5C");
}

// Each of the 408 pairs that 932 and 950 keep as bytes is one character, as the player reads it,
// also where every byte must come back: a character of its own there, with what follows it read
// as the player shows it. Written as a lone lead byte followed by its trail byte, it is refused:
// the player would read the two as the pair.
TEST(CodePage, APairKeptAsBytesIsOneCharacterAsThePlayerReadsIt) {
    const std::pair<int, std::string> pages[] = {{932, "\x93\xFA"}, {950, "\xA4\xA4"}};
    std::size_t kept = 0;
    for (const auto& [page, word] : pages) {
        for (const std::string& pair : test::keptPairs(page)) {
            ++kept;
            const auto lead = static_cast<unsigned char>(pair[0]);
            const auto trail = static_cast<unsigned char>(pair[1]);
            char name[32];
            std::snprintf(name, sizeof name, "%d: 0x%02X%02X", page, lead, trail);
            const std::string shownAfter = toUtf8(word, page);
            ASSERT_EQ(toUtf8(pair + word, page), toUtf8(pair, page) + shownAfter) << name;

            const std::string exact = utf8(std::u32string(1, pairCharacter(lead, trail)));
            EXPECT_EQ(toUtf8(pair + word, page, Decoding::exact), exact + shownAfter) << name;
            const auto back = fromUtf8(exact + shownAfter, page);
            ASSERT_TRUE(back.ok()) << name;
            EXPECT_EQ(*back.value, pair + word) << name;

            const std::string apart = utf8(std::u32string(1, byteCharacter(lead))) +
                                      toUtf8(pair.substr(1) + word, page, Decoding::exact);
            const auto refused = fromUtf8(apart, page);
            EXPECT_FALSE(refused.ok()) << name;
            EXPECT_EQ(refused.error, byteCharacter(lead)) << name;
        }
    }
    EXPECT_EQ(kept, 408u);
}

// A character that stands for a byte is that byte only where the byte is no character: never
// a letter that reads back as something else. One that stands for a pair is that pair only
// where the page keeps it as bytes.
TEST(CodePage, ACharacterOfAByteIsWrittenOnlyWhereTheByteIsNoCharacter) {
    const struct {
        const char* name;
        int page;
        std::string utf8;
        std::optional<std::string> bytes;  // none: refused, blaming the byte's character
    } cases[] = {
        {"an undefined code", 1252, "\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
        {"the euro sign's code", 1252, "\u0080", std::nullopt},
        {"a Cyrillic letter's code", 1251, "\u0081", std::nullopt},
        {"a high undefined code", 1253, "\U000F00AA", "\xAA"},
        {"the no-break space's code", 1252, "\U000F00A0", std::nullopt},
        {"a lead byte at the end", 932, "a\u0081", "a\x81"},
        {"a lead byte before a blank", 932, "\u0093 ", "\x93 "},
        {"a lead byte the next byte would join", 932, "\u0081@", std::nullopt},
        {"a lead byte the next byte would join into a pair kept as bytes", 932, "\U000F00ED@",
         std::nullopt},
        {"pairs kept as bytes", 932, "\U000FED40\U000F8796", "\xED@\x87\x96"},
        {"a pair the page writes as itself", 932, "\U000F81DB", std::nullopt},
        {"a pair another page keeps", 936, "\U000FED40", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto out = fromUtf8(c.utf8, c.page);
        if (!c.bytes) {
            ASSERT_FALSE(out.ok()) << c.name;
            EXPECT_TRUE(isByteCharacter(out.error) || isPairCharacter(out.error)) << c.name;
            continue;
        }
        ASSERT_TRUE(out.ok()) << c.name;
        EXPECT_EQ(*out.value, *c.bytes) << c.name;
    }
}

// Whatever text a page accepts reads back as a text that it writes as the same bytes again.
TEST(CodePage, AcceptedTextReadsBackAsTheSameBytes) {
    const std::u32string alphabet =
        U"aeo \u00E9\u00C5\u0301\u0302\u0323\u0309\u0300\u1EC7\u01A1\u0430\u0439\u0306\u03B1"
        U"\u05E9\u05C1\u0627\u0653\u0E01\u0E31\u304B\u3099\u1100\u1161\u11A8\u4E00\u20AC"
        U"\u0080\u0081\u0093\U000F00A0\U000F00AA\U000F00ED@\u7E8A\U000FED40\U000FA2CC";
    std::mt19937 random(20261214);
    for (const CodePage& page : codePages()) {
        // The letters the page writes on their own, and every mark.
        std::u32string letters;
        for (const char32_t u : alphabet) {
            if (combiningClass(u) != 0 || fromUtf8(utf8(std::u32string(1, u)), page.number).ok())
                letters += u;
        }
        std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
        int accepted = 0;
        for (int round = 0; round < 3000; ++round) {
            std::u32string text(1 + round % 7, U' ');
            for (char32_t& u : text) u = letters[pick(random)];
            const auto bytes = fromUtf8(utf8(text), page.number);
            if (!bytes.ok()) continue;
            ++accepted;
            const auto again =
                fromUtf8(toUtf8(*bytes.value, page.number, Decoding::exact), page.number);
            ASSERT_TRUE(again.ok()) << page.number << " " << utf8(text);
            EXPECT_EQ(*again.value, *bytes.value) << page.number << " " << utf8(text);
        }
        EXPECT_GT(accepted, 300) << page.number;
    }
}

TEST(CodePage, NamesTheCharacterAPageCannotWrite) {
    const struct {
        const char* name;
        int page;
        std::string utf8;
        char32_t bad;
    } cases[] = {
        {"Cyrillic in Western European", 1252, "ab\u041F", U'\u041F'},
        {"Hebrew in Cyrillic", 1251, "\u05D0", U'\u05D0'},
        {"kana in Korean's neighbour", 1250, "\u30A2", U'\u30A2'},
        {"emoji", 932, "\U0001F600", U'\U0001F600'},
        {"truncated sequence", 1252, "\xE2\x82", U'\uFFFD'},
        {"overlong encoding", 949, "\xC0\xAF", U'\uFFFD'},
        {"stray continuation byte", 1251, "\x80", U'\uFFFD'},
    };
    for (const auto& c : cases) {
        const auto out = fromUtf8(c.utf8, c.page);
        EXPECT_FALSE(out.ok()) << c.name;
        EXPECT_EQ(out.error, c.bad) << c.name;
    }
}

TEST(CodePage, ListsThePagesThatCanWriteACharacter) {
    // The single-byte pages first, then the double-byte ones.
    EXPECT_EQ(pagesWith(U'\u041F'), (std::vector<int>{1251, 932, 936, 949}));
    EXPECT_EQ(pagesWith(U'\u05D0'), (std::vector<int>{1255}));
    EXPECT_EQ(pagesWith(U'\u00E9'), (std::vector<int>{1250, 1252, 1254, 1256, 1257, 1258, 936}));
    EXPECT_EQ(pagesWith(U'\u20AC'), (std::vector<int>{874, 1250, 1251, 1252, 1253, 1254, 1255, 1256,
                                                      1257, 1258, 936, 949, 950}));
    EXPECT_EQ(pagesWith(U'\u1EC7'), (std::vector<int>{1258}));
    EXPECT_TRUE(pagesWith(U'\U0001F600').empty());
    EXPECT_TRUE(pagesWith(byteCharacter(0xAA)).empty());
}

TEST(CodePage, ListsThePagesByNumber) {
    EXPECT_EQ(codePageList(),
              "874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, "
              "1257, 1258");
    EXPECT_TRUE(isCodePage(1251));
    EXPECT_FALSE(isCodePage(65001));
    EXPECT_EQ(scriptOf(1251), "Cyrillic");
    EXPECT_EQ(scriptOf(437), "");
}

}  // namespace
}  // namespace quillane
