#include "engine/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/codepage_tables.h"
#include "engine/normalization.h"

namespace quillane {

namespace {

// The pages as callers see them, from the tables' one list.
const std::vector<CodePage>& allPages() {
    static const std::vector<CodePage> pages = [] {
        std::vector<CodePage> all;
        for (std::size_t i = 0; i < tables::kPageCount; ++i) {
            const tables::Page& page = tables::kPages[i];
            all.push_back({page.number, page.script, page.leadRow != nullptr});
        }
        return all;
    }();
    return pages;
}

std::span<const tables::Page> tablePages() {
    return {tables::kPages, tables::kPageCount};
}

constexpr char32_t kFirstHighByteCharacter = 0xF0000;
constexpr char32_t kFirstPairCharacter = 0xF0000;

// The tables of a page; a number that is no page reads as the default page.
const tables::Page& tableOf(int number) {
    for (const tables::Page& page : tablePages()) {
        if (page.number == number) return page;
    }
    return tableOf(kDefaultCodePage);
}

// One character of a text: what it reads as, and how many bytes it takes.
struct Step {
    char32_t character;
    int length;
};

bool isSecondary(const tables::Page& page, unsigned pair) {
    return std::binary_search(page.secondary, page.secondary + page.secondaryCount,
                              static_cast<std::uint16_t>(pair));
}

Step step(const tables::Page& page, std::string_view text, std::size_t pos, Decoding decoding) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) return {byte, 1};
    const int row = page.leadRow ? page.leadRow[byte - 0x80] : 0;
    if (row == 0) {
        const char16_t u = page.single[byte - 0x80];
        return {u ? char32_t{u} : byteCharacter(byte), 1};
    }
    if (pos + 1 < text.size()) {
        const auto trail = static_cast<unsigned char>(text[pos + 1]);
        const int column = trail - tables::kFirstTrail;
        const char16_t u =
            column >= 0 && column < tables::kTrails ? page.rows[row - 1][column] : char16_t{0};
        const bool keepBytes =
            decoding == Decoding::exact && isSecondary(page, byte * 256u + trail);
        if (u) return {keepBytes ? pairCharacter(byte, trail) : char32_t{u}, 2};
    }
    return {byteCharacter(byte), 1};
}

// What each character a page can write is written as.
using Encoder = std::unordered_map<char32_t, std::uint16_t>;

Encoder makeEncoder(const tables::Page& page) {
    Encoder encoder;
    for (int byte = 0x80; byte < 0x100; ++byte) {
        if (const char16_t u = page.single[byte - 0x80]) encoder.emplace(u, byte);
        if (!page.leadRow || page.leadRow[byte - 0x80] == 0) continue;
        const char16_t* row = page.rows[page.leadRow[byte - 0x80] - 1];
        for (int column = 0; column < tables::kTrails; ++column) {
            const unsigned pair = byte * 256u + unsigned(column + tables::kFirstTrail);
            if (row[column] && !isSecondary(page, pair))
                encoder.emplace(row[column], static_cast<std::uint16_t>(pair));
        }
    }
    return encoder;
}

// Each page's encoder is made the first time that page writes, so writing one page does not
// pay for all fourteen.
const Encoder& encoderOf(const tables::Page& page) {
    static std::vector<Encoder> encoders(tables::kPageCount);
    static const std::unique_ptr<std::once_flag[]> made(new std::once_flag[tables::kPageCount]);
    const auto i = static_cast<std::size_t>(&page - tables::kPages);
    std::call_once(made[i], [&] { encoders[i] = makeEncoder(page); });
    return encoders[i];
}

bool isLeadByte(const tables::Page& page, int byte) {
    return byte >= 0x80 && page.leadRow && page.leadRow[byte - 0x80] != 0;
}

