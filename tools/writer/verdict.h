#pragma once

#include <optional>
#include <string>

#include "engine/questionnaire.h"
#include "tools/snr/check.h"
#include "tools/snr/draft.h"
#include "tools/writer/draftfield.h"

namespace writer {

// What snr says of one draft: its source read by snr's reader, the bytes `snr pack` would
// write when the reader found no error, and check's findings and analysis, made by the same
// calls `snr pack` and `snr check` make. It is made once per state of the draft (the document
// keeps the last one), so it is cheap to ask on every keystroke. Showing it is the window's.
struct Verdict {
    // The questionnaire as far as the reader made it, texts in the draft's code page.
    quillane::Questionnaire questionnaire;
    // The file's bytes when the source reads without an error (check's errors may still stop
    // an export).
    std::optional<std::string> bytes;
    // Lines of problems are those of the draft's source, which no writer sees: they are 0.
    snr::Findings findings;
};

Verdict judge(const snr::Draft& draft);

// A finding of snr's check, with the field it is about when it is about one, and the text that
// field kept as typed when snr finds no number in it (snr's words do not repeat it).
struct Finding {
    snr::Problem problem;
    std::optional<Field> field;
    std::optional<std::string> typed;
};

// Whether the draft can be exported: errors of reading the source or of the check stop it, as
// they stop `snr pack`.
bool canExport(const Verdict& verdict);

}  // namespace writer
