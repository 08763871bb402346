#pragma once

#include <string>

#include "questionnaire.h"

namespace snr {

// Writes the readable source (TOML) of a questionnaire, such that reading it back gives the
// identical questionnaire. Scores, bounds and texts are written in their friendly forms where
// those say exactly what the file holds; a score string or band line that the friendly form
// cannot express (odd characters, letters, short lines) is kept raw. Trailing padding bands are
// left out, since reading the source pads them again. The texts are in `codePage`, which the
// source names first. It does not read or write files.
std::string writeSource(const quillane::Questionnaire& q, int codePage);

}  // namespace snr
