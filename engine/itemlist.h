#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace quillane {

// An ordered list of 8-bit texts with an optional chosen item, as a list box keeps them.
// Reading outside the list yields the empty text, assigning one past the end appends, and
// clearing also withdraws the choice. It does not decide which items may be chosen: that is
// the question page's rule (see Questionnaire::choosable).
class ItemList {
public:
    ItemList() = default;
    ItemList(std::initializer_list<std::string> items) : items_(items) {}

    int listCount() const { return static_cast<int>(items_.size()); }

    // The item at index i, or the empty text when i is outside the list (-1 included).
    const std::string& item(int i) const;

    // Replaces item i when it exists and appends when i equals listCount(); an index further
    // out is a caller's mistake and changes nothing.
    void setItem(int i, std::string text);
    void addItem(std::string text) { items_.push_back(std::move(text)); }

    // Removes every item and withdraws the choice.
    void clear();

    // -1 when nothing is chosen, else the index of an existing item.
    int listIndex() const { return index_; }
    // Accepts -1 or the index of an existing item; anything else changes nothing.
    void setListIndex(int i);

    const std::vector<std::string>& items() const { return items_; }
    bool operator==(const ItemList&) const = default;

private:
    std::vector<std::string> items_;
    int index_ = -1;
};

}  // namespace quillane
