/*
 * Tests the questionnaire reader from the bottom up: fixx and fixxCopy, which undo scramble byte
 * by byte, the FieldReader that splits file bytes into comma- and line-separated fields,
 * readAnswerCount, and then parseQuestionnaire and readQuestionnaire on whole files. The file
 * tests build broken inputs from the sample file by cutting it at field boundaries or replacing
 * its first question slot, and check both that loading fails and which field and byte offset the
 * error names.
 */
#include "engine/reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fieldreader.h"
#include "engine/scrambler.h"
#include "tests/support/testdata.h"

namespace quillane {
namespace {

using test::quotedField;
using test::sampleFile;
using test::sampleQuestionnaire;
using test::TempFolder;

TEST(Fixx, RotatesAmong255Codes) {
    // Each code moves down seven places within 1 to 255 and wraps: 8 gives 1, 7 gives 255, 1 gives
    // 249, and 104 ('h') gives 97 ('a'); 0 lands on 248 as 255 does.
    const std::pair<int, int> cases[] = {{8, 1},   {255, 248}, {1, 249},
                                         {7, 255}, {0, 248},   {'h', 'a'}};
    for (const auto& [in, out] : cases) {
        std::string text(1, static_cast<char>(in));
        EXPECT_EQ(static_cast<unsigned char>(fixx(text)[0]), out) << in;
    }
    std::string empty;
    EXPECT_EQ(fixx(empty), "");
}

TEST(Fixx, UndoesScrambleForEveryCodeButZero) {
    std::string all;
    // Codes 1 to 255 only: fixx sends 0 to 248 just as it sends 255, so zero cannot come back.
    for (int c = 1; c <= 255; ++c) all += static_cast<char>(c);
    std::string text = scramble(all);
    // fixx works in place and returns its own argument.
    EXPECT_EQ(&fixx(text), &text);
    EXPECT_EQ(text, all);
}

// Every length from empty to three blocks and a bit, so that each way through the copy is taken,
// against descrambling in place; the bytes around the copy stay as they were.
TEST(Fixx, CopyingDescramblesEveryLengthLikeInPlace) {
    constexpr char kGuard = '#';
    for (std::size_t size = 0; size <= 50; ++size) {
        std::string scrambled(size, '\0');
        // i * 37 + size wraps through many byte values, zero included, and differs with each
        // length.
        for (std::size_t i = 0; i < size; ++i) scrambled[i] = static_cast<char>(i * 37 + size);
        std::string expected = scrambled;
        fixx(expected);
        std::string copy(size + 2, kGuard);
        // Writing at copy + 1 leaves one guard byte on each side, so any write past either end
        // shows up in the comparison.
        fixxCopy(scrambled.data(), size, copy.data() + 1);
        EXPECT_EQ(copy, kGuard + expected + kGuard) << size << " bytes";
    }
}

TEST(Scramble, OnlyThreeCodesCannotBeQuoted) {
    std::vector<int> unstorable;
    for (int c = 1; c <= 255; ++c)
        if (!storableInQuotes(static_cast<unsigned char>(c))) unstorable.push_back(c);
    // Only these three codes of 1 to 255 are refused, and the test pins the list exactly.
    EXPECT_EQ(unstorable, (std::vector<int>{3, 6, 27}));
}

struct FieldCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> values;
};

TEST(FieldReader, SplitsFields) {
    const FieldCase cases[] = {
        {"comma and CR LF", "a,b\r\nc", {"a", "b", "c"}},
        {"lone line feed ends a field", "a\nb", {"a", "b"}},
        {"lone carriage return ends a field", "a\rb", {"a", "b"}},
        {"quoted comma stays in the value", "\"x,y\",z", {"x,y", "z"}},
        {"blanks and tabs before a field are skipped", "  \"q\"\r\n\t x", {"q", "x"}},
        {"text after a closing quote is passed over", "\"ab\"cd,e", {"ab", "e"}},
        {"two commas give an empty field", "a,,b", {"a", "", "b"}},
        {"an empty line is an empty field", "a\r\n\r\nb", {"a", "", "b"}},
        {"comma before a line end is one separator", "a,\r\nb", {"a", "b"}},
        {"line end closes an unclosed quote", "\"abc\r\nd", {"abc", "d"}},
        {"end of file closes an unclosed quote", "\"abc", {"abc"}},
        {"quote inside an unquoted field is kept", "a\"b,c", {"a\"b", "c"}},
        {"blanks at the end of an unquoted field are kept", "a b ,c", {"a b ", "c"}},
        {"number signs mean nothing", "#1#", {"#1#"}},
        {"a final line end starts no field", "a\r\n", {"a"}},
        {"a final comma starts no field", "a,", {"a"}},
        {"empty input has no field", "", {}},
    };
    for (const auto& c : cases) {
        FieldReader in(c.bytes);
        std::vector<std::string> got;
        while (auto f = in.next()) got.emplace_back(f->value);
        EXPECT_EQ(got, c.values) << c.name;
    }
}

// A line end cuts a quoted value wherever it stands, in a short value and in a long one.
TEST(FieldReader, ALineEndCutsAQuotedValueAtAnyPlace) {
    for (std::size_t size = 1; size <= 40; ++size) {
        const std::string value =
            std::string("abcdefghijklmnopqrstuvwxyz0123456789ABCD").substr(0, size);
        for (std::size_t at = 0; at < size; ++at) {
            for (char lineEnd : {'\r', '\n'}) {
                std::string cut = value;
                // Replacing the character at position at with CR or LF should end the value there,
                // leaving exactly its first at characters.
                cut[at] = lineEnd;
                const std::string bytes = "\"" + cut + "\"\r\n";
                FieldReader in(bytes);
                const auto f = in.next();
                ASSERT_TRUE(f.has_value());
                EXPECT_EQ(f->value, value.substr(0, at)) << "size " << size << ", cut at " << at;
            }
        }
        // Without a cut the whole value is read and the field after it follows.
        const std::string bytes = "\"" + value + "\"\r\nz";
        FieldReader whole(bytes);
        EXPECT_EQ(whole.next()->value, value);
        EXPECT_EQ(whole.next()->value, "z");
    }
}

TEST(ReadAnswerCount, ConvertsToA16BitWholeNumber) {
    // Unlike readFileNumber, the count must be a number with nothing left over: ".", "-", "3x" and
    // "0x10" are rejected, though an empty field reads as 0. Fractions round half to even before
    // the range check, so 32766.5 becomes 32766 and passes while 32766.6 becomes 32767 and fails.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"3", 3},      {"", 0},          {" 4 ", 4},         {"-2", -2},
        {"+5", 5},     {"2.5", 2},       {"3.5", 4},         {"-0.5", 0},
        {"1e1", 10},   {"32766", 32766}, {"32766.5", 32766}, {"-32768", -32768},
        {"32767", {}}, {"-32769", {}},   {"32766.6", {}},    {"-32768.6", {}},
        {"abc", {}},   {"3x", {}},       {"inf", {}},        {"nan", {}},
        {"1e999", {}}, {".", {}},        {"-", {}},          {"0x10", {}},
    };
    for (const auto& [field, count] : cases) EXPECT_EQ(readAnswerCount(field), count) << field;
}

