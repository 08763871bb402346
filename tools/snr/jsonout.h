#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "questionnaire.h"

namespace snr {

// The JSON that `dump` and `score` print, built with nlohmann/json. Every text is converted
// from Windows-1252 to UTF-8, the five codes the code page leaves undefined becoming U+0081,
// U+008D, U+008F, U+0090 and U+009D, so nothing is lost. Keys keep the order shown below.

// {"title": s, "questions": [{"text": s, "scores": s, "answers": [s, ...]}, ...],
//  "bands": [s, ...]}, scores and bands as the raw descrambled text.
std::string dumpJson(const quillane::Questionnaire& q);

// {"total": n, "results": [s, ...], "message": s}, and "points": [n, ...] (each question's
// points) when points is given.
std::string scoreJson(std::int16_t total, const quillane::ItemList& results,
                      const std::string& message, const std::vector<double>* points);

}  // namespace snr
