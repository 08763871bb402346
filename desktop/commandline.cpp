#include "desktop/commandline.h"

#include <QCoreApplication>

namespace quillane {

QString commandName() {
    return QCoreApplication::applicationName().toLower().replace(u' ', u'-');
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
    if (parser.isSet(version))
        return Printout{QCoreApplication::applicationName() + u' ' +
                            QCoreApplication::applicationVersion() + u'\n',
                        0};
    return std::nullopt;
}

}  // namespace quillane
