#include "tools/writer/glyphtexts.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace writer {

namespace {

// How far past the next character a glyph is looked for: a mark the font drew in the glyph
// before, or a character that draws nothing, may stand between.
constexpr qsizetype kLookAhead = 6;
// The longest run of characters one glyph is looked for as (a letter with two marks, "ffi").
constexpr qsizetype kLongestComposed = 4;

QString textOf(const QList<char32_t>& characters, qsizetype from, qsizetype to) {
    QString text;
    for (qsizetype i = from; i < to; ++i)
        if (characters[i] != 0x200B) text += QString::fromUcs4(&characters[i], 1);
    return text;
}

class Aligner {
  public:
    Aligner(const QList<quint32>& glyphs, const QList<char32_t>& characters,
            const QList<quint32>& direct, const ComposedGlyphs& composed)
        : glyphs_(glyphs),
          characters_(characters),
          direct_(direct),
          composed_(composed),
          texts_(glyphs.size()) {}

    QStringList align() {
        qsizetype next = 0;        // the first character not yet given to a glyph
        qsizetype lastFound = -1;  // the last glyph found for its characters
        for (qsizetype k = 0; k < glyphs_.size(); ++k) {
            const qsizetype end = std::min(characters_.size(), next + kLookAhead);
            for (qsizetype j = next; j < end; ++j) {
                const qsizetype length = matchAt(glyphs_[k], j);
                if (length == 0) continue;
                share(lastFound + 1, k, next, j);
                texts_[k] = textOf(characters_, j, j + length);
                lastFound = k;
                next = j + length;
                break;
            }
        }
        share(lastFound + 1, glyphs_.size(), next, characters_.size());
        return texts_;
    }

  private:
    // How many characters from `at` the glyph is found to stand for; 0 when it is not found.
    qsizetype matchAt(quint32 glyph, qsizetype at) const {
        if (glyph != 0 && direct_.value(at) == glyph) return 1;
        const QList<QString> forms = composed_.values(glyph);
        if (forms.isEmpty()) return 0;
        const qsizetype longest = std::min(kLongestComposed, characters_.size() - at);
        for (qsizetype length = 1; length <= longest; ++length) {
            const QString folded =
                textOf(characters_, at, at + length).normalized(QString::NormalizationForm_KC);
            if (forms.contains(folded)) return length;
        }
        return 0;
    }

    // The glyphs [firstGlyph, endGlyph), found for no character, share the characters
    // [firstChar, endChar) in order, the last of them taking what is left. With no glyph to take
    // them, the characters go with the glyph found before them (or, at the start, after them).
    void share(qsizetype firstGlyph, qsizetype endGlyph, qsizetype firstChar, qsizetype endChar) {
        if (firstChar >= endChar) return;
        if (firstGlyph == endGlyph) {
            if (firstGlyph > 0)
                texts_[firstGlyph - 1] += textOf(characters_, firstChar, endChar);
            else if (endGlyph < texts_.size())
                texts_[endGlyph].prepend(textOf(characters_, firstChar, endChar));
            return;
        }
        for (qsizetype k = firstGlyph; k < endGlyph && firstChar < endChar; ++k, ++firstChar)
            texts_[k] = textOf(characters_, firstChar, k + 1 == endGlyph ? endChar : firstChar + 1);
    }

    const QList<quint32>& glyphs_;
    const QList<char32_t>& characters_;
    const QList<quint32>& direct_;
    const ComposedGlyphs& composed_;
    QStringList texts_;
};

// Characters a font may draw with a glyph of their own that shaping picks for other characters:
// Latin letters with their marks, the Latin, Armenian and Hebrew ligatures and presentation
// forms, Arabic's joined forms, and the radicals and compatibility ideographs that share an
// ideograph's glyph.
constexpr std::pair<char32_t, char32_t> kComposedRanges[] = {
    {0x00C0, 0x024F}, {0x0386, 0x03CE}, {0x1E00, 0x1EFF}, {0x2F00, 0x2FD5},
    {0xF900, 0xFAFF}, {0xFB00, 0xFDFF}, {0xFE70, 0xFEFF}};

// The glyphs a font gives to those characters, each with what it stands for, folded.
ComposedGlyphs composedGlyphs(const QRawFont& font) {
    QString all;
    for (const auto& [first, last] : kComposedRanges)
        for (char32_t c = first; c <= last; ++c) all += QString::fromUcs4(&c, 1);
    const QList<quint32> glyphs = font.glyphIndexesForString(all);
    ComposedGlyphs composed;
    qsizetype k = 0;
    for (const auto& [first, last] : kComposedRanges)
        for (char32_t c = first; c <= last && k < glyphs.size(); ++c, ++k)
            if (glyphs[k] != 0)
                composed.insert(glyphs[k],
                                QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC));
    return composed;
}

