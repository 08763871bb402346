#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace snr {

// The texts a draft's number fields kept as typed, as its source holds them: a quoted value
// where the source's reader wants a number. Taken out of a source (each replaced by 0) they leave
// a source the reader can read; put back into the draft read from it (draft.cpp), they give the
// draft that was saved. It knows the source's shape only as far as these fields go.
struct TypedTexts {
    std::map<std::pair<int, int>, std::string> points;  // by question and answer, from 0
    std::map<int, std::string> lows;                    // by band, from 0
    std::map<int, std::string> highs;

    bool empty() const { return points.empty() && lows.empty() && highs.empty(); }
};

// The source without its typed texts, and the texts; nothing when the source is no TOML or
// holds no such text.
std::optional<std::pair<std::string, TypedTexts>> takeOutTypedTexts(std::string_view toml);

}  // namespace snr
