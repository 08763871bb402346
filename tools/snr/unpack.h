#pragma once

#include <string>

#include "engine/questionnaire.h"

namespace snr {

// Writes the readable source (TOML) of a questionnaire, such that reading it back gives the
// identical questionnaire: the questionnaire as a draft (draft.h), written as unpack writes it.
// The texts are in `codePage`, which the source names first. It does not read or write files.
std::string writeSource(const quillane::Questionnaire& q, int codePage);

}  // namespace snr