// The bytes of u in the page (one or two; a pair as lead * 256 + trail), or -1. A character
// that stands for a lone byte is written as that byte only where the byte reads as it (an
// undefined code, a lead byte), so that it never comes back as a letter; one that stands for a
// pair only where the page keeps that pair.
int encode(const tables::Page& page, char32_t u) {
    if (u < 0x80) return static_cast<int>(u);
    if (isPairCharacter(u)) {
        const unsigned pair = u - kFirstPairCharacter;
        return isLeadByte(page, int(pair >> 8)) && isSecondary(page, pair) ? int(pair) : -1;
    }
    if (isByteCharacter(u)) {
        const int byte = byteOf(u);
        const char16_t alone = page.single[byte - 0x80];
        return alone == 0 || alone == u ? byte : -1;
    }
    const Encoder& encoder = encoderOf(page);
    const auto found = encoder.find(u);
    return found == encoder.end() ? -1 : found->second;
}

// A text being written in a page.
class Output {
  public:
    explicit Output(const tables::Page& page) : page_(page) {}

    bool canWrite(char32_t u) const { return encode(page_, u) >= 0; }

    // Writes u, or gives the character to blame: u when the page cannot write it, a lone lead
    // byte written just before when u's first byte would join it into a character.
    char32_t put(char32_t u) {
        const int code = encode(page_, u);
        return code < 0 ? u : putCode(u, code);
    }

    // Writes a run of characters that only canonical equivalence can change: as it stands where
    // the page has each of its characters, so that any text read from a page is written back
    // as the same bytes; otherwise composed, each letter the page lacks written in pieces that
    // are the same text (a letter and a combining mark). Gives the character to blame or 0.
    char32_t putRun(std::u32string_view run) {
        // Each character is looked up once: most runs are a letter the page has.
        codes_.clear();
        for (const char32_t u : run) {
            const int code = encode(page_, u);
            if (code < 0) return putComposed(run);
            codes_.push_back(code);
        }
        for (std::size_t i = 0; i < run.size(); ++i)
            if (const char32_t bad = putCode(run[i], codes_[i])) return bad;
        return 0;
    }

    std::string take() { return std::move(bytes_); }

  private:
    char32_t putCode(char32_t u, int code) {
        const int first = code > 0xFF ? code >> 8 : code;
        if (loneLead_ && joins(static_cast<unsigned char>(bytes_.back()), first)) return loneLead_;
        loneLead_ = isByteCharacter(u) && isLeadByte(page_, code) ? u : 0;
        if (code > 0xFF) bytes_ += static_cast<char>(code >> 8);
        bytes_ += static_cast<char>(code & 0xFF);
        return 0;
    }

    char32_t putComposed(std::u32string_view run) {
        for (const char32_t u : composed(run)) {
            if (const int code = encode(page_, u); code >= 0) {
                if (const char32_t bad = putCode(u, code)) return bad;
                continue;
            }
            const auto spellings = canonicalSpellings(u);
            const auto spelled = std::find_if(spellings.begin(), spellings.end(), [&](auto& s) {
                return std::all_of(s.begin(), s.end(), [&](char32_t p) { return canWrite(p); });
            });
            if (spelled == spellings.end()) return u;
            if (const char32_t bad = putAll(*spelled)) return bad;
        }
        return 0;
    }

    char32_t putAll(std::u32string_view text) {
        for (const char32_t u : text)
            if (const char32_t bad = put(u)) return bad;
        return 0;
    }

    // Whether a lead byte and the byte after it read as one character, as the player reads
    // them (a pair the page keeps as bytes included).
    bool joins(unsigned char lead, int next) const {
        const int column = next - tables::kFirstTrail;
        if (column < 0 || column >= tables::kTrails) return false;
        return page_.rows[page_.leadRow[lead - 0x80] - 1][column] != 0;
    }

    const tables::Page& page_;
    std::string bytes_;
    char32_t loneLead_ = 0;
    std::vector<int> codes_;
};

