#include "writer.h"

#include <gtest/gtest.h>

#include "reader.h"
#include "testdata.h"
#include "scrambler.h"

namespace quillane {
namespace {

TEST(Writer, WritesQuotedTextsCountsAndCrLf) {
    const std::string file = test::sampleFile();
    EXPECT_EQ(file.substr(0, 10), test::quotedField("Sample") + "\r\n");
    EXPECT_NE(file.find("\r\n3\r\n"), std::string::npos) << "counts are plain decimals";
    EXPECT_EQ(file.find('\n'), file.find("\r\n") + 1);
}

TEST(Writer, EveryStorableTextReadsBack) {
    Questionnaire q = test::sampleQuestionnaire();
    std::string everything;
    for (int c = 1; c <= 255; ++c)
        if (storableInQuotes(static_cast<unsigned char>(c))) everything += static_cast<char>(c);
    q.title = everything;
    q.qu[0] = "";
    q.ans[1] = ItemList{"a\x1b" "b"};  // code 27 can only stand unquoted
    q.ans[2] = ItemList{};
    q.List2.setItem(3, "  ,5");
    const auto bytes = formatQuestionnaire(q);
    ASSERT_TRUE(bytes.ok()) << bytes.error;
    const LoadResult back = parseQuestionnaire(*bytes.value);
    ASSERT_TRUE(back.ok()) << back.error.message();
    EXPECT_EQ(*back.value, q);
}

TEST(Writer, RefusesWhatNoFileCanHold) {
    const struct {
        const char* name;
        void (*change)(Questionnaire&);
        const char* error;
    } cases[] = {
        {"code 3", [](Questionnaire& q) { q.qu[2] = "a\x03"; },
         "question 3 text: holds a character that cannot be stored (code 3)"},
        {"code 6", [](Questionnaire& q) { q.ans[0].setItem(1, "\x06"); },
         "question 1 answer 2: holds a character that cannot be stored (code 6)"},
        {"code 27 with a percent sign", [](Questionnaire& q) { q.title = "\x1b%"; },
         "title: holds a character that cannot be stored (code 27)"},
        {"code 0", [](Questionnaire& q) { q.List.setItem(29, std::string(1, '\0')); },
         "band 30: holds code 0, which no file can store"},
        {"too few bands", [](Questionnaire& q) { q.List.clear(); },
         "bands: a file holds exactly 30, this questionnaire has 0"},
        {"too many answers",
         [](Questionnaire& q) { q.ans[4] = ItemList(); for (int i = 0; i < 32767; ++i) q.ans[4].addItem("x"); },
         "question 5: more than 32766 answers"},
    };
    for (const auto& c : cases) {
        Questionnaire q = test::sampleQuestionnaire();
        c.change(q);
        const auto bytes = formatQuestionnaire(q);
        EXPECT_FALSE(bytes.ok()) << c.name;
        EXPECT_EQ(bytes.error, c.error) << c.name;
    }
}

}  // namespace
}  // namespace quillane
