/*
 * Builds the snr command line with CLI11. Each command is a subcommand whose options write into
 * the Arguments of one shared Run, and whose callback stores the command's exit status there.
 * parseAndRun first rewrites "help" and "help COMMAND" into --help, refuses an unknown first word
 * with a suggestion found by edit distance, then parses and returns the status the callback left.
 * runSnr wraps it so that any exception escaping the parse or a command becomes one "snr: ..."
 * line and exit status 1.
 */
#include "tools/snr/commands.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/codepage.h"
#include "engine/questionnaire.h"
#include "generated/version.h"
#include "tools/snr/command.h"
#include "tools/snr/fields.h"

namespace snr {

namespace {

// Not a command of its own: "help" and "help COMMAND" are turned into --help.
constexpr const char* kHelp = "help";

// What a run of the command line holds: the arguments the parser fills in, the streams, and the
// exit status the chosen command's callback leaves.
struct Run {
    Arguments a;
    Console& console;
    // This stays kOk unless the chosen command's callback runs after a successful parse.
    int status = kOk;
};

const char* const kFooter = R"(
A FILE of "-" is standard input (named <stdin> in messages), and "-o -" writes to standard
output. What a file is is decided by its content: a source (TOML) or a questionnaire file.
Results go to standard output; errors and warnings go to standard error, as "snr: ..." for the
command line and "FILE:LINE: error: ..." or "FILE: warning: ..." for what is found in a file.
Exit status: 0 when all went well, 1 for a problem with the input (a file that cannot be read,
loaded or written, a source with errors, errors found by check), 2 for a command line that
cannot be used. Run "snr help COMMAND" for the details of a command.)";

// Runs `command` with the parsed arguments when `c` is the command chosen.
void bind(CLI::App* c, Run& run, int (*command)(const Arguments&, Console&)) {
    // The lambda holds run by reference and reads run.a only when CLI11 calls it, after every
    // option has been filled in. So run must outlive the parse, as it does in parseAndRun.
    c->callback([&run, command] { run.status = command(run.a, run.console); });
}

void addFile(CLI::App* command, Arguments& a, const std::string& what) {
    // Being required, a missing FILE is a parse error and so gives exit status 2.
    command->add_option("FILE", a.file, what + ", or - for standard input")->required();
}

// A questionnaire file does not say which code page its texts are in; a source does, and for it
// the option is not used.
void addCodePage(CLI::App* command, Arguments& a) {
    const CLI::Validator known(
        [](const std::string& value) {
            // A value stoi cannot read leaves page at 0. That 0 then goes through isCodePage like
            // any other number, so the refusal message is the same. Returning an empty string is
            // how a CLI11 validator accepts a value.
            int page = 0;
            try {
                page = std::stoi(value);
            } catch (const std::exception&) {
            }
            if (quillane::isCodePage(page)) return std::string();
            return value + " is not a code page questionnaires are written in (" +
                   quillane::codePageList() + ")";
        },
        "PAGE");
    command
        ->add_option("--codepage", a.codePage,
                     "the code page of a questionnaire file's texts (default: the system's)")
        ->check(known);
}

CLI::App* addCommand(CLI::App& app, const char* name, const char* summary, const char* details) {
    CLI::App* c = app.add_subcommand(name, summary);
    // Every command's help ends with its own details and then the shared footer.
    c->footer(std::string(details) + "\n" + kFooter);
    return c;
}

void addPack(CLI::App& app, Run& run) {
    Arguments& a = run.a;
    CLI::App* c =
        addCommand(app, "pack", "Build a questionnaire file (.snr) from its source (.toml)", R"(
The source is TOML: a title, exactly 11 [[question]] tables, each with its text and its
answers = [{ text = "...", points = N }, ...], and up to 30 [[band]] tables, each with low,
high and text. A file keeps two characters for an answer's points: whole numbers from -9 to
99, or tenths from 0.1 to 0.9 (write 0.5: TOML needs a digit before the point, and a decimal
comma is not allowed); a negative fraction such as -0.5 would need three characters and cannot
be stored. Bounds are whole numbers from -999 to 9999, or fractions that fit in four characters
(12.5). Fewer than 30 bands are padded with bands that never match. Texts are UTF-8 and are
stored in the code page the source names with codepage = N (874, 932, 936, 949, 950 or 1250 to
1258), Windows-1252 when it names none; a character the page lacks is an error that names the
pages that have it. Every problem is reported with its line, and no file is written while
there is an error. pack then runs check's checks: their warnings are shown and the file is
still written; their errors (a questionnaire that can never be submitted) stop it. The file is
written beside its final name and renamed over it when complete; an output that is the source
itself is refused.)");
    // pack takes no --codepage: a source names its own page.
    addFile(c, a, "questionnaire source (.toml)");
    c->add_option("-o,--output", a.output,
                  "file to write, - for standard output (default: the source's name with .snr)");
    bind(c, run, pack);
}

void addUnpack(CLI::App& app, Run& run) {
    Arguments& a = run.a;
    CLI::App* c =
        addCommand(app, "unpack", "Write the readable source (.toml) of a questionnaire file", R"(
Packing the source again gives a file that loads to the identical questionnaire. Score strings
and band lines that the friendly form cannot express (letters, blanks, short lines) are kept
raw: scores = "..." beside plain answer texts, and line = "..." for a band. The texts are read
in the code page --codepage names, else the system's, and the source says codepage = N; a byte
that begins no character of the page is written as an escape ("\u0081", "\U000F00A0") that
packs back to the same byte, and so is a pair whose character the page writes as another pair
("\U000F8796" for 87 96 in 932). An output that is the questionnaire file itself is refused.)");
    addFile(c, a, "questionnaire file (.snr)");
    addCodePage(c, a);
    // Unlike pack, unpack has no file default, so both an absent -o and "-" mean standard output.
    c->add_option("-o,--output", a.output, "source to write (default and -: standard output)");
    bind(c, run, unpack);
}

void addDump(CLI::App& app, Run& run) {
    Arguments& a = run.a;
    CLI::App* c = addCommand(app, "dump", "Print a questionnaire as JSON", R"(
Prints {"title": s, "questions": [{"text": s, "scores": s, "answers": [s, ...]}, ... 11],
"bands": [s, ... 30], "codepage": n}, score strings and bands as the raw descrambled text.
Texts are UTF-8, read in the code page n; a byte that begins no character of the page becomes
a character of its own (U+0080 to U+009F, U+F00A0 to U+F00FF), as does a pair whose character
the page writes as another pair (U+F0000 plus the pair), so nothing is lost. A file the
player cannot load prints nothing and exits 1 with the reason on standard error.)");
    addFile(c, a, "questionnaire file (.snr) or source (.toml)");
    addCodePage(c, a);
    // The flag is accepted so that callers may pass it; it changes nothing.
    c->add_flag("--json", a.json, "print JSON (the only format dump has)");
    bind(c, run, dump);
}

// The answers of score as numbers, or why they cannot be used: score takes one whole number for
// each question. Whether the questionnaire offers that answer is the command's to say.
std::optional<std::string> answersOf(Arguments& a) {
    const std::string takes =
        "score takes eleven answers, one per question, each a number from 1 to 8";
    // The count is checked before any word is read, so a wrong count is reported even if the words
    // are also bad.
    const size_t given = a.answerWords.size();
    if (given != quillane::kQuestions)
        return takes + "; " +
               (given == 0   ? std::string("none were given")
                : given == 1 ? std::string("1 was given")
                             : std::to_string(given) + " were given");
    for (size_t i = 0; i < given; ++i) {
        const std::string& word = a.answerWords[i];
        int number = 0;
        // Every character of the word must be consumed. "3x" fails because parsing stops at x, and
        // "+3" fails because from_chars takes no plus sign. Whether the number is between 1 and 8
        // is left to the command.
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (ec != std::errc() || end != word.data() + word.size() || word.empty())
            return takes + "; the answer for question " + std::to_string(i + 1) + ", \"" + word +
                   "\", is not a number";
        a.answers.push_back(number);
    }
    return std::nullopt;
}

// score, once its answers are read as numbers.
int scoreAnswers(Arguments& a, Console& c) {
    // An unusable answer is a command-line problem, so it gives exit status 2 rather than 1.
    if (const auto why = answersOf(a)) {
        c.err << "snr: " << forTerminal(*why, false) << '\n';
        return kUsage;
    }
    return score(a, c);
}

void addScore(CLI::App& app, Run& run) {
    Arguments& a = run.a;
    CLI::App* c = addCommand(app, "score", "Show the total and results a set of answers gets", R"(
Prints the total and the results message exactly as the player shows it. Answers are numbered
from 1, one for each question; an answer the player would not let a person choose (missing,
past the eighth, or with an empty text) is refused with exit status 2. With --explain, each
question's points are shown, and the sum before rounding when it differs from the total
("Total: 23.5, rounded to 24").
  snr score sleep.snr 4 1 1 2 1 1 3 1 1 2 1)");
    addFile(c, a, "questionnaire file (.snr) or source (.toml)");
    addCodePage(c, a);
    // Counted and read as numbers by answersOf, which says in the writer's words what is wrong.
    c->add_option("ANSWERS", a.answerWords, "the chosen answer of each of the 11 questions, from 1")
        ->expected(0, CLI::detail::expected_max_vector_size);
    c->add_flag("--json", a.json, R"(print {"total": n, "results": [s, ...], "message": s})");
    c->add_flag("--explain", a.explain, "also show each question's points and their sum");
    // score gets its own callback instead of bind, so the answer words are turned into numbers
    // before score runs.
    c->callback([&run] { run.status = scoreAnswers(run.a, run.console); });
}

void addCheck(CLI::App& app, Run& run) {
    Arguments& a = run.a;
    CLI::App* c =
        addCommand(app, "check", "Find problems and show which totals reach which band", R"(
Errors (exit status 1): a question without an answer that can be chosen, so the questionnaire
can never be submitted; a text that cannot be stored. Warnings: answers nobody can choose,
score strings too short for their answers, points and bounds that read differently than they
look, bands whose low bound is above the high bound. Then every total that some set of answers
reaches is computed, adding points exactly as the player does; totals that match no band,
bands that no total reaches and overlapping bands are reported, and each band's share of all
answer sets is drawn as a bar, with one set of answers that reaches it. Problems and their
count go to standard error, the chart to standard output.)");
    addFile(c, a, "questionnaire file (.snr) or source (.toml)");
    addCodePage(c, a);
    c->add_flag("--strict", a.strict, "exit with status 1 on warnings too");
    c->add_flag("--json", a.json, "print the problems and the analysis as JSON (see docs/snr.md)");
    bind(c, run, check);
}

// The number of single-letter edits that turn a into b.
size_t editDistance(std::string_view a, std::string_view b) {
    // This is Levenshtein distance using a single row: row[j] holds the previous row until it is
    // overwritten, and `diagonal` keeps the previous row's value at j-1. "chek" against "check"
    // gives 1.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The names the command line takes first: every command's, then help.
std::vector<std::string> commandNames(CLI::App& app) {
    std::vector<std::string> names;
    // The empty filter asks CLI11 for every subcommand, in the order they were added.
    for (const CLI::App* c : app.get_subcommands({})) names.push_back(c->get_name());
    names.push_back(kHelp);
    return names;
}

int unknownCommand(std::ostream& err, const std::string& name,
                   const std::vector<std::string>& commands) {
    err << "snr: unknown command '" << forTerminal(name, false) << "'\n";
    // On a tie, min_element keeps the first command in list order. A suggestion is made only
    // within 2 edits: "pakc" gives "pack".
    const auto nearest = std::min_element(commands.begin(), commands.end(),
                                          [&](const std::string& x, const std::string& y) {
                                              return editDistance(name, x) < editDistance(name, y);
                                          });
    if (editDistance(name, *nearest) <= 2)
        err << "snr: did you mean '" << *nearest << "'?\n";
    else
        err << "snr: run 'snr help' for the list of commands\n";
    return kUsage;
}

// The arguments after the program's name, with "help" and "help COMMAND" turned into the
// --help that CLI11 answers.
std::vector<std::string> argumentsOf(int argc, const char* const* argv) {
    // argv[0], the program's name, is dropped when present; an argc of 0 gives no arguments.
    std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    // "help" becomes ["--help"], and "help score" becomes ["score", "--help"]. Any words after the
    // command name are dropped.
    if (!args.empty() && args[0] == kHelp) {
        args.erase(args.begin());
        args.resize(std::min<size_t>(args.size(), 1));
        args.push_back("--help");
    }
    return args;
}

int parseAndRun(int argc, const char* const* argv, Console& c) {
    std::vector<std::string> args = argumentsOf(argc, argv);
    CLI::App app("snr: build, inspect and check Quillane questionnaire files (.snr).", "snr");
    app.footer(kFooter);
    app.set_version_flag("-v,--version", "snr " QUILLANE_VERSION);
    // Exactly one command is required, so a bare "snr" is a parse error.
    app.require_subcommand(1);
    // Options begin with a dash everywhere. On Windows a name such as /forms/sleep.toml (on the
    // current drive's root) is a file, not an option; the commands below inherit this.
    app.allow_windows_style_options(false);
    Run run{{}, c};
    addPack(app, run);
    addUnpack(app, run);
    addDump(app, run);
    addScore(app, run);
    addCheck(app, run);
    const std::vector<std::string> commands = commandNames(app);
    // Only a first word that is not an option is checked here. Options such as --version, and an
    // empty word, are left for CLI11 to judge.
    if (!args.empty() && !args[0].empty() && args[0][0] != '-' &&
        std::find(commands.begin(), commands.end(), args[0]) == commands.end())
        return unknownCommand(c.err, args[0], commands);
    // CLI11's vector form of parse consumes arguments from the back, so they are reversed first.
    std::reverse(args.begin(), args.end());  // CLI11 takes them last first
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        // An exit code of 0 marks a help or version request; app.exit prints it and returns 0. Any
        // other parse error is a usage problem.
        if (e.get_exit_code() == 0) return app.exit(e, c.out, c.err);
        c.err << "snr: " << forTerminal(e.what(), false) << "\nsnr: run 'snr help' for usage\n";
        return kUsage;
    }
    // This is the status set by the chosen command's callback.
    return run.status;
}

}  // namespace

// Exceptions from the commands themselves also end up here. The message goes to err and the exit
// status is kBadInput, so runSnr never throws.
int runSnr(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           std::istream& in) {
    Console c{in, out, err};
    try {
        return parseAndRun(argc, argv, c);
    } catch (const std::exception& e) {
        err << "snr: " << forTerminal(e.what(), false) << '\n';
    } catch (...) {
        err << "snr: unexpected failure\n";
    }
    return kBadInput;
}

}  // namespace snr