QList<quint32> directGlyphs(const QRawFont& font, const QList<char32_t>& characters) {
    const QString text = QString::fromUcs4(characters.constData(), characters.size());
    QList<quint32> glyphs = font.glyphIndexesForString(text);
    glyphs.resize(characters.size());
    return glyphs;
}

// Which of the line's runs the glyphs of one of its characters were drawn in: the run in the
// same font that holds the first of them, where it stands.
qsizetype runOf(const QList<QGlyphRun>& runs, const QList<QGlyphRun>& own) {
    if (own.isEmpty() || own.front().glyphIndexes().isEmpty()) return -1;
    const QGlyphRun& first = own.front();
    const quint32 glyph = first.glyphIndexes().front();
    const QPointF at = first.positions().front();
    qsizetype found = -1;
    for (qsizetype r = 0; r < runs.size(); ++r) {
        if (!(runs[r].rawFont() == first.rawFont())) continue;
        const QList<quint32> glyphs = runs[r].glyphIndexes();
        const QList<QPointF> positions = runs[r].positions();
        for (qsizetype k = 0; k < glyphs.size(); ++k) {
            if (glyphs[k] != glyph) continue;
            if (std::abs(positions[k].x() - at.x()) < 0.5) return r;
            if (found < 0) found = r;
        }
    }
    return found;
}

// The characters of each run of a line, in logical order. A line in one run is the usual case;
// a line in several (scripts in their own fonts, a text in both directions) asks the layout
// where each character's glyphs are.
std::vector<QList<char32_t>> charactersOfRuns(const QString& text, const QTextLine& line,
                                              const QList<QGlyphRun>& runs) {
    std::vector<QList<char32_t>> characters(runs.size());
    const qsizetype start = line.textStart();
    const qsizetype end = start + line.textLength();
    qsizetype last = 0;
    for (qsizetype at = start; at < end;) {
        const char32_t c = QStringView(text).mid(at).toUcs4().value(0);
        const int units = QChar::requiresSurrogates(c) ? 2 : 1;
        if (runs.size() > 1) {
            const qsizetype r = runOf(runs, line.glyphRuns(int(at), units));
            if (r >= 0) last = r;
        }
        characters[std::size_t(last)].append(c);
        at += units;
    }
    return characters;
}

}  // namespace

const ComposedGlyphs& GlyphTexts::composedGlyphsOf(const QRawFont& font) {
    for (const auto& [known, glyphs] : fonts_)
        if (known == font) return glyphs;
    fonts_.emplace_back(font, composedGlyphs(font));
    return fonts_.back().second;
}

QStringList alignGlyphs(const QList<quint32>& glyphs, const QList<char32_t>& characters,
                        const QList<quint32>& direct, const ComposedGlyphs& composed) {
    return Aligner(glyphs, characters, direct, composed).align();
}

void GlyphTexts::drawLine(QPainter& painter, const QTextLayout& layout, int index,
                          const QPointF& position) {
    const QTextLine line = layout.lineAt(index);
    const QList<QGlyphRun> runs = line.glyphRuns();
    const std::vector<QList<char32_t>> characters = charactersOfRuns(layout.text(), line, runs);
    const QPointF origin = position + layout.position();
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const QList<quint32> glyphs = runs[r].glyphIndexes();
        if (glyphs.isEmpty()) continue;
        painter.drawGlyphRun(origin, runs[r]);
        const QRawFont font = runs[r].rawFont();
        const QList<char32_t>& own = characters[std::size_t(r)];
        Page& page = pages_.back();
        page.runs.push_back(
            {page.ends.size(), std::size_t(glyphs.size()), runs[r].isRightToLeft()});
        for (const QString& text :
             alignGlyphs(glyphs, own, directGlyphs(font, own), composedGlyphsOf(font))) {
            page.texts += text;
            page.ends.push_back(quint32(page.texts.size()));
        }
    }
}

}  // namespace writer
