#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codepage.h"
#include "questionnaire.h"
#include "result.h"

namespace writer {

// A questionnaire as its writer edits it: texts in UTF-8, points and bounds as numbers, in the
// shape of the source `snr pack` reads. It knows how to become that source and how to come
// back from a source or a questionnaire file; whether it can be stored, and what a respondent
// can score, are snr's to say (see Document). It holds no Qt type and shows nothing.
struct Answer {
    std::string text;
    double points = 0;
    bool operator==(const Answer&) const = default;
};

struct Question {
    std::string text;
    std::vector<Answer> answers;
    // A score string that points cannot say (the source's "scores"), kept as the file holds it;
    // while it is set the answers' points are not written, and hold what the player reads from
    // it. Only a string that points cannot say is kept: one they can say is read as points.
    std::optional<std::string> scores;
    bool operator==(const Question&) const = default;
};

struct Band {
    int low = 0;
    int high = 0;
    std::string text;
    // A band line that bounds and text cannot say (the source's "line"), kept as it stands;
    // while it is set low, high and text are not written, and hold what the player reads from
    // it (the bounds rounded to whole numbers). A line with fractional bounds is kept raw too,
    // as the draft's bounds are whole.
    std::optional<std::string> line;
    bool operator==(const Band&) const = default;
};

struct Draft {
    std::string title;
    int codePage = quillane::kDefaultCodePage;
    std::array<Question, quillane::kQuestions> questions;  // always eleven, as the file has
    std::vector<Band> bands;                               // without the padding bands
    bool operator==(const Draft&) const = default;
};

// A new questionnaire: no title, eleven questions without text or answers, no bands, the
// default code page.
Draft emptyDraft();

// The TOML source of a draft, which `snr pack` reads back to the same draft.
std::string toSource(const Draft& draft);

// A draft from a source (through snr's reader: every problem it finds is the error, as one
// text per line) or from a questionnaire already read in a code page.
quillane::Result<Draft, std::string> fromSource(std::string_view toml, std::string_view name);
Draft fromQuestionnaire(const quillane::Questionnaire& q, int codePage);

}  // namespace writer
