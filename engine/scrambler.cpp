#include "scrambler.h"

namespace quillane {

std::string& fixx(std::string& text) {
    for (char& ch : text) {
        const int c = static_cast<unsigned char>(ch);
        ch = static_cast<char>(c <= K ? c + 255 - K : c - K);
    }
    return text;
}

namespace {
unsigned char scrambleCode(unsigned char p) {
    const int plain = p == 0 ? 255 : p;
    const int s = plain + K;
    return static_cast<unsigned char>(s <= 255 ? s : s - 255);
}
}  // namespace

std::string scramble(std::string_view plain) {
    std::string out(plain.size(), '\0');
    for (size_t i = 0; i < plain.size(); ++i)
        out[i] = static_cast<char>(scrambleCode(static_cast<unsigned char>(plain[i])));
    return out;
}

bool storableInQuotes(unsigned char p) {
    const unsigned char s = scrambleCode(p);
    return s != '"' && s != '\r' && s != '\n';
}

}  // namespace quillane
