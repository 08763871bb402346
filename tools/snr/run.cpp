/*
 * Runs the snr commands pack, unpack, dump, score and check. Each reads a file, or standard input
 * for "-", and returns kOk, kBadInput or kUsage. Problems go to the error stream one per line,
 * with control codes made visible. pack and unpack refuse input of the other kind, and their
 * results go through writeOutput. dump and score print to the output stream. score drives a Player
 * through every slot with the given answers and then submits. check prints either JSON or a text
 * report with a band chart.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/codepage.h"
#include "engine/player.h"
#include "engine/reader.h"
#include "engine/scoring.h"
#include "engine/systempage.h"
#include "tools/snr/analysis.h"
#include "tools/snr/check.h"
#include "tools/snr/checkreport.h"
#include "tools/snr/command.h"
#include "tools/snr/inputs.h"
#include "tools/snr/jsonout.h"
#include "tools/snr/outputs.h"
#include "tools/snr/source.h"
#include "tools/snr/unpack.h"

namespace snr {

namespace {

namespace fs = std::filesystem;
using quillane::Questionnaire;

// Every line that reaches a terminal has its control codes made visible.
int report(std::ostream& err, const std::string& file, const Problems& problems) {
    for (const Problem& p : problems) err << forTerminal(p.message(file), false) << '\n';
    // Warnings alone give kOk; only an error makes this kBadInput.
    return hasError(problems) ? kBadInput : kOk;
}

int fail(std::ostream& err, const std::string& file, const std::string& what) {
    return report(err, file, {Problem{Problem::Severity::error, {}, what, 0}});
}

int usage(std::ostream& err, const std::string& what) {
    err << "snr: " << forTerminal(what, false) << '\n';
    return kUsage;
}

// Where pack writes: -o, else the source's name with .snr, else (from standard input) standard
// output.
std::string packOutput(const Arguments& a) {
    if (!a.output.empty()) return a.output;
    if (a.file == "-") return "-";
    // For example, "quiz.toml" gives "quiz.snr", and "dir/quiz" gives "dir/quiz.snr".
    return fs::path(a.file).replace_extension(".snr").string();
}

int write(const Arguments& a, const std::string& output, std::string_view bytes, Console& c) {
    const auto written = writeOutput(output, bytes, a.file, c.out);
    // A failed write is reported under the output's name, not the input's.
    return written.ok() ? kOk : fail(c.err, shownName(output, "<stdout>"), written.error);
}

// The code page a questionnaire file is read in: --codepage, else the system's.
int filePage(const Arguments& a) {
    return quillane::codePageOrSystem(a.codePage);
}

// The questionnaire of a file or source, or nothing when there is none to use and the reasons
// were reported.
std::optional<Loaded> load(const Arguments& a, Console& c) {
    Input input = loadInput(a.file, c.in, filePage(a));
    if (input.ok()) return std::move(input.value);
    // Reports every problem the loader found, and returns nothing so the caller can stop with
    // kBadInput.
    report(c.err, shownName(a.file), input.error.problems);
    return std::nullopt;
}

// Why a person could not pick answer number `answer` (from 1) of slot i, or nothing.
std::optional<std::string> unchoosable(const Questionnaire& q, int i, int answer) {
    const std::string question = "question " + std::to_string(i + 1);
    const std::string number = "answer " + std::to_string(answer);
    const int count = q.ans[static_cast<size_t>(i)].listCount();
    // The checks run in order: below 1, past the answer count, past kShownAnswers, then not
    // choosable. With 3 answers, asking for answer 5 of slot 1 gives "question 2 has only 3
    // answers".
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

// "1 point", "-1 point", "0.5 points", "3 points".
std::string showPoints(double points) {
    // Both 1 and -1 take the singular, because the test is on the absolute value.
    return showNumber(points) + (std::abs(points) == 1 ? " point" : " points");
}

void explainScore(const Questionnaire& q, int page, const std::vector<double>& points,
                  std::ostream& out) {
    for (int i = 0; i < quillane::kQuestions; ++i) {
        const quillane::ItemList& answers = q.ans[static_cast<size_t>(i)];
        // listIndex is the zero-based chosen answer, so it is printed plus 1.
        out << "Question " << i + 1 << ": answer " << answers.listIndex() + 1 << ' '
            << showText(answers.item(answers.listIndex()), page) << ", "
            << showPoints(points[static_cast<size_t>(i)]) << '\n';
    }
}

std::string totalLine(const ScoreReport& r, bool explain) {
    std::string line = "Total: ";
    // The unrounded sum is shown only with explain and only when it differs. A sum of 7.5 with a
    // total of 8 prints "Total: 7.5, rounded to 8".
    if (explain && r.sum != r.total) line += showNumber(r.sum) + ", rounded to ";
    return line + std::to_string(r.total) + "\n";
}

std::string countLine(const Problems& problems) {
    const size_t errors =
        static_cast<size_t>(std::count_if(problems.begin(), problems.end(), [](const Problem& p) {
            return p.severity == Problem::Severity::error;
        }));
    const size_t warnings = problems.size() - errors;
    return std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") +
           std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
}

}  // namespace

int pack(const Arguments& a, Console& c) {
    const std::string name = shownName(a.file);
    const auto text = readInput(a.file, c.in);
    if (!text.ok()) return fail(c.err, name, text.error);
    // The decision rests on the content alone, while unpack also passes the file name to kindOf.
    if (contentKind(*text.value) == Kind::questionnaire)
        return fail(c.err, name,
                    "is a questionnaire file, not a source: pack reads sources (.toml), and "
                    "snr unpack writes the source of a questionnaire file");
    const SourceResult source = readSource(*text.value, name);
    if (!source.ok()) {
        report(c.err, name, source.error.problems);
        return kBadInput;
    }
    const Source& s = *source.value;
    // The parsed source is checked as if it had been loaded from a file. Errors stop the pack, but
    // warnings are printed and the pack goes on.
    const Findings found = examine(Input::success(Loaded{s.questionnaire, true, s.codePage}));
    if (report(c.err, name, found.problems) != kOk) return kBadInput;
    return write(a, packOutput(a), s.bytes, c);
}

int unpack(const Arguments& a, Console& c) {
    const std::string name = shownName(a.file);
    const auto bytes = readInput(a.file, c.in);
    if (!bytes.ok()) return fail(c.err, name, bytes.error);
    if (kindOf(*bytes.value, a.file) == Kind::source)
        return fail(c.err, name,
                    "is a source, not a questionnaire file: unpack reads questionnaire files "
                    "(.snr), and snr pack builds one from its source");
    const quillane::LoadResult loaded = quillane::parseQuestionnaire(*bytes.value);
    if (!loaded.ok()) return fail(c.err, name, loadFailure(loaded.error));
    // unpack writes to standard output unless -o is given.
    return write(a, a.output.empty() ? "-" : a.output, writeSource(*loaded.value, filePage(a)), c);
}

int dump(const Arguments& a, Console& c) {
    const auto input = load(a, c);
    if (!input) return kBadInput;
    // Printed straight to the output stream, without writeOutput.
    c.out << dumpJson(input->questionnaire, input->codePage);
    return kOk;
}

int score(const Arguments& a, Console& c) {
    auto input = load(a, c);
    if (!input) return kBadInput;
    // The page is kept here because the questionnaire is moved into the player on the next line.
    const int page = input->codePage;
    // The answers are chosen and submitted as a person would in the player.
    quillane::Player player(std::move(input->questionnaire));
    std::vector<double> points;
    for (int i = 0; i < quillane::kQuestions; ++i) {
        const int answer = a.answers[static_cast<size_t>(i)];
        // Each answer is checked before it is chosen. A bad one returns kUsage, and nothing is
        // written to the output stream.
        if (const auto why = unchoosable(player.questionnaire(), i, answer))
            return usage(c.err, *why);
        // Answer numbers count from 1, the player's count from 0. The points come from slot i's
        // List2 item for that answer.
        player.choose(answer - 1);
        points.push_back(quillane::pairPoints(player.questionnaire().List2.item(i), answer - 1));
        player.next();
    }
    const Questionnaire& q = player.questionnaire();
    ScoreReport r;
    r.message = player.submit().results;
    r.results = player.List1();
    r.total = quillane::countpnts(q);
    r.sum = quillane::pointsSum(q);
    // r.points points at the local vector, which lives for as long as r is used here.
    if (a.explain) r.points = &points;
    if (a.json) {
        c.out << scoreJson(r, page);
        return kOk;
    }
    if (a.explain) explainScore(q, page, points, c.out);
    // The message is converted from the page to UTF-8 first, then made fit for a terminal.
    c.out << totalLine(r, a.explain) << forTerminal(quillane::toUtf8(r.message, page));
    return kOk;
}

int check(const Arguments& a, Console& c) {
    const std::string name = shownName(a.file);
    const Input input = loadInput(a.file, c.in, filePage(a));
    const Findings found = examine(input);
    // The page is taken even when loading failed, so the JSON can still name one.
    const int page = codePageOf(input);
    if (a.json) {
        // In JSON mode the problems are in the JSON, and nothing goes to the error stream.
        c.out << checkJson(name, found.problems, found.analysis ? &*found.analysis : nullptr, page);
    } else {
        report(c.err, name, found.problems);
        if (found.analysis) printBandChart(c.out, *found.analysis, page);
        // The count line goes to the error stream, after the chart has gone to the output stream.
        c.err << name << ": " << countLine(found.problems) << '\n';
    }
    if (hasError(found.problems)) return kBadInput;
    // With --strict, any warning also fails the check.
    return a.strict && !found.problems.empty() ? kBadInput : kOk;
}

}  // namespace snr
