// Any bytes as a text in every code page, and as UTF-8. Every text survives the trip to UTF-8
// and back unchanged in every page, read as the player reads it but for the pairs kept as bytes;
// arbitrary bytes given as UTF-8 are written or refused with a character to blame, and what is
// written reads back as a text that is written as the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codepage.h"
#include "fuzz/fuzzcheck.h"

using namespace quillane;
using quillane::fuzz::check;

namespace {

// What the player shows of a text read exactly: each pair kept as bytes as the pair's character.
std::string asShown(std::string_view exact, int page) {
    std::string shown;
    for (std::size_t pos = 0; pos < exact.size();) {
        const std::size_t start = pos;
        const char32_t u = nextUtf8(exact, pos);
        const std::string pair{static_cast<char>(u >> 8 & 0xFF), static_cast<char>(u & 0xFF)};
        if (isPairCharacter(u))
            shown += toUtf8(pair, page);
        else
            shown.append(exact, start, pos - start);
    }
    return shown;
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
        check(asShown(exact, page.number) == shown,
              "read exactly, a text is what the player shows but for the pairs kept as bytes");

        const auto written = fromUtf8(bytes, page.number);
        if (written.ok()) {
            const std::string read = toUtf8(*written.value, page.number, Decoding::exact);
            const auto again = fromUtf8(read, page.number);
            check(again.ok() && *again.value == *written.value,
                  "accepted UTF-8 reads back as a text the page writes as the same bytes");
        } else {
            check(written.error != 0, "a refused text names the character to blame");
        }
    }
    return 0;
}
