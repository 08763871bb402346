// What each glyph of a drawing stands for, found from the characters drawn and the font's own
// map: the cases shaping makes in the scripts of the code pages, with made-up glyph numbers.
#include "tools/writer/glyphtexts.h"

#include <gtest/gtest.h>

namespace writer {
namespace {

struct Case {
    const char* name;
    std::u32string characters;
    QList<quint32> direct;  // each character's own glyph in the font
    ComposedGlyphs composed;
    QList<quint32> glyphs;  // what shaping drew, in logical order
    QStringList texts;      // what each glyph stands for
};

QString text(const char32_t* characters) {
    return QString::fromUcs4(characters);
}

TEST(GlyphTexts, EachGlyphStandsForTheCharactersItWasDrawnFor) {
    const Case cases[] = {
        {"one glyph for each character", U"ab", {1, 2}, {}, {1, 2}, {"a", "b"}},
        {"a Latin ligature for two characters",
         U"offer",
         {1, 2, 2, 3, 4},
         {{20, "ff"}},
         {1, 20, 3, 4},
         {"o", "ff", "e", "r"}},
        {"an ideograph whose glyph a radical shares is the ideograph",
         U"日本",
         {5, 6},
         {{5, text(U"日")}},
         {5, 6},
         {text(U"日"), text(U"本")}},
        {"a Thai tone mark the font moved over a vowel",
         U"ปี่",
         {1, 2, 3},
         {},
         {1, 2, 99},
         {text(U"ป"), text(U"ี"), text(U"่")}},
        {"Thai sara am split by shaping, its nikhahit before the tone mark",
         U"น้ำ",
         {1, 2, 60},
         {},
         {1, 50, 2, 51},
         {text(U"น"), "", text(U"้"), text(U"ำ")}},
        {"Arabic letters in their joined forms",
         U"سلام",
         {1, 2, 3, 4},
         {{31, text(U"س")}, {32, text(U"ل")}, {33, text(U"ا")}, {34, text(U"م")}},
         {31, 32, 33, 34},
         {text(U"س"), text(U"ل"), text(U"ا"), text(U"م")}},
        {"the lam-alef ligature", U"لا", {2, 3}, {{40, text(U"لا")}}, {40}, {text(U"لا")}},
        {"a letter and its marks composed into one glyph",
         U"ê\u0323t",
         {1, 2, 3},
         {{70, text(U"ệ")}},
         {70, 3},
         {text(U"ê\u0323"), "t"}},
        {"a zero-width space draws nothing and reads as nothing",
         U"a\u200bb",
         {1, 0, 2},
         {},
         {1, 2},
         {"a", "b"}},
        {"a glyph shaping made up, found for no character, takes what is left",
         U"xy",
         {1, 2},
         {},
         {7, 8},
         {"x", "y"}},
        {"more glyphs than characters left: the rest stand for nothing",
         U"x",
         {1},
         {},
         {7, 8},
         {"x", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<char32_t> characters(c.characters.begin(), c.characters.end());
        EXPECT_EQ(alignGlyphs(c.glyphs, characters, c.direct, c.composed), c.texts);
    }
}

}  // namespace
}  // namespace writer
