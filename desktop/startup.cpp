/*
 * Start-up helpers: reporting failures and printouts with their status, installing the language,
 * setting the Qt platform through the environment before the application exists, and saving a
 * picture of the window.
 */
#include "desktop/startup.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "desktop/commandline.h"
#include "desktop/picture.h"
#include "desktop/platform.h"

namespace quillane {

int fail(const QString& why) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(commandName()), qPrintable(why));
    return 1;
}

int printWithStatus(const Printout& printout) {
    std::fputs(qPrintable(printout.text), printout.status == 0 ? stdout : stderr);
    return printout.status;
}

QString speakLanguage(const QStringList& arguments, const QString& setting) {
    const QString asked = languageArgument(arguments);
    return installLanguage(asked.isEmpty() ? setting : asked, systemLanguages());
}

QString startPlatform(bool needsScreen) {
    const Platform platform = platformForThisProcess(needsScreen);
    // An empty name leaves any QT_QPA_PLATFORM the user set untouched.
    if (platform.noDisplay.isEmpty() && !platform.name.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.name);
    return platform.noDisplay;
}

void saveWhenDrawn(QWidget& window, const QString& png) {
    // The timer belongs to the window, so the lambda never runs on a destroyed window.
    QTimer::singleShot(800, &window, [&window, png] {
        const auto saved = savePicture(window.grab().toImage(), png);
        // fail prints the error and gives 1, the exit status.
        QApplication::exit(saved.ok() ? 0 : fail(saved.error));
    });
}

}  // namespace quillane
