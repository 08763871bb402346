#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/questionnaire.h"
#include "engine/result.h"

namespace quillane {

// How a text can stand in a file: quoted, the usual form; unquoted, when its scrambled form holds
// a double quote but nothing that would end or open an unquoted field; or not at all (a line
// end after scrambling, code 0, or a double quote together with what an unquoted field cannot
// hold).
enum class TextForm { quoted, unquoted, unstorable };
TextForm textForm(std::string_view plain);

// Why a plain text is unstorable, in a line for the person who wrote it (which character, and
// what it would turn into); nothing when the text can stand in a file.
std::optional<std::string> unstorableReason(std::string_view plain);

// Writes a questionnaire as the bytes of a file that reads back to the same texts: each text
// scrambled and quoted, counts as plain decimals, one field a line, CR LF line ends.
//
// A text holding a plain code whose scrambled form is a double quote is written unquoted when
// that is still readable (no line end, no comma after scrambling, no leading blank); a text that
// fits neither form, or a title/answer list the reader could not represent, fails with a
// one-line reason naming the field.
Result<std::string> formatQuestionnaire(const Questionnaire& q);

}  // namespace quillane
