#pragma once

#include <ostream>

namespace snr {

// The snr command line: parses the arguments with CLI11, runs one of pack, unpack, dump,
// score and check, and writes to out and err. Returns the exit status: 0 when all went well,
// 1 for a problem with the input (a file that cannot be read or loaded, errors found by
// check), 2 for a command line that cannot be used. It never throws. What each command
// computes lives in the files named after it; this only wires them to the command line.
int runSnr(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace snr
