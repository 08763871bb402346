#pragma once

namespace snr::keys {

// The names a questionnaire's source (TOML) gives its parts: the one list that its reader, its
// writer and the writer's kept typed texts all spell them from.
inline constexpr const char* codePage = "codepage";
inline constexpr const char* title = "title";
inline constexpr const char* question = "question";  // the [[question]] tables
inline constexpr const char* text = "text";          // of a question, an answer or a band
inline constexpr const char* scores = "scores";      // a question's raw score string
inline constexpr const char* answers = "answers";
inline constexpr const char* points = "points";
inline constexpr const char* band = "band";  // the [[band]] tables
inline constexpr const char* low = "low";
inline constexpr const char* high = "high";
inline constexpr const char* line = "line";  // a band's raw line

}  // namespace snr::keys
