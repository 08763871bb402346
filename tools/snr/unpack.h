#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/questionnaire.h"
#include "engine/scoring.h"

namespace snr {

// Writes the readable source (TOML) of a questionnaire, such that reading it back gives the
// identical questionnaire. Scores, bounds and texts are written in their friendly forms where
// those say exactly what the file holds; a score string or band line that the friendly form
// cannot express (odd characters, letters, short lines) is kept raw. Trailing padding bands are
// left out, since reading the source pads them again. The texts are in `codePage`, which the
// source names first. It does not read or write files.
std::string writeSource(const quillane::Questionnaire& q, int codePage);

// The pieces of a source that every writer of one shares. A TOML basic string for a UTF-8 text
// as toUtf8 reads it exactly: letters of every script stay as they are; quotes, backslashes and
// control characters are escaped as TOML requires, and so are the C1 controls and the characters
// that stand for a byte that begins no character of the page or for a pair the page keeps as
// bytes, so nothing invisible lands in the source and every byte packs back as it was.
std::string tomlString(std::string_view utf8);

// The points of each answer when writing them back gives exactly this score string; nothing when
// the string must be kept raw.
std::optional<std::vector<double>> friendlyPoints(std::string_view scores, int answers);

// The bounds and text of a band line when writing them back gives exactly this line; nothing
// when the line must be kept raw.
std::optional<quillane::Band> friendlyBand(std::string_view line);

// The number of band lines before the padding bands at the end, which reading a source adds
// again.
int bandsBeforePadding(const quillane::ItemList& bands);

}  // namespace snr
