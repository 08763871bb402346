#include "fieldreader.h"

namespace quillane {

namespace {
bool endsPlainField(char c) { return c == ',' || c == '\r' || c == '\n'; }
bool endsQuotedValue(char c) { return c == '"' || c == '\r' || c == '\n'; }
}  // namespace

std::optional<FieldReader::Field> FieldReader::next() {
    if (pos_ >= bytes_.size()) return std::nullopt;
    while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
    Field field;
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
        field.quoted = true;
        field.value = quotedValue();
        skipToSeparator();
    } else {
        field.value = plainValue();
    }
    takeSeparator();
    return field;
}

// A quoted value cannot hold a double quote; a line end before the closing quote ends it too,
// so one damaged field never swallows the lines after it.
std::string_view FieldReader::quotedValue() {
    const size_t start = ++pos_;
    while (pos_ < bytes_.size() && !endsQuotedValue(bytes_[pos_])) ++pos_;
    const std::string_view value = bytes_.substr(start, pos_ - start);
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') ++pos_;
    return value;
}

std::string_view FieldReader::plainValue() {
    const size_t start = pos_;
    while (pos_ < bytes_.size() && !endsPlainField(bytes_[pos_])) ++pos_;
    return bytes_.substr(start, pos_ - start);
}

void FieldReader::skipToSeparator() {
    while (pos_ < bytes_.size() && !endsPlainField(bytes_[pos_])) ++pos_;
}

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
