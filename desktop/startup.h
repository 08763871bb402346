#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "desktop/commandline.h"
#include "desktop/language.h"

class QWidget;

namespace quillane {

// What every program of ours does as it starts, before and around its window.

// Installs the language the program speaks for the application object that exists: the one
// --language in arguments names, else setting (the program's own choice, empty for none), else
// the system's (see language.h). Gives the language installed, empty for English.
QString speakLanguage(const QStringList& arguments, const QString& setting = {});

// The command line read by read, before the application object exists: reading the arguments
// needs one for the program's name, but help, version and a preview need no display, so the
// window's application is made only afterwards. Its help and errors speak the program's
// language (speakLanguage, with setting).
template <class Read>
auto readCommandLineBeforeStart(int argc, char* argv[], Read read, const QString& setting = {}) {
    const QCoreApplication reader(argc, argv);
    speakLanguage(QCoreApplication::arguments(), setting);
    return read(QCoreApplication::arguments());
}

// Tells why in one line on standard error after the program's name ("quillane-writer: ..."),
// as a failure is told, and gives the status of a failure, 1.
int fail(const QString& why);

// Prints what a command line asks to print (help, version, a usage error): on standard output
// for status 0, else on standard error; gives its status.
int printWithStatus(const Printout& printout);

// Chooses the platform for a program that needs a screen or not (see platform.h) and sets it
// for the application to come; the reason when the window would have nothing to show on.
QString startPlatform(bool needsScreen);

// Saves a picture of window once the event loop has drawn it, then ends the program: with 0, or
// with the failure told.
void saveWhenDrawn(QWidget& window, const QString& png);

}  // namespace quillane
