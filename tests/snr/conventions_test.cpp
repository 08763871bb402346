// The habits of a command-line tool, as a script or a writer at a terminal relies on them:
// standard input and output, help and version, what goes to which stream, which kind of input
// a file is, outputs that never destroy an input, and terminals safe from what a file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/scrambler.h"
#include "tests/snr/fixtures.h"
#include "tools/snr/source.h"

namespace snr {
namespace {

namespace fs = std::filesystem;
using test::contents;
using test::Outcome;
using test::TempFolder;

// The one source most cases use, with a band that no total reaches when `warn` is set.
std::string sourceText(bool warn = false) {
    // With `warn` set, the source gets a second band, 50 to 60. The fixture's eleven questions
    // score 0 or 1 point each, so totals run only from 0 to 11. Check therefore reports band 2 as
    // unreachable, which is one warning.
    return test::source("", warn ? "[[band]]\nlow = 50\nhigh = 60\ntext = \"Never\"\n" : "");
}

// The file a source packs to; nothing for a source with errors.
std::string packed(const std::string& source) {
    const SourceResult r = readSource(source, "s.toml");
    // A source with errors gives an empty string here. Because expectOutcome treats an empty
    // outHas as "standard output must be empty", such a source would silently turn a check for
    // packed bytes into a check for no output.
    return r.ok() ? r.value->bytes : std::string();
}

// "{NAME}" in an argument stands for the file NAME of the folder.
std::vector<std::string> inFolder(const TempFolder& dir, std::vector<std::string> args) {
    // Only arguments of three or more characters wrapped in braces are rewritten, so "-" and "{}"
    // pass through unchanged. The text between the braces goes to dir.path: for example,
    // "{src.toml}" passes "src.toml".
    for (std::string& a : args) {
        if (a.size() > 2 && a.front() == '{' && a.back() == '}')
            a = dir.path(a.substr(1, a.size() - 2)).string();
    }
    return args;
}

// One row of a table-driven test: the arguments, standard input, the expected exit status and what
// each stream must hold.
struct ConventionCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;  // standard input
    int status;
    std::string outHas;  // "" for an empty standard output
    std::string errHas;  // "" for an empty standard error
};

// Runs the tool in-process through test::run, which puts "snr" in front as argv[0]. An empty
// expectation demands an exactly empty stream; anything else is a substring search, so a whole
// packed file passed as outHas only has to appear somewhere in the output.
void expectOutcome(const TempFolder& dir, const ConventionCase& c) {
    // All cases run inside one TEST, so each failure is tagged with the case name.
    SCOPED_TRACE(c.name);
    const Outcome r = test::run(inFolder(dir, c.args), c.input);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.outHas.empty())
        EXPECT_EQ(r.out, "");
    else
        EXPECT_NE(r.out.find(c.outHas), std::string::npos) << r.out.substr(0, 400);
    if (c.errHas.empty())
        EXPECT_EQ(r.err, "");
    else
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
}

