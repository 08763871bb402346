#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/result.h"

namespace quillane {

// Why a file's bytes could not be read: what kind of failure, a reason a person reads after the
// file's name, and the error the system reported where it reported one.
struct FileError {
    enum class Problem { CannotOpen, IsFolder, IsDevice, CannotRead, TooLarge };
    Problem problem = Problem::CannotOpen;
    std::string reason;
    std::error_code system;
};

// The whole of the file at path, read in one go: the one place where a questionnaire file's or
// a source's bytes come from disk. It opens the file once and takes the size and the kind of
// file from the open file itself, so the path is looked up only once. Only a regular file has
// an end to read to: a folder, a device or a pipe is refused without reading from it (and a
// pipe without a writer never holds the call up). The error is a reason a person reads after
// the file's name: "is a folder, not a file", "is a device or a pipe, not a file", "cannot be
// opened: ...", "cannot be read: ..." or "too large to hold in memory".
Result<std::string, FileError> readFileBytes(const std::filesystem::path& path);

}  // namespace quillane
