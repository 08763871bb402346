#include "tools/writer/textlayer.h"

// qpdf's own smart pointers are std::shared_ptr (qpdf/PointerHolder.hh).
#define POINTERHOLDER_TRANSITION 4
#include <QChar>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <set>
#include <string>
#include <vector>

namespace writer {

namespace {

// One glyph shown by the PDF: its font and its code (Qt's fonts take two bytes a glyph).
struct Shown {
    QPDFObjGen font;
    unsigned code = 0;
};

// A text object (BT … ET) of a page: the glyphs one drawing showed.
using Block = std::vector<Shown>;

// Reads a page's text objects: Qt writes one for each drawing of glyphs, each glyph shown
// with Tj in the font chosen with Tf. Read token by token, as the pages can be many.
class BlockReader : public QPDFObjectHandle::TokenFilter {
  public:
    explicit BlockReader(QPDFObjectHandle fonts) : fonts_(std::move(fonts)) {}

    void handleToken(const QPDFTokenizer::Token& token) override {
        switch (token.getType()) {
            case QPDFTokenizer::tt_name:
                name_ = token.getValue();
                break;
            case QPDFTokenizer::tt_string:
                string_ = token.getValue();
                break;
            case QPDFTokenizer::tt_word:
                operate(token.getValue());
                break;
            default:
                break;
        }
    }

    std::vector<Block> blocks;

  private:
    void operate(const std::string& op) {
        if (op == "BT") blocks.emplace_back();
        if (op == "Tf")
            font_ = fonts_.isDictionary() ? fonts_.getKey(name_).getObjGen() : QPDFObjGen();
        if (op == "Tj" && !blocks.empty())
            for (std::size_t i = 0; i + 1 < string_.size(); i += 2)
                blocks.back().push_back({font_, (unsigned(std::uint8_t(string_[i])) << 8) |
                                                    std::uint8_t(string_[i + 1])});
    }

