// The wording of a failed read: every reason the reader gives, as a sentence for a person.

#include <string>

#include "engine/reader.h"

namespace quillane {

namespace {

// Shared by the messages that name the question the failure belongs to.
std::string questionWords(const LoadError& error) {
    return "question " + std::to_string(error.question);
}

// The file ran out where this field should have started.
std::string endsEarly(const LoadError& error) {
    // File and Title get the same wording, since ending there means nothing was read at all.
    switch (error.kind) {
        case FieldKind::File:
        case FieldKind::Title:
            return "the file is empty.";
        case FieldKind::Text:
            return "the file ends before the text of " + questionWords(error) + ".";
        case FieldKind::Scores:
            return "the file ends before the points of " + questionWords(error) + ".";
        case FieldKind::Count:
            return "the file ends before the number of answers of " + questionWords(error) + ".";
        case FieldKind::Answer:
            return "the file ends inside the answers of " + questionWords(error) + ".";
        case FieldKind::Band:
            // The band is named by error.index out of a fixed 30.
            return "the file ends before result " + std::to_string(error.index) + " of 30.";
    }
    // Reached only when kind holds a value outside the listed cases.
    return "the file ends too early.";
}

// What the system said when it refused to open or read the file.
std::string systemWords(const LoadError& error, const char* doing) {
    // Two common refusals get plain wording of their own; any other code falls back on the
    // system's message.
    if (error.system == std::errc::no_such_file_or_directory)
        return "the file is no longer there; it may have been moved or deleted.";
    if (error.system == std::errc::permission_denied)
        return "you do not have permission to read this file.";
    // A code holding no error has no message worth showing, so only the action is named.
    if (!error.system) return std::string("the system could not ") + doing + " the file.";
    return std::string("the system could not ") + doing + " the file (" + error.system.message() +
           ").";
}

std::string countOutOfRange(const LoadError& error) {
    // The direction comes only from whether the text holds a minus sign: "-5" reads as too small
    // and "999" as too large, with nothing parsed.
    const bool negative = error.text.find('-') != std::string::npos;
    return "the number of answers of " + questionWords(error) + ", \"" + error.text + "\", is " +
           (negative ? "too small" : "too large") + ": it must lie between " +
           std::to_string(kLowestAnswerCount) + " and " + std::to_string(kHighestAnswerCount) + ".";
}

}  // namespace

// Each problem maps to one sentence, with the details taken from the fields that problem fills in.
std::string loadFailureSentence(const LoadError& error) {
    switch (error.problem) {
        case LoadProblem::CannotOpen:
            return systemWords(error, "open");
        case LoadProblem::IsFolder:
            return "this is a folder, not a questionnaire file.";
        case LoadProblem::IsDevice:
            return "this is a device or a pipe, not a questionnaire file.";
        case LoadProblem::CannotRead:
            return systemWords(error, "read");
        case LoadProblem::TooLarge:
            return "the file is too large to hold in memory.";
        case LoadProblem::EndsEarly:
            return endsEarly(error);
        case LoadProblem::CountNotNumber:
            return "the number of answers of " + questionWords(error) + " is \"" + error.text +
                   "\", which is not a number.";
        case LoadProblem::CountOutOfRange:
            return countOutOfRange(error);
    }
    // Reached only when problem holds a value outside the listed cases.
    return "the file could not be read.";
}

}  // namespace quillane
