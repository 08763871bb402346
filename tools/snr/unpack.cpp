#include "unpack.h"

#include <cstdio>
#include <sstream>

#include "codepage.h"
#include "fields.h"
#include "scoring.h"

namespace snr {

namespace {

using quillane::Questionnaire;

// A TOML basic string for a plain text in a code page. Letters of every script stay as they
// are; quotes, backslashes and control characters are escaped as TOML requires, and so are the
// C1 controls and the characters that stand for a byte that begins no character of the page,
// so nothing invisible lands in the source and every byte packs back as it was.
std::string tomlString(std::string_view plain, int page) {
    const std::string utf8 = quillane::toUtf8(plain, page, quillane::Decoding::exact);
    std::string out = "\"";
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const char32_t u = quillane::nextUtf8(utf8, pos);
        char escaped[16] = {};
        if (u == '"' || u == '\\')
            std::snprintf(escaped, sizeof escaped, "\\%c", static_cast<char>(u));
        else if (u < 0x20 || u == 0x7F || quillane::isByteCharacter(u))
            std::snprintf(escaped, sizeof escaped, u > 0xFFFF ? "\\U%08X" : "\\u%04X",
                          static_cast<unsigned>(u));
        if (escaped[0])
            out += escaped;
        else
            out.append(utf8, start, pos - start);
    }
    return out + '"';
}

// The points of each answer when writing them back gives exactly this score string.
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

void writeQuestion(std::ostream& out, const Questionnaire& q, int i, int page) {
    const quillane::ItemList& answers = q.ans[static_cast<size_t>(i)];
    const std::string_view scores = q.List2.item(i);
    const auto points = friendlyPoints(scores, answers.listCount());
    out << "\n[[question]]  # " << i + 1 << "\n";
    out << "text = " << tomlString(q.qu[static_cast<size_t>(i)], page) << "\n";
    if (!points)
        out << "scores = " << tomlString(scores, page) << "  # raw: two characters per answer\n";
    if (answers.listCount() == 0) {
        out << "answers = []\n";
        return;
    }
    out << "answers = [\n";
    for (int k = 0; k < answers.listCount(); ++k) {
        const std::string text = tomlString(answers.item(k), page);
        if (points)
            out << "    { text = " << text
                << ", points = " << showNumber((*points)[static_cast<size_t>(k)]) << " },\n";
        else
            out << "    " << text << ",\n";
    }
    out << "]\n";
}

void writeBand(std::ostream& out, std::string_view line, int b, int page) {
    out << "\n[[band]]  # " << b + 1 << "\n";
    const quillane::BandFields fields = quillane::bandFields(line);
    const quillane::Band band = quillane::readBand(line);
    if (!fields.boundsComplete() || quillane::boundText(band.low) != fields.low ||
        quillane::boundText(band.high) != fields.high) {
        out << "line = " << tomlString(line, page)
            << "  # raw: low (4 characters), high (4), text\n";
        return;
    }
    out << "low = " << showNumber(band.low) << "\nhigh = " << showNumber(band.high) << "\n";
    out << "text = " << tomlString(fields.text, page) << "\n";
}

}  // namespace

std::string writeSource(const Questionnaire& q, int codePage) {
    std::ostringstream out;
    out << "# Questionnaire source for snr. Build the file with: snr pack THIS.toml -o FILE.snr\n";
    out << "# Each answer's points are a whole number from -9 to 99, or a tenth from 0.1 to 0.9\n"
           "# (write 0.5, not .5); each band matches the totals from low to high, both "
           "included.\n\n";
    out << "codepage = " << codePage << "  # " << quillane::scriptOf(codePage) << "\n";
    out << "title = " << tomlString(q.title, codePage) << "\n";
    for (int i = 0; i < quillane::kQuestions; ++i) writeQuestion(out, q, i, codePage);
    int bands = q.List.listCount();
    while (bands > 0 && q.List.item(bands - 1) == quillane::kNeverMatchingBand) --bands;
    for (int b = 0; b < bands; ++b) writeBand(out, q.List.item(b), b, codePage);
    return out.str();
}

}  // namespace snr
