// Quillane Writer opening a questionnaire named on its command line and drawing it, as the
// writer's own main does (the window shown, then the file opened with its first question on
// show once the event loop runs), measured as the player is beside it (bench/openreport.h).
// The writer asks which code page a questionnaire file's texts are in; the answer is the one it
// offers first, the system's, given as the tests give it. Usage: open_writer FILE.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "bench/openreport.h"
#include "engine/systempage.h"
#include "tools/writer/window/dialogs.h"
#include "tools/writer/window/mainwindow.h"
#include "tools/writer/window/writeridentity.h"

int main(int argc, char* argv[]) {
    writer::setProgramIdentity();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: open_writer FILE\n", stderr);
        return 2;
    }
    writer::MainWindow window;
    window.show();
    bench::FrameClock frames;
    app.installEventFilter(&frames);
    QTimer::singleShot(0, &window, [&window, &frames, path = QString::fromLocal8Bit(argv[1])] {
        writer::Dialogs::setNextCodePage(quillane::systemCodePage());
        if (!window.openPath(path)) {
            std::fprintf(stderr, "open_writer: %s did not open\n", qPrintable(path));
            QCoreApplication::exit(1);
            return;
        }
        window.showQuestion(0);
        bench::reportOpened(frames);
    });
    return app.exec();
}
