#include "unpack.h"

#include <toml++/toml.h>

#include <sstream>

#include "codepage.h"
#include "fields.h"
#include "scoring.h"

namespace snr {

namespace {

using quillane::Questionnaire;

// A TOML basic string for a plain text, written by toml++ so every escape is right. Printable
// UTF-8 stays as it is; a text holding a C1 control code is escaped throughout, so nothing
// invisible lands in the source.
std::string tomlString(std::string_view plain) {
    const std::string utf8 = quillane::cp1252ToUtf8(plain);
    bool c1 = false;
    for (char ch : plain) {
        const char32_t u = quillane::cp1252ToUnicode(static_cast<unsigned char>(ch));
        c1 = c1 || (u >= 0x80 && u <= 0x9F);
    }
    const toml::value<std::string> value(utf8);
    std::ostringstream out;
    out << toml::toml_formatter(
        value, c1 ? toml::format_flags::none : toml::format_flags::allow_unicode_strings);
    return out.str();
}

// The points of each answer when writing them back gives exactly this score string.
std::optional<std::vector<double>> friendlyPoints(std::string_view scores, int answers) {
    std::vector<double> points;
    std::string rebuilt;
    for (int k = 0; k < answers; ++k) {
        const double value = quillane::pairPoints(scores, k);
        const auto pair = formatPoints(value);
        if (!pair) return std::nullopt;
        rebuilt += *pair;
        points.push_back(value);
    }
    if (rebuilt != scores) return std::nullopt;
    return points;
}

void writeQuestion(std::ostream& out, const Questionnaire& q, int i) {
    const quillane::ItemList& answers = q.ans[static_cast<size_t>(i)];
    const std::string_view scores = q.List2.item(i);
    const auto points = friendlyPoints(scores, answers.listCount());
    out << "\n[[question]]  # " << i + 1 << "\n";
    out << "text = " << tomlString(q.qu[static_cast<size_t>(i)]) << "\n";
    if (!points) out << "scores = " << tomlString(scores) << "  # raw: two characters per answer\n";
    if (answers.listCount() == 0) {
        out << "answers = []\n";
        return;
    }
    out << "answers = [\n";
    for (int k = 0; k < answers.listCount(); ++k) {
        const std::string text = tomlString(answers.item(k));
        if (points)
            out << "    { text = " << text
                << ", points = " << showNumber((*points)[static_cast<size_t>(k)]) << " },\n";
        else
            out << "    " << text << ",\n";
    }
    out << "]\n";
}

void writeBand(std::ostream& out, std::string_view line, int b) {
    out << "\n[[band]]  # " << b + 1 << "\n";
    const quillane::BandFields fields = quillane::bandFields(line);
    const quillane::Band band = quillane::readBand(line);
    if (!fields.boundsComplete() || formatBound(band.low) != fields.low ||
        formatBound(band.high) != fields.high) {
        out << "line = " << tomlString(line) << "  # raw: low (4 characters), high (4), text\n";
        return;
    }
    out << "low = " << showNumber(band.low) << "\nhigh = " << showNumber(band.high) << "\n";
    out << "text = " << tomlString(fields.text) << "\n";
}

}  // namespace

std::string writeSource(const Questionnaire& q) {
    std::ostringstream out;
    out << "# Questionnaire source for snr. Build the file with: snr pack THIS.toml -o FILE.snr\n";
    out << "# Each answer's points are a whole number from -9 to 99 (or .1 to .9); each band\n"
           "# matches the totals from low to high, both included.\n\n";
    out << "title = " << tomlString(q.title) << "\n";
    for (int i = 0; i < quillane::kQuestions; ++i) writeQuestion(out, q, i);
    int bands = q.List.listCount();
    while (bands > 0 && q.List.item(bands - 1) == quillane::kNeverMatchingBand) --bands;
    for (int b = 0; b < bands; ++b) writeBand(out, q.List.item(b), b);
    return out.str();
}

}  // namespace snr
