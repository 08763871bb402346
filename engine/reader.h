#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/filebytes.h"
#include "engine/questionnaire.h"
#include "engine/result.h"

namespace quillane {

// What stopped a read, as the wording of a failure tells them apart.
enum class LoadProblem {
    CannotOpen,       // the system refused to open the file; see LoadError::system
    IsFolder,         // the path names a folder
    IsDevice,         // the path names a device or a pipe
    CannotRead,       // the system failed while the file was read; see LoadError::system
    TooLarge,         // the file does not fit in memory
    EndsEarly,        // the file ends before the field
    CountNotNumber,   // an answer count is not a number
    CountOutOfRange,  // an answer count is a number outside -32768 to 32766
};

// Which field of the file a read stopped at.
enum class FieldKind { File, Title, Text, Scores, Count, Answer, Band };

// Why a questionnaire file could not be read: the field that failed (for instance
// "question 3 answer count"), the reason, and the byte offset where that field starts; and the
// same for a program to tell apart: the problem, the kind of field, its question (from 1) and
// its answer or band (from 1), the error the system reported, and the field's text as shown.
struct LoadError {
    std::string field;
    std::string reason;
    std::uint64_t offset = 0;
    LoadProblem problem = LoadProblem::CannotOpen;
    FieldKind kind = FieldKind::File;
    int question = 0;
    int index = 0;
    std::error_code system;
    std::string text;

    // One line for the authoring tool: "question 3 answer count (byte 120): \"x\" is not a number".
    std::string message() const;
};

// The reason of a failed read as a sentence a person understands, starting in lower case and
// ending in a full stop, such as "the file ends inside the answers of question 3.".
std::string loadFailureSentence(const LoadError& error);

// The outcome of reading a file: a complete questionnaire, or the error that stopped the read.
using LoadResult = Result<Questionnaire, LoadError>;

// Reads a whole questionnaire file from its bytes in one pass, descrambling every text.
// Every chosen answer of the result is -1.
LoadResult parseQuestionnaire(std::string_view bytes);

// Reads a questionnaire from a file's bytes as readFileBytes gave them; a file that could not be
// opened or read is an error of the "file" field.
LoadResult readQuestionnaire(Result<std::string, FileError> bytes);
// Reads the file at path: readQuestionnaire(readFileBytes(path)).
LoadResult readQuestionnaire(const std::filesystem::path& path);

// The answer counts a file can hold: a count outside them does not read.
inline constexpr int kLowestAnswerCount = -32768;
inline constexpr int kHighestAnswerCount = 32766;

// Converts the text of an answer-count field to a whole number. Empty counts as 0; a decimal
// with a fraction rounds half to even; a field that is not a number, or a result below -32768
// or above 32766, has no value.
std::optional<int> readAnswerCount(std::string_view field);

}  // namespace quillane
