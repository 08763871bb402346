/*
 * Checks formatQuestionnaire and the storability rules. It covers the file layout of quoted
 * scrambled texts, plain counts and CRLF line ends, and a round trip through parseQuestionnaire
 * with every storable character. It also checks the exact error for each text or shape the format
 * cannot hold, and textForm with unstorableReason, which name why a text cannot be stored.
 */
#include "engine/writer.h"

#include <gtest/gtest.h>

#include "engine/reader.h"
#include "engine/scrambler.h"
#include "tests/support/testdata.h"

namespace quillane {
namespace {

TEST(Writer, WritesQuotedTextsCountsAndCrLf) {
    const std::string file = test::sampleFile();
    // "Sample" quoted fills eight bytes here, so the first ten bytes are the title line and its
    // CRLF.
    EXPECT_EQ(file.substr(0, 10), test::quotedField("Sample") + "\r\n");
    EXPECT_NE(file.find("\r\n3\r\n"), std::string::npos) << "counts are plain decimals";
    // The first line feed must sit right after the first carriage return.
    EXPECT_EQ(file.find('\n'), file.find("\r\n") + 1);
}

TEST(Writer, EveryStorableTextReadsBack) {
    Questionnaire q = test::sampleQuestionnaire();
    std::string everything;
    // Every byte from 1 to 255 that storableInQuotes accepts goes into one title, so a single
    // round trip covers them all. Byte 0 is never storable and is left out.
    for (int c = 1; c <= 255; ++c)
        if (storableInQuotes(static_cast<unsigned char>(c))) everything += static_cast<char>(c);
    q.title = everything;
    q.qu[0] = "";
    q.ans[1] = ItemList{
        "a\x1b"
        "b"};  // code 27 can only stand unquoted
    // An empty question text, an empty answer list and a points string holding a comma must all
    // survive the round trip too.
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
         "question 3 text: holds the control character U+0003, which scrambles to a line end "
         "and cannot be stored"},
        {"code 6", [](Questionnaire& q) { q.ans[0].setItem(1, "\x06"); },
         "question 1 answer 2: holds the control character U+0006, which scrambles to a line "
         "end and cannot be stored"},
        {"code 27 with a percent sign", [](Questionnaire& q) { q.title = "\x1b%"; },
         "title: holds U+001B, which can only be stored in a text that has no % and does not "
         "start with U+001B, U+0002 or U+0019"},
        {"code 0", [](Questionnaire& q) { q.List.setItem(29, std::string(1, '\0')); },
         "band 30: holds U+0000, which no questionnaire file can store"},
        {"too few bands", [](Questionnaire& q) { q.List.clear(); },
         "bands: a file holds exactly 30, this questionnaire has 0"},
        {"too many answers",
         [](Questionnaire& q) {
             // 32767 answers is one more than the 32766 the writer allows.
             q.ans[4] = ItemList();
             for (int i = 0; i < 32767; ++i) q.ans[4].addItem("x");
         },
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

TEST(Writer, NamesWhatMakesATextUnstorable) {
    const struct {
        const char* name;
        std::string plain;
        TextForm form;
        const char* reason;  // the start of it; nullptr when the text can be stored
    } cases[] = {
        {"ordinary text", "Hello, world", TextForm::quoted, nullptr},
        {"code 3 scrambles to a line feed", "a\x03", TextForm::unstorable,
         "holds the control character U+0003, which scrambles to a line end"},
        {"code 6 scrambles to a carriage return", "\x06", TextForm::unstorable,
         "holds the control character U+0006"},
        {"code 0 reads back as 255", std::string("a\0b", 3), TextForm::unstorable, "holds U+0000"},
        {"escape inside a text stands unquoted", "a\x1b", TextForm::unquoted, nullptr},
        {"escape cannot open a text",
         "\x1b"
         "a",
         TextForm::unstorable, "holds U+001B"},
        {"escape with a percent sign, which scrambles to a comma", "a\x1b%", TextForm::unstorable,
         "holds U+001B, which can only be stored in a text that has no %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textForm(c.plain), c.form);
        const auto reason = unstorableReason(c.plain);
        // The cases expect a reason exactly when textForm says unstorable. The reason is checked
        // by its start only, since rfind from position 0 returns 0 only on a prefix match.
        ASSERT_EQ(reason.has_value(), c.reason != nullptr);
        if (reason) {
            EXPECT_EQ(reason->rfind(c.reason, 0), 0u) << *reason;
        }
    }
}

}  // namespace
}  // namespace quillane
