#include "tools/writer/verdict.h"

#include "tools/snr/fields.h"
#include "tools/snr/inputs.h"
#include "tools/snr/source.h"

namespace writer {

namespace {

// The name problems give the draft's source: it has no file of its own until it is saved.
constexpr const char* kDraftName = "draft";

}  // namespace

Verdict judge(const snr::Draft& draft) {
    snr::SourceResult read = snr::readSource(toSource(draft), kDraftName);
    Verdict v;
    if (read.ok()) {
        v.questionnaire = read.value->questionnaire;
        v.bytes = read.value->bytes;
    } else {
        v.questionnaire = read.error.questionnaire;
    }
    v.findings = snr::examine(snr::sourceInput(std::move(read)));
    for (snr::Problem& p : v.findings.problems) p.line = 0;
    return v;
}

bool canExport(const Verdict& verdict) {
    return verdict.bytes && !snr::hasError(verdict.findings.problems);
}

}  // namespace writer
