#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The raw tables behind codepage.h, made from Windows' own converter by
// scripts/codepage-tables. Only codepage.cpp reads them.
namespace quillane::tables {

// Trail bytes run from 0x40 to 0xFE in every double-byte page.
inline constexpr int kFirstTrail = 0x40;
inline constexpr int kTrails = 0xFF - kFirstTrail;
// A code page: its number, the script it is for, and how its codes read.
struct Page {
    int number;
    std::string_view script;
    // The character of each code from 0x80 to 0xFF; 0 where the code has none of its own (a
    // lead byte, or a code the page leaves undefined). Codes below 0x80 are ASCII in every page.
    const char16_t* single;
    // For a double-byte page, each code from 0x80 to 0xFF: 0, or 1 + its row in `rows` when
    // it is a lead byte. Null for a single-byte page.
    const unsigned char* leadRow;
    // A lead byte's characters, for the trail bytes from kFirstTrail on; 0 where the pair has
    // none.
    const char16_t (*rows)[kTrails];
    // The pairs (lead * 256 + trail), sorted, whose character Windows writes as another pair.
    const std::uint16_t* secondary;
    std::size_t secondaryCount;
};

// Every page a questionnaire can be written in, in the order of their numbers: the one list of
// them.
extern const Page kPages[];
extern const std::size_t kPageCount;

}  // namespace quillane::tables
