#include "itemlist.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <functional>
#include <utility>

namespace quillane {

ItemList::ItemList(std::initializer_list<std::string_view> items) {
    for (std::string_view item : items) addItem(item);
}

ItemList::ItemList(const ItemList& other) : ends_(other.ends_), index_(other.index_) {
    reserveText(other.size_);
    if (other.size_ != 0) std::memcpy(text_.get(), other.text_.get(), other.size_);
    size_ = other.size_;
}

// A list moved from is left empty, as a moved-from standard container is in practice.
ItemList::ItemList(ItemList&& other) noexcept
    : text_(std::move(other.text_)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      ends_(std::move(other.ends_)),
      index_(std::exchange(other.index_, -1)) {
    other.ends_.clear();
}

ItemList& ItemList::operator=(const ItemList& other) {
    if (this != &other) *this = ItemList(other);
    return *this;
}

ItemList& ItemList::operator=(ItemList&& other) noexcept {
    if (this == &other) return *this;
    text_ = std::move(other.text_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    ends_ = std::move(other.ends_);
    other.ends_.clear();
    index_ = std::exchange(other.index_, -1);
    return *this;
}

bool ItemList::operator==(const ItemList& other) const {
    return index_ == other.index_ && ends_ == other.ends_ && text() == other.text();
}

std::string_view ItemList::item(int i) const {
    if (i < 0 || i >= listCount()) return {};
    return text().substr(begin(i), ends_[static_cast<std::size_t>(i)] - begin(i));
}

std::vector<std::string> ItemList::items() const {
    std::vector<std::string> out;
    out.reserve(ends_.size());
    for (int i = 0; i < listCount(); ++i) out.emplace_back(item(i));
    return out;
}

void ItemList::setItem(int i, std::string_view text) {
    assert(i >= 0 && i <= listCount());
    if (i == listCount()) {
        addItem(text);
    } else if (i >= 0 && i < listCount()) {
        const std::string copy(text);  // the text may be a view into this very list
        const std::size_t from = begin(i);
        const std::size_t oldEnd = ends_[static_cast<std::size_t>(i)];
        reserveText(size_ - (oldEnd - from) + copy.size());
        char* const at = text_.get() + from;
        if (size_ > oldEnd) std::memmove(at + copy.size(), text_.get() + oldEnd, size_ - oldEnd);
        if (!copy.empty()) std::memcpy(at, copy.data(), copy.size());
        size_ = size_ - (oldEnd - from) + copy.size();
        for (std::size_t k = static_cast<std::size_t>(i); k < ends_.size(); ++k)
            ends_[k] = ends_[k] - (oldEnd - from) + copy.size();
    }
}

void ItemList::addItem(std::string_view text) {
    const std::less<const char*> before;
    const bool own = !text.empty() && !before(text.data(), text_.get()) &&
                     before(text.data(), text_.get() + size_);
    if (own) {
        addItem(std::string(text));  // appending may move the buffer the view points into
        return;
    }
    char* const at = appendItem(text.size());
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
}

void ItemList::growFor(std::size_t size) {
    // By half the room at least, and never by less than a few short items.
    constexpr std::size_t kLeastRoom = 64;
    reserveText(std::max({size_ + size, capacity_ + capacity_ / 2, kLeastRoom}));
}

void ItemList::reserve(int count, std::size_t bytes) {
    if (count > 0) ends_.reserve(ends_.size() + static_cast<std::size_t>(count));
    reserveText(size_ + bytes);
}

void ItemList::reserveText(std::size_t bytes) {
    if (bytes <= capacity_) return;
    // Left unwritten: every byte is written as its item is appended.
    auto grown = std::make_unique_for_overwrite<char[]>(bytes);
    if (size_ != 0) std::memcpy(grown.get(), text_.get(), size_);
    text_ = std::move(grown);
    capacity_ = bytes;
}

void ItemList::clear() {
    size_ = 0;
    ends_.clear();
    index_ = -1;
}

void ItemList::setListIndex(int i) {
    if (i >= -1 && i < listCount()) index_ = i;
}

}  // namespace quillane
