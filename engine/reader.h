#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "questionnaire.h"
#include "result.h"

namespace quillane {

// Why a questionnaire file could not be read: the field that failed (for instance
// "question 3 answer count"), the reason, and the byte offset where that field starts.
struct LoadError {
    std::string field;
    std::string reason;
    std::uint64_t offset = 0;

    // One line for a person: "question 3 answer count (byte 120): not a number: \"x\"".
    std::string message() const;
};

// The outcome of reading a file: a complete questionnaire, or the error that stopped the read.
using LoadResult = Result<Questionnaire, LoadError>;

// Reads a whole questionnaire file from its bytes in one pass, descrambling every text.
// Every chosen answer of the result is -1.
LoadResult parseQuestionnaire(std::string_view bytes);

// Reads the file at path; a file that cannot be opened or read is an error of the "file" field.
LoadResult readQuestionnaire(const std::filesystem::path& path);

// Converts the text of an answer-count field to a whole number. Empty counts as 0; a decimal
// with a fraction rounds half to even; a field that is not a number, or a result below -32768
// or above 32766, has no value.
std::optional<int> readAnswerCount(std::string_view field);

// Loads the file at path into the player. On success the new questionnaire replaces the old
// one whole and loaded becomes true; on failure fileerr becomes true and nothing else changes,
// so the questionnaire on show keeps its texts, answers, choices and bands. Never clears
// fileerr, never touches qnum or List1.
void openfile(Player& player, const std::filesystem::path& path);

}  // namespace quillane