// Writes a UTF-8 text in a page, a run of characters that composition keeps together at a time.
Result<std::string, char32_t> write(const tables::Page& page, std::string_view utf8) {
    std::u32string text;
    text.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t u = nextUtf8(utf8, pos);
        if (u == 0xFFFD) return Result<std::string, char32_t>::failure(u);
        text += u;
    }
    Output out(page);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && joinsWhatComesBefore(text[end])) ++end;
        if (const char32_t bad = out.putRun(std::u32string_view(text).substr(start, end - start)))
            return Result<std::string, char32_t>::failure(bad);
        start = end;
    }
    return Result<std::string, char32_t>::success(out.take());
}

}  // namespace

std::span<const CodePage> codePages() {
    return allPages();
}

bool isCodePage(int number) {
    return std::any_of(allPages().begin(), allPages().end(),
                       [&](const CodePage& page) { return page.number == number; });
}

std::string_view scriptOf(int number) {
    for (const CodePage& page : allPages()) {
        if (page.number == number) return page.script;
    }
    return {};
}

std::string codePageList() {
    std::string list;
    for (const CodePage& page : allPages())
        list += (list.empty() ? "" : ", ") + std::to_string(page.number);
    return list;
}

char32_t byteCharacter(unsigned char byte) {
    return byte < 0xA0 ? char32_t{byte} : kFirstHighByteCharacter + byte;
}

unsigned char byteOf(char32_t u) {
    return static_cast<unsigned char>(u < 0xA0 ? u : u - kFirstHighByteCharacter);
}

bool isByteCharacter(char32_t u) {
    return (u >= 0x80 && u < 0xA0) ||
           (u >= kFirstHighByteCharacter + 0xA0 && u <= kFirstHighByteCharacter + 0xFF);
}

char32_t pairCharacter(unsigned char lead, unsigned char trail) {
    return kFirstPairCharacter + lead * 256u + trail;
}

bool isPairCharacter(char32_t u) {
    const char32_t pair = u - kFirstPairCharacter;
    const char32_t lead = pair >> 8, trail = pair & 0xFF;
    return u >= kFirstPairCharacter && lead >= 0x81 && lead <= 0xFE &&
           trail >= tables::kFirstTrail && trail <= 0xFE;
}

std::string toUtf8(std::string_view text, int page, Decoding decoding) {
    const tables::Page& table = tableOf(page);
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t pos = 0; pos < text.size();) {
        const Step s = step(table, text, pos, decoding);
        appendUtf8(out, s.character);
        pos += static_cast<std::size_t>(s.length);
    }
    return out;
}

Result<std::string, char32_t> fromUtf8(std::string_view utf8, int page) {
    return write(tableOf(page), utf8);
}

std::vector<int> pagesWith(char32_t u) {
    std::vector<int> pages;
    if (isByteCharacter(u)) return pages;
    std::string utf8;
    appendUtf8(utf8, u);
    for (const bool doubleByte : {false, true}) {
        for (const CodePage& page : allPages()) {
            if (page.doubleByte == doubleByte && write(tableOf(page.number), utf8).ok())
                pages.push_back(page.number);
        }
    }
    return pages;
}

void appendUtf8(std::string& out, char32_t u) {
    const auto put = [&](unsigned v) { out += static_cast<char>(v); };
    if (u < 0x80) {
        put(u);
    } else if (u < 0x800) {
        put(0xC0 | (u >> 6));
        put(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        put(0xE0 | (u >> 12));
        put(0x80 | ((u >> 6) & 0x3F));
        put(0x80 | (u & 0x3F));
    } else {
        put(0xF0 | (u >> 18));
        put(0x80 | ((u >> 12) & 0x3F));
        put(0x80 | ((u >> 6) & 0x3F));
        put(0x80 | (u & 0x3F));
    }
}

char32_t nextUtf8(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const std::size_t start = pos;
    const unsigned char lead = byte(pos++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t u = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        u = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        u = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        u = lead & 0x07u;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size() || (byte(pos) & 0xC0) != 0x80) {
            pos = start + 1;
            return 0xFFFD;
        }
        u = (u << 6) | (byte(pos++) & 0x3Fu);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (u < kSmallest[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
        pos = start + 1;
        return 0xFFFD;
    }
    return u;
}

}  // namespace quillane
