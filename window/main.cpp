// Starts the player. Without arguments it opens its one window, as it always has; the command
// line (commandline.h) can name a file to open at start, ask for the writers' preview of a
// questionnaire (render.h) or for a picture of the window, and answers --help and --version.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "commandline.h"
#include "filesystem.h"
#include "firstframe.h"
#include "form1.h"
#include "render.h"
#include "version.h"

namespace {

quillane::CommandLine readArguments(int argc, char* argv[]) {
    // Reading the arguments needs an application object for the program's name, but the window
    // must not be made yet: help, version and the preview need no display.
    const QCoreApplication reader(argc, argv);
    return quillane::readCommandLine(QCoreApplication::arguments());
}

int render(quillane::Form1& form, const quillane::CommandLine& line) {
    const auto rendered = quillane::renderPages(form, line.file, line.folder);
    if (!rendered.ok()) {
        std::fprintf(stderr, "quillane: %s\n", qPrintable(rendered.error));
        return 2;
    }
    for (const QString& cut : *rendered.value) std::printf("%s\n", qPrintable(cut));
    return rendered.value->isEmpty() ? 0 : 1;
}

// Saves the window once the event loop has drawn it, then quits.
void saveWhenDrawn(quillane::Form1& form, const QString& png) {
    QTimer::singleShot(800, &form,
                       [&form, png] { QApplication::exit(form.grab().save(png, "PNG") ? 0 : 1); });
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Quillane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLANE_VERSION));
    const quillane::CommandLine line = readArguments(argc, argv);
    if (line.mode == quillane::CommandLine::Mode::Print) {
        std::fputs(qPrintable(line.text), line.status == 0 ? stdout : stderr);
        return line.status;
    }
    const bool preview = line.mode == quillane::CommandLine::Mode::Render;
    if (preview && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    quillane::Form1 form(quillane::systemFileSystem());
    if (line.codePage) form.setCodePage(line.codePage);
    if (preview) return render(form, line);

    quillane::watchFirstFrame(form);  // start-up benchmark only, see firstframe.h
    form.show();
    if (!line.screenshot.isEmpty()) saveWhenDrawn(form, line.screenshot);
    // The file is opened once the event loop runs: a file that does not load is then told in a
    // box like any other, and the screenshot is still taken while that box waits.
    if (!line.file.isEmpty())
        QTimer::singleShot(0, &form, [&form, file = line.file] { form.openPath(file); });
    return app.exec();
}
