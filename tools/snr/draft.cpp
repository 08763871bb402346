#include "tools/snr/draft.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/scoring.h"
#include "tools/snr/fields.h"
#include "tools/snr/source.h"
#include "tools/snr/unpack.h"
#include "tools/snr/typedtexts.h"

namespace writer {

namespace {

using quillane::Decoding;

// A text of the questionnaire in UTF-8, read exactly so that writing it back in the same page
// gives the same bytes.
std::string utf8(std::string_view plain, int page) {
    return quillane::toUtf8(plain, page, Decoding::exact);
}

// A number field as the source holds it: the number, or the text typed in its place, quoted.
std::string numberField(double value, const std::optional<std::string>& typed) {
    return typed ? snr::tomlString(*typed) : snr::showNumber(value);
}

void writeAnswers(std::ostream& out, const Question& q) {
    if (q.answers.empty()) {
        out << "answers = []\n";
        return;
    }
    out << "answers = [\n";
    for (const Answer& a : q.answers) {
        if (q.scores)
            out << "    " << snr::tomlString(a.text) << ",\n";
        else
            out << "    { text = " << snr::tomlString(a.text)
                << ", points = " << numberField(a.points, a.typedPoints) << " },\n";
    }
    out << "]\n";
}

void writeQuestion(std::ostream& out, const Question& q, int i) {
    out << "\n[[question]]  # " << i + 1 << "\n";
    out << "text = " << snr::tomlString(q.text) << "\n";
    if (q.scores)
        out << "scores = " << snr::tomlString(*q.scores) << "  # raw: two characters per answer\n";
    writeAnswers(out, q);
}

void writeBand(std::ostream& out, const Band& band, int b) {
    out << "\n[[band]]  # " << b + 1 << "\n";
    if (band.line) {
        out << "line = " << snr::tomlString(*band.line)
            << "  # raw: low (4 characters), high (4), text\n";
        return;
    }
    out << "low = " << numberField(band.low, band.typedLow)
        << "\nhigh = " << numberField(band.high, band.typedHigh) << "\n";
    out << "text = " << snr::tomlString(band.text) << "\n";
}

// A bound read from odd characters may not be a number a field can show; such a band keeps its
// line, and the number only shows about where it lies.
double shownBound(double value) {
    return std::isfinite(value) ? std::clamp(value, -1e6, 1e6) : 0;
}

Question questionOf(const quillane::Questionnaire& q, int i, int page) {
    const quillane::ItemList& answers = q.ans[static_cast<size_t>(i)];
    const std::string_view scores = q.List2.item(i);
    const auto points = snr::friendlyPoints(scores, answers.listCount());
    Question out;
    out.text = utf8(q.qu[static_cast<size_t>(i)], page);
    if (!points) out.scores = utf8(scores, page);
    for (int k = 0; k < answers.listCount(); ++k)
        out.answers.push_back(
            {utf8(answers.item(k), page),
             points ? (*points)[static_cast<size_t>(k)] : quillane::pairPoints(scores, k),
             std::nullopt});
    return out;
}

Band bandOf(std::string_view line, int page) {
    const quillane::Band read = quillane::readBand(line);
    Band out;
    out.low = shownBound(read.low);
    out.high = shownBound(read.high);
    out.text = utf8(quillane::bandFields(line).text, page);
    if (!snr::friendlyBand(line)) out.line = utf8(line, page);
    return out;
}

}  // namespace

Draft emptyDraft() {
    return Draft{};
}

std::string toSource(const Draft& draft) {
    std::ostringstream out;
    out << "# Questionnaire source for snr, written by Quillane Writer. Build the file with:\n"
           "#   snr pack THIS.toml -o FILE.snr\n\n";
    if (draft.codePage != quillane::kDefaultCodePage)
        out << "codepage = " << draft.codePage << "  # " << quillane::scriptOf(draft.codePage)
            << "\n";
    out << "title = " << snr::tomlString(draft.title) << "\n";
    for (size_t i = 0; i < draft.questions.size(); ++i)
        writeQuestion(out, draft.questions[i], static_cast<int>(i));
    for (size_t b = 0; b < draft.bands.size(); ++b)
        writeBand(out, draft.bands[b], static_cast<int>(b));
    return out.str();
}

quillane::Result<Draft, std::string> fromSource(std::string_view toml, std::string_view name) {
    using Read = quillane::Result<Draft, std::string>;
    const snr::SourceResult read = snr::readSource(toml, name);
    if (read.ok())
        return Read::success(fromQuestionnaire(read.value->questionnaire, read.value->codePage));
    // A source whose only errors are the texts its number fields kept as typed opens with them.
    if (const auto taken = takeOutTypedTexts(toml)) {
        const snr::SourceResult rest = snr::readSource(taken->first, name);
        if (rest.ok()) {
            Draft d = fromQuestionnaire(rest.value->questionnaire, rest.value->codePage);
            taken->second.putInto(d);
            return Read::success(std::move(d));
        }
    }
    std::string why;
    for (const snr::Problem& p : read.error.problems)
        why += (why.empty() ? "" : "\n") + p.message(name);
    return Read::failure(why);
}

Draft fromQuestionnaire(const quillane::Questionnaire& q, int codePage) {
    Draft d;
    d.codePage = codePage;
    d.title = utf8(q.title, codePage);
    for (int i = 0; i < quillane::kQuestions; ++i)
        d.questions[static_cast<size_t>(i)] = questionOf(q, i, codePage);
    const int bands = snr::bandsBeforePadding(q.List);
    for (int b = 0; b < bands; ++b) d.bands.push_back(bandOf(q.List.item(b), codePage));
    return d;
}

}  // namespace writer
