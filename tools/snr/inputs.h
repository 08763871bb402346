#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "fields.h"
#include "questionnaire.h"
#include "reader.h"
#include "result.h"

namespace snr {

// A questionnaire as a command receives it, from a file the player reads or from a source.
// With a source that has errors the questionnaire is still there (as far as it could be read)
// so that `check` can go on; the other commands stop at any error.
struct Input {
    std::optional<quillane::Questionnaire> questionnaire;
    Problems problems;
    bool fromSource = false;
    // The questionnaire is what its file or source means, even if some text cannot be stored.
    bool analysable = false;
};

// A path ending in .toml (any case) is a source; anything else is read as the player reads it.
bool isSourcePath(const std::filesystem::path& path);

// One line for a failed load: the field, where it starts and why; just why for the file itself.
std::string loadFailure(const quillane::LoadError& error);

Input loadInput(const std::filesystem::path& path);

// Whole-file reading and writing in binary mode; on failure a reason for a person. Writing
// gives the number of bytes written.
quillane::Result<std::string> readBytes(const std::filesystem::path& path);
quillane::Result<std::size_t> writeBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace snr