TEST(Reader, ReadsAWholeFile) {
    const LoadResult r = parseQuestionnaire(sampleFile());
    ASSERT_TRUE(r.ok()) << r.error.message();
    EXPECT_EQ(*r.value, sampleQuestionnaire());
    // A freshly read questionnaire has no answer chosen in any slot.
    for (const ItemList& answers : r.value->ans) EXPECT_EQ(answers.listIndex(), -1);
}

// A file laid out by hand from the format's description (tests/data/make-handmade.py lists it
// field by field), so the reader is held to that description and not to our own writer. What
// it must load as is written out here, field by field.
TEST(Reader, ReadsAFileMadeByHandAsItsListingSays) {
    const LoadResult r = readQuestionnaire(QUILLANE_TEST_DATA_DIR "/handmade.snr");
    ASSERT_TRUE(r.ok()) << r.error.message();
    const Questionnaire& q = *r.value;
    // Bytes above 127 in the title come through as the same bytes, with no conversion.
    EXPECT_EQ(q.title, "Hand-made caf\xe9 \xf8\xff");
    const struct {
        const char* text;
        const char* scores;
        std::vector<std::string> answers;
    } questions[kQuestions] = {
        {"How long do you sleep?",
         "0510 3",
         {"Under six hours", "Six to eight", "More, much more"}},
        {"Do you dream\x1b?", "1E 5", {"Yes", "No"}},
        {"Naps?", ".5-9", {"Often", "Never"}},
        {"Snoring?", "", {}},
        {"Coffee?", "", {}},
        {"Tea?", "07", {""}},
        {"Pick a number", "010203040506070809", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"Seasons", "01020304", {"Spring", "Summer", "Autumn", "Winter"}},
        {"Q9", "99", {"Nine"}},
        {"Q10", "-9", {"Ten"}},
        {"Q11", " 7", {"Eleven"}},
    };
    // List2 holds each question's score string as the text found in the file, not as numbers, so
    // "0510 3" and "1E 5" are kept exactly.
    ASSERT_EQ(q.List2.listCount(), kQuestions);
    for (int i = 0; i < kQuestions; ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1));
        const auto& expected = questions[i];
        EXPECT_EQ(q.qu[static_cast<size_t>(i)], expected.text);
        EXPECT_EQ(q.List2.item(i), expected.scores);
        EXPECT_EQ(q.ans[static_cast<size_t>(i)].items(), expected.answers);
        EXPECT_EQ(q.ans[static_cast<size_t>(i)].listIndex(), -1);
    }
    // Bands are kept as written, including ones that are not well-formed numbers; the 25 band
    // fields between the fourth and the last are empty.
    std::vector<std::string> bands = {"  10  20You sleep well", "-5.5  12", "7", "9999-999"};
    bands.resize(29, "");
    bands.push_back("00000000Last");
    EXPECT_EQ(q.List.items(), bands);
}

