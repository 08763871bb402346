#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/questionnaire.h"
#include "tools/snr/analysis.h"
#include "tools/snr/fields.h"

namespace snr {

// The JSON that `dump`, `score` and `check` print, built with nlohmann/json. Every text is
// converted from its code page to UTF-8 so that nothing is lost: a byte that begins no
// character reads as a character of its own (codepage.h). Keys keep the order shown below.

// {"title": s, "questions": [{"text": s, "scores": s, "answers": [s, ...]}, ...],
//  "bands": [s, ...], "codepage": n}, scores and bands as the raw descrambled text.
std::string dumpJson(const quillane::Questionnaire& q, int codePage);

// What `score` found for one set of answers.
struct ScoreReport {
    std::int16_t total = 0;
    double sum = 0;  // the points before rounding
    quillane::ItemList results;
    std::string message;
    const std::vector<double>* points = nullptr;  // each question's, when they are asked for
};

// {"total": n, "results": [s, ...], "message": s}, and "points": [n, ...] (each question's
// points) and "sum": n (their sum before rounding) when points are given.
std::string scoreJson(const ScoreReport& score, int codePage);

// {"file": s, "errors": n, "warnings": n, "problems": [{"severity": "error" | "warning",
// "line": n (sources only), "where": s, "message": s}, ...], "analysis": null | {...}}; the
// analysis as docs/snr.md describes it, with answers numbered from 1.
std::string checkJson(const std::string& file, const Problems& problems, const Analysis* analysis,
                      int codePage);

}  // namespace snr
