/*
 * Draws the chart part of the check report from an Analysis. A heading gives the range of
 * reachable totals. Each non-padding band then gets a row with its number from 1, its bounds, a
 * 24-cell bar and a percentage of all answer sets, its text, and an example answer set when there
 * is one. A "no band" row follows for uncovered totals, and a note is added when overlapping bands
 * push the shares past 100%.
 */
#include "tools/snr/checkreport.h"

#include <cstdio>
#include <string>

#include "tools/snr/check.h"
#include "tools/snr/fields.h"

namespace snr {

namespace {

constexpr int kBarWidth = 24;

std::string bar(std::uint64_t part, std::uint64_t whole) {
    const double share = whole ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
    // The share is rounded to the nearest cell: 1 of 3 answer sets gives 8.33, so 8 '#' and 16
    // '.'. A whole of 0 draws an empty bar.
    int filled = static_cast<int>(share * kBarWidth + 0.5);
    if (part > 0 && filled == 0) filled = 1;  // a share that exists is never drawn as none
    return std::string(static_cast<size_t>(filled), '#') +
           std::string(static_cast<size_t>(kBarWidth - filled), '.');
}

std::string percentText(std::uint64_t part, std::uint64_t whole) {
    char text[16];
    // Width 5 keeps the columns aligned, so 7.5 prints as "  7.5%".
    std::snprintf(text, sizeof text, "%5.1f%%",
                  whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0);
    return text;
}

std::string padded(std::string s, size_t width) {
    // Pads on the left to right-align numbers; a string already as wide or wider is left
    // unchanged.
    if (s.size() < width) s.insert(0, width - s.size(), ' ');
    return s;
}

void printBand(std::ostream& out, const BandShare& s, int b, std::uint64_t whole, int page) {
    out << padded(std::to_string(b + 1), 4) << "  " << padded(showNumber(s.bounds.low), 5) << " to "
        << padded(showNumber(s.bounds.high), 5) << "  " << bar(s.combinations, whole) << ' '
        << percentText(s.combinations, whole) << "  " << showText(s.bounds.text, page) << '\n';
    if (s.example)
        out << std::string(22, ' ') << "reached by answers " << showAnswers(*s.example) << '\n';
}

}  // namespace

void printBandChart(std::ostream& out, const Analysis& a, int codePage) {
    // No totals means no answer set exists, so there are no shares to draw.
    if (a.totals.empty()) {
        out << "No totals: the questionnaire can never be submitted.\n";
        return;
    }
    out << "Reachable totals: " << a.totals.front().total << " to " << a.totals.back().total << " ("
        << a.totals.size() << " different totals from " << a.combinations << " answer sets)\n";
    out << "Bands, with the share of answer sets that land in each:\n";
    for (size_t b = 0; b < a.bands.size(); ++b) {
        if (!a.bands[b].padding)
            printBand(out, a.bands[b], static_cast<int>(b), a.combinations, codePage);
    }
    std::uint64_t shares = 0;
    // Padding bands are left out of the sum, as they are left out of the rows.
    for (const BandShare& s : a.bands) shares += s.padding ? 0 : s.combinations;
    std::uint64_t uncovered = 0;
    for (const ReachableTotal& t : a.uncovered) uncovered += t.combinations;
    if (uncovered > 0)
        out << "   -  no band" << std::string(9, ' ') << bar(uncovered, a.combinations) << ' '
            << percentText(uncovered, a.combinations) << "  (an empty result)\n";
    // The sum can exceed the number of answer sets only if some set is counted in more than one
    // band.
    if (shares > a.combinations)
        out << "The shares add up to more than 100% because bands overlap: an answer set whose "
               "total lies in two bands counts in both.\n";
}

}  // namespace snr