// Status 0 means success, warnings included unless --strict is given. Status 1 means errors in the
// input or an output that cannot be made. Status 2 covers usage mistakes: an unknown command, an
// unknown option or no command at all.
TEST(Conventions, StreamsStatusesAndNames) {
    const TempFolder dir;
    dir.file("src.toml", sourceText());
    dir.file("warn.toml", sourceText(true));
    // Question 1's table becomes a text with an empty answer list. The source parses, but check
    // then fails it with "question 1: has no answers".
    dir.file("unanswerable.toml", test::source("text = \"Q\"\nanswers = []"));
    // Packed in-process with readSource, so pack's output must match the library's bytes exactly.
    const std::string file = packed(sourceText());
    // "-" as an input means standard input, which messages name "<stdin>". "-o -" writes to
    // standard output, and pack reading standard input with no -o writes there too.
    const ConventionCase cases[] = {
        {"version", {"--version"}, "", 0, "snr 0.93\n", ""},
        {"version in short", {"-v"}, "", 0, "snr 0.93\n", ""},
        {"unknown command near one",
         {"pak", "x.toml"},
         "",
         2,
         "",
         "snr: unknown command 'pak'\nsnr: did you mean 'pack'?\n"},
        {"unknown command with letters swapped", {"chekc"}, "", 2, "", "did you mean 'check'?"},
        {"unknown command near none", {"frobnicate"}, "", 2, "", "run 'snr help'"},
        {"help", {"help"}, "", 0, "Usage: snr", ""},
        {"help for a command", {"help", "score"}, "", 0, "--explain", ""},
        {"help for an unknown command", {"help", "pak"}, "", 2, "", "did you mean 'pack'?"},
        {"unknown option", {"check", "--bogus", "{src.toml}"}, "", 2, "", "snr: "},
        {"no command", {}, "", 2, "", "snr: "},
        {"a source on standard input",
         {"check", "-"},
         sourceText(),
         0,
         "Reachable totals",
         "<stdin>: 0 errors, 0 warnings\n"},
        {"a file on standard input", {"dump", "-"}, file, 0, "\"title\": \"Test\"", ""},
        {"a broken source on standard input",
         {"check", "-"},
         "title = \"T\"\nx = \n",
         1,
         "",
         "<stdin>:2: error: "},
        {"pack from standard input to standard output",
         {"pack", "-", "-o", "-"},
         sourceText(),
         0,
         file,
         ""},
        {"pack from standard input writes to standard output",
         {"pack", "-"},
         sourceText(),
         0,
         file,
         ""},
        {"unpack from standard input", {"unpack", "-"}, file, 0, "title = \"Test\"", ""},
        {"warnings alone pass check",
         {"check", "{warn.toml}"},
         "",
         0,
         "Reachable totals",
         "warn.toml: warning: band 2: no reachable total"},
        {"warnings fail check --strict",
         {"check", "--strict", "{warn.toml}"},
         "",
         1,
         "Reachable totals",
         "0 errors, 1 warning"},
        {"pack shows check's warnings and writes",
         {"pack", "{warn.toml}", "-o", "-"},
         "",
         0,
         packed(sourceText(true)),
         "warn.toml: warning: band 2"},
        {"pack stops at check's errors",
         {"pack", "{unanswerable.toml}", "-o", "-"},
         "",
         1,
         "",
         "error: question 1: has no answers"},
    };
    // The cases share one folder safely because none of them writes into it: every pack here
    // writes to standard output.
    for (const ConventionCase& c : cases) expectOutcome(dir, c);
}

