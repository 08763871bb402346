#include "verdict.h"

#include "fields.h"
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
    for (snr::Problem& p : v.findings.problems) p.line = 0;
    return v;
}

std::optional<std::string> exportRefusal(const Verdict& verdict) {
    if (verdict.bytes && !snr::hasError(verdict.findings.problems)) return std::nullopt;
    std::string why;
    for (const snr::Problem& p : verdict.findings.problems) {
        if (p.severity != snr::Problem::Severity::error) continue;
        // The draft's source is not a file the writer sees: the place says where, not a line.
        const std::string where = p.where();
        why += (why.empty() ? "" : "\n") + (where.empty() ? p.what : where + ": " + p.what);
    }
    return why;
}

}  // namespace writer
