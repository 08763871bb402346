// Starts the player. Without arguments it opens its one window, as it always has; the command
// line (commandline.h) can name a file to open at start and the question to show first
// (startfile.h), ask for the writers' preview of a questionnaire (render.h) or for a picture of
// the window, and answers --help and --version.
// The command line is read, and the platform chosen (desktop/startup.h), before the application
// object exists, so help, version and the preview need no display and a missing one is told in a
// line.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "desktop/firstframe.h"
#include "desktop/startup.h"
#include "engine/systempage.h"
#include "player/commandline.h"
#include "player/playeridentity.h"
#include "player/startfile.h"
#include "volumes/filesystem.h"
#include "window/form1.h"
#include "window/render.h"

namespace {

// A file that cannot be read or pictures that cannot be written fail as they do in snr, with 1;
// so does a text the window cuts.
int render(quillane::Form1& form, const quillane::CommandLine& line) {
    const auto rendered = quillane::renderPages(form, line.file, line.folder);
    if (!rendered.ok()) return quillane::fail(rendered.error);
    for (const QString& cut : *rendered.value) std::printf("%s\n", qPrintable(cut));
    return rendered.value->isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    using Mode = quillane::CommandLine::Mode;
    quillane::setProgramIdentity();
    const quillane::CommandLine line =
        quillane::readCommandLineBeforeStart(argc, argv, quillane::readCommandLine);
    if (line.printout) return quillane::printWithStatus(*line.printout);
    // The preview draws into files: it needs no screen.
    const QString noScreen = quillane::startPlatform(line.mode != Mode::Render);
    if (!noScreen.isEmpty()) return quillane::fail(noScreen);

    QApplication app(argc, argv);
    quillane::speakLanguage(QApplication::arguments());
    // The window keeps its own layout whatever the language: a translation that reads right to
    // left would otherwise mirror it.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    quillane::Form1 form(quillane::systemFileSystem());
    form.setCodePage(quillane::codePageOrSystem(line.codePage));
    if (line.mode == Mode::Render) return render(form, line);

    quillane::watchFirstFrame(form);  // start-up benchmark only, see desktop/firstframe.h
    form.show();
    if (!line.screenshot.isEmpty()) quillane::saveWhenDrawn(form, line.screenshot);
    // The file is opened once the event loop runs: a file that does not load is then told in a
    // box like any other, and the screenshot is still taken while that box waits.
    if (!line.file.isEmpty())
        QTimer::singleShot(0, &form, [&form, file = line.file, question = line.question] {
            quillane::openAtStart(form, file, question);
        });
    return app.exec();
}
