#pragma once

#include <ostream>

#include "tools/snr/analysis.h"

namespace snr {

// The part of the check report that is not a problem list: the range of reachable totals and,
// for each band, the share of answer sets that land in it as a bar, with one answer set that
// reaches it. Finding those numbers is the analysis's job.
// Band texts are in codePage.
void printBandChart(std::ostream& out, const Analysis& a, int codePage);

}  // namespace snr
