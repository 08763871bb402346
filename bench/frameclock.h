#pragma once

// The frames a program paints, for a benchmark that times how soon a change is on screen
// (bench/writer_typing.cpp). Installed as an event filter of the application, it sees the paint
// event of every widget; a paint event arrives before its widget paints, so a call queued then
// runs once the whole frame has been painted and handed to the screen, and notes the time. A
// widget that is not visible paints only into a picture (the writer's preview draws the
// player's hidden page so), which is no frame. It keeps the end of the last frame, and the
// first frame and the count of frames since a mark, and the processor time the program had used
// by the last frame's end; and it runs the event loop until the
// program is idle: it has handled no event for a while and is in the middle of no frame. What
// is changed and what counts as done is the benchmark's.

#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <ctime>

namespace bench {

class FrameClock : public QObject {
  public:
    using Clock = std::chrono::steady_clock;
    // How long the program must handle no event to be idle, and how long at most it is waited
    // for.
    static constexpr auto kQuiet = std::chrono::milliseconds(300);
    static constexpr auto kLongest = std::chrono::seconds(10);

    using QObject::QObject;

    // Starts counting frames anew.
    void mark() {
        framesSinceMark_ = 0;
        firstSinceMark_ = {};
    }
    int framesSinceMark() const { return framesSinceMark_; }
    Clock::time_point firstFrameEndSinceMark() const { return firstSinceMark_; }
    Clock::time_point lastFrameEnd() const { return last_; }
    // The program's processor time (std::clock, all its threads) at the end of the last frame.
    std::clock_t lastFrameEndCpu() const { return lastCpu_; }

    // Runs the event loop until `since` is kQuiet old and the program is idle: it has handled
    // no event but this loop's own for kQuiet, and no frame is being painted. Gives up kLongest
    // after `since`. Idle is what is asked for, not just a frame: a change may be painted in
    // steps, or once a timer or another thread has done its part.
    void settle(Clock::time_point since) {
        QEventLoop loop;
        QTimer check;
        check.setTimerType(Qt::PreciseTimer);
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            const auto now = Clock::now();
            const bool idle = now - since >= kQuiet && now - lastEvent_ >= kQuiet && !queued_;
            if (idle || now - since >= kLongest) loop.quit();
        });
        ownTimer_ = &check;
        check.start(5);
        loop.exec();
        ownTimer_ = nullptr;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != ownTimer_ && watched != this) lastEvent_ = Clock::now();
        if (event->type() == QEvent::Paint && !queued_ && isOnScreen(watched)) {
            queued_ = true;
            QMetaObject::invokeMethod(
                this, [this] { noteFrameEnd(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static bool isOnScreen(QObject* object) {
        const auto* widget = qobject_cast<QWidget*>(object);
        return widget && widget->isVisible();
    }

    void noteFrameEnd() {
        queued_ = false;
        last_ = Clock::now();
        lastCpu_ = std::clock();
        if (framesSinceMark_++ == 0) firstSinceMark_ = last_;
    }

    Clock::time_point last_{};
    Clock::time_point lastEvent_{};
    std::clock_t lastCpu_ = 0;
    const QObject* ownTimer_ = nullptr;
    Clock::time_point firstSinceMark_{};
    int framesSinceMark_ = 0;
    bool queued_ = false;
};

}  // namespace bench
