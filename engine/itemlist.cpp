#include "itemlist.h"

#include <functional>

namespace quillane {

ItemList::ItemList(std::initializer_list<std::string_view> items) {
    for (std::string_view item : items) addItem(item);
}

std::string_view ItemList::item(int i) const {
    if (i < 0 || i >= listCount()) return {};
    return std::string_view(text_).substr(begin(i), ends_[static_cast<std::size_t>(i)] - begin(i));
}

std::vector<std::string> ItemList::items() const {
    std::vector<std::string> out;
    out.reserve(ends_.size());
    for (int i = 0; i < listCount(); ++i) out.emplace_back(item(i));
    return out;
}

void ItemList::setItem(int i, std::string_view text) {
    if (i == listCount()) {
        addItem(text);
    } else if (i >= 0 && i < listCount()) {
        const std::string copy(text);  // the text may be a view into this very list
        const std::size_t from = begin(i);
        const std::size_t oldSize = ends_[static_cast<std::size_t>(i)] - from;
        text_.replace(from, oldSize, copy);
        for (std::size_t k = static_cast<std::size_t>(i); k < ends_.size(); ++k)
            ends_[k] = ends_[k] - oldSize + copy.size();
    }
}

void ItemList::addItem(std::string_view text) {
    const std::less<const char*> before;
    const bool own = !text.empty() && !before(text.data(), text_.data()) &&
                     before(text.data(), text_.data() + text_.size());
    if (own) {
        addItem(std::string(text));  // appending may move the buffer the view points into
        return;
    }
    appendItem(text);
}

char* ItemList::appendItem(std::string_view text) {
    const std::size_t from = text_.size();
    text_.append(text);
    ends_.push_back(text_.size());
    return text_.data() + from;
}

void ItemList::reserve(int count, std::size_t bytes) {
    if (count > 0) ends_.reserve(ends_.size() + static_cast<std::size_t>(count));
    text_.reserve(text_.size() + bytes);
}

void ItemList::clear() {
    text_.clear();
    ends_.clear();
    index_ = -1;
}

void ItemList::setListIndex(int i) {
    if (i >= -1 && i < listCount()) index_ = i;
}

}  // namespace quillane
