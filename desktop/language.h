#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

namespace quillane {

// The language a program speaks: its own translation (embedded as :/i18n/quillane_LL.qm) and
// Qt's for its dialogs, chosen from a language asked for or else from the person's languages in
// their order of preference. The first of those that is English, or that we have a translation
// for, wins; English is what the program speaks without one. What the window makes of a
// right-to-left language is left to each program (see layoutDirection).

// The value of --language in arguments ("--language de" or "--language=de"), read before the
// command line itself so that its help and errors already speak that language; empty when none.
QString languageArgument(const QStringList& arguments);

// Installs the translations for the language asked for (a name such as "de" or "pt_BR", or
// "pseudo", the test language), or, when asked is empty or not spoken, for the first of
// preferred that is English or that we speak; gives the language installed, empty for English. The
// translators belong to the application object, which must exist.
QString installLanguage(const QString& asked, const QStringList& preferred);

// Whether language (as --language takes it) is English or one we have a translation for.
bool speaks(const QString& language);

// The languages we have a translation for ("de", "pseudo"), and English, "en".
QStringList spokenLanguages();

// The person's languages as the system gives them, best first.
QStringList systemLanguages();

// The direction the installed translation says its language is written in.
Qt::LayoutDirection translatedDirection();

}  // namespace quillane
