// snr, the authoring tool for questionnaire writers: everything is in snr_core.
#include <iostream>

#include "commands.h"

int main(int argc, char** argv) {
    return snr::runSnr(argc, argv, std::cout, std::cerr);
}
