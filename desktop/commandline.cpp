/*
 * Reads the shared command-line options and decides whether the program prints something and stops
 * or goes on. parseOrPrint checks in a fixed order: arguments that do not parse, then --help, then
 * an unknown --language, then --version. The first that applies gives the Printout. Usage errors
 * carry status 2 and end with the full help text.
 */
#include "desktop/commandline.h"

#include <QCoreApplication>

#include "desktop/language.h"

namespace quillane {

QString commandName() {
    // For example, "Quillane Writer" becomes "quillane-writer": lower-cased, with each space made
    // a hyphen.
    return QCoreApplication::applicationName().toLower().replace(u' ', u'-');
}

QString SharedOptions::spokenLanguageList() {
    return spokenLanguages().join(QStringLiteral(", "));
}

void addSharedOptions(QCommandLineParser& parser, const SharedOptions& shared) {
    parser.addOption(shared.help);
    parser.addOption(shared.screenshot);
    parser.addOption(shared.language);
}

Printout usageError(const QCommandLineParser& parser, const QString& why) {
    return {commandName() + QStringLiteral(": ") + why + QStringLiteral("\n\n") + parser.helpText(),
            2};
}

std::optional<Printout> parseOrPrint(QCommandLineParser& parser, const SharedOptions& shared,
                                     const QCommandLineOption& version,
                                     const QStringList& arguments) {
    if (!parser.parse(arguments)) return usageError(parser, parser.errorText());
    if (parser.isSet(shared.help)) return Printout{parser.helpText(), 0};
    // Help is checked before this, so "--help --language xx" still prints help with status 0.
    if (parser.isSet(shared.language) && !speaks(parser.value(shared.language)))
        return usageError(parser, QCoreApplication::translate(
                                      "CommandLine", "--language takes one of the languages %1")
                                      .arg(SharedOptions::spokenLanguageList()));
    // Version comes last, so "--version --help" prints help instead.
    if (parser.isSet(version))
        return Printout{QCoreApplication::applicationName() + u' ' +
                            QCoreApplication::applicationVersion() + u'\n',
                        0};
    return std::nullopt;
}

}  // namespace quillane
