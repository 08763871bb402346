#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace quillane {

// What a command line prints instead of starting its program: help and version (status 0, on
// standard output) or a usage error (status 2, on standard error).
struct Printout {
    QString text;
    int status = 0;
};

// A command line that prints: Line is a program's own reading of its command line, which holds
// an optional Printout named printout.
template <class Line>
Line printing(Printout printout) {
    Line line;
    line.printout = std::move(printout);
    return line;
}

// The options both programs take. Not addHelpOption: its --help-all lists Qt's own options,
// which our command lines do not take. Made once the program's language is installed, as their
// descriptions are translated.
struct SharedOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "Show this help and exit.")};
    QCommandLineOption screenshot{
        QStringLiteral("screenshot"),
        QCoreApplication::translate(
            "CommandLine", "Save a picture of the window to <png> once it is drawn, then quit."),
        QStringLiteral("png")};
    QCommandLineOption language{
        QStringLiteral("language"),
        QCoreApplication::translate("CommandLine",
                                    "Speak language <language> (%1) instead of the system's.")
            .arg(spokenLanguageList()),
        QStringLiteral("language")};
    static QString spokenLanguageList();
};

// Adds the options both programs take, but for the version option, which QCommandLineParser
// makes itself.
void addSharedOptions(QCommandLineParser& parser, const SharedOptions& shared);

// A usage error: the program's name, why, a blank line and the help.
Printout usageError(const QCommandLineParser& parser, const QString& why);

// Parses the arguments, the program's own name first: what to print for arguments that do not
// parse (a language we do not speak among them), for --help or for --version; nothing when the
// program goes on. Needs the application object for the program's name and version.
std::optional<Printout> parseOrPrint(QCommandLineParser& parser, const SharedOptions& shared,
                                     const QCommandLineOption& version,
                                     const QStringList& arguments);

// The program's name as a command: "quillane", "quillane-writer".
QString commandName();

}  // namespace quillane
