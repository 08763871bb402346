// Starts the writer. The command line (writercommandline.h) can name a file to open at start and
// ask for a picture of the window; it answers --help and --version. It is read, and the platform
// chosen as the player chooses it (platform.h), before the application object exists, so help
// and version need no display and a missing one is told in a line.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "mainwindow.h"
#include "platform.h"
#include "render.h"
#include "writercommandline.h"
#include "writeridentity.h"

namespace {

writer::WriterCommandLine readArguments(int argc, char* argv[]) {
    // Reading the arguments needs an application object for the program's name, but the window
    // must not be made yet: help and version need no display.
    const QCoreApplication reader(argc, argv);
    return writer::readWriterCommandLine(QCoreApplication::arguments());
}

int fail(const QString& why) {
    std::fprintf(stderr, "quillane-writer: %s\n", qPrintable(why));
    return 1;
}

// Saves the window once the event loop has drawn it, then quits.
void saveWhenDrawn(writer::MainWindow& window, const QString& png) {
    QTimer::singleShot(800, &window, [&window, png] {
        const auto saved = quillane::savePicture(window.grab().toImage(), png);
        QApplication::exit(saved.ok() ? 0 : fail(saved.error));
    });
}

void showAtStart(writer::MainWindow& window, const writer::WriterCommandLine& line) {
    window.showQuestion(line.question - 1);
    if (line.results) window.showResults();
}

}  // namespace

int main(int argc, char* argv[]) {
    writer::setProgramIdentity();
    const writer::WriterCommandLine line = readArguments(argc, argv);
    if (line.print) {
        std::fputs(qPrintable(line.text), line.status == 0 ? stdout : stderr);
        return line.status;
    }
    const quillane::Platform platform =
        quillane::platformForThisProcess(quillane::CommandLine::Mode::Window);
    if (!platform.noDisplay.isEmpty()) return fail(platform.noDisplay);
    if (!platform.name.isEmpty()) qputenv("QT_QPA_PLATFORM", platform.name);

    QApplication app(argc, argv);
    writer::MainWindow window;
    window.show();
    // The file is opened once the event loop runs: a file that does not open is then told in a
    // box like any other, and the screenshot is still taken while that box waits.
    QTimer::singleShot(0, &window, [&window, line] {
        if (!line.file.isEmpty()) window.openPath(line.file);
        showAtStart(window, line);
    });
    if (!line.screenshot.isEmpty()) saveWhenDrawn(window, line.screenshot);
    return app.exec();
}
