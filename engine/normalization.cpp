/*
 * Canonical decomposition and composition of UTF-32 text: Hangul syllables are split and joined
 * arithmetically, and every other character is looked up by binary search in generated tables,
 * which must be sorted by the keys searched. decomposed expands each character recursively, then
 * orders each run of marks by combining class; composed starts from that result and merges each
 * starter with the following characters that are not blocked. joinsWhatComesBefore and
 * canonicalSpellings build on these, the latter listing the whole and partly composed spellings of
 * a character that share its decomposition.
 */
#include "engine/normalization.h"

#include <algorithm>
#include <bit>
#include <span>

#include "engine/normalization_tables.h"

namespace quillane {

namespace {

// Hangul syllables are made of a leading consonant, a vowel and an optional trailing
// consonant, and numbered by them.
constexpr char32_t kSyllableBase = 0xAC00, kLeadBase = 0x1100, kVowelBase = 0x1161,
                   kTrailBase = 0x11A7;
// 19 × 21 × 28 = 11172 syllables.
constexpr int kLeads = 19, kVowels = 21, kTrails = 28, kSyllables = kLeads * kVowels * kTrails;

bool isSyllable(char32_t u) {
    return u >= kSyllableBase && u < kSyllableBase + kSyllables;
}

std::span<const tables::Decomposition> decompositions() {
    return {tables::kDecompositions, tables::kDecompositionCount};
}

void appendDecomposed(std::u32string& out, char32_t u) {
    if (isSyllable(u)) {
        const char32_t index = u - kSyllableBase;
        // For U+AC01 the index is 1: lead 0x1100, vowel 0x1161 and trail 0x11A7 + 1 = 0x11A8.
        out += kLeadBase + index / (kVowels * kTrails);
        out += kVowelBase + index % (kVowels * kTrails) / kTrails;
        // A trail index of 0 means no trailing consonant, so nothing is added.
        if (index % kTrails) out += kTrailBase + index % kTrails;
        return;
    }
    const auto all = decompositions();
    const auto found = std::lower_bound(
        all.begin(), all.end(), u,
        [](const tables::Decomposition& d, char32_t wanted) { return d.character < wanted; });
    if (found == all.end() || found->character != u) {
        out += u;
        return;
    }
    // Each part is decomposed in turn, since a part may itself decompose; a second of 0 marks a
    // one-character mapping.
    appendDecomposed(out, found->first);
    if (found->second) appendDecomposed(out, found->second);
}

// The character two compose into, or 0.
char32_t composite(char32_t first, char32_t second) {
    // A leading consonant and a vowel make a syllable with no trail: 0x1100 and 0x1161 give
    // 0xAC00.
    if (first >= kLeadBase && first < kLeadBase + kLeads && second >= kVowelBase &&
        second < kVowelBase + kVowels)
        return kSyllableBase + ((first - kLeadBase) * kVowels + (second - kVowelBase)) * kTrails;
    // Only a syllable without a trail takes one; kTrailBase itself is excluded because trail index
    // 0 means none. 0xAC00 and 0x11A8 give 0xAC01.
    if (isSyllable(first) && (first - kSyllableBase) % kTrails == 0 && second > kTrailBase &&
        second < kTrailBase + kTrails)
        return first + (second - kTrailBase);
    const std::span<const tables::Composition> all(tables::kCompositions,
                                                   tables::kCompositionCount);
    const auto key = [](const tables::Composition& c) { return std::pair(c.first, c.second); };
    const auto found = std::lower_bound(
        all.begin(), all.end(), std::pair(first, second),
        [&](const tables::Composition& c, const auto& wanted) { return key(c) < wanted; });
    return found != all.end() && key(*found) == std::pair(first, second) ? found->composite : 0;
}

// The characters that are another single character by canonical equivalence (the Angstrom sign
// is "Å"), sorted by that character.
struct Singleton {
    char32_t character;
    char32_t source;
};
std::span<const Singleton> singletons() {
    static const std::vector<Singleton> all = [] {
        std::vector<Singleton> found;
        for (const tables::Decomposition& d : decompositions()) {
            // Only one-character mappings are kept, sorted by their target, so equal_range can
            // find every character that maps to a given one.
            if (d.second == 0) found.push_back({d.first, d.character});
        }
        std::sort(found.begin(), found.end(),
                  [](const Singleton& a, const Singleton& b) { return a.character < b.character; });
        return found;
    }();
    return all;
}

}  // namespace

int combiningClass(char32_t u) {
    const std::span<const tables::CombiningClass> all(tables::kCombiningClasses,
                                                      tables::kCombiningClassCount);
    // The classes are runs sorted by their first character; the run before the first one starting
    // after u is the only one that can hold u.
    const auto found = std::upper_bound(
        all.begin(), all.end(), u,
        [](char32_t wanted, const tables::CombiningClass& c) { return wanted < c.first; });
    if (found == all.begin()) return 0;
    const tables::CombiningClass& run = *std::prev(found);
    return u <= run.last ? run.combiningClass : 0;
}

std::u32string decomposed(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (const char32_t u : text) appendDecomposed(out, u);
    // Each run of marks in order of their classes; marks of one class keep their order.
    const auto isStarter = [](char32_t u) { return combiningClass(u) == 0; };
    for (auto start = out.begin(); start != out.end();) {
        // Starters are skipped; when none follows, start reaches the end and the sort below has an
        // empty range.
        start = std::find_if_not(start, out.end(), isStarter);
        const auto end = std::find_if(start, out.end(), isStarter);
        std::stable_sort(start, end, [](char32_t a, char32_t b) {
            return combiningClass(a) < combiningClass(b);
        });
        start = end;
    }
    return out;
}

std::u32string composed(std::u32string_view text) {
    std::u32string out = decomposed(text);
    std::size_t starter = std::u32string::npos;  // where the last starter stands in out
    std::size_t kept = 0;
    int lastClass = -1;  // of the last character kept after the starter; -1 for none
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char32_t u = out[i];
        const int k = combiningClass(u);
        // A character is blocked when something kept since the starter has class 0 or a class at
        // least its own; -1 means it directly follows the starter.
        const bool blocked = lastClass != -1 && (lastClass == 0 || lastClass >= k);
        if (starter != std::u32string::npos && !blocked) {
            if (const char32_t c = composite(out[starter], u)) {
                // The composite replaces the starter and u is dropped, so kept and lastClass stay
                // as they were.
                out[starter] = c;
                continue;
            }
        }
        if (k == 0) {
            // starter indexes the compacted output, not the input position i.
            starter = kept;
            lastClass = -1;
        } else {
            lastClass = k;
        }
        out[kept++] = u;
    }
    out.resize(kept);
    return out;
}

