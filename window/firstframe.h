#pragma once

// A start-up probe for the benchmarks. When QUILLANE_BENCH_FIRST_FRAME=1 is in the
// environment, the program prints the monotonic clock in nanoseconds ("first-frame <ns>") and
// its peak resident memory so far ("peak-kib <KiB>", from /proc where there is one) once the
// first frame of the given window has been painted and shown, then quits; the parent that
// started it subtracts its own clock reading from before the start. Without the variable it
// does nothing. It is shared word for word by the player and the bare window it is measured
// against, so both are measured the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace quillane {

class FirstFrameProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    // The paint event arrives before the window paints; the queued report runs after the whole
    // frame (children included) has been painted and handed to the screen.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(this, &FirstFrameProbe::report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        // The peak of this program alone: a parent's rusage would also count the memory of the
        // process it was spawned from.
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    std::printf("peak-kib %lld\n",
                                line.mid(6).trimmed().split(' ')[0].toLongLong());
            }
        }
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool seen_ = false;
};

// Watches the first paint of window when the environment asks for it.
inline void watchFirstFrame(QWidget& window) {
    if (qEnvironmentVariableIntValue("QUILLANE_BENCH_FIRST_FRAME") != 1) return;
    window.installEventFilter(new FirstFrameProbe(&window));
}

}  // namespace quillane
