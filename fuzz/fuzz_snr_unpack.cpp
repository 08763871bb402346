// Any bytes as a questionnaire file for `snr unpack`. Whatever the player can load, the tool
// writes as a source that reads back without errors to the same questionnaire and packs into
// a file that loads to it again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/codepage.h"
#include "engine/reader.h"
#include "fuzz/fuzzcheck.h"
#include "tools/snr/source.h"
#include "tools/snr/unpack.h"

namespace {

using quillane::fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const quillane::LoadResult loaded = quillane::parseQuestionnaire(bytes);
    if (!loaded.ok()) return 0;
    // The texts are read in a code page the input picks, so every page's unpacking is tried.
    const int page = quillane::codePages()[size ? data[0] % 14 : 0].number;
    const snr::SourceResult source = snr::readSource(snr::writeSource(*loaded.value, page), "u");
    if (!source.ok()) {
        for (const snr::Problem& p : source.error.problems)
            std::fprintf(stderr, "%s\n", p.message("unpacked.toml").c_str());
    }
    check(source.ok(), "the unpacked source reads without errors");
    check(source.value->questionnaire == *loaded.value, "the unpacked source reads to the same");
    const quillane::LoadResult packed = quillane::parseQuestionnaire(source.value->bytes);
    check(packed.ok() && *packed.value == source.value->questionnaire, "it packs back");
    return 0;
}
