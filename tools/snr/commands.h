#pragma once

#include <iostream>

namespace snr {

// The snr command line: parses the arguments with CLI11, runs one of pack, unpack, dump,
// score and check (or help, or --version), reading standard input from `in` and writing
// results to `out`, problems to `err`. Returns the exit status: 0 when all went well, 1 for a
// problem with the input (a file that cannot be read, loaded or written, errors found by
// check), 2 for a command line that cannot be used. It never throws. What each command does
// lives in run.cpp and the files named after it; this only wires them to the command line.
int runSnr(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           std::istream& in = std::cin);

}  // namespace snr
