/*
 * Builds what is printed for a questionnaire: every text decoded from the questionnaire's code
 * page to UTF-8, each question's answers with their points, the bands that are not padding, and
 * the sentences that chartData's marks give for totals no band matches and for bands that overlap.
 * The two-argument paperContent runs snr's analysis itself, and totalRule words the key's rule
 * from fractionalPoints.
 */
#include "tools/writer/papercontent.h"

#include <cmath>

#include "engine/codepage.h"
#include "engine/scoring.h"
#include "tools/snr/analysis.h"
#include "tools/writer/chartdata.h"

namespace writer {

// Only answers with a text are counted, since paperContent keeps no others.
std::size_t PaperContent::answerCount() const {
    std::size_t n = 0;
    for (const PaperQuestion& q : questions) n += q.answers.size();
    return n;
}

PaperContent paperContent(const quillane::Questionnaire& q, int codePage) {
    return paperContent(q, codePage, snr::analyse(q));
}

PaperContent paperContent(const quillane::Questionnaire& q, int codePage,
                          const snr::Analysis& analysis) {
    const auto text = [codePage](std::string_view bytes) {
        return quillane::toUtf8(bytes, codePage);
    };
    PaperContent out;
    out.title = text(q.title);
    for (int i = 0; i < quillane::kQuestions; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        PaperQuestion& question = out.questions[slot];
        question.number = i + 1;
        question.text = text(q.qu[slot]);
        const quillane::ItemList& answers = q.ans[slot];
        question.answers.reserve(static_cast<std::size_t>(answers.listCount()));
        for (int k = 0; k < answers.listCount(); ++k) {
            // An empty answer is skipped, but k stays its slot, so points and choosability are
            // still looked up by the answer's original position.
            if (answers.item(k).empty()) continue;
            PaperAnswer answer{text(answers.item(k)), quillane::pairPoints(q.List2.item(i), k),
                               q.choosable(i, k)};
            // An answer the player never offers scores nothing, so its points cannot set
            // fractionalPoints.
            if (!answer.offered) answer.points = 0;
            // Once any answer has a fraction (1.5 truncates to 1, which differs) the flag stays
            // true.
            out.fractionalPoints =
                out.fractionalPoints || answer.points != std::trunc(answer.points);
            question.answers.push_back(std::move(answer));
        }
    }
    for (std::size_t b = 0; b < analysis.bands.size(); ++b) {
        if (analysis.bands[b].padding) continue;
        // A band's number is b + 1 from its position among all bands, so a skipped padding band
        // leaves a gap in the numbering.
        const quillane::Band band = quillane::readBand(q.List.item(static_cast<int>(b)));
        out.bands.push_back({static_cast<int>(b) + 1, band.low, band.high, text(band.text)});
    }
    const ChartData marks = chartData(analysis);
    if (!marks.uncovered.empty()) out.uncovered = uncoveredSentence(marks.uncovered);
    for (const ChartOverlap& overlap : marks.overlaps)
        out.shared.push_back(overlapSentence(overlap));
    return out;
}

std::string totalRule(const PaperContent& content) {
    std::string rule =
        "The total is the sum of the points of the eleven answers ticked, one for each question.";
    if (content.fractionalPoints)
        rule +=
            " Add them in question order and round the sum to a whole number, a half going "
            "to the even neighbour: 2.5 gives 2, 3.5 gives 4.";
    return rule;
}

}  // namespace writer
