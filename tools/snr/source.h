#pragma once

#include <string>
#include <string_view>

#include "fields.h"
#include "questionnaire.h"

namespace snr {

// The outcome of reading a questionnaire source: the questionnaire it describes, the bytes of
// the file that `pack` writes for it (empty when there is an error), and every problem found.
struct SourceResult {
    quillane::Questionnaire questionnaire;
    std::string bytes;
    Problems problems;
    // Whether everything but possibly some texts was read, so the questionnaire shows what the
    // writer meant and can be analysed even when a text cannot be stored.
    bool complete = true;
    // The code page the texts are written in (the source's "codepage").
    int codePage = 1252;

    bool ok() const { return !hasError(problems); }
};

// Reads the TOML source of a questionnaire: a title, exactly 11 [[question]] tables (text, and
// answers with points, or answers with a raw score string) and up to 30 [[band]] tables (low,
// high and text, or a raw line). Texts are converted from UTF-8 to the code page the source names
// (codepage = N; Windows-1252 when it names none) and numbers to the characters the player reads;
// bands are padded to 30 with bands that never match. It collects every problem instead of stopping
// at the first. It does not touch any file.
SourceResult readSource(std::string_view toml, std::string_view sourceName);

}  // namespace snr
