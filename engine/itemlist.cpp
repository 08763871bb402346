/*
 * Keeps every item in one buffer: a block of size_t end offsets, then the item texts back to back,
 * with the chosen index held beside them. Appending goes through appendItem, which calls growFor
 * when either the offsets or the text are short of room; growFor picks the new capacities and
 * reallocate copies both parts into a fresh buffer. setItem rewrites one item in place by shifting
 * the text after it and moving every later end offset. Copying sizes the new buffer to the
 * source's counts, while moving hands the buffer over and leaves the source empty with nothing
 * chosen.
 */
#include "engine/itemlist.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace quillane {

ItemList::ItemList(std::initializer_list<std::string_view> items) {
    for (std::string_view item : items) addItem(item);
}

// count_ and size_ are still zero here, so reallocate copies nothing from the empty store; the new
// room matches the source's items and bytes, with the text rounded up to whole words.
ItemList::ItemList(const ItemList& other) : index_(other.index_) {
    reallocate(other.count_, other.size_);
    if (other.count_ != 0)
        std::memcpy(store_.get(), other.store_.get(), other.count_ * sizeof(std::size_t));
    if (other.size_ != 0) std::memcpy(text(), other.text(), other.size_);
    count_ = other.count_;
    size_ = other.size_;
}

// A list moved from is left empty, as a moved-from standard container is in practice.
ItemList::ItemList(ItemList&& other) noexcept
    : store_(std::move(other.store_)),
      count_(std::exchange(other.count_, 0)),
      itemRoom_(std::exchange(other.itemRoom_, 0)),
      size_(std::exchange(other.size_, 0)),
      textRoom_(std::exchange(other.textRoom_, 0)),
      index_(std::exchange(other.index_, -1)) {}

ItemList& ItemList::operator=(const ItemList& other) {
    // The copy is built in full before the move-assignment, so a throwing allocation leaves *this
    // unchanged.
    if (this != &other) *this = ItemList(other);
    return *this;
}

ItemList& ItemList::operator=(ItemList&& other) noexcept {
    if (this == &other) return *this;
    store_ = std::move(other.store_);
    count_ = std::exchange(other.count_, 0);
    itemRoom_ = std::exchange(other.itemRoom_, 0);
    size_ = std::exchange(other.size_, 0);
    textRoom_ = std::exchange(other.textRoom_, 0);
    index_ = std::exchange(other.index_, -1);
    return *this;
}

// Equal ends and equal text together mean each item is equal; the room in each buffer is ignored,
// so lists that grew differently still compare equal.
bool ItemList::operator==(const ItemList& other) const {
    return index_ == other.index_ && count_ == other.count_ &&
           std::equal(store_.get(), store_.get() + count_, other.store_.get()) &&
           allText() == other.allText();
}

std::string_view ItemList::item(int i) const {
    if (i < 0 || i >= listCount()) return {};
    // With ends {3, 5} and text "abcde", item 1 begins at 3 and ends at 5, giving "de".
    return allText().substr(begin(i), end(i) - begin(i));
}

std::vector<std::string> ItemList::items() const {
    std::vector<std::string> out;
    out.reserve(count_);
    for (int i = 0; i < listCount(); ++i) out.emplace_back(item(i));
    return out;
}

void ItemList::setItem(int i, std::string_view text) {
    if (i == listCount()) {
        addItem(text);
    } else if (i >= 0 && i < listCount()) {
        const std::string copy(text);  // the text may be a view into this very list
        const std::size_t from = begin(i);
        const std::size_t oldEnd = end(i);
        // With size_ 10, replacing the item at 3..5 by "xyz" gives 10 - 2 + 3 = 11 bytes.
        const std::size_t newSize = size_ - (oldEnd - from) + copy.size();
        if (newSize > textRoom_) reallocate(itemRoom_, newSize);
        // This is taken after any reallocate, because the text moves with the buffer.
        char* const at = this->text() + from;
        // The tail shifts by the change in length, and the source and destination can overlap, so
        // memmove is needed.
        if (size_ > oldEnd) std::memmove(at + copy.size(), this->text() + oldEnd, size_ - oldEnd);
        if (!copy.empty()) std::memcpy(at, copy.data(), copy.size());
        size_ = newSize;
        // Every end from i onward shifts by the same amount; since each such end is at least
        // oldEnd, subtracting first cannot wrap the unsigned value.
        for (std::size_t k = static_cast<std::size_t>(i); k < count_; ++k)
            store_[k] = store_[k] - (oldEnd - from) + copy.size();
    }
}

void ItemList::addItem(std::string_view text) {
    const std::less<const char*> before;
    // std::less gives a total order even for pointers into unrelated storage, so testing a foreign
    // view against this buffer is well defined.
    const bool own = !text.empty() && !before(text.data(), this->text()) &&
                     before(text.data(), this->text() + size_);
    if (own) {
        addItem(std::string(text));  // appending may move the buffer the view points into
        return;
    }
    char* const at = appendItem(text.size());
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
}

void ItemList::growFor(std::size_t size) {
    // By half the room at least, and never by less than a few short items.
    constexpr std::size_t kLeastItems = 8;
    constexpr std::size_t kLeastText = 64;
    // With 8 items in room for 8, the room becomes max(9, 12, 8) = 12.
    const std::size_t items = count_ < itemRoom_
                                  ? itemRoom_
                                  : std::max({count_ + 1, itemRoom_ + itemRoom_ / 2, kLeastItems});
    // With 60 of 64 bytes used and 10 more wanted, 4 bytes are free, so the room becomes max(70,
    // 96, 64) = 96.
    const std::size_t bytes = textRoom_ - size_ >= size
                                  ? textRoom_
                                  : std::max({size_ + size, textRoom_ + textRoom_ / 2, kLeastText});
    reallocate(items, bytes);
}

void ItemList::reserve(int count, std::size_t bytes) {
    // A negative count is treated as zero.
    const std::size_t items = count_ + static_cast<std::size_t>(std::max(count, 0));
    // Room never shrinks: each part keeps at least its current size.
    if (items > itemRoom_ || size_ + bytes > textRoom_)
        reallocate(std::max(items, itemRoom_), std::max(size_ + bytes, textRoom_));
}

void ItemList::reallocate(std::size_t items, std::size_t bytes) {
    constexpr std::size_t kWord = sizeof(std::size_t);
    // The buffer is an array of size_t, so the text is rounded up to whole words; 13 bytes on
    // 8-byte words take 2 words and textRoom_ becomes 16.
    const std::size_t textWords = (bytes + kWord - 1) / kWord;
    // Left unwritten: every byte is written as its item is appended.
    auto grown = std::make_unique_for_overwrite<std::size_t[]>(items + textWords);
    if (count_ != 0) std::memcpy(grown.get(), store_.get(), count_ * kWord);
    // The text goes after the new item room, so it moves whenever that room changes; text() still
    // reads the old buffer because store_ is replaced only afterwards.
    if (size_ != 0) std::memcpy(reinterpret_cast<char*>(grown.get() + items), text(), size_);
    store_ = std::move(grown);
    itemRoom_ = items;
    textRoom_ = textWords * kWord;
}

// The buffer is kept, so refilling the list can reuse its room.
void ItemList::clear() {
    count_ = 0;
    size_ = 0;
    index_ = -1;
}

void ItemList::setListIndex(int i) {
    if (i >= -1 && i < listCount()) index_ = i;
}

}  // namespace quillane
