#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snr {

// A TOML source with its long answer lists taken out, to be parsed a slice at a time. The TOML
// parser holds a tree of the whole document, many times the size of its text, and a question
// may have tens of thousands of answers; with the lists out, a reader holds the tree of the rest
// and of one slice of a list at a time. Every line keeps its number: the rest is the document
// with each list's elements replaced by their line ends, and a slice is parsed as `a=[...]` on
// the lines its elements stand on.
//
// It only finds where the lists and their elements are, stepping over strings and comments;
// whether they are valid TOML is the parser's to say. A reader that meets a parse error in the
// rest or in a slice reads the whole document instead, so that the error is the one the whole
// document gives.
class AnswerSlices {
  public:
    // The answers a slice holds by default: its tree is a few hundred kilobytes.
    static constexpr std::size_t kSliceAnswers = 1024;

    struct Slice {
        std::size_t begin = 0;  // where its text starts in the document
        std::size_t end = 0;
        int line = 1;  // the line (from 1) it starts on
    };
    // A list `answers = [ ... ]` that begins a line outside every array and inline table.
    struct List {
        int line = 1;  // the line of its opening bracket
        std::vector<Slice> slices;
    };

    // The document's lists taken out, when it has one of more than sliceAnswers elements and the
    // scan can follow the document to its end; nothing otherwise.
    static std::optional<AnswerSlices> of(std::string_view toml,
                                          std::size_t sliceAnswers = kSliceAnswers);

    // The document with the lists' elements taken out, every line where it was.
    const std::string& rest() const { return rest_; }
    const std::vector<List>& lists() const { return lists_; }
    // The list whose opening bracket is on this line; null for none.
    const List* listOn(int line) const;
    // The text to parse for a slice: `a=[` and its elements, on their own lines.
    std::string sliceDocument(const Slice& slice) const;

  private:
    std::string_view toml_;
    std::string rest_;
    std::vector<List> lists_;
};

}  // namespace snr
