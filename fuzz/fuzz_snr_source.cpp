// Any bytes as the TOML source of a questionnaire for `snr pack`. A source that packs gives a
// file that loads back to the very questionnaire the source describes, and the source that
// `snr unpack` writes for it reads back to that questionnaire too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/reader.h"
#include "fuzz/fuzzcheck.h"
#include "tools/snr/source.h"
#include "tools/snr/unpack.h"

namespace {

using quillane::fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view toml(reinterpret_cast<const char*>(data), size);
    const snr::SourceResult source = snr::readSource(toml, "fuzz.toml");
    if (!source.ok()) {
        for (const snr::Problem& p : source.error.problems) (void)p.message("fuzz.toml");
        check(!source.error.problems.empty(), "a source that packs nothing says why");
        return 0;
    }
    const snr::Source& packedSource = *source.value;
    check(!packedSource.bytes.empty(), "a source without errors packs");
    const quillane::LoadResult packed = quillane::parseQuestionnaire(packedSource.bytes);
    check(packed.ok(), "the packed file loads");
    check(*packed.value == packedSource.questionnaire, "the packed file loads to the source");

    const snr::SourceResult again =
        snr::readSource(snr::writeSource(packedSource.questionnaire, packedSource.codePage), "u");
    check(again.ok(), "the unpacked source reads without errors");
    check(again.value->questionnaire == packedSource.questionnaire,
          "the unpacked source reads to the same");
    return 0;
}
