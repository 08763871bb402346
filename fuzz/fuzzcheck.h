#pragma once

// What every fuzz target does when a property of its input does not hold: names the property
// on standard error and aborts, which the fuzzer reports with the input that caused it.

#include <cstdio>
#include <cstdlib>

namespace quillane::fuzz {

inline void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

}  // namespace quillane::fuzz
