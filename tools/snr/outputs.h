#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "result.h"

namespace snr {

// Writes the bytes a command made to the file named `output`, or to `out` for "-". A file is
// written beside its final name and renamed over it only when complete, so a failed or
// interrupted run leaves what was there; a link is followed to the file it names. An output
// that is the input itself by any name (a link, another path to it) is refused before anything
// is written. Gives the number of bytes written.
quillane::Result<std::size_t> writeOutput(const std::string& output, std::string_view bytes,
                                          const std::string& input, std::ostream& out);

}  // namespace snr
