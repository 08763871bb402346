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
    std::optional<Field> next();
    // Where the next field starts, in bytes from the start of the file.
    std::uint64_t offset() const { return pos_; }
    // How many bytes are left to read.
    std::size_t remaining() const { return bytes_.size() - pos_; }

  private:
    static const char* quotedValue(const char* start, const char* end, std::string_view& value);
    static const char* takeSeparator(const char* p, const char* end);

    std::string_view bytes_;
    size_t pos_ = 0;
};

}  // namespace quillane
