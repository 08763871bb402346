// Reading questionnaire sources: what pack makes of them and how it refuses what cannot be stored.
#include "tools/snr/source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/reader.h"
#include "engine/scrambler.h"
#include "tests/snr/fixtures.h"
#include "tools/snr/answerslices.h"
#include "tools/snr/inputs.h"
#include "tools/snr/unpack.h"

namespace snr {
namespace {

using test::contents;
using test::source;

// Every problem of a source, or nothing when it packs.
std::string allMessages(const SourceResult& r) {
    // Renders the problems through test::messages under the name src.toml, whatever name
    // readSource was given, so the expected texts below can begin with src.toml and a line; a
    // source that packs gives the empty string instead.
    return r.ok() ? std::string() : test::messages(r.error.problems, "src.toml");
}

// Points given per answer become one score string per question, two characters to an answer, so
// question 5's answers No and Yes at 0 and 1 points read as 0001; the fixture's bands are padded
// up to 30.
TEST(Source, FriendlyFormBecomesScoreStringsAndPaddedBands) {
    const SourceResult r = readSource(source(), "src.toml");
    ASSERT_TRUE(r.ok()) << allMessages(r);
    const quillane::Questionnaire& q = r.value->questionnaire;
    EXPECT_EQ(q.title, "Test");
    // One score string for each of the 11 questions a questionnaire must have.
    EXPECT_EQ(q.List2.listCount(), 11);
    EXPECT_EQ(q.List2.item(4), "0001");
    EXPECT_EQ(q.ans[4].items(), (std::vector<std::string>{"No", "Yes"}));
    // ASSERT rather than EXPECT because the next lines index up to item 29.
    ASSERT_EQ(q.List.listCount(), 30);
    // A band line is its low and high bound, four characters each, then its text: here 0000, 0011
    // and All.
    EXPECT_EQ(q.List.item(0), "00000011All");
    // The last of the 30 slots lies past the fixture's bands, so it holds the padding value.
    EXPECT_EQ(q.List.item(29), quillane::kNeverMatchingBand);
}

TEST(Source, FileHasQuotedScrambledTextsPlainCountsAndCrLf) {
    const SourceResult r = readSource(source(), "src.toml");
    ASSERT_TRUE(r.ok()) << allMessages(r);
    // The file opens with the title, question 1's text and its score string, each scrambled, put
    // in double quotes and ended by CRLF, then the answer count 2 written plainly.
    const std::string start = "\"" + quillane::scramble("Test") + "\"\r\n\"" +
                              quillane::scramble("Question 1") + "\"\r\n\"" +
                              quillane::scramble("0001") + "\"\r\n2\r\n";
    // Only this prefix is pinned; the rest of the layout is checked by loading the bytes back
    // below.
    EXPECT_EQ(r.value->bytes.substr(0, start.size()), start);
    // The last line is ended by CRLF as well.
    EXPECT_EQ(r.value->bytes.substr(r.value->bytes.size() - 2), "\r\n");
    // The engine's own reader must load the packed bytes into the very questionnaire that pack
    // built, so writer and reader agree on the layout.
    const quillane::LoadResult loaded = quillane::parseQuestionnaire(r.value->bytes);
    ASSERT_TRUE(loaded.ok()) << loaded.error.message();
    EXPECT_EQ(*loaded.value, r.value->questionnaire);
}

TEST(Source, TextsAreStoredAsWindows1252AndRawFormsAsWritten) {
    // Texts are encoded in code page 1252 (é to 0xE9, € to 0x80), while a raw scores string and a
    // raw band line go in exactly as written, spaces and letters included, without being checked
    // as points or bounds.
    const SourceResult r = readSource(
        source(
            "text = \"Caf\u00e9 \u20ac\"\nscores = \"1E 5\"\nanswers = [\"a\", { text = \"b\" }]",
            "[[band]]\nline = \"  10  20text\"\n"),
        "src.toml");
    ASSERT_TRUE(r.ok()) << allMessages(r);
    EXPECT_EQ(r.value->questionnaire.qu[0], "Caf\xe9 \x80");
    EXPECT_EQ(r.value->questionnaire.List2.item(0), "1E 5");
    // The fixture already holds one band, so the added one is item 1; messages call it band 2.
    EXPECT_EQ(r.value->questionnaire.List.item(1), "  10  20text");
}

TEST(Source, ProblemsNameTheirPlaceAndLine) {
    const auto points = [](const std::string& value) {
        return source("text = \"Q\"\nanswers = [{ text = \"A\", points = " + value + " }]");
    };
    // Thirty bands on top of the fixture's one make 31, one past the limit.
    std::string manyBands;
    for (int b = 0; b < 30; ++b) manyBands += "[[band]]\nlow = 0\nhigh = 1\n";
    std::string tenQuestions = source();
    tenQuestions.erase(tenQuestions.find("[[question]]"),
                       tenQuestions.find("[[question]]", 20) - tenQuestions.find("[[question]]"));
    const struct {
        const char* name;
        std::string toml;
        // A piece is enough, so some cases pin only the file and line. Columns count characters,
        // not bytes: in title = "é" + 'x the apostrophe is the 15th character though é takes two
        // bytes.
        const char* expected;
    } cases[] = {
        {"points that need three characters",
         source("text = \"Q\"\nanswers = [{ text = \"A\", points = 1.5 }]"),
         "src.toml:4: error: question 1 answer 1: points 1.5 do not fit"},
        {"a character outside the default code page",
         source("text = \"Q\"\nanswers = [{ text = \"\u03a9\", points = 1 }]"),
         "question 1 answer 1: \"\u03a9\" (U+03A9) is not in code page 1252; add codepage = 1253 "
         "(Greek), 932 (Japanese), 936 (Simplified Chinese), 949 (Korean) or 950 (Traditional "
         "Chinese) to write it"},
        {"a character outside the code page the source names",
         "codepage = 1251\n" + source("text = \"\u00e9t\u00e9\"\nanswers = []"),
         "src.toml:4: error: question 1 text: \"\u00e9\" (U+00E9) is not in code page 1251; add "
         "codepage = 1252 (Western European), 1250 (Central European), 1254 (Turkish), 1256 "
         "(Arabic), 1257 (Baltic), 1258 (Vietnamese) or 936 (Simplified Chinese) to write it"},
        {"a control character whose byte is a letter of the page",
         "codepage = 1251\n" + source("text = \"\\u0081\"\nanswers = []"),
         "src.toml:4: error: question 1 text: U+0081 stands for the byte 0x81 only where a code "
         "page gives that byte no character; code page 1251 reads it as \"\u0403\""},
        {"a lead byte that the next byte would join",
         "codepage = 932\n" + source("text = \"\\u0081@\"\nanswers = []"),
         "src.toml:4: error: question 1 text: U+0081 stands for the byte 0x81 only where a code "
         "page gives that byte no character; in code page 932 it would join the next byte into a "
         "character"},
        {"a lead byte that the next byte would join into a pair kept as bytes",
         "codepage = 932\n" + source("text = \"\\u0087\\u0096\"\nanswers = []"),
         "src.toml:4: error: question 1 text: U+0087 stands for the byte 0x87 only where a code "
         "page gives that byte no character; in code page 932 it would join the next byte into a "
         "character"},
        {"a pair kept as bytes in another page", source("text = \"\\U000F8796\"\nanswers = []"),
         "src.toml:3: error: question 1 text: U+F8796 stands for the pair 0x87 0x96 only in a "
         "code page that writes its character as another pair; add codepage = 932 (Japanese) to "
         "write it"},
        {"a pair no page keeps as bytes",
         "codepage = 932\n" + source("text = \"\\U000F81DB\"\nanswers = []"),
         "src.toml:4: error: question 1 text: U+F81DB stands for the pair 0x81 0xDB only in a "
         "code page that writes its character as another pair; none does"},
        {"a character only the double-byte pages have", source("text = \"\u3042\"\nanswers = []"),
         "\"\u3042\" (U+3042) is not in code page 1252; add codepage = 932 (Japanese), 936 "
         "(Simplified Chinese) or 949 (Korean) to write it"},
        {"a character no code page has", source("text = \"\u2603\"\nanswers = []"),
         "\"\u2603\" (U+2603) is in no code page a questionnaire can be written in"},
        {"a code page we do not have", "codepage = 65001\n" + source(),
         "src.toml:1: error: codepage: must be the number of a code page questionnaires are "
         "written in: 874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, "
         "1258"},
        {"a code page that is not a number", "codepage = \"1251\"\n" + source(),
         "src.toml:1: error: codepage: must be the number of a code page"},
        {"a control code that scrambles to a line end",
         source("text = \"Q\"\nanswers = [{ text = \"\\u0003\", points = 1 }]"),
         "question 1 answer 1: holds the control character U+0003"},
        {"a misspelt key", source("txet = \"Q\"\nanswers = []"), "unknown key \"txet\""},
        {"answers without points", source("text = \"Q\"\nanswers = [{ text = \"A\" }]"),
         "question 1 answer 1: missing \"points\""},
        {"points given twice",
         source("text = \"Q\"\nscores = \"01\"\nanswers = [{ text = \"A\", points = 1 }]"),
         "give points either here or in \"scores\""},
        {"ten questions", tenQuestions, "10 questions: a questionnaire has exactly 11"},
        {"thirty-one bands", source("", manyBands), "31 bands: a questionnaire holds at most 30"},
        {"a bound that needs five characters", source("", "[[band]]\nlow = 10000\nhigh = 1\n"),
         "band 2: low bound 10000 does not fit"},
        {"a band text outside the default code page",
         source("", "[[band]]\nlow = 1\nhigh = 1\ntext = \"\u4e2d\"\n"), "band 2 text:"},
        {"TOML that does not parse", source("", "x = \n"), "src.toml:39: error:"},
        {"points without a digit before the point",
         source("text = \"Q\"\nanswers = [{ text = \"A\", points = .5 }]"),
         "src.toml:4: error: write 0.5, not .5: a number needs a digit before its point"},
        {"negative points without a digit before the point",
         source("text = \"Q\"\nanswers = [{ text = \"A\", points = -.5 }]"),
         "src.toml:4: error: write -0.5, not -.5"},
        {"points with a decimal comma",
         source("text = \"Q\"\nanswers = [{ text = \"A\", points = 0,5 }]"),
         "src.toml:4: error: 0,5: a decimal comma is not allowed, write 0.5"},
        {"a bound with a decimal comma", source("", "[[band]]\nlow = 12,5\nhigh = 20\n"),
         "src.toml:40: error: 12,5: a decimal comma is not allowed, write 12.5"},
        {"a negative fraction of a point",
         source("text = \"Q\"\nanswers = [{ text = \"A\", points = -0.5 }]"),
         "points -0.5 do not fit in the two characters a file keeps for them: points run from -9 "
         "to 99 in whole numbers, or from 0.1 to 0.9 in tenths; a negative fraction would need "
         "three characters"},
        // What a stranger could hand over.
        {"not UTF-8", "title = \"\xff\"\n", "src.toml:1: error: "},
        {"a NUL byte in a string", std::string("title = \"a\0b\"\n", 14), "src.toml:1: error: "},
        {"a string left open", "title = \"\"\"abc\n", "src.toml:1: error: "},
        {"a quote left open", source("text = \"Question one\nanswers = []"),
         "src.toml:3: error: the quote at column 8 is not closed on this line"},
        {"a quote left open in an answer",
         source("text = \"Q\"\nanswers = [{ text = \"A, points = 1 }]"),
         "src.toml:4: error: the quote at column 21 is not closed on this line"},
        {"a quote left open after a letter of two bytes", "title = \"\u00e9\" + 'x\n",
         "src.toml:1: error: the quote at column 15 is not closed on this line"},
        {"a quote left open at the end of the source", "title = \"Sleep",
         "src.toml:1: error: the quote at column 9 is not closed on this line"},
        {"an apostrophe in a comment opens nothing",
         source("text = \"Q\"\nanswers = [{ text = \"A\", points = .5 }]  # it's"),
         "src.toml:4: error: write 0.5, not .5"},
        {"points not a number", points("nan"),
         "src.toml:4: error: question 1 answer 1: points nan"},
        {"infinite points", points("-inf"), "src.toml:4: error: question 1 answer 1: points -inf"},
        {"points past 64 bits", points("99999999999999999999"), "src.toml:4: error: "},
        {"points past a double", points("1e400"), "src.toml:4: error: "},
        {"points that are a date", points("1979-05-27"), "\"points\" must be a number"},
        {"a bound not a number", source("", "[[band]]\nlow = nan\nhigh = 1\n"),
         "band 2: low bound nan does not fit"},
    };
    // Every case runs even after one fails; SCOPED_TRACE names it in the failure output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SourceResult r = readSource(c.toml, "src.toml");
        // EXPECT, not ASSERT, so a source that wrongly packs still reaches the find below, where
        // the empty string from allMessages fails it too.
        EXPECT_FALSE(r.ok());
        // A substring match, so wording around the pinned piece may change without breaking the
        // case.
        EXPECT_NE(allMessages(r).find(c.expected), std::string::npos) << allMessages(r);
    }
}

#ifndef _WIN32
// The pages that have a missing character are named with the system's first, where it has it.
// The system's page follows the locale here; Windows gives it for the whole system.
TEST(Source, TheSystemsCodePageIsNamedFirst) {
    // Code page 1251 lacks é, so the message suggests pages that have it; by default 1252 leads
    // that list, as the earlier case shows.
    const std::string toml = "codepage = 1251\n" + source("text = \"\u00e9\"\nanswers = []");
    // Under a Turkish locale the system's page is 1254, which must then come ahead of 1250 and
    // 1252.
    setenv("LC_ALL", "tr_TR.UTF-8", 1);
    const std::string turkish = allMessages(readSource(toml, "src.toml"));
    // Set back to a neutral UTF-8 locale so later tests in the same process do not read the
    // Turkish one.
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_NE(turkish.find("add codepage = 1254 (Turkish), 1250 (Central European), 1252 (Western "
                           "European), 1256"),
              std::string::npos)
        << turkish;
}
#endif

// A source in another script packs its texts in the page it names, and unpacking the file in
// that page gives the source's texts back.
TEST(Source, TextsAreStoredInTheCodePageTheSourceNames) {
    // Each case gives a page, the title in UTF-8 as the source writes it, and the bytes pack must
    // store for that title in that page.
    const struct {
        int page;
        const char* title;
        std::string bytes;
    } cases[] = {
        {1251, "\u0421\u043e\u043d", "\xD1\xEE\xED"},
        {1253, "\u038e\u03c0\u03bd\u03bf\u03c2", "\xBE\xF0\xED\xEF\xF2"},
        {932, "\u7761\u7720 \uff7d", "\x90\x87\x96\xB0 \xBD"},
        {1255, "\u05e9\u05d9\u05e0\u05d4", "\xF9\xE9\xF0\xE4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        std::string toml = source();
        // Replaces the fixture's first line, its title, so the title carries the script under
        // test.
        toml.replace(0, toml.find('\n'), std::string("title = \"") + c.title + "\"");
        const SourceResult r =
            readSource("codepage = " + std::to_string(c.page) + "\n" + toml, "s");
        ASSERT_TRUE(r.ok()) << allMessages(r);
        EXPECT_EQ(r.value->codePage, c.page);
        EXPECT_EQ(r.value->questionnaire.title, c.bytes);
        // Unpacking in the same page must name that page and turn the stored bytes back into the
        // UTF-8 title.
        const std::string unpacked = writeSource(r.value->questionnaire, c.page);
        EXPECT_NE(unpacked.find("codepage = " + std::to_string(c.page)), std::string::npos);
        EXPECT_NE(unpacked.find(std::string("title = \"") + c.title + "\""), std::string::npos)
            << unpacked;
        // Reading the unpacked source again must pack to the same file bytes, closing the round
        // trip.
        const SourceResult again = readSource(unpacked, "u");
        ASSERT_TRUE(again.ok()) << allMessages(again);
        EXPECT_EQ(again.value->bytes, r.value->bytes);
    }
}

// Concatenates part times times; with 50000 parts the inputs below run from 100 to 250 thousand
// bytes.
std::string repeated(std::string_view part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Sources built to exhaust the TOML parser's stack are refused with the line where the nesting
// goes too deep, whatever construct nests; brackets and dots inside strings and comments count
// for nothing.
TEST(Source, HostileNestingIsRefusedWithItsLine) {
    // Enough parts that every nesting form passes the depth limit many times over.
    constexpr int kParts = 50000;
    const std::string start = "title = \"T\"\n# two lines before\n";
    const struct {
        const char* name;
        std::string toml;
        int line;  // 0: the source is not refused for its nesting
    } cases[] = {
        {"dotted key", start + "a" + repeated(".a", kParts) + " = 1\n", 3},
        {"table header", start + "[a" + repeated(".a", kParts) + "]\n", 3},
        {"array of tables header", start + "[[a" + repeated(".a", kParts) + "]]\n", 3},
        {"quoted parts of a key", start + "\"a\"" + repeated(".\"a\"", kParts) + " = 1\n", 3},
        {"arrays", start + "x = " + repeated("[", kParts) + "\n", 3},
        {"arrays over lines", start + "x = [\n" + repeated("[\n", kParts), 35},
        {"inline tables", start + "x = " + repeated("{ a = ", kParts) + "\n", 3},
        {"dotted key in an inline table", start + "x = { a" + repeated(".a", kParts) + " = 1 }", 3},
        {"after a multi-line string", "title = \"\"\"\n\n\"\"\"\n" + repeated("[", kParts), 4},
        {"brackets in a string", start + "x = \"" + repeated("[{", kParts) + "\"\n", 0},
        {"dots in a comment", start + "# " + repeated("a.", kParts) + "\n", 0},
        {"dots in numbers", start + "x = [" + repeated("0.5, ", kParts) + "]\n", 0},
        {"a questionnaire", source(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SourceResult r = readSource(c.toml, "src.toml");
        const std::string messages = allMessages(r);
        const std::string refusal = "src.toml:" + std::to_string(c.line) + ": error: ";
        const bool refused = messages.find("nested too deeply") != std::string::npos;
        // Only the first 300 characters are printed on failure, keeping the output short.
        EXPECT_EQ(refused, c.line != 0) << messages.substr(0, 300);
        if (c.line != 0) {
            // rfind from position 0 matches only at the start: the first message must be the
            // nesting refusal with its file and line.
            EXPECT_EQ(messages.rfind(refusal, 0), 0u) << messages.substr(0, 300);
            EXPECT_FALSE(r.ok());
        }
    }
}

namespace fs = std::filesystem;

// Source to file to source and back again, on the questionnaires a new user opens first.
struct SlicedCase {
    const char* name;
    std::string toml;
    bool sliced;  // whether the source's lists are taken out to be parsed a slice at a time
};

// A source whose answer lists are parsed a slice at a time (here a slice of one answer) reads as
// the whole document does: the same questionnaire and file, or the same problems on the same
// lines, a parse error included; strings and comments that look like lists or headers do not
// cut the document in the wrong place.
TEST(Source, ListsReadInSlicesReadAsTheWholeDocument) {
    // Three answers a line each, with a blank line and a comment holding a bracket and an
    // unmatched quote between them, to check that neither cuts the list in the wrong place.
    const std::string three =
        "answers = [\n  { text = \"a\", points = 1 },\n"
        "  { text = \"b\", points = 2 },  # a comment, [with] \"quotes\n"
        "\n  { text = \"c\", points = 3 },\n]";
    // 1100 answers, one per line, to go past a thousand.
    std::string answers;
    for (int a = 0; a < 1100; ++a)
        answers += "  { text = \"Answer " + std::to_string(a) + "\", points = 1 },\n";
    const std::string big = source("text = \"Q\"\nanswers = [\n" + answers + "]");
    const SlicedCase cases[] = {
        {"answers a line each", source("text = \"Q\"\n" + three), true},
        {"the writer's two on a line", source(), true},
        {"texts with brackets, commas and quotes",
         source("text = \"Q\"\nscores = \"0102\"\n"
                "answers = [\"a, [b]\", 'c ]\"', \"d \\\" ], e\"]"),
         true},
        {"a long text that looks like a list and a header",
         source("text = \"\"\"\nanswers = [\n[[question]]\n]\"\"\"\n" + three), true},
        {"a long text ending in quotes of its own", source("text = \"\"\"Q\"\"\"\"\n" + three),
         true},
        {"a literal long text", source("text = '''Q ] [\n'''\n" + three), true},
        {"an answer's problem names its line",
         source("text = \"Q\"\nanswers = [\n  { text = \"a\", points = 1 },\n"
                "  { text = \"b\", points = \"x\" },\n  { text = \"c\", points = 150 },\n]"),
         true},
        {"a parse error in a slice",
         source("text = \"Q\"\nanswers = [\n  { text = \"a\", points = 1 },\n"
                "  { text = \"b\" points = 2 },\n  { text = \"c\", points = 3 },\n]"),
         true},
        {"a parse error in the rest", source("text = \"Q\"\n" + three + "\ntext = \"again\""),
         true},
        {"a list where no answers belong, with an error in it",
         source("", "answers = [1, 2, = 3]\n"), true},
        {"a quoted key is not taken out", source("text = \"Q\"\n\"answers\" = [1, 2, 3]"), true},
        {"a string left open", source("text = \"Q\nanswers = [1, 2]"), false},
        {"a thousand answers and more", big, true},
    };
    for (const SlicedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The slicer with slices of one answer must find the lists exactly where the case says; a
        // string left open on the text line leaves the source unsliced.
        EXPECT_EQ(AnswerSlices::of(c.toml, 1).has_value(), c.sliced);
        // SIZE_MAX reads the whole document in one piece, the reference that the reading with
        // one-answer slices below is compared with.
        const SourceResult whole = readSource(c.toml, "src.toml", SIZE_MAX);
        const SourceResult sliced = readSource(c.toml, "src.toml", 1);
        // The outcome, every message with its line, then the questionnaire and file bytes, or on
        // failure the partial questionnaire and error kind, must all match.
        ASSERT_EQ(sliced.ok(), whole.ok()) << allMessages(whole) << allMessages(sliced);
        EXPECT_EQ(allMessages(sliced), allMessages(whole));
        if (whole.ok()) {
            EXPECT_EQ(sliced.value->questionnaire, whole.value->questionnaire);
            EXPECT_EQ(sliced.value->bytes, whole.value->bytes);
        } else {
            EXPECT_EQ(sliced.error.questionnaire, whole.error.questionnaire);
            EXPECT_EQ(sliced.error.kind, whole.error.kind);
        }
    }
    // With the slices a source is read in: over a thousand answers are taken out, and the
    // source is still taken for one.
    EXPECT_TRUE(AnswerSlices::of(big).has_value());
    EXPECT_EQ(contentKind(big), Kind::source);
    EXPECT_EQ(allMessages(readSource(big, "src.toml")), "");
}

// Each .toml example goes source to file to source: packed, loaded by the engine's reader,
// unpacked in the page its source names and read again, which must give the same questionnaire and
// bytes.
TEST(Source, ExamplesSurviveSourceToFileToSource) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLANE_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".toml") continue;
        SCOPED_TRACE(entry.path().string());
        ++examples;
        const SourceResult first = readSource(contents(entry.path()), entry.path().string());
        ASSERT_TRUE(first.ok()) << allMessages(first);
        const quillane::LoadResult loaded = quillane::parseQuestionnaire(first.value->bytes);
        ASSERT_TRUE(loaded.ok()) << loaded.error.message();
        const SourceResult second =
            readSource(writeSource(*loaded.value, first.value->codePage), "unpacked");
        ASSERT_TRUE(second.ok()) << allMessages(second);
        EXPECT_EQ(second.value->questionnaire, first.value->questionnaire);
        EXPECT_EQ(second.value->bytes, first.value->bytes);

        // And from the committed file: file to source to the very same bytes.
        const std::string committed = contents(fs::path(entry.path()).replace_extension(".snr"));
        const quillane::LoadResult file = quillane::parseQuestionnaire(committed);
        ASSERT_TRUE(file.ok()) << file.error.message();
        // The committed file is unpacked in the page its example's source names, and packing that
        // source must give the committed bytes unchanged.
        const SourceResult again = readSource(writeSource(*file.value, first.value->codePage), "u");
        ASSERT_TRUE(again.ok()) << allMessages(again);
        EXPECT_EQ(again.value->bytes, committed);
    }
    // At least three examples, so a missing or empty folder cannot pass with no checks made.
    EXPECT_GE(examples, 3);
}

}  // namespace
}  // namespace snr
