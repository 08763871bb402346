#include "tools/writer/window/writercommandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "engine/codepage.h"
#include "engine/questionnaire.h"

namespace writer {
namespace {

WriterCommandLine print(QString text, int status) {
    WriterCommandLine line;
    line.print = true;
    line.text = std::move(text);
    line.status = status;
    return line;
}

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption screenshot{
        QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the window to <png> once it is drawn, then quit."),
        QStringLiteral("png")};
    QCommandLineOption codePage{
        QStringLiteral("codepage"),
        QStringLiteral("Read a questionnaire file's texts in code page <page> (%1) instead of the "
                       "system's.")
            .arg(QString::fromStdString(quillane::codePageList())),
        QStringLiteral("page")};
    QCommandLineOption question{
        QStringLiteral("question"),
        QStringLiteral("Show question <number> (1 to %1) at start.").arg(quillane::kQuestions),
        QStringLiteral("number")};
    QCommandLineOption results{QStringLiteral("results"),
                               QStringLiteral("Show the result bands and the chart at start.")};
    QCommandLineOption pdf{
        QStringLiteral("pdf"),
        QStringLiteral("Write the form for respondents of FILE to <out.pdf> and exit, with no "
                       "window."),
        QStringLiteral("out.pdf")};
    QCommandLineOption key{
        QStringLiteral("key"),
        QStringLiteral("With --pdf: write the scoring key instead of the form.")};
};

void describe(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(
        QStringLiteral("Writes questionnaires for the Quillane player: their questions, answers "
                       "and result bands, drawn as the player draws them and checked as snr "
                       "checks them."));
    // Not addHelpOption: its --help-all lists Qt's own options, which this command line
    // does not take.
    parser.addOption(options.help);
    parser.addOption(options.screenshot);
    parser.addOption(options.codePage);
    parser.addOption(options.question);
    parser.addOption(options.results);
    parser.addOption(options.pdf);
    parser.addOption(options.key);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A source (.toml) or questionnaire file (.snr) "
                                                "to open at start, or to write as a PDF."),
                                 QStringLiteral("[FILE]"));
}

}  // namespace

WriterCommandLine readWriterCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    const QCommandLineOption version = parser.addVersionOption();
    const auto usageError = [&](const QString& why) {
        return print(
            QStringLiteral("quillane-writer: ") + why + QStringLiteral("\n\n") + parser.helpText(),
            2);
    };
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (parser.isSet(options.help)) return print(parser.helpText(), 0);
    if (parser.isSet(version))
        return print(QCoreApplication::applicationName() + u' ' +
                         QCoreApplication::applicationVersion() + u'\n',
                     0);
    const QStringList names = parser.positionalArguments();
    if (names.size() > 1) return usageError(QStringLiteral("one file at most"));
    WriterCommandLine line;
    line.file = names.value(0);
    line.screenshot = parser.value(options.screenshot);
    line.results = parser.isSet(options.results);
    line.pdf = parser.value(options.pdf);
    line.key = parser.isSet(options.key);
    if (line.key && line.pdf.isEmpty()) return usageError(QStringLiteral("--key needs --pdf"));
    if (parser.isSet(options.pdf)) {
        if (line.pdf.isEmpty()) return usageError(QStringLiteral("--pdf needs a file name"));
        if (line.file.isEmpty()) return usageError(QStringLiteral("--pdf needs a FILE to write"));
        if (!line.screenshot.isEmpty() || line.results || parser.isSet(options.question))
            return usageError(
                QStringLiteral("--pdf opens no window: it takes no --screenshot, "
                               "--question or --results"));
    }
    if (parser.isSet(options.codePage)) {
        line.codePage = parser.value(options.codePage).toInt();
        if (!quillane::isCodePage(line.codePage))
            return usageError(QStringLiteral("--codepage takes one of the code pages %1")
                                  .arg(QString::fromStdString(quillane::codePageList())));
    }
    if (parser.isSet(options.question)) {
        bool number = false;
        line.question = parser.value(options.question).toInt(&number);
        if (!number || line.question < 1 || line.question > quillane::kQuestions)
            return usageError(
                QStringLiteral("--question takes a number from 1 to %1").arg(quillane::kQuestions));
    }
    return line;
}

}  // namespace writer
