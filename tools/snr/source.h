#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/codepage.h"
#include "engine/questionnaire.h"
#include "engine/result.h"
#include "tools/snr/answerslices.h"
#include "tools/snr/fields.h"

namespace snr {

// A source read without an error: the questionnaire it describes, the bytes of the file that
// `pack` writes for it, and the code page its texts are in (the source's "codepage").
struct Source {
    quillane::Questionnaire questionnaire;
    std::string bytes;
    int codePage = quillane::kDefaultCodePage;
};

// Why a source cannot be packed: every problem found, and the questionnaire as far as it was
// read, in the code page the source names.
struct SourceErrors {
    enum class Kind {
        // Only some texts cannot be stored: the questionnaire shows what the writer meant and
        // can be analysed.
        unstorableTexts,
        // The source itself is wrong: the questionnaire lacks what could not be read.
        incomplete,
    };
    Kind kind = Kind::incomplete;
    Problems problems;
    quillane::Questionnaire questionnaire;
    int codePage = quillane::kDefaultCodePage;
};

using SourceResult = quillane::Result<Source, SourceErrors>;

// Reads the TOML source of a questionnaire: a title, exactly 11 [[question]] tables (text, and
// answers with points, or answers with a raw score string) and up to 30 [[band]] tables (low,
// high and text, or a raw line). Texts are converted from UTF-8 to the code page the source names
// (codepage = N; Windows-1252 when it names none) and numbers to the characters the player reads;
// bands are padded to 30 with bands that never match. It collects every problem instead of stopping
// at the first. It does not touch any file. Answer lists longer than sliceAnswers are parsed a
// slice of that many at a time (AnswerSlices), with the same outcome as the whole document.
SourceResult readSource(std::string_view toml, std::string_view sourceName,
                        std::size_t sliceAnswers = AnswerSlices::kSliceAnswers);

}  // namespace snr
