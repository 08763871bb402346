#include "engine/scrambler.h"

#include <cstring>

namespace quillane {

namespace {
// Written without a branch so the compiler can treat many bytes at once: modulo 256, c + 255 - K
// is c - K - 1.
char plainCode(char scrambled) {
    const auto c = static_cast<unsigned char>(scrambled);
    return static_cast<char>(static_cast<unsigned char>(c - K - (c <= K ? 1 : 0)));
}

// Descrambles a block of a fixed length, which the compiler turns into a few vector steps.
template <std::size_t N>
void fixxBlock(const char* from, char* to) {
    char block[N];
    for (std::size_t i = 0; i < N; ++i) block[i] = plainCode(from[i]);
    std::memcpy(to, block, N);
}
}  // namespace

void fixx(char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) data[i] = plainCode(data[i]);
}

// Most texts are a few dozen bytes, too short for a loop over many bytes at once to pay off
// before its byte-by-byte tail. Blocks of 16 (or 8) bytes cover them instead, the last block
// overlapping the one before it: it writes again what was written already, from the same bytes.
void fixxCopy(const char* from, std::size_t size, char* to) {
    if (size >= 16) {
        for (std::size_t i = 0; i + 16 <= size; i += 16) fixxBlock<16>(from + i, to + i);
        fixxBlock<16>(from + size - 16, to + size - 16);
    } else if (size >= 8) {
        fixxBlock<8>(from, to);
        fixxBlock<8>(from + size - 8, to + size - 8);
    } else {
        for (std::size_t i = 0; i < size; ++i) to[i] = plainCode(from[i]);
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

bool scramblesToLineEnd(unsigned char p) {
    const unsigned char s = scrambleCode(p);
    return s == '\r' || s == '\n';
}

bool storableInQuotes(unsigned char p) {
    return !scramblesToLineEnd(p) && scrambleCode(p) != '"';
}

}  // namespace quillane