    QPDFObjectHandle fonts_;
    std::string name_;
    std::string string_;
    QPDFObjGen font_;
};

// A glyph as shown: its font and code, and which glyph of the page's drawing it is (nothing for
// a glyph shown again to make a font bold, which Qt marks as standing for no text).
struct ShownGlyph {
    Shown glyph;
    std::optional<std::uint32_t> drawn;
    bool rightToLeft = false;
};

// Glyphs [first, last] of a page (counted as they are shown) that together stand for `text`.
struct Span {
    std::size_t first = 0;
    std::size_t last = 0;
    QString text;
};

struct PageLayer {
    std::vector<ShownGlyph> shown;
    std::vector<Span> spans;  // a letter with marks the font drew as glyphs of their own
};

bool isMarks(QStringView text) {
    for (const char32_t c : text.toUcs4())
        if (QChar::category(c) > QChar::Mark_Enclosing) return false;
    return true;
}

// A text as it is put in the PDF. A reader orders the characters of a line by where they stand
// and turns a line that runs from the right around as a whole, so the characters of one glyph
// (or one span) that runs from the right are put in the order they stand, right to left.
QString asPlaced(QStringView text, bool rightToLeft) {
    if (!rightToLeft || text.size() < 2) return text.toString();
    QList<uint> characters = text.toUcs4();
    std::reverse(characters.begin(), characters.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             characters.size());
}

// A span for each letter of a drawing shown with marks in glyphs of their own (a Thai tone mark
// moved over a vowel, Hebrew points, Arabic vowel signs), which a reader would otherwise place
// by where each mark stands rather than after its letter. `base` is the drawing's first glyph
// among those the page shows.
void addSpans(const GlyphTexts::Page& page, const GlyphTexts::Run& run, std::size_t base,
              std::vector<Span>& spans) {
    const auto text = [&](std::size_t k) { return page.text(run.first + k); };
    for (std::size_t k = 0; k < run.count;) {
        std::size_t end = k + 1;
        while (end < run.count && isMarks(text(end))) ++end;
        if (end - k > 1) {
            QString together;
            for (std::size_t i = k; i < end; ++i) together += text(i);
            // The last letter of a run from the right stands at its left end, where a reader
            // that takes the line as running from the left would part it from its marks; a
            // right-to-left mark after them keeps them in the run.
            if (run.rightToLeft && end == run.count) together += QChar(0x200F);
            spans.push_back({base + k, base + end - 1, asPlaced(together, run.rightToLeft)});
        }
        k = end;
    }
}

// Pairs the drawings with the page's text objects: a drawing's glyphs are shown once, or twice
// where Qt makes a font bold by drawing it again. A drawing Qt put down as outlines (a font it
// may not embed) has no text object, and is passed over.
bool pairPage(const GlyphTexts::Page& drawn, const std::vector<Block>& blocks, PageLayer& layer) {
    std::size_t run = 0;
    for (const Block& block : blocks) {
        const auto fits = [&](const GlyphTexts::Run& r) {
            return block.size() == r.count || block.size() == 2 * r.count;
        };
        while (run < drawn.runs.size() && !fits(drawn.runs[run])) ++run;
        if (run == drawn.runs.size()) return false;
        const GlyphTexts::Run& glyphs = drawn.runs[run];
        addSpans(drawn, glyphs, layer.shown.size(), layer.spans);
        for (std::size_t k = 0; k < block.size(); ++k) {
            std::optional<std::uint32_t> index;
            if (k < glyphs.count) index = std::uint32_t(glyphs.first + k);
            layer.shown.push_back({block[k], index, glyphs.rightToLeft});
        }
        ++run;
    }
    return true;
}

std::string hexOf(const QString& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const QChar unit : text)
        for (int shift = 12; shift >= 0; shift -= 4) hex += digits[(unit.unicode() >> shift) & 0xF];
    return hex;
}

std::string codeHex(unsigned code) {
    return hexOf(QString(QChar(char16_t(code))));
}

// A ToUnicode map: each code to its text, in blocks of a hundred as the format allows.
std::string toUnicodeMap(const std::map<unsigned, QString>& texts) {
    std::string map =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::pair<unsigned, QString>> entries;
    for (const auto& [code, text] : texts)
        if (!text.isEmpty()) entries.emplace_back(code, text);
    for (std::size_t from = 0; from < entries.size(); from += 100) {
        const std::size_t to = std::min(entries.size(), from + 100);
        map += std::to_string(to - from) + " beginbfchar\n";
        for (std::size_t i = from; i < to; ++i)
            map += "<" + codeHex(entries[i].first) + "> <" + hexOf(entries[i].second) + ">\n";
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// Wraps the glyphs of each span (counted by their Tj among the page's) in marked content that
// says what they stand for.
class ActualTexts : public QPDFObjectHandle::TokenFilter {
  public:
    explicit ActualTexts(const std::vector<Span>& spans) {
        for (const Span& span : spans) spans_.emplace(span.first, span);
    }

    void handleToken(const QPDFTokenizer::Token& token) override {
        if (token.getType() == QPDFTokenizer::tt_string) {
            flush();
            held_ = token;
            holding_ = true;
            return;
        }
        if (holding_ && token.getType() == QPDFTokenizer::tt_space) {
            between_.push_back(token);
            return;
        }
        if (holding_ && token.getType() == QPDFTokenizer::tt_word && token.getValue() == "Tj") {
            shown(token);
            return;
        }
        flush();
        writeToken(token);
    }
    void handleEOF() override { flush(); }

  private:
    void shown(const QPDFTokenizer::Token& tj) {
        const auto span = spans_.find(shown_);
        if (span != spans_.end()) {
            write("/Span <</ActualText <FEFF" + hexOf(span->second.text) + ">>> BDC ");
            open_ = span->second.last;
        }
        release();
        writeToken(tj);
        if (open_ == shown_) {
            write(" EMC");
            open_.reset();
        }
        ++shown_;
    }
    void release() {
        writeToken(held_);
        for (const auto& space : between_) writeToken(space);
        between_.clear();
        holding_ = false;
    }
    void flush() {
        if (holding_) release();
    }

    std::map<std::size_t, Span> spans_;  // by their first glyph
    std::optional<std::size_t> open_;    // the last glyph of the span begun
    std::size_t shown_ = 0;
    QPDFTokenizer::Token held_;
    std::vector<QPDFTokenizer::Token> between_;
    bool holding_ = false;
};

// How often each font's code was drawn for each text.
using Counts = std::map<QPDFObjGen, std::map<unsigned, std::map<QString, int, std::less<>>>>;

void count(const GlyphTexts::Page& drawn, const PageLayer& layer, Counts& counts) {
    for (const ShownGlyph& shown : layer.shown) {
        if (!shown.drawn) continue;
        auto& texts = counts[shown.glyph.font][shown.glyph.code];
        const QStringView text = drawn.text(*shown.drawn);
        auto it = shown.rightToLeft && text.size() > 1 ? texts.end() : texts.find(text);
        if (it == texts.end()) it = texts.emplace(asPlaced(text, shown.rightToLeft), 0).first;
        ++it->second;
    }
}

// The text each font's code is mapped to: the one it was drawn for most often.
std::map<QPDFObjGen, std::map<unsigned, QString>> mostOften(const Counts& counts) {
    std::map<QPDFObjGen, std::map<unsigned, QString>> chosen;
    for (const auto& [font, codes] : counts)
        for (const auto& [code, texts] : codes) {
            auto best = texts.begin();
            for (auto it = texts.begin(); it != texts.end(); ++it)
                if (it->second > best->second) best = it;
            chosen[font][code] = best->first;
        }
    return chosen;
}

// Thrown from qpdf's progress to stop its writing.
struct Stopped {};

// The spans of a page, and beside them each glyph that stands for another text than its font's
// map gives.
std::vector<Span> spansOf(const GlyphTexts::Page& drawn, const PageLayer& layer,
                          const std::map<QPDFObjGen, std::map<unsigned, QString>>& chosen) {
    std::vector<Span> spans = layer.spans;
    std::set<std::size_t> inSpans;
    for (const Span& span : spans)
        for (std::size_t k = span.first; k <= span.last; ++k) inSpans.insert(k);
    for (std::size_t k = 0; k < layer.shown.size(); ++k) {
        const ShownGlyph& shown = layer.shown[k];
        if (!shown.drawn || inSpans.count(k)) continue;
        // Most glyphs show the text their font's map gives: compared without a copy.
        const QStringView text = drawn.text(*shown.drawn);
        const bool turned = shown.rightToLeft && text.size() > 1;
        const QString& mapped = chosen.at(shown.glyph.font).at(shown.glyph.code);
        if (turned ? mapped != asPlaced(text, true) : mapped != text)
            spans.push_back({k, k, asPlaced(text, shown.rightToLeft)});
    }
    return spans;
}

std::optional<QByteArray> rewritten(const QByteArray& pdf, const GlyphTexts& drawn,
                                    const std::function<bool()>& goOn) {
    QPDF document;
    document.setSuppressWarnings(true);
    document.processMemoryFile("paper.pdf", pdf.constData(), std::size_t(pdf.size()));
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
    if (pages.size() != drawn.pages().size()) return pdf;

    std::vector<PageLayer> layer(pages.size());
    std::map<QPDFObjGen, QPDFObjectHandle> fonts;
    Counts counts;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (!goOn()) return std::nullopt;
        QPDFObjectHandle pageFonts =
            pages[p].getAttribute("/Resources", false).getKeyIfDict("/Font");
        BlockReader reader(pageFonts);
        Pl_Discard discard;
        pages[p].filterContents(&reader, &discard);
        if (!pairPage(drawn.pages()[p], reader.blocks, layer[p])) return pdf;
        count(drawn.pages()[p], layer[p], counts);
        if (pageFonts.isDictionary())
            for (const auto& [name, font] : pageFonts.ditems()) fonts[font.getObjGen()] = font;
    }

    const auto chosen = mostOften(counts);
    for (const auto& [id, codes] : chosen) {
        const auto font = fonts.find(id);
        if (font == fonts.end()) return pdf;
        font->second.replaceKey("/ToUnicode",
                                QPDFObjectHandle::newStream(&document, toUnicodeMap(codes)));
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<Span> spans = spansOf(drawn.pages()[p], layer[p], chosen);
        if (!spans.empty()) pages[p].addContentTokenFilter(std::make_shared<ActualTexts>(spans));
    }

    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.registerProgressReporter(
        std::make_shared<QPDFWriter::FunctionProgressReporter>([&goOn](int) {
            if (!goOn()) throw Stopped{};
        }));
    writer.write();
    const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(bytes->getBuffer()),
                      qsizetype(bytes->getSize()));
}

}  // namespace

std::optional<QByteArray> withTextLayer(const QByteArray& pdf, const GlyphTexts& drawn,
                                        const std::function<bool()>& goOn) {
    try {
        return rewritten(pdf, drawn, goOn);
    } catch (const Stopped&) {
        return std::nullopt;
    } catch (const std::exception&) {
        return pdf;
    }
}

}  // namespace writer
