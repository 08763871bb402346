#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillane {

// Splits the bytes of a questionnaire file into fields, one pass from the start. A field ends
// at a comma, a line end (CR LF, a lone CR or a lone LF) or the end of the file; blanks and tabs
// before it are skipped; a field opening with a double quote runs to the next double quote and
// anything between that quote and the separator is passed over. It knows nothing of what the
// fields mean: the reader gives them their order.
class FieldReader {
  public:
    struct Field {
        std::string_view value;
    };

    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    // The next field, or nothing when no character is left.
    std::optional<Field> next() {
        // The usual field, a quoted value with its CR LF straight after the closing quote, is
        // taken here; any other goes the general way.
        const char* const begin = bytes_.data();
        const char* const end = begin + bytes_.size();
        const char* const p = begin + pos_;
        if (p < end && *p == '"') {
            const char* const stop = quotedValueEnd(p + 1, end);
            if (end - stop >= 3 && stop[0] == '"' && stop[1] == '\r' && stop[2] == '\n') {
                pos_ = static_cast<std::size_t>(stop + 3 - begin);
                return Field{std::string_view(p + 1, static_cast<std::size_t>(stop - p - 1))};
            }
        }
        return nextOfAnyShape();
    }
    // Where the next field starts, in bytes from the start of the file.
    std::uint64_t offset() const { return pos_; }
    // How many bytes are left to read.
    std::size_t remaining() const { return bytes_.size() - pos_; }

  private:
    std::optional<Field> nextOfAnyShape();
    // Where a quoted value starting at `start` ends: at its closing quote, a line end or `end`.
    static const char* quotedValueEnd(const char* start, const char* end);
    static const char* takeSeparator(const char* p, const char* end);

    std::string_view bytes_;
    size_t pos_ = 0;
};

}  // namespace quillane
