// Starts the writer. The command line (writercommandline.h) can name a file to open at start and
// ask for a picture of the window; it answers --help and --version. It is read, and the platform
// chosen (desktop/startup.h), before the application object exists, so help and version need no
// display and a missing one is told in a line.

#include <QApplication>
#include <QTimer>

#include "desktop/identity.h"
#include "desktop/startup.h"
#include "tools/writer/window/mainwindow.h"
#include "tools/writer/window/writercommandline.h"
#include "tools/writer/window/writeridentity.h"

namespace {

void showAtStart(writer::MainWindow& window, const writer::WriterCommandLine& line) {
    window.showQuestion(line.question - 1);
    if (line.results) window.showResults();
}

}  // namespace

int main(int argc, char* argv[]) {
    writer::setProgramIdentity();
    const writer::WriterCommandLine line =
        quillane::readCommandLineBeforeStart(argc, argv, writer::readWriterCommandLine);
    if (line.print) return quillane::printAndExit(line.text, line.status);
    const QString noScreen = quillane::startPlatform(true);
    if (!noScreen.isEmpty()) return quillane::fail(noScreen);

    QApplication app(argc, argv);
    QApplication::setWindowIcon(quillane::programIcon());
    writer::MainWindow window;
    window.show();
    // The file is opened once the event loop runs: a file that does not open is then told in a
    // box like any other, and the screenshot is still taken while that box waits.
    QTimer::singleShot(0, &window, [&window, line] {
        if (!line.file.isEmpty()) window.openPath(line.file);
        showAtStart(window, line);
    });
    if (!line.screenshot.isEmpty()) quillane::saveWhenDrawn(window, line.screenshot);
    return app.exec();
}
