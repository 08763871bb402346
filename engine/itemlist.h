#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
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
// one allocation rather than one per answer; the buffer is not cleared before use, so a loader
// can write each item straight into its place. A view returned by item() stays valid until the
// list is next changed.
class ItemList {
  public:
    ItemList() = default;
    ItemList(std::initializer_list<std::string_view> items);
    ItemList(const ItemList& other);
    ItemList(ItemList&& other) noexcept;
    ItemList& operator=(const ItemList& other);
    ItemList& operator=(ItemList&& other) noexcept;
    ~ItemList() = default;

    int listCount() const { return static_cast<int>(ends_.size()); }

    // The item at index i, or the empty text when i is outside the list (-1 included).
    std::string_view item(int i) const;
    // Every item, copied out.
    std::vector<std::string> items() const;

    // Replaces item i when it exists and appends when i equals listCount(); an index further
    // out is a caller's mistake and changes nothing.
    void setItem(int i, std::string_view text);
    void addItem(std::string_view text);
    // Appends an item of `size` bytes, not yet written, and returns where to write them. The
    // item reads as whatever is written there before the list is next changed.
    char* appendItem(std::size_t size) {
        if (capacity_ - size_ < size) growFor(size);
        char* const at = text_.get() + size_;
        size_ += size;
        ends_.push_back(size_);
        return at;
    }
    // Makes room for `count` more items holding `bytes` more bytes in all.
    void reserve(int count, std::size_t bytes);

    // Removes every item and withdraws the choice.
    void clear();

    // -1 when nothing is chosen, else the index of an existing item.
    int listIndex() const { return index_; }
    // Accepts -1 or the index of an existing item; anything else changes nothing.
    void setListIndex(int i);

    bool operator==(const ItemList& other) const;

  private:
    std::size_t begin(int i) const { return i == 0 ? 0 : ends_[static_cast<std::size_t>(i) - 1]; }
    std::string_view text() const { return {text_.get(), size_}; }
    // Makes room for `bytes` bytes of items in all, keeping those there are.
    void reserveText(std::size_t bytes);
    // Makes room for `size` more bytes, and more besides, so that adding item after item takes
    // few allocations.
    void growFor(std::size_t size);

    std::unique_ptr<char[]> text_;   // the items, one after another, then unused room
    std::size_t size_ = 0;           // bytes of text_ in use
    std::size_t capacity_ = 0;       // bytes of text_ in all
    std::vector<std::size_t> ends_;  // where each item ends in text_
    int index_ = -1;
};

}  // namespace quillane
