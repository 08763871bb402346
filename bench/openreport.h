#pragma once

// What a program measured by bench/writer.py reports once it has opened a file: it waits until
// the window is idle (FrameClock::settle: the file's frames painted and any work left for later,
// such as the writer's check on another thread, shown), then prints the monotonic clock at the
// end of the first frame painted after the open ("first-frame NS") and of the last
// ("last-frame NS"), and the peak resident memory of the whole run ("peak-kib KIB"), and quits.
// The parent reads the same clock before it starts the program. What opening means is the
// caller's.

#include <sys/resource.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

#include "bench/frameclock.h"

namespace bench {

inline long long nanoseconds(FrameClock::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// Call from the event loop right after the open; frames has watched the application since
// before it.
inline void reportOpened(FrameClock& frames) {
    frames.mark();
    frames.settle(FrameClock::Clock::now());
    if (frames.framesSinceMark() == 0) {
        std::fputs("no frame was painted after the file was opened\n", stderr);
        QCoreApplication::exit(1);
        return;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);  // ru_maxrss is in KiB on Linux
    std::printf("first-frame %lld\nlast-frame %lld\npeak-kib %ld\n",
                nanoseconds(frames.firstFrameEndSinceMark()), nanoseconds(frames.lastFrameEnd()),
                usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

}  // namespace bench
