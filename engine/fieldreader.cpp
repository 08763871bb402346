#include "engine/fieldreader.h"

#include <cstdint>
#include <cstring>

namespace quillane {

namespace {
bool endsPlainField(char c) {
    return c == ',' || c == '\r' || c == '\n';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Whether a block of a fixed length holds a line end. Each byte is tested on its own, without an
// early exit, and the marks are then read eight at a time: the compiler tests the whole block in
// a few vector steps.
template <std::size_t N>
bool blockHasLineEnd(const char* p) {
    unsigned char marks[N];
    for (std::size_t i = 0; i < N; ++i)
        marks[i] = static_cast<unsigned char>((p[i] == '\r') | (p[i] == '\n'));
    std::uint64_t words[N / 8];
    std::memcpy(words, marks, N);
    std::uint64_t any = 0;
    for (std::uint64_t w : words) any |= w;
    return any != 0;
}

// A line end inside a quoted value is rare, and a value is mostly a few dozen bytes: blocks of 16
// (or 8) bytes, the last one overlapping the one before, tell whether to look for where it stands
// without a byte-by-byte tail.
bool hasLineEnd(const char* p, std::size_t size) {
    if (size >= 16) {
        bool found = false;
        for (std::size_t i = 0; i + 16 <= size; i += 16) found |= blockHasLineEnd<16>(p + i);
        return found || blockHasLineEnd<16>(p + size - 16);
    }
    if (size >= 8) return blockHasLineEnd<8>(p) || blockHasLineEnd<8>(p + size - 8);
    bool found = false;
    for (std::size_t i = 0; i < size; ++i) found |= isLineEnd(p[i]);
    return found;
}

// The scans below work on local pointers rather than on pos_: the bytes are chars, which may
// alias any object, so a loop stepping a member would store it back on every byte.
template <typename Stop>
const char* scan(const char* from, const char* end, Stop stop) {
    while (from != end && !stop(*from)) ++from;
    return from;
}
}  // namespace

std::optional<FieldReader::Field> FieldReader::nextOfAnyShape() {
    const char* const begin = bytes_.data();
    const char* const end = begin + bytes_.size();
    const char* p = begin + pos_;
    if (p >= end) return std::nullopt;
    p = scan(p, end, [](char c) { return !isBlank(c); });
    Field field;
    if (p != end && *p == '"') {
        const char* const stop = quotedValueEnd(p + 1, end);
        field.value = std::string_view(p + 1, static_cast<std::size_t>(stop - p - 1));
        p = stop != end && *stop == '"' ? stop + 1 : stop;
        p = scan(p, end, endsPlainField);  // anything between the closing quote and a separator
    } else {
        const char* const start = p;
        p = scan(p, end, endsPlainField);
        field.value = std::string_view(start, static_cast<std::size_t>(p - start));
    }
    pos_ = static_cast<std::size_t>(takeSeparator(p, end) - begin);
    return field;
}

// A quoted value cannot hold a double quote; a line end before the closing quote ends it too,
// so one damaged field never swallows the lines after it. memchr finds the closing quote far
// faster than a loop over single bytes.
const char* FieldReader::quotedValueEnd(const char* start, const char* end) {
    const auto* quote =
        static_cast<const char*>(std::memchr(start, '"', static_cast<std::size_t>(end - start)));
    const char* const stop = quote ? quote : end;
    if (hasLineEnd(start, static_cast<std::size_t>(stop - start)))
        return scan(start, stop, isLineEnd);
    return stop;
}

// A comma directly followed by a line end is one separator, not two.
const char* FieldReader::takeSeparator(const char* p, const char* end) {
    if (p != end && *p == ',') ++p;
    if (p == end) return p;
    if (*p == '\r') {
        ++p;
        if (p != end && *p == '\n') ++p;
    } else if (*p == '\n') {
        ++p;
    }
    return p;
}

}  // namespace quillane
