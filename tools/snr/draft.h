#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codepage.h"
#include "engine/questionnaire.h"
#include "engine/result.h"

namespace writer {

// A questionnaire as its writer edits it: texts in UTF-8, points and bounds as numbers, in the
// shape of the source `snr pack` reads. A points or bound field whose text is not a number
// keeps that text as typed: the source then holds it as a quoted value, which snr reports as an
// error naming the field, so that what a field shows is always what is saved. It knows how to
// become that source and how to come back from a source or a questionnaire file; whether it can be
// stored, and what a respondent can score, are snr's to say (see Document). It holds no Qt type and
// shows nothing.
struct Answer {
    std::string text;
    double points = 0;
    // The points field's text when it is not a number; while it is set, `points` is 0.
    std::optional<std::string> typedPoints;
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
    double low = 0;
    double high = 0;
    std::string text;
    // A bound field's text when it is not a number; while it is set, that bound is 0.
    std::optional<std::string> typedLow;
    std::optional<std::string> typedHigh;
    // A band line that bounds and text cannot say (the source's "line"), kept as it stands;
    // while it is set low, high and text are not written, and hold what the player reads from
    // it.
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
// text per line; quoted points and bounds are the texts a field kept as typed, not errors)
// or from a questionnaire already read in a code page.
quillane::Result<Draft, std::string> fromSource(std::string_view toml, std::string_view name);
Draft fromQuestionnaire(const quillane::Questionnaire& q, int codePage);

}  // namespace writer
