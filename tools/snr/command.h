#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace snr {

// What the commands of the command line share: the streams they read and write, what the
// parser took from the command line, and the exit statuses. Parsing is the command line's job
// (commands.cpp); each command below reads its input, does its work and writes results to
// `out`, problems to `err`.

constexpr int kOk = 0;
constexpr int kBadInput = 1;
constexpr int kUsage = 2;

struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

struct Arguments {
    std::string file;    // "-" for standard input
    std::string output;  // "-" for standard output; empty for the command's default
    bool json = false;
    bool explain = false;
    bool strict = false;
    int codePage = 0;                      // --codepage; 0 for the system's
    std::vector<std::string> answerWords;  // score's answers as given
    std::vector<int> answers;              // the same, read as numbers
};

int pack(const Arguments& a, Console& c);
int unpack(const Arguments& a, Console& c);
int dump(const Arguments& a, Console& c);
int score(const Arguments& a, Console& c);
int check(const Arguments& a, Console& c);

}  // namespace snr
