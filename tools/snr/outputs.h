#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/result.h"

namespace snr {

// Puts bytes into the unfinished file beside an output: all of them, or the system's error.
using PutBytes = std::function<std::error_code(std::string_view bytes)>;

// How the bytes of a file reach the unfinished file beside it. Left empty, they are put in one
// go; tests give one that puts some and then fails, as a full disk would, to see what a save
// that fails midway leaves behind. Nothing else should need it.
using FillFile = std::function<std::error_code(std::string_view bytes, const PutBytes& put)>;

// Writes the bytes a command made to the file named `output`, or to `out` for "-". A file is
// written beside its final name, made to reach the disk, and renamed over it only when
// complete, so a failed or interrupted run, or a power cut, leaves what was there; a link is
// followed to the file it names. What an earlier run of that output left unfinished beside it
// is removed. An output that is the input itself by any name (a link, another path to it) is
// refused before anything is written. Gives the number of bytes written.
quillane::Result<std::size_t> writeOutput(const std::string& output, std::string_view bytes,
                                          const std::string& input, std::ostream& out,
                                          const FillFile& fill = {});

}  // namespace snr
