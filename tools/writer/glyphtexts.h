#pragma once

#include <QList>
#include <QMultiHash>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <utility>
#include <vector>

class QPainter;
class QTextLayout;

namespace writer {

// The glyphs a font gives to characters that shaping may pick for others (a ligature, a joined
// form, a letter with its marks), each with those characters folded to compatibility form
// (NFKC).
using ComposedGlyphs = QMultiHash<quint32, QString>;

// What each glyph drawn on paper stands for. A glyph is not always one character: a ligature
// stands for two ("ff"), an Arabic letter's joined form for its letter, a Thai tone mark moved
// over a vowel for the mark, and a font may draw two characters (an ideograph and its radical)
// with one glyph. GlyphTexts draws the lines of the pages' layouts glyph by glyph, as Qt would,
// and keeps, page by page and in the order they were drawn, the text each glyph stands for in
// the line it was drawn in. It does not write it anywhere: textlayer.h puts it into a PDF.
class GlyphTexts {
  public:
    // One drawing of glyphs, as a paint device gets it: glyphs [first, first + count) of its
    // page, and whether they run from the right (Hebrew, Arabic).
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
        bool rightToLeft = false;
    };
    // A page's glyphs in the order drawn, their texts one after another (a page can hold tens
    // of thousands of glyphs, so not a string each).
    struct Page {
        QString texts;
        std::vector<quint32> ends;  // where each glyph's text ends in texts
        std::vector<Run> runs;

        QStringView text(std::size_t glyph) const {
            const quint32 start = glyph == 0 ? 0 : ends[glyph - 1];
            return QStringView(texts).mid(start, ends[glyph] - start);
        }
    };

    // Draws line `line` of layout with its top-left at `position`, and keeps its glyphs' texts.
    void drawLine(QPainter& painter, const QTextLayout& layout, int line, const QPointF& position);
    // The glyphs drawn from now on are on the next page.
    void newPage() { pages_.emplace_back(); }

    const std::vector<Page>& pages() const { return pages_; }

  private:
    const ComposedGlyphs& composedGlyphsOf(const QRawFont& font);

    std::vector<Page> pages_{1};
    // The composed glyphs of each font drawn with, found once.
    std::vector<std::pair<QRawFont, ComposedGlyphs>> fonts_;
};

// The texts of the glyphs of one drawing, from the characters it was made of. `glyphs` are its
// glyphs and `characters` its characters, both in logical order; `direct` gives each
// character's own glyph in the font (0 where the font has none), and `composed` the font's
// composed glyphs. A glyph is given the characters it is found to stand for; a
// glyph found for none (a mark the font moved, a form it made) takes the characters left over
// between those found, in order. Exposed for its tests.
QStringList alignGlyphs(const QList<quint32>& glyphs, const QList<char32_t>& characters,
                        const QList<quint32>& direct, const ComposedGlyphs& composed);

}  // namespace writer