bool joinsWhatComesBefore(char32_t u) {
    if (combiningClass(u) != 0) return true;
    if ((u >= kVowelBase && u < kVowelBase + kVowels) ||
        (u > kTrailBase && u < kTrailBase + kTrails))
        return true;
    // The few letters that compose with the letter before them.
    static const std::vector<char32_t> seconds = [] {
        std::vector<char32_t> all;
        for (std::size_t i = 0; i < tables::kCompositionCount; ++i) {
            const char32_t second = tables::kCompositions[i].second;
            // Marks already join through their class, so only letters of class 0 are collected.
            if (combiningClass(second) == 0) all.push_back(second);
        }
        std::sort(all.begin(), all.end());
        return all;
    }();
    return std::binary_search(seconds.begin(), seconds.end(), u);
}

std::vector<std::u32string> canonicalSpellings(char32_t u) {
    const std::u32string whole = decomposed(std::u32string(1, u));
    const std::u32string_view marks = std::u32string_view(whole).substr(1);
    // More than 8 marks would need over 256 masks, so only the character itself is returned.
    if (marks.size() > 8) return {std::u32string(1, u)};
    // Each set of marks to keep on the first character, as bits of a mask: the most marks
    // first, and among as many, the earlier marks first.
    std::vector<unsigned> masks(1u << marks.size());
    for (unsigned m = 0; m < masks.size(); ++m) masks[m] = m;
    const auto reversedBits = [&](unsigned m) {
        unsigned r = 0;
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (m & (1u << i)) r |= 1u << (marks.size() - 1 - i);
        return r;
    };
    // For two marks the order is 0b11, 0b01, 0b10, 0b00, since 0b01 keeps the earlier mark.
    std::stable_sort(masks.begin(), masks.end(), [&](unsigned a, unsigned b) {
        if (std::popcount(a) != std::popcount(b)) return std::popcount(a) > std::popcount(b);
        return reversedBits(a) > reversedBits(b);
    });
    std::vector<std::u32string> spellings{std::u32string(1, u)};
    for (const unsigned mask : masks) {
        std::u32string head(1, whole[0]), rest;
        for (std::size_t i = 0; i < marks.size(); ++i) (mask & (1u << i) ? head : rest) += marks[i];
        head = composed(head);
        // A split is skipped when the kept marks do not compose into one character, or when moving
        // the rest out changes the decomposition.
        if (head.size() != 1 || decomposed(head + rest) != whole) continue;
        // The one-piece letter, then the characters that are the same letter.
        std::vector<char32_t> heads{head[0]};
        const std::span<const Singleton> same = singletons();
        // heads grows inside the loop, so characters that map onto an added one are found too;
        // indexing avoids iterators that push_back would invalidate.
        for (std::size_t i = 0; i < heads.size(); ++i) {
            const auto [from, to] = std::equal_range(
                same.begin(), same.end(), Singleton{heads[i], 0},
                [](const Singleton& a, const Singleton& b) { return a.character < b.character; });
            for (auto it = from; it != to; ++it) heads.push_back(it->source);
        }
        for (const char32_t h : heads) {
            const std::u32string spelling = h + rest;
            // Spellings already listed, such as u itself, are skipped.
            if (std::find(spellings.begin(), spellings.end(), spelling) == spellings.end())
                spellings.push_back(spelling);
        }
    }
    return spellings;
}

}  // namespace quillane
