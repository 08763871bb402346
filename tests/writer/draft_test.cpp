// The draft and its source: what toSource writes, snr packs back to the same draft and to the
// same file, whatever the draft came from.
#include <gtest/gtest.h>

#include "engine/reader.h"
#include "engine/writer.h"
#include "tests/writer/fixtures.h"
#include "tools/snr/source.h"

namespace writer::test {
namespace {

using quillane::test::uniformQuestionnaire;

// The draft, written and read back through snr's reader.
void expectSourceRoundTrip(const snr::Draft& draft) {
    // toSource writes the draft as TOML and fromSource reads it back, with the name used to label
    // any errors, as in the bad.toml test below. The draft must compare equal to the one that went
    // in, and the source is printed on failure so the text that broke shows in the log.
    const std::string toml = toSource(draft);
    const auto back = snr::fromSource(toml, "saved.toml");
    // ASSERT ends the helper before back.value is dereferenced when the read failed.
    ASSERT_TRUE(back.ok()) << back.error << "\n" << toml;
    EXPECT_EQ(*back.value, draft) << toml;
}

TEST(DraftSource, ReadsBackToTheSameDraft) {
    const std::string answer = "answers = [{ text = \"A\", points = 1 }]";
    std::string questions;
    // The loop starts at 1 because each case supplies question 1 itself, so every source holds
    // kQuestions questions and differs only where the case says.
    for (int i = 1; i < quillane::kQuestions; ++i)
        questions += "[[question]]\ntext = \"Q\"\n" + answer + "\n";
    // A source: `top` before the title, then question 1, the ten others, then `bands`.
    struct Case {
        const char* name;
        std::string top;
        std::string firstQuestion;
        std::string bands;
    };
    // Each case puts one awkward form into question 1, the top or the bands, while the other
    // questions stay plain, so a failure points at that form.
    const Case cases[] = {
        {"points whole, negative and tenths", "",
         "text = \"Q\"\nanswers = [{ text = \"A\", points = -9 }, { text = \"B\", points = 99 }, "
         "{ text = \"C\", points = 0.5 }]",
         ""},
        {"a raw score string with letters", "",
         "text = \"Q\"\nscores = \"&H1E\"\nanswers = [\"A\", \"B\"]", ""},
        {"a raw score string longer than the answers", "",
         "text = \"Q\"\nscores = \"010203\"\nanswers = [\"A\"]", ""},
        {"no answers", "", "text = \"\"\nanswers = []", ""},
        {"bands plain and raw", "", "text = \"Q\"\n" + answer,
         "[[band]]\nlow = -5\nhigh = 9999\ntext = \"all\"\n[[band]]\nline = \"  12.5 20half\"\n"
         "[[band]]\nline = \"12\"\n"},
        {"a band with fractional bounds, which the draft keeps as a line", "",
         "text = \"Q\"\n" + answer, "[[band]]\nlow = 0.5\nhigh = 3\ntext = \"x\"\n"},
        {"quotes, backslashes and control codes in texts", "",
         "text = \"say \\\"hi\\\" \\\\ \\t\\u0001\"\nanswers = [{ text = \"\\u0081\", points = 1 "
         "}]",
         ""},
        {"a code page of its own", "codepage = 1251\n",
         "text = \"Сколько?\"\nanswers = [{ text = \"Да\", points = 1 }]", ""},
    };
    // Every case is checked twice. The draft must survive its own source. Then the source toSource
    // writes must pack to the same bytes as the hand-written source, so any rewording toSource
    // does changes nothing in the file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string toml =
            c.top + "title = \"T\"\n[[question]]\n" + c.firstQuestion + "\n" + questions + c.bands;
        const snr::Draft draft = draftOf(toml);
        expectSourceRoundTrip(draft);
        EXPECT_EQ(packed(toSource(draft)), packed(toml));
    }
}

// fullDraft fixture: structured values where they can say the file, raw strings only where they
// cannot.
TEST(DraftSource, OnlyTheNumbersThatCannotSayTheFileAreKeptRaw) {
    const snr::Draft d = fullDraft();
    EXPECT_EQ(d.codePage, 1251);
    EXPECT_EQ(d.title, "Всё о сне");
    // Question 1's points, including 0.5, fit as numbers, so it keeps no score string.
    EXPECT_FALSE(d.questions[0].scores);
    EXPECT_EQ(d.questions[0].answers[2].points, 0.5);
    // Question 4 keeps "1E 2 3" raw. Its answers still carry the points pairPoints reads from that
    // string, so code that reads points needs no second path for raw questions.
    ASSERT_TRUE(d.questions[3].scores);
    EXPECT_EQ(*d.questions[3].scores, "1E 2 3");
    // The answers of a raw score string hold what the player reads from it.
    EXPECT_EQ(d.questions[3].answers[1].points, quillane::pairPoints("1E 2 3", 1));
    ASSERT_EQ(d.bands.size(), 3u);
    // Band 2 has plain bounds and no line. Band 3 keeps its line "0012  13abc" and still exposes
    // values read from it: low 12 from "0012" and text "abc" after the high bound 13.
    EXPECT_FALSE(d.bands[1].line);
    EXPECT_EQ(d.bands[1].high, 16);
    ASSERT_TRUE(d.bands[2].line);
    EXPECT_EQ(*d.bands[2].line, "0012  13abc");
    EXPECT_EQ(d.bands[2].low, 12);
    EXPECT_EQ(d.bands[2].text, "abc");
    expectSourceRoundTrip(d);
}

// The empty draft has the default code page, so its source has no codepage key. Any other page,
// here 932, is written out.
TEST(DraftSource, NamesTheCodePageOnlyWhenItIsNotTheDefault) {
    snr::Draft d = snr::emptyDraft();
    EXPECT_EQ(toSource(d).find("codepage"), std::string::npos);
    d.codePage = 932;
    EXPECT_NE(toSource(d).find("codepage = 932"), std::string::npos);
}

TEST(DraftSource, ASourceWithErrorsGivesSnrsProblemsWithTheirLines) {
    const auto read = snr::fromSource("title = \"T\"\ncodepage = 7\n", "bad.toml");
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error.find("bad.toml:2: error: codepage: must be the number"), std::string::npos)
        << read.error;
    EXPECT_NE(read.error.find("\nbad.toml:1: error: no [[question]] tables"), std::string::npos)
        << read.error;
}

