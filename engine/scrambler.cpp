#include "scrambler.h"

namespace quillane {

// Written without a branch so the compiler can treat many bytes at once: modulo 256, c + 255 - K
// is c - K - 1.
void fixx(char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        data[i] = static_cast<char>(static_cast<unsigned char>(c - K - (c <= K ? 1 : 0)));
    }
}

std::string& fixx(std::string& text) {
    fixx(text.data(), text.size());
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
