#include "desktop/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quillane {
namespace {

const QString kOurs = QStringLiteral(":/i18n");

// Loads file (a name without ".qm", such as "quillane_de") from folder into a translator the
// application owns, falling back from "quillane_pt_BR" to "quillane_pt" as QTranslator does.
bool install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

// Qt's own translations for language: beside the program first (the Windows packages carry
// them there), else Qt's folder (Debian's qt6-translations-l10n). A language Qt does not speak
// leaves its dialogs in English.
void installQt(const QString& language) {
    const QString file = QStringLiteral("qtbase_") + language;
    if (install(file, QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        return;
    install(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool isEnglish(const QString& language) {
    return QLocale(language).language() == QLocale::English && language != u"pseudo";
}

// Tries language, "de" or "de_DE": ours and then Qt's; false when we have no translation for it.
bool installOne(const QString& language) {
    if (isEnglish(language)) return false;
    if (!install(QStringLiteral("quillane_") + language, kOurs)) return false;
    if (language != u"pseudo") installQt(language);
    return true;
}

}  // namespace

QString languageArgument(const QStringList& arguments) {
    const QString option = QStringLiteral("--language");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") break;
        if (argument == option) return arguments.value(i + 1);
        if (argument.startsWith(option + u'=')) return argument.mid(option.size() + 1);
    }
    return {};
}

QString installLanguage(const QString& asked, const QStringList& preferred) {
    // A language asked for that we do not speak leaves the choice to the system: a command line
    // tells the person so in the system's language, and a setting left from a build that spoke
    // it goes quietly.
    QStringList languages = preferred;
    if (!asked.isEmpty()) languages.prepend(asked);
    for (QString language : languages) {
        language.replace(u'-', u'_');
        if (isEnglish(language)) return {};
        if (installOne(language)) return language;
    }
    return {};
}

bool speaks(const QString& language) {
    QTranslator translator;
    return isEnglish(language) ||
           translator.load(QStringLiteral("quillane_") + QString(language).replace(u'-', u'_'),
                           kOurs);
}

QStringList spokenLanguages() {
    QStringList languages{QStringLiteral("en")};
    for (const QString& file : QDir(kOurs).entryList({QStringLiteral("quillane_*.qm")}))
        languages << file.mid(9).chopped(3);
    return languages;
}

QStringList systemLanguages() {
    return QLocale::system().uiLanguages();
}

Qt::LayoutDirection translatedDirection() {
    // Qt's own translations, and ours for a right-to-left language, say so in this entry.
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == u"RTL"
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}

}  // namespace quillane
