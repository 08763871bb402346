#pragma once

#include <optional>
#include <string>

#include "questionnaire.h"

namespace quillane {

// Writes a questionnaire as the bytes of a file that reads back to the same texts: each text
// scrambled and quoted, counts as plain decimals, one field a line, CR LF line ends.
//
// A text holding a plain code whose scrambled form is a double quote is written unquoted when
// that is still readable (no line end, no comma after scrambling, no leading blank); a text that
// fits neither form, or a title/answer list the reader could not represent, yields no value and
// a one-line reason naming the field in *error.
std::optional<std::string> formatQuestionnaire(const Questionnaire& q, std::string* error = nullptr);

}  // namespace quillane
