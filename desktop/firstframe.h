#pragma once

// A start-up step for the benchmarks: the first-frame probe. When QUILLANE_BENCH_FIRST_FRAME=1
// is in the environment, the program reports once the first frame of the given window has been
// painted and shown, then quits. On Linux it prints the monotonic clock in nanoseconds
// ("first-frame <ns>"), which the parent that started it subtracts its own reading from, and its
// peak resident memory so far ("peak-kib <KiB>", from /proc). On Windows no clock of the parent's
// is at hand (under Wine the parent is a Linux program), so it prints the time since its own
// process was created ("first-frame-after-start <ns>"), its CPU time so far ("cpu-us <us>") and
// its peak working set ("peak-kib <KiB>"); the parent times the arrival of those lines itself.
// Without the variable it does nothing. It is shared word for word by the player and the bare
// window it is measured against (bench/bare_window.cpp), so both are measured the same way; it
// is a header alone and needs only Qt, so that floor links nothing of ours.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <ctime>

#ifdef Q_OS_WIN
// Without the macros min and max, and the parts of the API that are not used, which would
// otherwise reach every file that includes this one.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#endif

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
        printFrameReport();
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

#ifdef Q_OS_WIN
    // 100-nanosecond ticks of a FILETIME.
    static long long ticks(const FILETIME& time) {
        return static_cast<long long>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
    }

    static void printFrameReport() {
        FILETIME now{}, created{}, ended{}, kernel{}, user{};
        GetSystemTimePreciseAsFileTime(&now);
        GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
        std::printf("first-frame-after-start %lld\n", (ticks(now) - ticks(created)) * 100);
        std::printf("cpu-us %lld\n", (ticks(kernel) + ticks(user)) / 10);
        PROCESS_MEMORY_COUNTERS memory{};
        if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory))
            std::printf("peak-kib %lld\n",
                        static_cast<long long>(memory.PeakWorkingSetSize / 1024));
    }
#else
    static void printFrameReport() {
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
    }
#endif

    bool seen_ = false;
};

// Watches the first paint of window when the environment asks for it.
inline void watchFirstFrame(QWidget& window) {
    if (qEnvironmentVariableIntValue("QUILLANE_BENCH_FIRST_FRAME") != 1) return;
    window.installEventFilter(new FirstFrameProbe(&window));
}

}  // namespace quillane
