// Starts the writer. The command line (writercommandline.h) can name a file to open at start and
// ask for a picture of the window; it answers --help and --version. It is read, and the platform
// chosen (desktop/startup.h), before the application object exists, so help and version need no
// display and a missing one is told in a line.

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include "desktop/identity.h"
#include "desktop/startup.h"
#include "tools/writer/paper.h"
#include "tools/writer/window/mainwindow.h"
#include "tools/writer/window/writercommandline.h"
#include "tools/writer/window/writeridentity.h"
#include "tools/writer/window/writersettings.h"

namespace {

// Opens the file the command line names, in the page it names or the system's: a command line
// cannot wait for the code page to be chosen, and File > Reopen in Code Page is there when the
// texts come out wrong. A file that does not open is told in a box like any other; for a
// picture, which nobody waits to read a box for, on standard error, and the program ends with 1
// and no picture, as nothing could be shown.
void openAtStart(writer::MainWindow& window, const writer::WriterCommandLine& line) {
    if (!line.file.isEmpty()) {
        const auto opened = window.openWithoutAsking(line.file, line.codePage);
        if (!opened.ok() && !line.screenshot.isEmpty()) {
            QApplication::exit(quillane::fail(opened.error));
            return;
        }
        if (!opened.ok()) window.report(opened.error);
    }
    window.showQuestion(line.question - 1);
    if (line.results) window.showResults();
}

// A PDF needs no window. On Windows the system's own platform always starts, and its font
// database is the one that falls back to the system's fonts as the window does; elsewhere the
// PDF is drawn offscreen, which finds the same fonts, so no display is needed.
#ifdef Q_OS_WIN
constexpr bool kPdfNeedsScreen = true;
#else
constexpr bool kPdfNeedsScreen = false;
#endif

int writePdf(int argc, char* argv[], const writer::WriterCommandLine& line) {
    const QString noScreen = quillane::startPlatform(kPdfNeedsScreen);
    if (!noScreen.isEmpty()) return quillane::fail(noScreen);
    QGuiApplication app(argc, argv);
    quillane::speakLanguage(QGuiApplication::arguments(), writer::languageSetting());
    const auto written = writer::pdfOfFile(
        line.file, line.pdf, line.key ? writer::PaperKind::key : writer::PaperKind::form,
        line.codePage);
    return written.ok() ? 0 : quillane::fail(written.error);
}

}  // namespace

int main(int argc, char* argv[]) {
    writer::setProgramIdentity();
    const writer::WriterCommandLine line = quillane::readCommandLineBeforeStart(
        argc, argv, writer::readWriterCommandLine, writer::languageSetting());
    if (line.printout) return quillane::printWithStatus(*line.printout);
    if (!line.pdf.isEmpty()) return writePdf(argc, argv, line);
    const QString noScreen = quillane::startPlatform(true);
    if (!noScreen.isEmpty()) return quillane::fail(noScreen);

    QApplication app(argc, argv);
    quillane::speakLanguage(QApplication::arguments(), writer::languageSetting());
    QApplication::setLayoutDirection(quillane::translatedDirection());
    QApplication::setWindowIcon(quillane::programIcon());
    writer::MainWindow window;
    window.show();
    // The file is opened once the event loop runs, so that a box telling why it did not open
    // has a window to stand over.
    QTimer::singleShot(0, &window, [&window, line] { openAtStart(window, line); });
    if (!line.screenshot.isEmpty()) quillane::saveWhenDrawn(window, line.screenshot);
    return app.exec();
}
