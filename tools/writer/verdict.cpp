#include "verdict.h"

#include "inputs.h"
#include "source.h"

namespace writer {

namespace {

// The name problems give the draft's source: it has no file of its own until it is saved.
constexpr const char* kDraftName = "draft";

}  // namespace

Verdict judge(const Draft& draft) {
    snr::SourceResult read = snr::readSource(toSource(draft), kDraftName);
    Verdict v;
    if (read.ok()) {
        v.questionnaire = read.value->questionnaire;
        v.bytes = read.value->bytes;
    } else {
        v.questionnaire = read.error.questionnaire;
    }
    v.findings = snr::examine(snr::sourceInput(std::move(read)));
    return v;
}

std::optional<std::string> exportRefusal(const Verdict& verdict) {
    if (verdict.bytes && !snr::hasError(verdict.findings.problems)) return std::nullopt;
    std::string why;
    for (const snr::Problem& p : verdict.findings.problems) {
        if (p.severity != snr::Problem::Severity::error) continue;
        // The draft's source has no lines a writer sees: the field names the place.
        snr::Problem shown = p;
        shown.line = 0;
        why += (why.empty() ? "" : "\n") + shown.message(kDraftName);
    }
    return why;
}

}  // namespace writer
