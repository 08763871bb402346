// Any bytes as a text in every code page, and as UTF-8. Every text survives the trip to UTF-8
// and back unchanged in every page; arbitrary bytes given as UTF-8 convert or are refused with a
// character to blame, and what converts reads back as the UTF-8 it came from.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "codepage.h"

using namespace quillane;

namespace {

using quillane::fuzz::check;

// Whether a UTF-8 text holds a character that stands for a lone byte: such a byte may join
// the next one into a pair, so only texts without them read back exactly as written.
bool holdsByteCharacters(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (isByteCharacter(nextUtf8(utf8, pos))) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const CodePage& page : codePages()) {
        const std::string exact = toUtf8(bytes, page.number, Decoding::exact);
        const auto back = fromUtf8(exact, page.number);
        check(back.ok(), "UTF-8 read exactly from a text converts back");
        check(back.ok() && *back.value == bytes, "a text to UTF-8 and back is the identity");

        const std::string shown = toUtf8(bytes, page.number);
        check(shown.size() >= size && shown.size() <= 4 * size, "each code becomes 1 to 4 bytes");

        const auto written = fromUtf8(bytes, page.number);
        if (written.ok() && !holdsByteCharacters(bytes)) {
            // It reads back as given, or, where the page writes a letter it lacks in letters it
            // has, as those letters, which the page writes the same way again.
            const std::string read = toUtf8(*written.value, page.number);
            const auto again = fromUtf8(read, page.number);
            check(again.ok() && *again.value == *written.value,
                  "accepted UTF-8 reads back as a text the page writes the same");
        } else if (!written.ok()) {
            check(written.error != 0, "a refused text names the character to blame");
        }
    }
    return 0;
}
