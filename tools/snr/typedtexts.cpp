/*
 * Parses a TOML source and replaces each quoted points of an answer table and each quoted low or
 * high of a band table with 0, keeping the quoted text keyed by its position. Positions count from
 * 0 over the arrays as they stand, so an entry that is not a table is skipped yet still counted.
 * The changed tree is printed back as TOML only when something was taken out.
 */
#include "tools/snr/typedtexts.h"

#include <toml++/toml.h>

#include <sstream>

#include "tools/snr/sourcekeys.h"

namespace snr {
namespace {

// A quoted value where a number belongs: its text, replaced by 0.
std::optional<std::string> takeOut(toml::table& t, const char* key) {
    // Only a string node yields text here; a number or an absent key leaves the table as it was.
    const auto text = t[key].value_exact<std::string>();
    if (text) t.insert_or_assign(key, 0);
    return text;
}

void takeOutPoints(toml::table& root, TypedTexts& typed) {
    toml::array* questions = root[keys::question].as_array();
    for (size_t i = 0; questions && i < questions->size(); ++i) {
        toml::table* question = (*questions)[i].as_table();
        toml::array* answers = question ? (*question)[keys::answers].as_array() : nullptr;
        for (size_t k = 0; answers && k < answers->size(); ++k) {
            toml::table* answer = (*answers)[k].as_table();
            if (!answer) continue;
            if (auto text = takeOut(*answer, keys::points))
                typed.points[{static_cast<int>(i), static_cast<int>(k)}] = std::move(*text);
        }
    }
}

void takeOutBounds(toml::table& root, TypedTexts& typed) {
    toml::array* bands = root[keys::band].as_array();
    for (size_t b = 0; bands && b < bands->size(); ++b) {
        toml::table* band = (*bands)[b].as_table();
        if (!band) continue;
        if (auto low = takeOut(*band, keys::low)) typed.lows[static_cast<int>(b)] = std::move(*low);
        if (auto high = takeOut(*band, keys::high))
            typed.highs[static_cast<int>(b)] = std::move(*high);
    }
}

}  // namespace

std::optional<std::pair<std::string, TypedTexts>> takeOutTypedTexts(std::string_view toml) {
    toml::table root;
    try {
        root = toml::parse(toml);
    } catch (const toml::parse_error&) {
        return std::nullopt;
    }
    TypedTexts typed;
    takeOutPoints(root, typed);
    takeOutBounds(root, typed);
    // A source with nothing quoted gives nothing, like one that is no TOML.
    if (typed.empty()) return std::nullopt;
    std::ostringstream out;
    out << root;
    return std::pair{out.str(), std::move(typed)};
}

}  // namespace snr
