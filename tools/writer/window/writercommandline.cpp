/*
 * Turns the writer's arguments into a WriterCommandLine. The options are built together in
 * Options, registered on a parser by describe, and then readWriterCommandLine parses and checks
 * how they combine. Whenever parseOrPrint yields a printout (help, version or an error), or a
 * check fails, the result carries only that printout, so main either prints or acts on the line,
 * never both.
 */
#include "tools/writer/window/writercommandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "engine/codepage.h"
#include "engine/questionnaire.h"

namespace writer {
namespace {

// The option objects built here are the ones the parser is given and the ones its values are read
// back through after parsing.
struct Options {
    quillane::SharedOptions shared;
    // The help names the accepted pages from codePageList, the same list the usage error for a bad
    // page quotes.
    QCommandLineOption codePage{
        QStringLiteral("codepage"),
        QCoreApplication::translate(
            "CommandLine",
            "Read a questionnaire file's texts in code page <page> (%1) instead of the "
            "system's.")
            .arg(QString::fromStdString(quillane::codePageList())),
        QStringLiteral("page")};
    // Counted from 1, up to kQuestions, as the check after parsing enforces.
    QCommandLineOption question{
        QStringLiteral("question"),
        QCoreApplication::translate("CommandLine", "Show question <number> (1 to %1) at start.")
            .arg(quillane::kQuestions),
        QStringLiteral("number")};
    QCommandLineOption results{QStringLiteral("results"),
                               QCoreApplication::translate(
                                   "CommandLine", "Show the result bands and the chart at start.")};
    QCommandLineOption pdf{
        QStringLiteral("pdf"),
        QCoreApplication::translate(
            "CommandLine",
            "Write the form for respondents of FILE to <out.pdf> and exit, with no "
            "window."),
        QStringLiteral("out.pdf")};
    QCommandLineOption key{
        QStringLiteral("key"),
        QCoreApplication::translate("CommandLine",
                                    "With --pdf: write the scoring key instead of the form.")};
};

void describe(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Writes questionnaires for the Quillane player: their questions, answers "
        "and result bands, drawn as the player draws them and checked as snr "
        "checks them."));
    quillane::addSharedOptions(parser, options.shared);
    parser.addOption(options.codePage);
    parser.addOption(options.question);
    parser.addOption(options.results);
    parser.addOption(options.pdf);
    parser.addOption(options.key);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine",
                                    "A source (.toml) or questionnaire file (.snr) "
                                    "to open at start, or to write as a PDF."),
        QStringLiteral("[FILE]"));
}

}  // namespace

WriterCommandLine readWriterCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    // Added here rather than in describe, because parseOrPrint needs this option to recognise a
    // request for the version.
    const QCommandLineOption version = parser.addVersionOption();
    if (auto printout = quillane::parseOrPrint(parser, options.shared, version, arguments))
        return quillane::printing<WriterCommandLine>(std::move(*printout));
    const auto usageError = [&parser](const QString& why) {
        return quillane::printing<WriterCommandLine>(quillane::usageError(parser, why));
    };
    const QStringList names = parser.positionalArguments();
    // Two names or more are refused; none leaves file empty, which means nothing opens at start.
    if (names.size() > 1)
        return usageError(QCoreApplication::translate("CommandLine", "one file at most"));
    WriterCommandLine line;
    line.file = names.value(0);
    line.screenshot = parser.value(options.shared.screenshot);
    line.results = parser.isSet(options.results);
    line.pdf = parser.value(options.pdf);
    line.key = parser.isSet(options.key);
    // This tests the value of --pdf rather than whether it was given, so "--key --pdf=" is
    // reported as "--key needs --pdf" before the check for a missing file name.
    if (line.key && line.pdf.isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "--key needs --pdf"));
    if (parser.isSet(options.pdf)) {
        if (line.pdf.isEmpty())
            return usageError(
                QCoreApplication::translate("CommandLine", "--pdf needs a file name"));
        if (line.file.isEmpty())
            return usageError(
                QCoreApplication::translate("CommandLine", "--pdf needs a FILE to write"));
        // The question is tested with isSet because its default of 1 cannot show whether it was
        // asked for.
        if (!line.screenshot.isEmpty() || line.results || parser.isSet(options.question))
            return usageError(
                QCoreApplication::translate("CommandLine",
                                            "--pdf opens no window: it takes no --screenshot, "
                                            "--question or --results"));
    }
    if (parser.isSet(options.codePage)) {
        // A value that is not a number reads as 0, and isCodePage alone decides whether that
        // passes.
        line.codePage = parser.value(options.codePage).toInt();
        if (!quillane::isCodePage(line.codePage))
            return usageError(QCoreApplication::translate(
                                  "CommandLine", "--codepage takes one of the code pages %1")
                                  .arg(QString::fromStdString(quillane::codePageList())));
    }
    if (parser.isSet(options.question)) {
        bool number = false;
        // For example "--question 3" gives 3, while "--question 0", "--question abc" and a value
        // past kQuestions are refused.
        line.question = parser.value(options.question).toInt(&number);
        if (!number || line.question < 1 || line.question > quillane::kQuestions)
            return usageError(
                QCoreApplication::translate("CommandLine", "--question takes a number from 1 to %1")
                    .arg(quillane::kQuestions));
    }
    // Options that were not given keep the defaults set in WriterCommandLine.
    return line;
}

}  // namespace writer
