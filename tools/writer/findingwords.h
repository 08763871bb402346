#pragma once

#include <optional>
#include <string>

#include "tools/snr/draft.h"
#include "tools/snr/fields.h"
#include "tools/writer/verdict.h"

namespace writer {

// A finding of snr's check in the words of the writer's window, which shows no source file:
// "Question 3, Answer 2 points: "0,5x" is not a number". The place is named by the window's own
// field names; where snr's words tell how to mend the source (its keys, its code page line), the
// window's field to change is named instead. Everything else snr says stays as it says it,
// whatever the window. Finding the problems is snr's, which field to go to draftfield's.
std::string findingWords(const Finding& finding);

// The window's name of a place: "Title", "Code page", "Question 3" (the list on the left shows
// which question), "Question 3, Question text", "Question 3, Answer 2 points", "Band 2 low",
// "Bands 2 and 3"; empty for the questionnaire as a whole.
std::string placeName(const snr::Place& place);

// The text a points or bound field of the draft holds as typed, when the problem is snr finding
// no number there: the source quotes the text, which snr's words do not repeat. Without it
// (the draft holds a number there by now), findingWords says only that it is not a number.
std::optional<std::string> typedTextOf(const snr::Problem& problem, const snr::Draft& draft);

}  // namespace writer
