#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "codepage.h"

namespace quillane {
namespace {

CommandLine print(QString text, int status) {
    CommandLine line;
    line.mode = CommandLine::Mode::Print;
    line.text = std::move(text);
    line.status = status;
    return line;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays a questionnaire file (*.snr): its eleven questions one at a time, "
                       "then the results of the chosen answers.\n"
                       "With --render FILE DIR it draws the question pages for the writer of "
                       "FILE instead."));
    // Not addHelpOption: its --help-all lists Qt's own options, which this command line
    // does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption render(
        QStringLiteral("render"),
        QStringLiteral("Draw each question page of FILE into DIR (question-01.png to "
                       "question-11.png) without showing a window, and list every text the "
                       "window cuts. Exits with 0 when all fit, 1 when a text is cut or the "
                       "file or the pictures fail."));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the window to <png> once it is drawn, then quit."),
        QStringLiteral("png"));
    const QCommandLineOption codePage(
        QStringLiteral("codepage"),
        QStringLiteral("Read the questionnaire's texts in code page <page> (%1) instead of the "
                       "system's.")
            .arg(QString::fromStdString(codePageList())),
        QStringLiteral("page"));
    parser.addOption(render);
    parser.addOption(screenshot);
    parser.addOption(codePage);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A questionnaire file to open at start."),
                                 QStringLiteral("[FILE]"));
    parser.addPositionalArgument(QStringLiteral("DIR"),
                                 QStringLiteral("With --render: the folder for the pictures."),
                                 QStringLiteral("[DIR]"));

    const auto usageError = [&](const QString& why) {
        return print(QCoreApplication::applicationName().toLower() + QStringLiteral(": ") + why +
                         QStringLiteral("\n\n") + parser.helpText(),
                     2);
    };
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (parser.isSet(help)) return print(parser.helpText(), 0);
    if (parser.isSet(version))
        return print(QCoreApplication::applicationName() + u' ' +
                         QCoreApplication::applicationVersion() + u'\n',
                     0);

    const QStringList names = parser.positionalArguments();
    CommandLine line;
    if (parser.isSet(render)) {
        if (names.size() != 2 || parser.isSet(screenshot))
            return usageError(QStringLiteral("--render takes a questionnaire file and a folder"));
        line.mode = CommandLine::Mode::Render;
        line.folder = names[1];
    } else if (names.size() > 1) {
        return usageError(QStringLiteral("one questionnaire file at most"));
    }
    line.file = names.value(0);
    line.screenshot = parser.value(screenshot);
    if (parser.isSet(codePage)) {
        bool number = false;
        line.codePage = parser.value(codePage).toInt(&number);
        if (!number || !isCodePage(line.codePage))
            return usageError(QStringLiteral("--codepage takes one of the code pages %1")
                                  .arg(QString::fromStdString(codePageList())));
    }
    return line;
}

}  // namespace quillane
