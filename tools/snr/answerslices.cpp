#include "tools/snr/answerslices.h"

#include <algorithm>
#include <utility>

namespace snr {

namespace {

// A list found by the scan: where its brackets are, and where each of its elements ends (just
// after its comma) with the line it ends on.
struct FoundList {
    std::size_t open = 0;
    std::size_t close = 0;
    int line = 1;
    std::vector<std::size_t> commas;
    std::vector<int> commaLines;
};

// Walks the document once, keeping how deep it is in arrays and inline tables, and notes every
// `answers = [` that begins a line outside them, with the commas between its elements. Strings
// and comments are stepped over whole. It gives up (false) where it cannot be sure of what it
// reads: a string left open, a bracket closed that was not opened, a document that ends inside
// a list.
class ListScan {
  public:
    explicit ListScan(std::string_view toml) : s_(toml) {}

    bool run() {
        while (at_ < s_.size())
            if (!step()) return false;
        return depth_ == 0 && !inList_;
    }

    std::vector<FoundList> lists;

  private:
    bool step() {
        const char c = s_[at_];
        if (c == '\n') {
            ++line_;
            ++at_;
            startOfLine_ = depth_ == 0;
            return true;
        }
        if (c == ' ' || c == '\t' || c == '\r') return ++at_, true;
        if (c == '#') return skipComment(), true;
        const bool starts = std::exchange(startOfLine_, false);
        if (c == '"' || c == '\'') return skipString(c);
        if (starts && c == '[') return skipHeader();
        if (starts && opensList()) return true;
        ++at_;
        if (c == '[' || c == '{') ++depth_;
        if (c == ']' || c == '}') return closeOne();
        if (c == ',' && inList_ && depth_ == 1) {
            list_.commas.push_back(at_);
            list_.commaLines.push_back(line_);
        }
        return true;
    }

    // `answers = [` here: the list is open, its elements one level in.
    bool opensList() {
        constexpr std::string_view key = "answers";
        if (s_.compare(at_, key.size(), key) != 0) return false;
        std::size_t i = skipBlanks(at_ + key.size());
        if (i >= s_.size() || s_[i] != '=') return false;
        i = skipBlanks(i + 1);
        if (i >= s_.size() || s_[i] != '[') return false;
        list_ = FoundList{i, 0, line_, {}, {}};
        inList_ = true;
        at_ = i + 1;
        depth_ = 1;
        return true;
    }

    bool closeOne() {
        if (depth_ == 0) return false;
        if (--depth_ == 0 && inList_) {
            list_.close = at_ - 1;
            lists.push_back(std::move(list_));
            inList_ = false;
        }
        return true;
    }

    // A table header, to its line's end: its brackets open nothing.
    bool skipHeader() {
        while (at_ < s_.size() && s_[at_] != '\n') {
            const char c = s_[at_];
            if (c == '#') return skipComment(), true;
            if ((c == '"' || c == '\'') && !skipString(c)) return false;
            if (c != '"' && c != '\'') ++at_;
        }
        return true;
    }

    std::size_t skipBlanks(std::size_t i) const {
        while (i < s_.size() && (s_[i] == ' ' || s_[i] == '\t')) ++i;
        return i;
    }

    void skipComment() {
        while (at_ < s_.size() && s_[at_] != '\n') ++at_;
    }

    // Steps over a string opened at at_: one-line or three quotes long, with backslash escapes
    // in the double-quoted kinds. A string of three quotes may end in up to five, the first one
    // or two being its own. False when it is not closed where it should be.
    bool skipString(char quote) {
        const std::string_view three = quote == '"' ? "\"\"\"" : "'''";
        const bool multiline = s_.compare(at_, 3, three) == 0;
        at_ += multiline ? 3 : 1;
        while (at_ < s_.size()) {
            const char c = s_[at_];
            if (c == '\n' && !multiline) return false;
            if (c == '\n') ++line_;
            if (c == '\\' && quote == '"') {
                if (at_ + 1 < s_.size() && s_[at_ + 1] == '\n') ++line_;
                at_ += 2;
                continue;
            }
            if (c != quote) {
                ++at_;
                continue;
            }
            if (!multiline) return ++at_, true;
            std::size_t run = 0;
            while (at_ + run < s_.size() && s_[at_ + run] == quote) ++run;
            if (run > 5) return false;
            at_ += run;
            if (run >= 3) return true;
        }
        return false;
    }

    std::string_view s_;
    std::size_t at_ = 0;
    int line_ = 1;
    int depth_ = 0;
    bool startOfLine_ = true;
    FoundList list_;  // the list being read, while inList_
    bool inList_ = false;
};

// The list's elements in slices of `answers`, each from the end of the one before (or the
// opening bracket) to just after its last comma (or the closing bracket).
std::vector<AnswerSlices::Slice> slicesOf(const FoundList& list, std::size_t answers) {
    std::vector<AnswerSlices::Slice> slices;
    AnswerSlices::Slice next{list.open + 1, 0, list.line};
    for (std::size_t c = answers - 1; c < list.commas.size(); c += answers) {
        next.end = list.commas[c];
        slices.push_back(next);
        next = {list.commas[c], 0, list.commaLines[c]};
    }
    next.end = list.close;
    slices.push_back(next);
    return slices;
}

}  // namespace

std::optional<AnswerSlices> AnswerSlices::of(std::string_view toml, std::size_t sliceAnswers) {
    ListScan scan(toml);
    if (!scan.run()) return std::nullopt;
    const bool long_ = std::any_of(scan.lists.begin(), scan.lists.end(), [&](const auto& list) {
        return list.commas.size() >= sliceAnswers;
    });
    if (!long_) return std::nullopt;
    AnswerSlices sliced;
    sliced.toml_ = toml;
    std::size_t copied = 0;
    for (const FoundList& list : scan.lists) {
        sliced.rest_.append(toml.substr(copied, list.open + 1 - copied));
        const std::string_view elements = toml.substr(list.open + 1, list.close - list.open - 1);
        sliced.rest_.append(
            static_cast<std::size_t>(std::count(elements.begin(), elements.end(), '\n')), '\n');
        copied = list.close;
        sliced.lists_.push_back({list.line, slicesOf(list, sliceAnswers)});
    }
    sliced.rest_.append(toml.substr(copied));
    return sliced;
}

const AnswerSlices::List* AnswerSlices::listOn(int line) const {
    const auto found = std::find_if(lists_.begin(), lists_.end(),
                                    [line](const List& list) { return list.line == line; });
    return found == lists_.end() ? nullptr : &*found;
}

std::string AnswerSlices::sliceDocument(const Slice& slice) const {
    std::string document(static_cast<std::size_t>(slice.line - 1), '\n');
    document += "a=[";
    document.append(toml_.substr(slice.begin, slice.end - slice.begin));
    document += "\n]";
    return document;
}

}  // namespace snr
