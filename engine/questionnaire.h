#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/itemlist.h"

namespace quillane {

inline constexpr int kQuestions = 11;    // question slots, indexed 0 to 10
inline constexpr int kShownAnswers = 8;  // answers the page can show and a person can choose
inline constexpr int kBands = 30;        // result bands after every complete load

// A band line that never matches, its low bound above its high bound: what fills the bands of a
// questionnaire that needs fewer than thirty.
inline constexpr std::string_view kNeverMatchingBand = "9999-999";

// One questionnaire: its title, eleven question slots and the result bands. Texts are 8-bit
// strings in the questionnaire's code page; nothing here converts them for display.
//
// Slot i is the question text qu[i], the answer list ans[i] (whose listIndex is the chosen
// answer) and the score string List2.item(i). List holds the result-band lines.
struct Questionnaire {
    std::string title;
    std::array<std::string, kQuestions> qu;
    std::array<ItemList, kQuestions> ans;
    ItemList List2;  // score strings, item i for slot i
    ItemList List;   // result-band lines

    // Whether answer k of slot i can be chosen by a person: one of the first eight, existing,
    // and with a text that the page would show.
    bool choosable(int slot, int k) const;

    bool operator==(const Questionnaire&) const = default;
};

// The content the window carries before any file is loaded: eleven questions with their
// answers, no title, no score strings and no bands.
Questionnaire builtinQuestionnaire();

}  // namespace quillane
