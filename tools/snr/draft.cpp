/*
 * Converts a questionnaire into a Draft, a Draft into TOML source text, and source text back into
 * a Draft. fromQuestionnaire builds each question and band, and keeps a raw score string or band
 * line only when the friendly points or bounds would not write back the same text. toSource writes
 * the heading, the title, the questions and then the bands, in that order. fromSource reads
 * through readSourceKeepingTypedTexts and then uses putTypedTexts to restore the quoted number
 * texts into the rebuilt draft.
 */
#include "tools/snr/draft.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tools/snr/fields.h"
#include "tools/snr/sourcekeys.h"

namespace snr {

std::string tomlString(std::string_view utf8) {
    std::string out = "\"";
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const char32_t u = quillane::nextUtf8(utf8, pos);
        // Zero-filled so that an empty first byte at the check below means that no escape applied.
        char escaped[16] = {};
        if (u == '"' || u == '\\')
            std::snprintf(escaped, sizeof escaped, "\\%c", static_cast<char>(u));
        else if (u < 0x20 || u == 0x7F || quillane::isByteCharacter(u) ||
                 quillane::isPairCharacter(u))
            std::snprintf(escaped, sizeof escaped, u > 0xFFFF ? "\\U%08X" : "\\u%04X",
                          static_cast<unsigned>(u));
        if (escaped[0])
            out += escaped;
        else
            out.append(utf8, start, pos - start);
    }
    return out + '"';
}

// Accepted only as a round trip: each answer's points are read from the string, turned back into
// pair text and concatenated. Any pair with no text fails the check. So does any difference from
// the original, such as extra characters past the last answer's pair, which makes the rebuilt text
// differ.
std::optional<std::vector<double>> friendlyPoints(std::string_view scores, int answers) {
    std::vector<double> points;
    std::string rebuilt;
    for (int k = 0; k < answers; ++k) {
        const double value = quillane::pairPoints(scores, k);
        const auto pair = quillane::pairText(value);
        if (!pair) return std::nullopt;
        rebuilt += *pair;
        points.push_back(value);
    }
    if (rebuilt != scores) return std::nullopt;
    return points;
}

// Accepted only when both bound fields are present and the text of each bound as read reproduces
// its field exactly. The band's text is then taken verbatim from the line's text field.
std::optional<quillane::Band> friendlyBand(std::string_view line) {
    const quillane::BandFields fields = quillane::bandFields(line);
    quillane::Band band = quillane::readBand(line);
    if (!fields.boundsComplete() || quillane::boundText(band.low) != fields.low ||
        quillane::boundText(band.high) != fields.high)
        return std::nullopt;
    band.text = std::string(fields.text);
    return band;
}

// Counts down only from the end. Padding bands between real bands stay, and a list made entirely
// of padding gives 0. For example, five items whose last two are kNeverMatchingBand give 3.
int bandsBeforePadding(const quillane::ItemList& bands) {
    int count = bands.listCount();
    while (count > 0 && bands.item(count - 1) == quillane::kNeverMatchingBand) --count;
    return count;
}

namespace {

using quillane::Decoding;

// A text of the questionnaire in UTF-8, read exactly so that writing it back in the same page
// gives the same bytes.
std::string utf8(std::string_view plain, int page) {
    return quillane::toUtf8(plain, page, Decoding::exact);
}

// A number field as the source holds it: the number, or the text typed in its place, quoted.
std::string numberField(double value, const std::optional<std::string>& typed) {
    return typed ? tomlString(*typed) : showNumber(value);
}

// With a raw score string set, only the answer texts are written, since the points come from that
// string. Otherwise each answer is an inline table whose points are the number, or the quoted
// typed text.
void writeAnswers(std::ostream& out, const DraftQuestion& q) {
    if (q.answers.empty()) {
        out << keys::answers << " = []\n";
        return;
    }
    out << keys::answers << " = [\n";
    for (const DraftAnswer& a : q.answers) {
        if (q.scores)
            out << "    " << tomlString(a.text) << ",\n";
        else
            out << "    { " << keys::text << " = " << tomlString(a.text) << ", " << keys::points
                << " = " << numberField(a.points, a.typedPoints) << " },\n";
    }
    out << "]\n";
}

void writeQuestion(std::ostream& out, const DraftQuestion& q, int i) {
    // The trailing comment numbers questions from 1, for a reader of the source.
    out << "\n[[" << keys::question << "]]  # " << i + 1 << "\n";
    out << keys::text << " = " << tomlString(q.text) << "\n";
    if (q.scores)
        out << keys::scores << " = " << tomlString(*q.scores)
            << "  # raw: two characters per answer\n";
    writeAnswers(out, q);
}

void writeBand(std::ostream& out, const DraftBand& band, int b) {
    out << "\n[[" << keys::band << "]]  # " << b + 1 << "\n";
    // A raw line replaces low, high and text entirely. Nothing else of the band is written.
    if (band.line) {
        out << keys::line << " = " << tomlString(*band.line)
            << "  # raw: low (4 characters), high (4), text\n";
        return;
    }
    out << keys::low << " = " << numberField(band.low, band.typedLow) << "\n"
        << keys::high << " = " << numberField(band.high, band.typedHigh) << "\n";
    out << keys::text << " = " << tomlString(band.text) << "\n";
}

// The first lines: how to build the file, and the code page where the source names it.
void writeHeading(std::ostream& out, SourceAuthor author, int codePage) {
    if (author == SourceAuthor::unpack) {
        out << "# Questionnaire source for snr. Build the file with: snr pack THIS.toml -o "
               "FILE.snr\n";
        out << "# Each answer's points are a whole number from -9 to 99, or a tenth from 0.1 to "
               "0.9\n"
               "# (write 0.5, not .5); each band matches the totals from low to high, both "
               "included.\n\n";
    } else {
        out << "# Questionnaire source for snr, written by Quillane Writer. Build the file with:\n"
               "#   snr pack THIS.toml -o FILE.snr\n\n";
    }
    // Unpack always names the code page. The writer names it only when it differs from the
    // default.
    if (author == SourceAuthor::unpack || codePage != quillane::kDefaultCodePage)
        out << keys::codePage << " = " << codePage << "  # " << quillane::scriptOf(codePage)
            << "\n";
}

// A bound read from odd characters may not be a number a field can show; such a band keeps its
// line, and the number only shows about where it lies.
double shownBound(double value) {
    // A non-finite bound shows as 0, and a finite one is held within plus or minus a million. For
    // example, 3e9 shows as 1000000.
    return std::isfinite(value) ? std::clamp(value, -1e6, 1e6) : 0;
}

DraftQuestion questionOf(const quillane::Questionnaire& q, int i, int page) {
    const quillane::ItemList& answers = q.ans[static_cast<size_t>(i)];
    const std::string_view scores = q.List2.item(i);
    const auto points = friendlyPoints(scores, answers.listCount());
    DraftQuestion out;
    out.text = utf8(q.qu[static_cast<size_t>(i)], page);
    // The raw string is kept, but the answers' points below are still filled from pairPoints, so
    // they hold what the player reads.
    if (!points) out.scores = utf8(scores, page);
    for (int k = 0; k < answers.listCount(); ++k)
        out.answers.push_back(
            {utf8(answers.item(k), page),
             points ? (*points)[static_cast<size_t>(k)] : quillane::pairPoints(scores, k),
             std::nullopt});
    return out;
}

DraftBand bandOf(std::string_view line, int page) {
    const quillane::Band read = quillane::readBand(line);
    DraftBand out;
    out.low = shownBound(read.low);
    out.high = shownBound(read.high);
    // The text comes from the line's own text field, so the draft shows it even when the line is
    // kept raw.
    out.text = utf8(quillane::bandFields(line).text, page);
    if (!friendlyBand(line)) out.line = utf8(line, page);
    return out;
}

}  // namespace