// For each example, the TOML source and the packed file, read with the example's code page, must
// give equal drafts. Packing the source regenerated from the file must then reproduce the file's
// bytes exactly.
TEST(DraftSource, EveryExampleGivesOneDraftFromItsSourceAndItsFile) {
    for (const Example& e : examples()) {
        SCOPED_TRACE(e.name);
        const snr::Draft fromToml = draftOf(contents(e.source));
        const auto file = quillane::parseQuestionnaire(contents(e.file));
        ASSERT_TRUE(file.ok());
        const snr::Draft fromFile = snr::fromQuestionnaire(*file.value, e.codePage);
        EXPECT_EQ(fromFile, fromToml);
        EXPECT_EQ(packed(toSource(fromFile)), contents(e.file));
    }
}

// These questionnaires are built in memory with fields no hand-written source would hold.
// formatQuestionnaire gives the reference bytes, and the case's code page decides how the draft
// decodes undefined codes and the lone Shift JIS lead byte.
TEST(DraftSource, OddFilesPackBackToTheSameBytes) {
    struct Case {
        const char* name;
        quillane::Questionnaire q;
        int page;
    };
    const Case cases[] = {
        {"score strings with letters, blanks and hex",
         uniformQuestionnaire({"a", "b", "c"}, "1E 5&H", {}), 1252},
        {"a score string too short", uniformQuestionnaire({"a", "b", "c"}, "051", {}), 1252},
        {"fractional points and bounds", uniformQuestionnaire({"a", "b"}, ".5-3", {"00.5 1.5half"}),
         1252},
        {"band lines short, blank-padded or empty",
         uniformQuestionnaire({"a"}, "01", {"  10  20x", "12", "", "00010002"}), 1252},
        {"a padding band between others",
         uniformQuestionnaire({"a"}, "01", {"9999-999", "   0   9x"}), 1252},
        {"more than eight answers and empty ones",
         uniformQuestionnaire({"1", "", "3", "4", "5", "6", "7", "8", "9", "10"},
                              "01020304050607080910", {}),
         1252},
        {"undefined codes of the page", uniformQuestionnaire({"\x81\x8d\x8f\x90\x9d"}, "01", {}),
         1252},
        {"Shift JIS with a lone lead byte", uniformQuestionnaire({"\x82\xa0", "\x81"}, "0102", {}),
         932},
        {"Cyrillic in Windows-1251",
         uniformQuestionnaire({"\xc4\xe0"}, "01", {"   0  99\xcd\xe5\xf2"}), 1251},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quillane::Questionnaire q = c.q;
        const auto bytes = quillane::formatQuestionnaire(q);
        ASSERT_TRUE(bytes.ok()) << bytes.error;
        const snr::Draft draft = snr::fromQuestionnaire(q, c.page);
        // Packing what toSource writes must give formatQuestionnaire's bytes, and the source is
        // printed on a mismatch. The draft must then also survive its own source.
        EXPECT_EQ(packed(toSource(draft)), *bytes.value) << toSource(draft);
        expectSourceRoundTrip(draft);
    }
}

}  // namespace
}  // namespace writer::test
