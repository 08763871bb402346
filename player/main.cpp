// Starts the player. Without arguments it opens its one window, as it always has; the command
// line (commandline.h) can name a file to open at start and the question to show first
// (startfile.h), ask for the writers' preview of a questionnaire (render.h) or for a picture of
// the window, and answers --help and --version.
// The command line is read, and the platform chosen (platform.h), before the application object
// exists, so help, version and the preview need no display and a missing one is told in a line.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "commandline.h"
#include "filesystem.h"
#include "firstframe.h"
#include "form1.h"
#include "identity.h"
#include "platform.h"
#include "render.h"
#include "startfile.h"

namespace {

quillane::CommandLine readArguments(int argc, char* argv[]) {
    // Reading the arguments needs an application object for the program's name, but the window
    // must not be made yet: help, version and the preview need no display.
    const QCoreApplication reader(argc, argv);
    return quillane::readCommandLine(QCoreApplication::arguments());
}

// One line on standard error, after the program's name, as a failure is told.
int fail(const QString& why) {
    std::fprintf(stderr, "quillane: %s\n", qPrintable(why));
    return 1;
}

// A file that cannot be read or pictures that cannot be written fail as they do in snr, with 1;
// so does a text the window cuts.
int render(quillane::Form1& form, const quillane::CommandLine& line) {
    const auto rendered = quillane::renderPages(form, line.file, line.folder);
    if (!rendered.ok()) return fail(rendered.error);
    for (const QString& cut : *rendered.value) std::printf("%s\n", qPrintable(cut));
    return rendered.value->isEmpty() ? 0 : 1;
}

// Saves the window once the event loop has drawn it, then quits.
void saveWhenDrawn(quillane::Form1& form, const QString& png) {
    QTimer::singleShot(800, &form, [&form, png] {
        const auto saved = quillane::savePicture(form.grab().toImage(), png);
        QApplication::exit(saved.ok() ? 0 : fail(saved.error));
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    quillane::setProgramIdentity();
    const quillane::CommandLine line = readArguments(argc, argv);
    if (line.mode == quillane::CommandLine::Mode::Print) {
        std::fputs(qPrintable(line.text), line.status == 0 ? stdout : stderr);
        return line.status;
    }
    const quillane::Platform platform = quillane::platformForThisProcess(line.mode);
    if (!platform.noDisplay.isEmpty()) return fail(platform.noDisplay);
    if (!platform.name.isEmpty()) qputenv("QT_QPA_PLATFORM", platform.name);

    QApplication app(argc, argv);
    quillane::Form1 form(quillane::systemFileSystem());
    if (line.codePage) form.setCodePage(line.codePage);
    if (line.mode == quillane::CommandLine::Mode::Render) return render(form, line);

    quillane::watchFirstFrame(form);  // start-up benchmark only, see firstframe.h
    form.show();
    if (!line.screenshot.isEmpty()) saveWhenDrawn(form, line.screenshot);
    // The file is opened once the event loop runs: a file that does not load is then told in a
    // box like any other, and the screenshot is still taken while that box waits.
    if (!line.file.isEmpty())
        QTimer::singleShot(0, &form, [&form, file = line.file, question = line.question] {
            quillane::openAtStart(form, file, question);
        });
    return app.exec();
}