// Whether an input is a source or a packed file is decided by its bytes, never its extension. Here
// file.toml holds packed bytes, while source.snr and source.txt hold source text.
TEST(Conventions, TheKindOfAnInputIsItsContent) {
    const TempFolder dir;
    const std::string file = packed(sourceText());
    dir.file("file.toml", file);
    dir.file("source.snr", sourceText());
    dir.file("source.txt", sourceText());
    // Even a source that fails to parse is still recognised as a source, so unpack refuses it as
    // one rather than as a damaged file.
    dir.file("broken.toml", "title = \n");
    dir.file("broken.txt", "title = \n");
    // This is a quoted, scrambled title line and nothing else, so check reads it as a packed file
    // lacking question 1 rather than as a broken source.
    dir.file("cut.txt", "\"" + quillane::scramble("Title") + "\"\r\n");
    const ConventionCase cases[] = {
        {"a file named as a source", {"dump", "{file.toml}"}, "", 0, "\"title\": \"Test\"", ""},
        {"a source named as a file",
         {"check", "{source.snr}"},
         "",
         0,
         "Reachable totals",
         "0 errors"},
        {"a source with another name",
         {"score", "{source.txt}", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
         "",
         0,
         "Total: 0",
         ""},
        {"pack given a file",
         {"pack", "{file.toml}", "-o", "-"},
         "",
         1,
         "",
         "file.toml: error: is a questionnaire file, not a source"},
        {"unpack given a source",
         {"unpack", "{source.snr}"},
         "",
         1,
         "",
         "source.snr: error: is a source, not a questionnaire file"},
        {"unpack given a broken source",
         {"unpack", "{broken.toml}"},
         "",
         1,
         "",
         "is a source, not a questionnaire file"},
        {"pack given a broken source with another name",
         {"pack", "{broken.txt}", "-o", "-"},
         "",
         1,
         "",
         "broken.txt:1: error: "},
        {"a broken source with another name",
         {"check", "{broken.txt}"},
         "",
         1,
         "",
         "broken.txt:1: error: "},
        {"a broken file with another name",
         {"check", "{cut.txt}"},
         "",
         1,
         "",
         "cut.txt: error: question 1 text"},
    };
    for (const ConventionCase& c : cases) expectOutcome(dir, c);
}

// Pack and unpack refuse an output that is their own input, however it is named. Missing or
// non-folder parent folders are refused with the folder named in the message. After every case the
// input files must still hold exactly what they held before.
TEST(Conventions, AnOutputIsNeverTheInput) {
    const TempFolder dir;
    const std::string source = sourceText();
    const std::string file = packed(source);
    dir.file("src.toml", source);
    dir.file("q.snr", file);
    // On POSIX, "sub/.." resolves only if sub exists, so this folder lets "{sub/../src.toml}" name
    // src.toml by another path.
    fs::create_directory(dir.path("sub"));
    std::vector<ConventionCase> cases = {
        {"the same name", {"pack", "{src.toml}", "-o", "{src.toml}"}, "", 1, "", "input itself"},
        {"another path",
         {"pack", "{src.toml}", "-o", "{sub/../src.toml}"},
         "",
         1,
         "",
         "input itself"},
        {"the input of unpack", {"unpack", "{q.snr}", "-o", "{q.snr}"}, "", 1, "", "input itself"},
        {"a folder that is not there",
         {"pack", "{src.toml}", "-o", "{none/q.snr}"},
         "",
         1,
         "",
         "cannot be written: the folder " + dir.path("none").string() + " does not exist"},
        {"a folder that is a file",
         {"pack", "{src.toml}", "-o", "{q.snr/x.snr}"},
         "",
         1,
         "",
         "cannot be written: " + dir.path("q.snr").string() + " is not a folder"},
    };
#ifndef _WIN32
    // Links, and the reason the system gives in its own words, as POSIX systems word it.
    fs::create_symlink(dir.path("src.toml"), dir.path("link.toml"));
    // hard.toml is a second name for src.toml's file, with no link to follow. The case passes only
    // if the tool compares the files named, not their paths.
    fs::create_hard_link(dir.path("src.toml"), dir.path("hard.toml"));
    cases.push_back(
        {"a link to it", {"pack", "{src.toml}", "-o", "{link.toml}"}, "", 1, "", "input itself"});
    cases.push_back(
        {"a hard link", {"pack", "{src.toml}", "-o", "{hard.toml}"}, "", 1, "", "input itself"});
    // A 300-character name exceeds the single-name limit of common POSIX file systems, so the
    // system's own "file name too long" text reaches the message.
    cases.push_back({"a name too long for the system",
                     {"pack", "{src.toml}", "-o", "{" + std::string(300, 'x') + ".snr}"},
                     "",
                     1,
                     "",
                     "cannot be written: file name too long"});
#endif
    for (const ConventionCase& c : cases) expectOutcome(dir, c);
    // The byte comparison proves that no refused case wrote through to its input.
    EXPECT_EQ(contents(dir.path("src.toml")), source);
    EXPECT_EQ(contents(dir.path("q.snr")), file);
#ifndef _WIN32
    // The link must still be a link afterwards, not replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(dir.path("link.toml")));
#endif
}

// A successful pack replaces the whole output: no trailing bytes of "old" survive. Through a
// symbolic link, it writes the target and keeps the link.
TEST(Conventions, AnOutputIsReplacedWholeAndThroughItsLink) {
    const TempFolder dir;
    dir.file("src.toml", sourceText());
    dir.file("old.snr", "old");
    // Lists every entry the folder should hold at the end; the link entries are added only where
    // links are made.
    std::vector<std::string> names{"old.snr", "src.toml"};
    ASSERT_EQ(test::run(inFolder(dir, {"pack", "{src.toml}", "-o", "{old.snr}"})).status, 0);
    EXPECT_EQ(contents(dir.path("old.snr")), packed(sourceText()));
#ifndef _WIN32
    dir.file("target.snr", "target");
    fs::create_symlink(dir.path("target.snr"), dir.path("link.snr"));
    names.insert(names.end(), {"link.snr", "target.snr"});
    ASSERT_EQ(test::run(inFolder(dir, {"pack", "{src.toml}", "-o", "{link.snr}"})).status, 0);
    EXPECT_EQ(contents(dir.path("target.snr")), packed(sourceText()));
    EXPECT_TRUE(fs::is_symlink(dir.path("link.snr")));
#endif
    // Listing the whole folder catches any temporary file a save might leave beside its output.
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir.path("")))
        found.push_back(entry.path().filename().string());
    // directory_iterator gives no set order, so both lists are sorted before they are compared.
    std::sort(found.begin(), found.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(found, names) << "no unfinished file is left beside the output";
}

