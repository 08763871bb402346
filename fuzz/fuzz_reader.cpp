// Any bytes as a questionnaire file. A file that loads must have every choice withdrawn, must
// write back out, and the written file must load to the same questionnaire: everything the
// reader can take in is something the writer can store.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "reader.h"
#include "writer.h"

using namespace quillane;

namespace {

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_reader: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LoadResult first = parseQuestionnaire(bytes);
    if (!first.ok()) {
        check(!first.error.field.empty() && !first.error.reason.empty(),
              "a failed load names its field and reason");
        check(first.error.offset <= size, "the error offset lies within the file");
        (void)first.error.message();
        return 0;
    }
    const Questionnaire& q = *first.questionnaire;
    check(q.List.listCount() == kBands, "a loaded questionnaire has 30 bands");
    check(q.List2.listCount() == kQuestions, "a loaded questionnaire has 11 score strings");
    for (int i = 0; i < kQuestions; ++i)
        check(q.ans[static_cast<size_t>(i)].listIndex() == -1, "a load chooses nothing");

    std::string why;
    const auto written = formatQuestionnaire(q, &why);
    if (!written) {
        std::fprintf(stderr, "fuzz_reader: cannot write a loaded questionnaire: %s\n", why.c_str());
        std::abort();
    }
    const LoadResult again = parseQuestionnaire(*written);
    check(again.ok(), "the written file loads");
    check(*again.questionnaire == q, "the written file loads to the same questionnaire");
    return 0;
}
