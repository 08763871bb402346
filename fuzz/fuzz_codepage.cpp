// Any bytes as a text in every code page, and as UTF-8. Every text survives the trip to UTF-8
// and back unchanged in every page; arbitrary bytes given as UTF-8 are written or refused with a
// character to blame, and what is written reads back as a text that is written as the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codepage.h"
#include "fuzz/fuzzcheck.h"

using namespace quillane;
using quillane::fuzz::check;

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