// The question index goes through at(), which throws std::out_of_range past the eleven questions.
// Answer and band indexes past the draft's sizes are skipped without notice.
void putTypedTexts(const TypedTexts& typed, Draft& draft) {
    for (const auto& [at, text] : typed.points) {
        auto& answers = draft.questions.at(static_cast<size_t>(at.first)).answers;
        if (static_cast<size_t>(at.second) < answers.size())
            answers[static_cast<size_t>(at.second)].typedPoints = text;
    }
    for (const auto& [b, text] : typed.lows)
        if (static_cast<size_t>(b) < draft.bands.size())
            draft.bands[static_cast<size_t>(b)].typedLow = text;
    for (const auto& [b, text] : typed.highs)
        if (static_cast<size_t>(b) < draft.bands.size())
            draft.bands[static_cast<size_t>(b)].typedHigh = text;
}

Draft emptyDraft() {
    return Draft{};
}

// Bands come after all questions, because TOML array tables of one name must be written together.
std::string toSource(const Draft& draft, SourceAuthor author) {
    std::ostringstream out;
    writeHeading(out, author, draft.codePage);
    out << keys::title << " = " << tomlString(draft.title) << "\n";
    for (size_t i = 0; i < draft.questions.size(); ++i)
        writeQuestion(out, draft.questions[i], static_cast<int>(i));
    for (size_t b = 0; b < draft.bands.size(); ++b)
        writeBand(out, draft.bands[b], static_cast<int>(b));
    return out.str();
}

quillane::Result<SourceKeepingTypedTexts, std::string> readSourceKeepingTypedTexts(
    std::string_view toml, std::string_view name) {
    using Read = quillane::Result<SourceKeepingTypedTexts, std::string>;
    // A plain read first. If it fails, the typed texts are taken out and the remaining text is
    // read again.
    SourceResult read = readSource(toml, name);
    if (read.ok()) return Read::success({std::move(*read.value), {}});
    // A source whose only errors are the texts its number fields kept as typed reads with them.
    if (auto taken = takeOutTypedTexts(toml)) {
        SourceResult rest = readSource(taken->first, name);
        if (rest.ok()) return Read::success({std::move(*rest.value), std::move(taken->second)});
    }
    // The error lists the problems of the first read, one per line, not those of the retry.
    std::string why;
    for (const Problem& p : read.error.problems) why += (why.empty() ? "" : "\n") + p.message(name);
    return Read::failure(why);
}

quillane::Result<Draft, std::string> fromSource(std::string_view toml, std::string_view name) {
    using Read = quillane::Result<Draft, std::string>;
    const auto read = readSourceKeepingTypedTexts(toml, name);
    if (!read.ok()) return Read::failure(read.error);
    Draft d = fromQuestionnaire(read.value->source.questionnaire, read.value->source.codePage);
    putTypedTexts(read.value->typed, d);
    return Read::success(std::move(d));
}

Draft fromQuestionnaire(const quillane::Questionnaire& q, int codePage) {
    Draft d;
    d.codePage = codePage;
    d.title = utf8(q.title, codePage);
    for (int i = 0; i < quillane::kQuestions; ++i)
        d.questions[static_cast<size_t>(i)] = questionOf(q, i, codePage);
    // Padding bands are dropped here because reading the source pads them again.
    const int bands = bandsBeforePadding(q.List);
    for (int b = 0; b < bands; ++b) d.bands.push_back(bandOf(q.List.item(b), codePage));
    return d;
}

}  // namespace snr
