#include "itemlist.h"

#include <cassert>

namespace quillane {

namespace {
const std::string kEmpty;
}

const std::string& ItemList::item(int i) const {
    return (i >= 0 && i < listCount()) ? items_[static_cast<size_t>(i)] : kEmpty;
}

void ItemList::setItem(int i, std::string text) {
    assert(i >= 0 && i <= listCount());
    if (i == listCount()) {
        items_.push_back(std::move(text));
    } else if (i >= 0 && i < listCount()) {
        items_[static_cast<size_t>(i)] = std::move(text);
    }
}

void ItemList::clear() {
    items_.clear();
    index_ = -1;
}

void ItemList::setListIndex(int i) {
    if (i >= -1 && i < listCount()) index_ = i;
}

}  // namespace quillane
