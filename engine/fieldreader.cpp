#include "fieldreader.h"

#include <algorithm>
#include <cstring>

namespace quillane {

namespace {
bool endsPlainField(char c) { return c == ',' || c == '\r' || c == '\n'; }

// The scans below work on local pointers rather than on pos_: the bytes are chars, which may
// alias any object, so a loop stepping a member would store it back on every byte.
template <typename Stop>
size_t scan(std::string_view bytes, size_t from, Stop stop) {
    const char* const end = bytes.data() + bytes.size();
    return static_cast<size_t>(std::find_if(bytes.data() + from, end, stop) - bytes.data());
}
}  // namespace

std::optional<FieldReader::Field> FieldReader::next() {
    if (pos_ >= bytes_.size()) return std::nullopt;
    pos_ = scan(bytes_, pos_, [](char c) { return c != ' ' && c != '\t'; });
    Field field;
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
        field.value = quotedValue();
        skipToSeparator();
    } else {
        field.value = plainValue();
    }
    takeSeparator();
    return field;
}

// A quoted value cannot hold a double quote; a line end before the closing quote ends it too,
// so one damaged field never swallows the lines after it. memchr finds the closing quote far
// faster than a loop over single bytes, and the search for line ends only covers the value.
std::string_view FieldReader::quotedValue() {
    const size_t start = ++pos_;
    const char* const from = bytes_.data() + start;
    size_t length = bytes_.size() - start;
    if (const void* quote = std::memchr(from, '"', length))
        length = static_cast<size_t>(static_cast<const char*>(quote) - from);
    // A line end inside a quoted value is rare: a pass without an early exit, which the compiler
    // can run over many bytes at once, tells whether to look for where it stands.
    unsigned char lineEnds = 0;
    for (size_t i = 0; i < length; ++i)
        lineEnds |= static_cast<unsigned char>((from[i] == '\n') | (from[i] == '\r'));
    if (lineEnds != 0) {
        length = static_cast<size_t>(
            std::find_if(from, from + length, [](char c) { return c == '\n' || c == '\r'; }) - from);
    }
    pos_ = start + length;
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') ++pos_;
    return bytes_.substr(start, length);
}

std::string_view FieldReader::plainValue() {
    const size_t start = pos_;
    pos_ = scan(bytes_, pos_, endsPlainField);
    return bytes_.substr(start, pos_ - start);
}

void FieldReader::skipToSeparator() { pos_ = scan(bytes_, pos_, endsPlainField); }

// A comma directly followed by a line end is one separator, not two.
void FieldReader::takeSeparator() {
    if (pos_ < bytes_.size() && bytes_[pos_] == ',') ++pos_;
    if (pos_ >= bytes_.size()) return;
    if (bytes_[pos_] == '\r') {
        ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    } else if (bytes_[pos_] == '\n') {
        ++pos_;
    }
}

}  // namespace quillane
