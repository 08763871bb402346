// Any bytes as a questionnaire file. A file that loads must have every choice withdrawn, must
// write back out, and the written file must load to the same questionnaire: everything the
// reader can take in is something the writer can store. Then a person answers it (choices taken
// from the bytes) and submits: scoring must run through whatever the score strings and band
// lines hold, and the total stays within what eleven point pairs can add up to.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/player.h"
#include "engine/reader.h"
#include "engine/scoring.h"
#include "engine/writer.h"
#include "fuzz/fuzzcheck.h"

using namespace quillane;

namespace {

using quillane::fuzz::check;

// Chooses in each slot what a click could choose, picked by the file's own bytes, and scores.
void answerAndSubmit(const Questionnaire& q, std::string_view bytes) {
    Player player(q);
    for (int i = 0; i < kQuestions; ++i) {
        const int k =
            bytes.empty() ? 0 : static_cast<unsigned char>(bytes[i % bytes.size()]) % 9 - 1;
        check(player.choose(k) == q.choosable(i, k), "a click chooses what a person could");
        if (i < kQuestions - 1) player.next();
    }
    const std::int16_t total = countpnts(player.questionnaire());
    check(total >= -99 && total <= 1089, "eleven point pairs add up to -99 to 1089");
    const Submission submission = player.submit();
    check(submission.allAnswered == choosedall(player.questionnaire()), "submit asks choosedall");
    if (!submission.allAnswered) return;
    check(player.List1().listCount() <= kBands, "at most every band matches");
    check(submission.results.rfind("Results :\n", 0) == 0,
          "the results message starts with its heading");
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
    const Questionnaire& q = *first.value;
    check(q.List.listCount() == kBands, "a loaded questionnaire has 30 bands");
    check(q.List2.listCount() == kQuestions, "a loaded questionnaire has 11 score strings");
    for (int i = 0; i < kQuestions; ++i)
        check(q.ans[static_cast<size_t>(i)].listIndex() == -1, "a load chooses nothing");

    const auto written = formatQuestionnaire(q);
    if (!written.ok()) {
        std::fprintf(stderr, "fuzz_reader: cannot write a loaded questionnaire: %s\n",
                     written.error.c_str());
        std::abort();
    }
    const LoadResult again = parseQuestionnaire(*written.value);
    check(again.ok(), "the written file loads");
    check(*again.value == q, "the written file loads to the same questionnaire");
    answerAndSubmit(q, bytes);
    return 0;
}
