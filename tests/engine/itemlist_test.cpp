/*
 * Exercises ItemList, a list of strings with one optional chosen index, through its public calls
 * only. The cases pin down how setItem appends, replaces or ignores by position, how item answers
 * out of range, and how the choice survives bad indexes but not clear. They also cover feeding the
 * list its own items while it grows, copies and moves that keep items and choice, text written
 * through the room appendItem hands out, and equality by content.
 */
#include "engine/itemlist.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(ItemList, FollowsTheListRules) {
    ItemList list{"a", "bb"};
    list.setItem(2, "ccc");  // one past the end appends
    list.setItem(0, "");     // below the count replaces
    list.setItem(1, "longer than before");
    list.setItem(4, "gap");  // further out, or below 0: nothing changes
    list.setItem(-1, "before");
    // Of the five writes only three took effect, so the count is 3 and the old short items were
    // replaced by texts of other lengths.
    EXPECT_EQ(list.items(), (std::vector<std::string>{"", "longer than before", "ccc"}));
    // Reading outside 0..count-1 gives an empty string instead of failing.
    EXPECT_EQ(list.item(-1), "");
    EXPECT_EQ(list.item(3), "");

    list.setListIndex(2);
    list.setListIndex(3);  // no such item: the choice stays
    list.setListIndex(-2);
    EXPECT_EQ(list.listIndex(), 2);
    list.clear();
    EXPECT_EQ(list.listCount(), 0);
    EXPECT_EQ(list.listIndex(), -1);
}

TEST(ItemList, CopiesItsOwnItemsSafely) {
    ItemList list;
    list.addItem("first item, long enough to need the heap");
    for (int i = 0; i < 20; ++i) list.addItem(list.item(0));  // the buffer moves as it grows
    list.setItem(1, list.item(20));
    EXPECT_EQ(list.listCount(), 21);
    for (int i = 0; i < list.listCount(); ++i)
        EXPECT_EQ(list.item(i), "first item, long enough to need the heap") << i;
}

TEST(ItemList, CopiesAndMovesKeepEveryItemAndTheChoice) {
    ItemList list{"one", "", "three, long enough to need more room than a short text"};
    list.setListIndex(2);
    ItemList copy = list;
    copy.setItem(0, "changed");  // the copy has its own items
    EXPECT_EQ(list.item(0), "one");
    copy = list;
    EXPECT_EQ(copy, list);
    ItemList moved = std::move(copy);
    EXPECT_EQ(moved, list);
    EXPECT_EQ(copy.listCount(), 0);  // NOLINT(bugprone-use-after-move): left empty and usable
    EXPECT_EQ(copy.listIndex(), -1);
    copy.addItem("again");
    EXPECT_EQ(copy, (ItemList{"again"}));
    copy = std::move(moved);
    EXPECT_EQ(copy, list);
}

TEST(ItemList, AppendedRoomHoldsWhatIsWrittenThere) {
    ItemList list;
    list.reserve(1, 2);
    for (const std::string_view text : {"ab", "", "a longer item than the room reserved"}) {
        char* at = list.appendItem(text.size());
        text.copy(at, text.size());
    }
    EXPECT_EQ(list, (ItemList{"ab", "", "a longer item than the room reserved"}));
    list.clear();
    list.addItem("after clearing");
    EXPECT_EQ(list, (ItemList{"after clearing"}));
}

TEST(ItemList, EqualListsCompareEqualHoweverTheyWereBuilt) {
    ItemList built;
    built.addItem("x");
    built.addItem("yy");
    built.setItem(0, "zzz");
    EXPECT_EQ(built, (ItemList{"zzz", "yy"}));
    // Both lists join to zzzyy, so equality has to look at where each item ends, not only at the
    // characters.
    EXPECT_NE(built, (ItemList{"zz", "zyy"}));
}

}  // namespace
}  // namespace quillane
