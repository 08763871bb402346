#include "tools/snr/unpack.h"

#include <cstdio>
#include <sstream>

#include "engine/codepage.h"
#include "engine/scoring.h"
#include "tools/snr/fields.h"

namespace snr {

std::string tomlString(std::string_view utf8) {
    std::string out = "\"";
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const char32_t u = quillane::nextUtf8(utf8, pos);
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

std::optional<quillane::Band> friendlyBand(std::string_view line) {
    const quillane::BandFields fields = quillane::bandFields(line);
    quillane::Band band = quillane::readBand(line);
    if (!fields.boundsComplete() || quillane::boundText(band.low) != fields.low ||
        quillane::boundText(band.high) != fields.high)
        return std::nullopt;
    band.text = std::string(fields.text);
    return band;
}

int bandsBeforePadding(const quillane::ItemList& bands) {
    int count = bands.listCount();
    while (count > 0 && bands.item(count - 1) == quillane::kNeverMatchingBand) --count;
    return count;
}

namespace {

using quillane::Questionnaire;

// A TOML basic string for a plain text in a code page.
std::string pageString(std::string_view plain, int page) {
    return tomlString(quillane::toUtf8(plain, page, quillane::Decoding::exact));
}

void writeQuestion(std::ostream& out, const Questionnaire& q, int i, int page) {
    const quillane::ItemList& answers = q.ans[static_cast<size_t>(i)];
    const std::string_view scores = q.List2.item(i);
    const auto points = friendlyPoints(scores, answers.listCount());
    out << "\n[[question]]  # " << i + 1 << "\n";
    out << "text = " << pageString(q.qu[static_cast<size_t>(i)], page) << "\n";
    if (!points)
        out << "scores = " << pageString(scores, page) << "  # raw: two characters per answer\n";
    if (answers.listCount() == 0) {
        out << "answers = []\n";
        return;
    }
    out << "answers = [\n";
    for (int k = 0; k < answers.listCount(); ++k) {
        const std::string text = pageString(answers.item(k), page);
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
    const auto band = friendlyBand(line);
    if (!band) {
        out << "line = " << pageString(line, page)
            << "  # raw: low (4 characters), high (4), text\n";
        return;
    }
    out << "low = " << showNumber(band->low) << "\nhigh = " << showNumber(band->high) << "\n";
    out << "text = " << pageString(band->text, page) << "\n";
}

}  // namespace

std::string writeSource(const Questionnaire& q, int codePage) {
    std::ostringstream out;
    out << "# Questionnaire source for snr. Build the file with: snr pack THIS.toml -o FILE.snr\n";
    out << "# Each answer's points are a whole number from -9 to 99, or a tenth from 0.1 to 0.9\n"
           "# (write 0.5, not .5); each band matches the totals from low to high, both "
           "included.\n\n";
    out << "codepage = " << codePage << "  # " << quillane::scriptOf(codePage) << "\n";
    out << "title = " << pageString(q.title, codePage) << "\n";
    for (int i = 0; i < quillane::kQuestions; ++i) writeQuestion(out, q, i, codePage);
    const int bands = bandsBeforePadding(q.List);
    for (int b = 0; b < bands; ++b) writeBand(out, q.List.item(b), b, codePage);
    return out.str();
}

}  // namespace snr
