// The player opening a questionnaire named on its command line and drawing it, as the player's
// own main does (the window shown, the file opened once the event loop runs), measured as the
// writer is beside it (bench/openreport.h). Usage: open_player FILE.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "bench/openreport.h"
#include "player/playeridentity.h"
#include "volumes/filesystem.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    quillane::setProgramIdentity();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: open_player FILE\n", stderr);
        return 2;
    }
    quillane::Form1 form(quillane::systemFileSystem());
    form.show();
    bench::FrameClock frames;
    app.installEventFilter(&frames);
    QTimer::singleShot(0, &form, [&form, &frames, path = QString::fromLocal8Bit(argv[1])] {
        form.openPath(path);
        if (!form.player().loaded() || form.player().fileerr()) {
            std::fprintf(stderr, "open_player: %s did not load\n", qPrintable(path));
            QCoreApplication::exit(1);
            return;
        }
        bench::reportOpened(frames);
    });
    return app.exec();
}