// Whether text holds a control code a terminal would act on: C0 codes but line feed and tab,
// DEL, or a C1 code in UTF-8.
bool holdsRawControl(std::string_view text) {
    // Works byte by byte. Carriage return and ESC count as raw, and so does DEL.
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) return true;
        // A C1 code U+0080 to U+009F encodes as 0xC2 followed by 0x80 to 0x9F, which the 0xE0 mask
        // selects. For example, 0x9D & 0xE0 = 0x80 is flagged, while 0xA9 gives 0xA0 and passes.
        // The i + 1 bound leaves a lone final 0xC2 unflagged.
        if (c == 0xC2 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80)
            return true;
    }
    return false;
}

TEST(Conventions, ControlCodesFromAFileReachTheTerminalVisible) {
    quillane::Questionnaire q = test::uniformQuestionnaire({"Yes\x07", "No\x9d"}, "0001",
                                                           {"00000011\x1b]0;owned\x07Result\x9d"});
    q.title = "Caf\xe9\x1b[2J";
    const TempFolder dir;
    dir.file("q.snr", test::fileBytes(q));
    // ESC sits both in a string and in a bare value, so even the parser's refusal message must
    // show it escaped.
    dir.file("bad.toml", "title = \"\x1b[31m\"\nx = \x1b[31m\n");
    const std::vector<std::string> ones(11, "1");
    std::vector<std::string> score{"score", "--explain", "{q.snr}"};
    score.insert(score.end(), ones.begin(), ones.end());
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* shows;  // what the control codes became, in out or err
    } cases[] = {
        {"check's warnings and chart", {"check", "{q.snr}"}, "\\x1b]0;owned\\x07"},
        {"score's explanation and message", score, "Yes\\x07"},
        {"score's message", score, "\\x1b]0;owned\\x07Result"},
        {"a C1 code", {"check", "{q.snr}"}, "Result\\u009d"},
        {"a source the parser refuses", {"check", "{bad.toml}"}, "bad.toml:1: error: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = test::run(inFolder(dir, c.args));
        // Both streams of every case are checked for raw codes, and the expected escaped form may
        // appear in either one.
        EXPECT_FALSE(holdsRawControl(r.out)) << r.out;
        EXPECT_FALSE(holdsRawControl(r.err)) << r.err;
        EXPECT_NE((r.out + r.err).find(c.shows), std::string::npos) << r.out << r.err;
    }
    const Outcome json = test::run(inFolder(dir, {"dump", "--json", "{q.snr}"}));
    ASSERT_EQ(json.status, 0) << json.err;
    // JSON escapes control codes itself, so dump --json can carry texts as they are. Byte 0x9D
    // comes back as U+009D, the page's reading of that byte.
    EXPECT_EQ(nlohmann::json::parse(json.out)["bands"][0], "00000011\x1b]0;owned\x07Result\u009d")
        << "JSON keeps every text exactly";
}

