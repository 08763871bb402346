#include "tools/snr/nesting.h"

#include <string>

namespace snr {

namespace {

// Walks the document once, keeping the open arrays and inline tables and the parts of the key
// being read. Strings and comments are stepped over whole, so brackets and dots in them count
// for nothing.
class NestingScan {
  public:
    explicit NestingScan(std::string_view toml) : s_(toml) {}

    std::optional<int> run() {
        while (at_ < s_.size()) {
            if (!step()) return line_;
        }
        return std::nullopt;
    }

  private:
    // Handles the character at at_ and moves on; false when it nests too deeply.
    bool step() {
        const char c = s_[at_];
        if (c == '"' || c == '\'') return skipString(c), true;
        ++at_;
        switch (c) {
            case '\n':
                return newLine(), true;
            case '#':
                return skipComment(), true;
            default:
                return inKey_ ? keyCharacter(c) : valueCharacter(c);
        }
    }

    bool keyCharacter(char c) {
        if (c == '.') return deeper(keyParts_);
        if (c == '=' || c == ']') {
            inKey_ = false;
            keyParts_ = 0;
        } else if (c == '[' && open_.empty()) {
            return deeper(keyParts_);  // a table header: its parts count as a key's
        } else if (c == '}') {
            close('{');
        }
        return true;
    }

    bool valueCharacter(char c) {
        if (c == '[' || c == '{') {
            open_ += c;
            inKey_ = c == '{';
            return depth() <= kDeepestNesting;
        }
        if (c == ']') close('[');
        if (c == '}') close('{');
        if (c == ',' && !open_.empty() && open_.back() == '{') inKey_ = true;
        return true;
    }

    bool deeper(int& parts) {
        ++parts;
        return depth() <= kDeepestNesting;
    }

    int depth() const { return static_cast<int>(open_.size()) + keyParts_; }

    void close(char opener) {
        if (!open_.empty() && open_.back() == opener) open_.pop_back();
        inKey_ = false;
        keyParts_ = 0;
    }

    void newLine() {
        ++line_;
        if (open_.empty()) {
            inKey_ = true;
            keyParts_ = 0;
        }
    }

    void skipComment() {
        while (at_ < s_.size() && s_[at_] != '\n') ++at_;
    }

    // Steps over a string opened by `quote` at at_: one-line or three quotes long, with
    // backslash escapes in the double-quoted kinds. An unclosed one-line string ends at the
    // line end, which the parser reports.
    void skipString(char quote) {
        const bool multiline = s_.compare(at_, 3, std::string(3, quote)) == 0;
        at_ += multiline ? 3 : 1;
        while (at_ < s_.size()) {
            const char c = s_[at_];
            if (c == '\n' && !multiline) return;
            if (c == '\n') ++line_;
            if (c == '\\' && quote == '"') {
                if (at_ + 1 < s_.size() && s_[at_ + 1] == '\n') ++line_;
                at_ += 2;
                continue;
            }
            if (c == quote && (!multiline || s_.compare(at_, 3, std::string(3, quote)) == 0)) {
                at_ += multiline ? 3 : 1;
                return;
            }
            ++at_;
        }
    }

    std::string_view s_;
    size_t at_ = 0;
    int line_ = 1;
    std::string open_;  // the arrays ('[') and inline tables ('{') open here, outermost first
    bool inKey_ = true;
    int keyParts_ = 0;  // dots of the key being read, or parts of the header
};

}  // namespace

std::optional<int> tooDeeplyNested(std::string_view toml) {
    return NestingScan(toml).run();
}

}  // namespace snr
