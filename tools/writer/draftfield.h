#pragma once

#include <optional>

#include "tools/snr/fields.h"

namespace writer {

// One field of the draft, for the editors to follow and a finding to point at.
struct Field {
    enum class Kind {
        title,
        codePage,
        question,
        answerText,
        answerPoints,
        bandLow,
        bandHigh,
        bandText
    };
    Kind kind = Kind::title;
    int question = -1;  // from 0, for question and answer fields
    int index = -1;     // the answer or the band, from 0
    bool operator==(const Field&) const = default;
};

// The field a place in snr's problems is about, or nothing for the questionnaire as a whole.
// A question's raw score string is its question field; a band as a whole, or a pair of bands,
// is the low bound of the (second) band, and a band's raw line its text field.
std::optional<Field> fieldOf(const snr::Place& place);

}  // namespace writer
