// snr, the authoring tool for questionnaire writers: everything is in snr_core.
#include <iostream>

#include "tools/snr/commands.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // Questionnaire files are bytes: "-" and "-o -" must not turn line ends into others.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    return snr::runSnr(argc, argv, std::cout, std::cerr, std::cin);
}
