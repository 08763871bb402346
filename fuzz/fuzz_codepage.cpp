// Any bytes as a Windows-1252 text and as UTF-8. Every 8-bit text survives the trip to UTF-8
// and back unchanged; arbitrary bytes given as UTF-8 convert or are refused with a character to
// blame, and what converts is exactly the UTF-8 it came from.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "check.h"
#include "codepage.h"

using namespace quillane;

namespace {

using quillane::fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = cp1252ToUtf8(bytes);
    std::string back;
    check(utf8ToCp1252(utf8, back), "UTF-8 made from Windows-1252 converts back");
    check(back == bytes, "Windows-1252 to UTF-8 and back is the identity");

    const std::string hebrew = cp1255ToUtf8(bytes);
    check(hebrew.size() >= size && hebrew.size() <= 3 * size, "each code becomes 1 to 3 bytes");

    std::string out;
    char32_t bad = 0;
    if (utf8ToCp1252(bytes, out, &bad)) {
        check(cp1252ToUtf8(out) == bytes, "accepted UTF-8 is exactly what its codes give back");
    } else {
        check(bad != 0, "a refused text names the character to blame");
    }
    return 0;
}
