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
// The items stand one after another in a single buffer, which also holds where each ends, so a
// list of thousands of answers is one allocation rather than one per answer; the buffer is not
// cleared before use, so a loader can write each item straight into its place. A view returned
// by item() stays valid until the list is next changed.
class ItemList {
  public:
    ItemList() = default;
    ItemList(std::initializer_list<std::string_view> items);
    ItemList(const ItemList& other);
    ItemList(ItemList&& other) noexcept;
    ItemList& operator=(const ItemList& other);
    ItemList& operator=(ItemList&& other) noexcept;
    ~ItemList() = default;

    int listCount() const { return static_cast<int>(count_); }

    // The item at index i, or the empty text when i is outside the list (-1 included).
    std::string_view item(int i) const;
    // Every item, copied out.
    std::vector<std::string> items() const;

    // Replaces item i when it exists and appends when i equals listCount(); any other index
    // (below 0, or further out) changes nothing.
    void setItem(int i, std::string_view text);
    void addItem(std::string_view text);
    // Appends an item of `size` bytes, not yet written, and returns where to write them. The
    // item reads as whatever is written there before the list is next changed.
    char* appendItem(std::size_t size) {
        if (count_ == itemRoom_ || textRoom_ - size_ < size) growFor(size);
        char* const at = text() + size_;
        size_ += size;
        store_[count_++] = size_;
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
    // Where item i ends in the text, and where it begins.
    std::size_t end(int i) const { return store_[static_cast<std::size_t>(i)]; }
    std::size_t begin(int i) const { return i == 0 ? 0 : end(i - 1); }
    // The text stands after the room for the items' ends; chars may be kept in any storage.
    char* text() const { return reinterpret_cast<char*>(store_.get() + itemRoom_); }
    std::string_view allText() const { return {text(), size_}; }
    // Moves everything to a new buffer with room for `items` ends and `bytes` bytes of text.
    void reallocate(std::size_t items, std::size_t bytes);
    // Makes room for one more item of `size` bytes, and more besides, so that adding item after
    // item takes few allocations.
    void growFor(std::size_t size);

    std::unique_ptr<std::size_t[]> store_;  // itemRoom_ item ends, then textRoom_ bytes of text
    std::size_t count_ = 0;                 // items
    std::size_t itemRoom_ = 0;              // ends the buffer has room for
    std::size_t size_ = 0;                  // bytes of text in use
    std::size_t textRoom_ = 0;              // bytes of text the buffer has room for
    int index_ = -1;
};

}  // namespace quillane
