#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// An ordered list of 8-bit texts with an optional chosen item, as a list box keeps them.
// Reading outside the list yields the empty text, assigning one past the end appends, and
// clearing also withdraws the choice. It does not decide which items may be chosen: that is
// the question page's rule (see Questionnaire::choosable).
//
// The items stand one after another in a single buffer, so a list of thousands of answers is
// one allocation rather than one per answer. A view returned by item() stays valid until the
// list is next changed.
class ItemList {
public:
    ItemList() = default;
    ItemList(std::initializer_list<std::string_view> items);

    int listCount() const { return static_cast<int>(ends_.size()); }

    // The item at index i, or the empty text when i is outside the list (-1 included).
    std::string_view item(int i) const;
    // Every item, copied out.
    std::vector<std::string> items() const;

    // Replaces item i when it exists and appends when i equals listCount(); any other index
    // (below 0, or further out) changes nothing.
    void setItem(int i, std::string_view text);
    void addItem(std::string_view text);
    // Appends a copy of text, which must not be a view into this list, and returns where the
    // copy stands so that it can be changed in place.
    char* appendItem(std::string_view text);
    // Makes room for `count` more items holding `bytes` more bytes in all.
    void reserve(int count, std::size_t bytes);

    // Removes every item and withdraws the choice.
    void clear();

    // -1 when nothing is chosen, else the index of an existing item.
    int listIndex() const { return index_; }
    // Accepts -1 or the index of an existing item; anything else changes nothing.
    void setListIndex(int i);

    bool operator==(const ItemList&) const = default;

private:
    std::size_t begin(int i) const { return i == 0 ? 0 : ends_[static_cast<std::size_t>(i) - 1]; }

    std::string text_;               // the items, one after another
    std::vector<std::size_t> ends_;  // where each item ends in text_
    int index_ = -1;
};

}  // namespace quillane
