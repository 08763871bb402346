#include "commands.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis.h"
#include "check.h"
#include "checkreport.h"
#include "codepage.h"
#include "inputs.h"
#include "jsonout.h"
#include "reader.h"
#include "scoring.h"
#include "source.h"
#include "unpack.h"
#include "writer.h"

namespace snr {

namespace {

namespace fs = std::filesystem;
using quillane::Questionnaire;

constexpr int kOk = 0;
constexpr int kBadInput = 1;
constexpr int kUsage = 2;

// What the command line asked for; the parser fills it in.
struct Arguments {
    std::string file;
    std::string output;
    bool json = false;
    bool explain = false;
    std::vector<int> answers;
};

int report(std::ostream& err, const std::string& file, const Problems& problems) {
    for (const Problem& p : problems) err << p.message(file) << '\n';
    return hasError(problems) ? kBadInput : kOk;
}

int fail(std::ostream& err, const std::string& file, const std::string& what) {
    return report(err, file, {Problem{Problem::Severity::error, "", what, 0}});
}

int pack(const Arguments& a, std::ostream& err) {
    std::string reason;
    const auto text = readBytes(a.file, reason);
    if (!text) return fail(err, a.file, reason);
    const SourceResult source = readSource(*text, a.file);
    if (report(err, a.file, source.problems) != kOk) return kBadInput;
    const fs::path output =
        a.output.empty() ? fs::path(a.file).replace_extension(".snr") : fs::path(a.output);
    if (!writeBytes(output, source.bytes, reason)) return fail(err, output.string(), reason);
    return kOk;
}

int unpack(const Arguments& a, std::ostream& out, std::ostream& err) {
    if (isSourcePath(a.file))
        return fail(err, a.file, "is a source already: unpack reads questionnaire files (.snr)");
    const quillane::LoadResult loaded = quillane::readQuestionnaire(a.file);
    if (!loaded.ok()) return fail(err, a.file, loadFailure(loaded.error));
    const std::string source = writeSource(*loaded.value);
    if (a.output.empty()) {
        out << source;
        return kOk;
    }
    std::string reason;
    return writeBytes(a.output, source, reason) ? kOk : fail(err, a.output, reason);
}

// The questionnaire of a file or source, or the reasons why there is none to use.
std::optional<Questionnaire> load(const std::string& file, std::ostream& err) {
    Input input = loadInput(file);
    if (report(err, file, input.problems) != kOk) return std::nullopt;
    return std::move(input.questionnaire);
}

int dump(const Arguments& a, std::ostream& out, std::ostream& err) {
    const auto q = load(a.file, err);
    if (!q) return kBadInput;
    out << dumpJson(*q);
    return kOk;
}

// Why a person could not pick answer number `answer` (from 1) of slot i, or nothing.
std::optional<std::string> unchoosable(const Questionnaire& q, int i, int answer) {
    const std::string question = "question " + std::to_string(i + 1);
    const std::string number = "answer " + std::to_string(answer);
    const int count = q.ans[static_cast<size_t>(i)].listCount();
    if (answer < 1) return question + ": answers are numbered from 1";
    if (answer > count)
        return question + (count == 0 ? std::string(" has no answers")
                                      : " has only " + std::to_string(count) + " answers");
    if (answer > quillane::kShownAnswers)
        return question + ": " + number + " is past the eighth, which the player never shows";
    if (!q.choosable(i, answer - 1))
        return question + ": " + number + " has an empty text, so the player never shows it";
    return std::nullopt;
}

int score(const Arguments& a, std::ostream& out, std::ostream& err) {
    auto q = load(a.file, err);
    if (!q) return kBadInput;
    std::vector<double> points;
    for (int i = 0; i < quillane::kQuestions; ++i) {
        const int answer = a.answers[static_cast<size_t>(i)];
        if (const auto why = unchoosable(*q, i, answer)) {
            err << "snr score: " << *why << '\n';
            return kUsage;
        }
        q->ans[static_cast<size_t>(i)].setListIndex(answer - 1);
        points.push_back(quillane::pairPoints(q->List2.item(i), answer - 1));
    }
    const std::int16_t total = quillane::countpnts(*q);
    quillane::ItemList results;
    quillane::matchBands(*q, total, results);
    const std::string message = quillane::resultsText(results);
    if (a.json) {
        out << scoreJson(total, results, message, a.explain ? &points : nullptr);
        return kOk;
    }
    for (int i = 0; a.explain && i < quillane::kQuestions; ++i) {
        const quillane::ItemList& answers = q->ans[static_cast<size_t>(i)];
        out << "Question " << i + 1 << ": answer " << answers.listIndex() + 1 << ' '
            << showText(answers.item(answers.listIndex())) << ", "
            << showNumber(points[static_cast<size_t>(i)]) << " points\n";
    }
    out << "Total: " << total << '\n' << quillane::cp1252ToUtf8(message);
    return kOk;
}

int check(const Arguments& a, std::ostream& out) {
    Input input = loadInput(a.file);
    Problems problems = input.problems;
    std::optional<Analysis> analysis;
    if (input.analysable) {
        const Questionnaire& q = *input.questionnaire;
        for (Problem& p : lint(q)) problems.push_back(std::move(p));
        if (!input.fromSource) {
            if (auto written = quillane::formatQuestionnaire(q); !written.ok())
                problems.push_back(Problem{Problem::Severity::error, "", written.error, 0});
        }
        analysis = analyse(q);
        for (Problem& p : bandProblems(*analysis)) problems.push_back(std::move(p));
    }
    report(out, a.file, problems);
    if (analysis) printBandChart(out, *analysis);
    int errors = 0;
    for (const Problem& p : problems) errors += p.severity == Problem::Severity::error;
    out << errors << (errors == 1 ? " error, " : " errors, ")
        << problems.size() - static_cast<size_t>(errors)
        << (problems.size() - errors == 1 ? " warning\n" : " warnings\n");
    return errors > 0 ? kBadInput : kOk;
}

}  // namespace

namespace {

const char* const kFooter = R"(
Exit status: 0 when all went well, 1 for a problem with the input (a file that cannot be read
or loaded, a source with errors, errors found by check), 2 for a command line that cannot be used.
Files ending in .toml are questionnaire sources; any other file is read as the player reads it.
Run "snr COMMAND --help" for the details of a command.)";

void addFile(CLI::App* command, Arguments& a, const std::string& what) {
    command->add_option("FILE", a.file, what)->required();
}

CLI::App* addCommand(CLI::App& app, const char* name, const char* summary, const char* details) {
    CLI::App* c = app.add_subcommand(name, summary);
    c->footer(std::string(details) + "\n" + kFooter);
    return c;
}

CLI::App* addPack(CLI::App& app, Arguments& a) {
    CLI::App* c =
        addCommand(app, "pack", "Build a questionnaire file (.snr) from its source (.toml)", R"(
The source is TOML: a title, exactly 11 [[question]] tables, each with its text and its
answers = [{ text = "...", points = N }, ...], and up to 30 [[band]] tables, each with low,
high and text. Points are whole numbers from -9 to 99, or .1 to .9; bounds are whole numbers
from -999 to 9999 or fractions that fit in four characters (12.5). Fewer than 30 bands are
padded with bands that never match. Texts are UTF-8 and are stored as Windows-1252.
Every problem is reported with its line, and no file is written while there is one.)");
    addFile(c, a, "questionnaire source (.toml)");
    c->add_option("-o,--output", a.output, "file to write (default: the source's name with .snr)");
    return c;
}

CLI::App* addUnpack(CLI::App& app, Arguments& a) {
    CLI::App* c =
        addCommand(app, "unpack", "Write the readable source (.toml) of a questionnaire file", R"(
Packing the source again gives a file that loads to the identical questionnaire. Score strings
and band lines that the friendly form cannot express (letters, blanks, short lines) are kept
raw: scores = "..." beside plain answer texts, and line = "..." for a band.)");
    addFile(c, a, "questionnaire file (.snr)");
    c->add_option("-o,--output", a.output, "source to write (default: standard output)");
    return c;
}

CLI::App* addDump(CLI::App& app, Arguments& a) {
    CLI::App* c = addCommand(app, "dump", "Print a questionnaire as JSON", R"(
Prints {"title": s, "questions": [{"text": s, "scores": s, "answers": [s, ...]}, ... 11],
"bands": [s, ... 30]}, score strings and bands as the raw descrambled text. Texts are UTF-8;
the five codes Windows-1252 leaves undefined become U+0081, U+008D, U+008F, U+0090, U+009D.
A file the player cannot load prints nothing and exits 1 with the reason on standard error.)");
    addFile(c, a, "questionnaire file (.snr) or source (.toml)");
    c->add_flag("--json", a.json, "print JSON (the only format dump has)");
    return c;
}

CLI::App* addScore(CLI::App& app, Arguments& a) {
    CLI::App* c = addCommand(app, "score", "Show the total and results a set of answers gets", R"(
Prints the total and the results message exactly as the player shows it. Answers are numbered
from 1, one for each question; an answer the player would not let a person choose (missing,
past the eighth, or with an empty text) is refused with exit status 2.
  snr score sleep.snr 4 1 1 2 1 1 3 1 1 2 1)");
    addFile(c, a, "questionnaire file (.snr) or source (.toml)");
    c->add_option("ANSWERS", a.answers, "the chosen answer of each of the 11 questions, from 1")
        ->required()
        ->expected(quillane::kQuestions);
    c->add_flag("--json", a.json, R"(print {"total": n, "results": [s, ...], "message": s})");
    c->add_flag("--explain", a.explain, "also show each question's points");
    return c;
}

CLI::App* addCheck(CLI::App& app, Arguments& a) {
    CLI::App* c =
        addCommand(app, "check", "Find problems and show which totals reach which band", R"(
Errors (exit status 1): a question without an answer that can be chosen, so the questionnaire
can never be submitted; a text that cannot be stored. Warnings: answers nobody can choose,
score strings too short for their answers, points and bounds that read differently than they
look, bands whose low bound is above the high bound. Then every total that some set of answers
reaches is computed, adding points exactly as the player does; totals that match no band,
bands that no total reaches and overlapping bands are reported, and each band's share of all
answer sets is drawn as a bar, with one set of answers that reaches it.)");
    addFile(c, a, "questionnaire file (.snr) or source (.toml)");
    return c;
}

int parseAndRun(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app("snr: build, inspect and check Quillane questionnaire files (.snr).", "snr");
    app.footer(kFooter);
    app.require_subcommand(1);
    // Options begin with a dash everywhere. On Windows a name such as /forms/sleep.toml (on the
    // current drive's root) is a file, not an option; the commands below inherit this.
    app.allow_windows_style_options(false);
    Arguments a;
    CLI::App* packCommand = addPack(app, a);
    CLI::App* unpackCommand = addUnpack(app, a);
    CLI::App* dumpCommand = addDump(app, a);
    CLI::App* scoreCommand = addScore(app, a);
    CLI::App* checkCommand = addCheck(app, a);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, out, err) == 0 ? kOk : kUsage;
    }
    if (packCommand->parsed()) return pack(a, err);
    if (unpackCommand->parsed()) return unpack(a, out, err);
    if (dumpCommand->parsed()) return dump(a, out, err);
    if (scoreCommand->parsed()) return score(a, out, err);
    if (checkCommand->parsed()) return check(a, out);
    return kUsage;
}

}  // namespace

int runSnr(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    try {
        return parseAndRun(argc, argv, out, err);
    } catch (const std::exception& e) {
        err << "snr: " << e.what() << '\n';
    } catch (...) {
        err << "snr: unexpected failure\n";
    }
    return kBadInput;
}

}  // namespace snr
