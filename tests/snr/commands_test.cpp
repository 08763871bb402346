// The snr command line as a writer uses it: exit statuses, what goes to which stream, and the
// totals score reports for answer sets worked out by hand.
#include "tools/snr/commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/codepage.h"
#include "tests/snr/fixtures.h"

namespace snr {
namespace {

namespace fs = std::filesystem;
using test::contents;
using test::Outcome;
using test::TempFolder;

// Every test here goes through this wrapper, reading the exit status, standard output and standard
// error from the Outcome it returns.
Outcome snr(std::vector<std::string> args) {
    return test::run(std::move(args));
}

// Each broken file is made from a good one. The empty file fails at its first field, the title.
// The first "1" that ends a line is question 1's answer count, and the case replaces it with a
// word. Cutting at the last quote before the final four bytes ends the file inside the 30th band.
TEST(Commands, DumpOfAFileThePlayerCannotLoadSaysWhyOnOneLine) {
    const std::string good = test::fileBytes(test::uniformQuestionnaire({"a"}, "01", {}));
    const struct {
        const char* name;
        std::string bytes;
        const char* field;
    } cases[] = {
        {"empty file", "", "title"},
        {"count that is a word", good.substr(0, good.find("1\r\n")) + "x\r\n",
         "question 1 answer count"},
        {"file ending before its last band", good.substr(0, good.rfind('"', good.size() - 4)),
         "band 30"},
    };
    const TempFolder dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file that cannot be loaded gives status 1 and nothing on standard output. Standard
        // error must name the field and hold exactly one newline, at its end. An empty error
        // stream would pass that newline check, because both sides are npos, but the field check
        // already rules it out.
        const Outcome r = snr({"dump", "--json", dir.file("bad.snr", c.bytes).string()});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.field), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    // A missing file also gives status 1, and the message begins with the file's name.
    const Outcome missing = snr({"dump", "--json", dir.path("none.snr").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("none.snr: error: cannot be opened"), std::string::npos)
        << missing.err;
}

// The expected title shows bytes 0x81 and 0x9D coming through as U+0081 and U+009D, while 0x80
// becomes U+20AC. ordered_json keeps the printed key order, so begin() checks that the title comes
// first. Only one band is given, yet 30 are dumped, and the last reads "9999-999".
TEST(Commands, DumpPrintsTheLoadedQuestionnaireAsJson) {
    quillane::Questionnaire q =
        test::uniformQuestionnaire({"yes", "no"}, "0100", {"00000011Caf\xe9"});
    q.title = "\x81\x9d\x80";
    const TempFolder dir;
    const Outcome r = snr({"dump", "--json", dir.file("dump.snr", test::fileBytes(q)).string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(json.begin().key(), "title");
    EXPECT_EQ(json["title"], "\u0081\u009d\u20ac");
    ASSERT_EQ(json["questions"].size(), 11u);
    EXPECT_EQ(json["questions"][3],
              nlohmann::ordered_json::parse(R"({"text": "Question 4", "scores": "0100",
                                                "answers": ["yes", "no"]})"));
    ASSERT_EQ(json["bands"].size(), 30u);
    EXPECT_EQ(json["bands"][0], "00000011Caf\u00e9");
    EXPECT_EQ(json["bands"][29], "9999-999");
}

// Question 1 scores -9, 0.5 or 7; the others 0, 5 or 10; question 7's second answer is empty.
fs::path scoredFile(const TempFolder& dir) {
    // Question 1's string "-9.5 7" splits into the pairs "-9", ".5" and " 7". Band Low covers 0 to
    // 10, Mid covers 11 to 40 and High covers 30 to 110, so Mid and High share totals 30 to 40.
    quillane::Questionnaire q = test::uniformQuestionnaire(
        {"a", "b", "c"}, "000510", {"00000010Low", "00110040Mid", "00300110High"});
    q.List2.setItem(0, "-9.5 7");
    q.ans[6] = {"a", "", "c"};
    return dir.file("score.snr", test::fileBytes(q));
}

TEST(Commands, ScoreMatchesHandComputedTotals) {
    const TempFolder dir;
    const fs::path file = scoredFile(dir);
    const std::string rule = "Results :\n-----------------------------------\n";
    const struct {
        const char* name;
        std::vector<std::string> answers;
        std::string expected;
    } cases[] = {
        {"-9 matches no band",
         {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
         "Total: -9\n" + rule},
        {"0.5 + 45 rounds half to even, up to 46",
         {"2", "2", "2", "2", "2", "2", "1", "2", "2", "2", "2"},
         "Total: 46\n" + rule + "High\n"},
        {"0.5 + 10 rounds half to even, down to 10",
         {"2", "3", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
         "Total: 10\n" + rule + "Low\n"},
        {"0.5 alone rounds to 0",
         {"2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
         "Total: 0\n" + rule + "Low\n"},
        {"0.5 + 5 rounds to 6",
         {"2", "2", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
         "Total: 6\n" + rule + "Low\n"},
        {"7 + 25 lies where two bands overlap",
         {"3", "3", "3", "2", "1", "1", "1", "1", "1", "1", "1"},
         "Total: 32\n" + rule + "Mid\nHigh\n"},
        {"largest",
         {"3", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3"},
         "Total: 107\n" + rule + "High\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The eleven answers follow the file name as separate arguments.
        std::vector<std::string> args{"score", file.string()};
        args.insert(args.end(), c.answers.begin(), c.answers.end());
        const Outcome r = snr(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected);
    }
}

TEST(Commands, ScoreAsJsonWithEachQuestionsPoints) {
    const TempFolder dir;
    // The same answers as the overlapping case. The points array adds up to the sum of 32, which
    // equals the total because there is no fraction to round.
    const Outcome r = snr({"score", "--json", "--explain", scoredFile(dir).string(), "3", "3", "3",
                           "2", "1", "1", "1", "1", "1", "1", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["total"], 32);
    EXPECT_EQ(json["results"], nlohmann::json::parse(R"(["Mid", "High"])"));
    // The message is the rule followed by each matched band's text on a line of its own, in band
    // order.
    EXPECT_EQ(json["message"], "Results :\n-----------------------------------\nMid\nHigh\n");
    EXPECT_EQ(json["points"], nlohmann::json::parse("[7, 10, 10, 5, 0, 0, 0, 0, 0, 0, 0]"));
    EXPECT_EQ(json["sum"], 32);
}

// Answers that are not eleven numbers, and numbers the player would not let a person choose.
TEST(Commands, ScoreRefusesAnswersItCannotUse) {
    // Only count and number errors carry this prefix. The count wording changes with the number
    // given: "1 was given", "none were given", "12 were given". The last three cases are about
    // answers that pass as numbers but cannot be chosen; "4" is within 1 to 8, yet question 5 has
    // only three answers.
    const std::string takes =
        "score takes eleven answers, one per question, each a number from 1 to 8; ";
    const struct {
        const char* name;
        std::vector<std::string> answers;
        std::string message;
    } cases[] = {
        {"one too many",
         {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
         takes + "12 were given\n"},
        {"too few", {"1", "2"}, takes + "2 were given\n"},
        {"one alone", {"1"}, takes + "1 was given\n"},
        {"none", {}, takes + "none were given\n"},
        {"a letter",
         {"1", "1", "a", "1", "1", "1", "1", "1", "1", "1", "1"},
         takes + "the answer for question 3, \"a\", is not a number\n"},
        {"a fraction",
         {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1.5"},
         takes + "the answer for question 11, \"1.5\", is not a number\n"},
        {"missing answer",
         {"1", "1", "1", "1", "4", "1", "1", "1", "1", "1", "1"},
         "question 5 has only 3 answers"},
        {"empty answer",
         {"1", "1", "1", "1", "1", "1", "2", "1", "1", "1", "1"},
         "question 7: answer 2 has an empty text"},
        {"answers count from one",
         {"0", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
         "question 1: answers are numbered from 1"},
    };
    const TempFolder dir;
    const fs::path file = scoredFile(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"score", file.string()};
        args.insert(args.end(), c.answers.begin(), c.answers.end());
        const Outcome r = snr(args);
        // Status 2 separates refused arguments from the status 1 of unreadable files.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // rfind from position 0 matches only at the start, so this checks that the message begins
        // with "snr: ".
        EXPECT_EQ(r.err.rfind("snr: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

TEST(Commands, ScoreExplainsEachQuestionsPoints) {
    const TempFolder dir;
    // The score string "01-1.505" splits into "01", "-1", ".5" and "05", and answering 1, 2, 3 and
    // 4 makes each of the first four questions take a different pair.
    const fs::path file =
        dir.file("points.snr", test::fileBytes(test::uniformQuestionnaire(
                                   {"a", "b", "c", "d"}, "01-1.505", {"-0999999All"})));
    const Outcome r = snr({"score", "--explain", file.string(), "1", "2", "3", "4", "1", "1", "1",
                           "1", "1", "1", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Only the points 1 and -1 take the singular "point"; 0.5 and 5 take "points".
    for (const char* line :
         {"Question 1: answer 1 \"a\", 1 point\n", "Question 2: answer 2 \"b\", -1 point\n",
          "Question 3: answer 3 \"c\", 0.5 points\n", "Question 4: answer 4 \"d\", 5 points\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
}

TEST(Commands, PackWritesNothingWhenTheSourceHasErrors) {
    const TempFolder dir;
    const fs::path output = dir.path("refused.snr");
    const fs::path source = dir.file(
        "bad.toml", test::source("text = \"Q\"\nanswers = [{ text = \"\u2603\", points = 120 }]"));
    // The source has two errors, points above 99 and a character no code page holds, and both must
    // be reported in the same run, with no output file created.
    const Outcome r = snr({"pack", source.string(), "-o", output.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(output));
    EXPECT_NE(r.err.find("question 1 answer 1: points 120 do not fit"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("question 1 answer 1: \"\u2603\" (U+2603) is in no code page"),
              std::string::npos)
        << r.err;
}

#ifndef _WIN32
// A source that is a device, reached through a link with a source's name, is refused before it
// is read: reading it would never end.
TEST(Commands, PackRefusesADeviceBehindASourceName) {
    const TempFolder dir;
    const fs::path link = dir.path("zero.toml");
    fs::create_symlink("/dev/zero", link);
    const Outcome r = snr({"pack", link.string(), "-o", dir.path("z.snr").string()});
    // Refusing a device gives status 1, the status of a file that cannot be used, not the usage
    // status 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("is a device or a pipe, not a file"), std::string::npos) << r.err;
}
#endif

TEST(Commands, UnpackThenPackGivesTheSameFile) {
    const TempFolder dir;
    const fs::path original = scoredFile(dir);
    // unpack writes the source to standard output. Saving it and packing it again must give the
    // same bytes, including question 1's fractional pair and question 7's empty answer.
    const Outcome unpacked = snr({"unpack", original.string()});
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;
    const fs::path source = dir.file("orig.toml", unpacked.out);
    const fs::path rebuilt = dir.path("rebuilt.snr");
    ASSERT_EQ(snr({"pack", source.string(), "-o", rebuilt.string()}).status, 0);
    EXPECT_EQ(contents(rebuilt), contents(original));
}

// Each pair that 932 and 950 keep as bytes is one character in dump and unpack, as the player
// reads it: a character of its own (in the source, its escape) with what follows as the player
// shows it; and unpack then pack gives back the same file.
TEST(Commands, PairsKeptAsBytesAreDumpedAndUnpackedAsThePlayerReadsThem) {
    const TempFolder dir;
    // The word after each pair shows that decoding carries on correctly after the kept pair.
    const std::pair<int, std::string> pages[] = {{932, "\x93\xFA"}, {950, "\xA4\xA4"}};
    for (const auto& [page, word] : pages) {
        const std::string codePage = std::to_string(page);
        const std::string shownAfter = quillane::toUtf8(word, page);
        std::vector<std::string> answers, dumped, unpacked;
        for (const std::string& pair : test::keptPairs(page)) {
            const auto lead = static_cast<unsigned char>(pair[0]);
            const auto trail = static_cast<unsigned char>(pair[1]);
            // Each kept pair becomes an answer of its own in question 1, followed by the same
            // word.
            answers.push_back(pair + word);
            std::string own;
            quillane::appendUtf8(own, quillane::pairCharacter(lead, trail));
            dumped.push_back(own + shownAfter);
            char escape[16];
            // The escape spells U+F0000 plus the pair as lead×256 + trail in hex; a lead of 0x81
            // and a trail of 0x40 give "\U000F8140".
            std::snprintf(escape, sizeof escape, "\\U000F%02X%02X", lead, trail);
            // unpack is expected to write each answer on its own line, indented four spaces and
            // ending in a comma.
            unpacked.push_back("    \"" + std::string(escape) + shownAfter + "\",\n");
        }
        SCOPED_TRACE(codePage + ", " + std::to_string(answers.size()) + " pairs");
        const fs::path file =
            dir.file(codePage + ".snr",
                     test::fileBytes(test::uniformQuestionnaire(answers, "", {"00000001x"})));

        const Outcome dump = snr({"dump", "--codepage", codePage, file.string()});
        ASSERT_EQ(dump.status, 0) << dump.err;
        EXPECT_EQ(nlohmann::json::parse(dump.out)["questions"][0]["answers"], dumped);

        const Outcome unpack = snr({"unpack", "--codepage", codePage, file.string()});
        ASSERT_EQ(unpack.status, 0) << unpack.err;
        for (const std::string& line : unpacked)
            EXPECT_NE(unpack.out.find(line), std::string::npos) << line;
        const fs::path source = dir.file(codePage + ".toml", unpack.out);
        const fs::path rebuilt = dir.path(codePage + "-again.snr");
        const Outcome pack = snr({"pack", source.string(), "-o", rebuilt.string()});
        ASSERT_EQ(pack.status, 0) << pack.err;
        // Packing the unpacked source must turn every escape back into its two bytes.
        EXPECT_EQ(contents(rebuilt), contents(file));
    }
}

// The header of an unpacked source shows points in the forms pack takes.
TEST(Commands, UnpackedHeaderWritesPointsAsPackTakesThem) {
    const TempFolder dir;
    const Outcome r = snr({"unpack", scoredFile(dir).string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The header is everything before the first blank line.
    const std::string header = r.out.substr(0, r.out.find("\n\n"));
    EXPECT_NE(header.find("whole number from -9 to 99, or a tenth from 0.1 to 0.9"),
              std::string::npos)
        << header;
    // A tenth must be written with its leading zero, as 0.1 rather than .1.
    EXPECT_EQ(header.find(" .1"), std::string::npos) << header;
}

TEST(Commands, CheckExitsOneOnErrorsOnly) {
    const TempFolder dir;
    // The default source is expected to be sound, with its reachable totals reported on standard
    // output.
    const Outcome clean = snr({"check", dir.file("clean.toml", test::source()).string()});
    EXPECT_EQ(clean.status, 0) << clean.err;
    EXPECT_NE(clean.out.find("Reachable totals: 0 to 11"), std::string::npos) << clean.out;
    const Outcome unstorable = snr(
        {"check", dir.file("esc.toml", test::source("text = \"\\u0006\"\nanswers = []")).string()});
    EXPECT_EQ(unstorable.status, 1);
    EXPECT_NE(unstorable.err.find("question 1 text: holds the control character U+0006"),
              std::string::npos)
        << unstorable.err;
    EXPECT_NE(unstorable.err.find("question 1: has no answers"), std::string::npos);
    // Both errors go to standard error, and none of them reach standard output.
    EXPECT_EQ(unstorable.out.find("error"), std::string::npos) << "problems go to standard error";
}

// Every command that reads a questionnaire file reads its texts in the page --codepage names:
// the same bytes are Cyrillic in 1251 and Western European letters in 1252.
TEST(Commands, EveryCommandReadsTheFilesTextsInTheCodePageGiven) {
    // The same bytes form the answer, the title and the band text. Every answer scores 1, so
    // score's total of 11 falls in the band, and its text is printed.
    quillane::Questionnaire q =
        test::uniformQuestionnaire({"\xC4\xE0"}, "01", {"00000011\xCF\xF0\xE8"});
    q.title = "\xD1\xEE\xED";
    const TempFolder dir;
    const std::string file = dir.file("cyrillic.snr", test::fileBytes(q)).string();
    const std::vector<std::string> ones(11, "1");
    const struct {
        const char* command;
        std::vector<std::string> args;
        std::string cyrillic, western;  // a text each page reads
    } cases[] = {
        {"dump", {"dump", "--json", file}, "\"title\": \"Сон\"", "\"title\": \"Ñîí\""},
        {"unpack", {"unpack", file}, "title = \"Сон\"", "title = \"Ñîí\""},
        {"score",
         [&] {
             std::vector<std::string> a{"score", file};
             a.insert(a.end(), ones.begin(), ones.end());
             return a;
         }(),
         "При", "Ïðè"},
        {"check", {"check", file}, "При", "Ïðè"},
    };
    for (const auto& c : cases) {
        // Each page is checked both ways: its own reading must appear and the other page's reading
        // must not. A command that ignored --codepage would therefore fail on one of the two.
        for (const auto& [page, expected, other] : {std::tuple{"1251", c.cyrillic, c.western},
                                                    std::tuple{"1252", c.western, c.cyrillic}}) {
            std::vector<std::string> args = c.args;
            // The option goes right after the command name, ahead of the file and answers.
            args.insert(args.begin() + 1, {"--codepage", page});
            const Outcome r = snr(args);
            EXPECT_EQ(r.status, 0) << c.command << " " << page << ": " << r.err;
            EXPECT_NE(r.out.find(expected), std::string::npos) << c.command << " " << page << r.out;
            EXPECT_EQ(r.out.find(other), std::string::npos) << c.command << " " << page << r.out;
        }
        // A number is not enough: "0" and "65001" are refused just like a word, with status 2 and
        // a message naming the option.
        for (const char* bad : {"0", "65001", "cyrillic"}) {
            std::vector<std::string> args = c.args;
            args.insert(args.begin() + 1, {"--codepage", bad});
            const Outcome r = snr(args);
            EXPECT_EQ(r.status, 2) << c.command << " " << bad;
            EXPECT_NE(r.err.find("--codepage"), std::string::npos) << c.command << " " << r.err;
        }
    }
}

TEST(Commands, UsageErrorsExitTwoAndHelpExitsZero) {
    EXPECT_EQ(snr({}).status, 2);
    EXPECT_EQ(snr({"frobnicate"}).status, 2);
    // This gives 2 and not the 1 of a missing file, so the short answer list is refused as usage
    // even though x.snr does not exist.
    EXPECT_EQ(snr({"score", "x.snr", "1", "2"}).status, 2);
    const Outcome help = snr({"--help"});
    EXPECT_EQ(help.status, 0);
    // Help goes to standard output and lists the check command.
    EXPECT_NE(help.out.find("check"), std::string::npos);
}

}  // namespace
}  // namespace snr
