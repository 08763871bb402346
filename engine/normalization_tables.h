#pragma once

#include <cstddef>
#include <cstdint>

// The raw tables behind normalization.h, made by scripts/unicode-normalization. Only
// normalization.cpp reads them.
namespace quillane::tables {

// A character and the one or two characters it is canonically equivalent to (second is 0 for
// one); sorted by character.
struct Decomposition {
    char32_t character;
    char32_t first;
    char32_t second;
};
extern const Decomposition kDecompositions[];
extern const std::size_t kDecompositionCount;

// Two characters that compose into one; sorted by first, then second.
struct Composition {
    char32_t first;
    char32_t second;
    char32_t composite;
};
extern const Composition kCompositions[];
extern const std::size_t kCompositionCount;

// A run of characters with the same combining class other than 0; sorted.
struct CombiningClass {
    char32_t first;
    char32_t last;
    std::uint8_t combiningClass;
};
extern const CombiningClass kCombiningClasses[];
extern const std::size_t kCombiningClassCount;

}  // namespace quillane::tables
