/*
 * Turns the player's arguments into a CommandLine, or into a printout that main shows instead of
 * starting. readCommandLine has describe register the shared options, the version option, three
 * player options and two positional names, then lets parseOrPrint handle help, version and parse
 * failures. After that readNames fills mode, file and folder, and only then does readWindowOptions
 * run, because its --question checks read the line.mode and line.file that readNames set. The
 * first non-empty reason stops the reading and becomes a usage error.
 */
#include "player/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <optional>

#include "engine/codepage.h"
#include "engine/questionnaire.h"

namespace quillane {
namespace {

// Kept together so that describe and both readers query the parser with the same option objects it
// was given.
struct Options {
    SharedOptions shared;
    // A flag with no value: the file and the folder come as the two positional names, which
    // readNames counts.
    QCommandLineOption render{
        QStringLiteral("render"),
        QCoreApplication::translate(
            "CommandLine",
            "Draw each question page of FILE into DIR (question-01.png to "
            "question-11.png) without showing a window, and list every text the "
            "window cuts. Exits with 0 when all fit, 1 when a text is cut or the "
            "file or the pictures fail.")};
    // The help text lists the accepted pages from codePageList, the same list that the error in
    // readWindowOptions quotes.
    QCommandLineOption codePage{
        QStringLiteral("codepage"),
        QCoreApplication::translate(
            "CommandLine",
            "Read the questionnaire's texts in code page <page> (%1) instead of the "
            "system's.")
            .arg(QString::fromStdString(codePageList())),
        QStringLiteral("page")};
    // kQuestions bounds both this help text and the range check in readWindowOptions, so the two
    // stay in step.
    QCommandLineOption question{
        QStringLiteral("question"),
        QCoreApplication::translate(
            "CommandLine", "Open FILE at question <number> (1 to %1) instead of the first.")
            .arg(kQuestions),
        QStringLiteral("number")};
};

// Describes the command line to the parser and gives its version option.
QCommandLineOption describe(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Plays a questionnaire file (*.snr): its eleven questions one at a time, "
        "then the results of the chosen answers.\n"
        "With --render FILE DIR it draws the question pages for the writer of "
        "FILE instead."));
    addSharedOptions(parser, options.shared);
    // The version option is returned rather than kept in Options, because only addVersionOption
    // creates it; readCommandLine passes it on to parseOrPrint.
    QCommandLineOption version = parser.addVersionOption();
    parser.addOption(options.render);
    parser.addOption(options.codePage);
    parser.addOption(options.question);
    // Both names are shown as optional; how many may be given is decided by readNames, not by the
    // parser.
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine", "A questionnaire file to open at start."),
        QStringLiteral("[FILE]"));
    parser.addPositionalArgument(
        QStringLiteral("DIR"),
        QCoreApplication::translate("CommandLine", "With --render: the folder for the pictures."),
        QStringLiteral("[DIR]"));
    return version;
}

// The value of a number option when it is set: none when it is not, 0 when it is not a number.
std::optional<int> number(const QCommandLineParser& parser, const QCommandLineOption& option) {
    if (!parser.isSet(option)) return std::nullopt;
    bool isNumber = false;
    // toInt also fails on values outside int's range, so these read as 0 as well.
    const int value = parser.value(option).toInt(&isNumber);
    // A non-number such as "--question two" becomes 0, which the --question range check then
    // rejects.
    return isNumber ? value : 0;
}

// What the window's options ask for, or why they cannot be used together.
QString readWindowOptions(const QCommandLineParser& parser, const Options& options,
                          CommandLine& line) {
    line.screenshot = parser.value(options.shared.screenshot);
    if (const auto page = number(parser, options.codePage)) {
        // The page is stored before it is checked; when it fails, readCommandLine replaces the
        // whole line with the usage error, so the bad value never reaches main.
        line.codePage = *page;
        if (!isCodePage(line.codePage))
            return QCoreApplication::translate("CommandLine",
                                               "--codepage takes one of the code pages %1")
                .arg(QString::fromStdString(codePageList()));
    }
    if (const auto question = number(parser, options.question)) {
        line.question = *question;
        // For example --question 0, which is also what a non-number reads as, is refused here.
        if (line.question < 1 || line.question > kQuestions)
            return QCoreApplication::translate("CommandLine",
                                               "--question takes a number from 1 to %1")
                .arg(kQuestions);
        // This depends on readNames having set mode first; if the order were swapped, --render
        // with --question would pass.
        if (line.mode == CommandLine::Mode::Render)
            return QCoreApplication::translate(
                "CommandLine", "--render draws every question and takes no --question");
        // Like the mode check above, this reads the file that readNames stored.
        if (line.file.isEmpty())
            return QCoreApplication::translate("CommandLine",
                                               "--question needs a questionnaire file");
    }
    return {};
}

// The file, and the folder of --render, or why they cannot be used.
QString readNames(const QCommandLineParser& parser, const Options& options, CommandLine& line) {
    const QStringList names = parser.positionalArguments();
    if (parser.isSet(options.render)) {
        // --screenshot pictures the window, which render mode never shows, so the two are refused
        // together.
        if (names.size() != 2 || parser.isSet(options.shared.screenshot))
            return QCoreApplication::translate("CommandLine",
                                               "--render takes a questionnaire file and a folder");
        line.mode = CommandLine::Mode::Render;
        // names[0] is the questionnaire, stored below for both modes.
        line.folder = names[1];
    } else if (names.size() > 1) {
        return QCoreApplication::translate("CommandLine", "one questionnaire file at most");
    }
    // value(0) gives an empty string when no name was given, and main treats that as no file to
    // open.
    line.file = names.value(0);
    return {};
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    const QCommandLineOption version = describe(parser, options);
    // Help, version and parse failures end the reading here, before any field of the line is
    // filled.
    if (auto printout = parseOrPrint(parser, options.shared, version, arguments))
        return printing<CommandLine>(std::move(*printout));
    CommandLine line;
    QString why = readNames(parser, options, line);
    // The window options are checked only when the names are valid, because their checks depend on
    // the mode and the file.
    if (why.isEmpty()) why = readWindowOptions(parser, options, line);
    if (!why.isEmpty()) return printing<CommandLine>(usageError(parser, why));
    return line;
}

}  // namespace quillane
