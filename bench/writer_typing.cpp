// Key to paint in Quillane Writer: how long after a key in band 1's text field the window has
// painted what the key changed, with the Results page and its outcome chart on show, on the
// analysis's worst case (bench::analysisWorstCase). It opens the case in the writer's own
// window and types kKeys letters into the field, one at a time. After each key it runs the
// event loop until the key is 300 ms old and the window has been idle for 300 ms, so that work
// it finishes later (a result from another thread, a timer) is waited for, up to 10 s
// (bench/frameclock.h); the time counted runs from posting the key to the end of the last
// frame painted after it. It prints each key's time, with the time to the first frame after it,
// the processor time the program used up to the last and the count of frames ("key-ms 40.1
// first-frame-ms 20.3 cpu-ms 35.2 frames 2"), one key a line; the rows of the table are
// bench/writer.py's. The text cursor does not blink here, so that its frames are not taken for
// the key's.

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "bench/frameclock.h"
#include "bench/questionnaires.h"
#include "engine/systempage.h"
#include "tools/writer/window/dialogs.h"
#include "tools/writer/window/mainwindow.h"
#include "tools/writer/window/writeridentity.h"

namespace {

constexpr int kKeys = 50;

// Says why the measurement failed; the status to exit with.
int fail(const char* why) {
    std::fprintf(stderr, "writer_typing: %s\n", why);
    return 1;
}

bool openWorstCase(writer::MainWindow& window) {
    const auto path =
        bench::writeBenchFile("writer-typing.snr", bench::fileBytes(bench::analysisWorstCase()));
    writer::Dialogs::setNextCodePage(quillane::systemCodePage());
    return window.openPath(QString::fromStdString(path.string()));
}

// Band 1's text field with the focus in it: the widget of that name, or, where the window has
// none (a view that makes an editor for the cell it edits), the one it gives the focus to.
QWidget* focusBandOneText(writer::MainWindow& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->accessibleName() == QStringLiteral("Band 1 text")) {
            widget->setFocus(Qt::OtherFocusReason);
            return widget;
        }
    }
    window.goTo(writer::Field{writer::Field::Kind::bandText, -1, 0});
    return QApplication::focusWidget() ? QApplication::focusWidget() : window.focusWidget();
}

Qt::Key keyOf(QChar letter) {
    if (letter == u' ') return Qt::Key_Space;
    return static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - u'a'));
}

// What one key brought: the milliseconds from posting it to the end of the first frame after
// it and of the last, the processor milliseconds the program used up to the last, and how many
// frames came.
struct KeyFrames {
    double firstMs = 0;
    double lastMs = 0;
    double cpuMs = 0;
    int frames = 0;
};

double msBetween(bench::FrameClock::Clock::time_point from,
                 bench::FrameClock::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

KeyFrames typeKey(QWidget& field, bench::FrameClock& frames, QChar letter) {
    frames.mark();
    const std::clock_t cpu = std::clock();
    const auto posted = bench::FrameClock::Clock::now();
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(&field,
                                    new QKeyEvent(type, keyOf(letter), Qt::NoModifier, letter));
    frames.settle(posted);
    if (frames.framesSinceMark() == 0) return {};
    return {msBetween(posted, frames.firstFrameEndSinceMark()),
            msBetween(posted, frames.lastFrameEnd()),
            1000.0 * static_cast<double>(frames.lastFrameEndCpu() - cpu) / CLOCKS_PER_SEC,
            frames.framesSinceMark()};
}

std::string bandOneLine(writer::MainWindow& window) {
    return std::string(window.document().questionnaire().List.item(0));
}

// Types the keys, printing the time of each; the status to exit with, 0 when all went well.
int typeKeys(const QPointer<QWidget>& field, bench::FrameClock& frames) {
    const QString letters = QStringLiteral("every tenth counts on the chart ");
    for (int k = 0; k < kKeys; ++k) {
        // A window that makes its editors anew keeps the focus in band 1's text, not the widget.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : field.data();
        if (!target) return fail("band 1's text lost the focus");
        const KeyFrames key = typeKey(*target, frames, letters[k % letters.size()]);
        if (key.frames == 0) return fail("a key brought no frame");
        std::printf("key-ms %.3f first-frame-ms %.3f cpu-ms %.3f frames %d\n", key.lastMs,
                    key.firstMs, key.cpuMs, key.frames);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    writer::setProgramIdentity();
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    writer::MainWindow window;
    window.show();
    window.activateWindow();
    if (!openWorstCase(window)) return fail("the worst case did not open");
    window.showResults();
    const QPointer<QWidget> field = focusBandOneText(window);
    if (!field) return fail("no field for band 1's text");
    bench::FrameClock frames;
    app.installEventFilter(&frames);
    frames.settle(bench::FrameClock::Clock::now());
    const std::string before = bandOneLine(window);
    if (const int status = typeKeys(field, frames)) return status;
    if (bandOneLine(window) == before) return fail("the keys did not change band 1");
    return 0;
}