// The score string ".501" read in pairs gives answer 1 ".5" and answer 2 "01". Rounding is half to
// even: 11 × 0.5 = 5.5 becomes 6, and 0.5 + 10 = 10.5 becomes 10.
TEST(Conventions, ScoreExplainsARoundedTotal) {
    const TempFolder dir;
    dir.file("q.snr",
             test::fileBytes(test::uniformQuestionnaire({"a", "b"}, ".501", {"00000099All"})));
    const struct {
        const char* name;
        std::string answers;  // "a" for answer 1 (0.5 points), "b" for answer 2 (1 point)
        bool explain;
        const char* total;
    } cases[] = {
        {"11 halves round to even", "aaaaaaaaaaa", true, "Total: 5.5, rounded to 6\n"},
        {"one half rounds down to even", "abbbbbbbbbb", true, "Total: 10.5, rounded to 10\n"},
        {"a whole sum is shown once", "bbbbbbbbbbb", true, "Total: 11\n"},
        {"without --explain only the total", "aaaaaaaaaaa", false, "Total: 6\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"score", "{q.snr}"};
        if (c.explain) args.push_back("--explain");
        // 'a' becomes the answer number "1"; any other letter becomes "2".
        for (char a : c.answers) args.push_back(a == 'a' ? "1" : "2");
        const Outcome r = test::run(inFolder(dir, args));
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.total), std::string::npos) << r.out;
    }
}

// Both sources keep the fixture's band 0 to 11 and add one more. Band 20 to 30 shares no reachable
// total with it, but band 5 to 30 shares totals 5 to 11, so only the second source's shares add up
// to more than 100%.
TEST(Conventions, BandSharesSayWhenBandsOverlap) {
    const TempFolder dir;
    dir.file("apart.toml", test::source("", "[[band]]\nlow = 20\nhigh = 30\n"));
    dir.file("overlap.toml", test::source("", "[[band]]\nlow = 5\nhigh = 30\n"));
    const Outcome apart = test::run(inFolder(dir, {"check", "{apart.toml}"}));
    const Outcome overlap = test::run(inFolder(dir, {"check", "{overlap.toml}"}));
    const std::string note = "add up to more than 100% because bands overlap";
    EXPECT_EQ(apart.out.find(note), std::string::npos) << apart.out;
    EXPECT_NE(overlap.out.find(note), std::string::npos) << overlap.out;
}

// The output is one JSON document with the counts, the problems and the analysis. Eleven
// two-answer questions give 2^11 = 2048 combinations and totals 0 to 11. Only all-first answers
// reach 0, so it has one combination, with eleven 1s as its example. Band 2, from 50 to 60, gets
// no example.
TEST(Conventions, CheckJsonHoldsTheFindingsAndTheAnalysis) {
    const TempFolder dir;
    dir.file("warn.toml", sourceText(true));
    dir.file("broken.toml", "title = \"T\"\nx = \n");
    const Outcome warn = test::run(inFolder(dir, {"check", "--json", "{warn.toml}"}));
    EXPECT_EQ(warn.status, 0);
    EXPECT_EQ(warn.err, "");
    const auto json = nlohmann::json::parse(warn.out);
    EXPECT_EQ(json["errors"], 0);
    EXPECT_EQ(json["warnings"], 1);
    EXPECT_EQ(json["problems"][0]["severity"], "warning");
    EXPECT_EQ(json["problems"][0]["where"], "band 2");
    const auto& analysis = json["analysis"];
    EXPECT_EQ(analysis["combinations"], 2048);
    ASSERT_EQ(analysis["totals"].size(), 12u) << "totals 0 to 11";
    EXPECT_EQ(analysis["totals"][0]["combinations"], 1);
    EXPECT_EQ(analysis["totals"][0]["example"], nlohmann::json(std::vector<int>(11, 1)));
    EXPECT_EQ(analysis["bands"][0]["combinations"], 2048);
    EXPECT_EQ(analysis["bands"][1]["example"], nullptr);
    EXPECT_EQ(analysis["uncovered"].size(), 0u);

    const Outcome broken = test::run(inFolder(dir, {"check", "--json", "{broken.toml}"}));
    EXPECT_EQ(broken.status, 1);
    const auto refused = nlohmann::json::parse(broken.out);
    EXPECT_EQ(refused["errors"], 1);
    EXPECT_EQ(refused["problems"][0]["line"], 2);
    EXPECT_EQ(refused["analysis"], nullptr);
}

}  // namespace
}  // namespace snr