TEST(Reader, FailsOnAFileCutAtAnyFieldAndNamesTheMissingField) {
    const std::string file = sampleFile();
    int cuts = 0;
    // end walks over the start of every field: 0, then just past each CR LF; the condition stops
    // before the full file, which must load.
    for (size_t end = 0; end + 2 < file.size(); end = file.find("\r\n", end) + 2) {
        const LoadResult r = parseQuestionnaire(std::string_view(file).substr(0, end));
        EXPECT_FALSE(r.ok()) << "cut at byte " << end;
        // The reported offset is the cut position, the byte where the missing field would begin.
        EXPECT_EQ(r.error.reason, "the file ends before this field");
        EXPECT_EQ(r.error.offset, end);
        ++cuts;
    }
    // One title, six fields for each of the eleven questions, and thirty bands: 97 cuts.
    EXPECT_EQ(cuts, 1 + 11 * (3 + 3) + 30);
    EXPECT_EQ(parseQuestionnaire("").error.field, "title");
    // Searching back from size - 3 skips the final CR LF and finds the one before the last band.
    const size_t lastBand = file.rfind("\r\n", file.size() - 3) + 2;
    EXPECT_EQ(parseQuestionnaire(file.substr(0, lastBand)).error.field, "band 30");
}

TEST(Reader, IgnoresEverythingAfterTheLastBand) {
    // Anything after the thirtieth band, even stray bytes, is not read.
    const LoadResult r = parseQuestionnaire(sampleFile() + "\"more\",junk\r\n\x01\x02");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r.value, sampleQuestionnaire());
}

TEST(Reader, LastFieldMayEndAtTheEndOfTheFile) {
    std::string file = sampleFile();
    // Dropping the final CR LF leaves the last band ended by the end of the file.
    file.resize(file.size() - 2);
    EXPECT_TRUE(parseQuestionnaire(file).ok());
}

// A file with the given answer-count field for question 1, its answers after it, and the rest
// of the sample.
std::string withFirstSlot(const std::string& count, const std::vector<std::string>& answers) {
    const std::string file = sampleFile();
    // The count is appended exactly as given, without quotedField, so a test can put any raw bytes
    // there.
    std::string out = quotedField("Sample") + "\r\n" + quotedField("Q1 text") + "\r\n" +
                      quotedField("010203") + "\r\n" + count + "\r\n";
    for (const auto& a : answers) out += quotedField(a) + "\r\n";
    // The sample from the text of question 2 on is appended, so the slot built here takes the
    // place of the sample's first slot.
    size_t rest = file.find(quotedField("Q2 text"));
    return out + file.substr(rest);
}

TEST(Reader, AnswerCountDecidesHowManyAnswersFollow) {
    struct Case {
        const char* name;
        std::string count;
        std::vector<std::string> answers;
    };
    const std::vector<std::string> nine = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const Case cases[] = {
        {"zero", "0", {}},
        {"negative", "-4", {}},
        {"empty", "", {}},
        {"quoted", "\"2\"", {"x", "y"}},
        {"fraction rounds down to even", "2.5", {"x", "y"}},
        {"fraction rounds up to even", "3.5", {"w", "x", "y", "z"}},
        {"more than eight are all kept", "9", nine},
    };
    for (const auto& c : cases) {
        const LoadResult r = parseQuestionnaire(withFirstSlot(c.count, c.answers));
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.error.message();
        EXPECT_EQ(r.value->ans[0].items(), c.answers) << c.name;
        // Checking the second question's text shows the reader took exactly the counted fields and
        // stayed in step.
        EXPECT_EQ(r.value->qu[1], "Q2 text") << c.name;
    }
}

TEST(Reader, NamesTheFieldThatFails) {
    // The count of question 1 starts after the title, the question text and the score string.
    const size_t countAt =
        (quotedField("Sample") + quotedField("Q1 text") + quotedField("010203")).size() + 6;
    const std::string splitTitle =
        scramble("Sam") + "," + scramble("ple") + sampleFile().substr(quotedField("Sample").size());
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {withFirstSlot("many", {}), "\"many\" is not a number"},
        {withFirstSlot("40000", {}), "\"40000\" is out of range (-32768 to 32766)"},
        {withFirstSlot("32767", {}), "\"32767\" is out of range (-32768 to 32766)"},
        // An unquoted comma splits the title, so every later field moves one place on and the
        // score string lands where the count should be.
        {splitTitle, "\"" + scramble("010203") + "\" is not a number"},
    };
    for (const auto& c : cases) {
        const LoadResult r = parseQuestionnaire(c.file);
        ASSERT_FALSE(r.ok()) << c.message;
        EXPECT_EQ(r.error.field, "question 1 answer count");
        // The reason repeats the bytes found where the count should be, as they stand in the file.
        EXPECT_EQ(r.error.reason, c.message);
    }
    // The offset points at the first byte of the count field.
    EXPECT_EQ(parseQuestionnaire(withFirstSlot("many", {})).error.offset, countAt);
}

}  // namespace
}  // namespace quillane
