#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "filesystem.h"

namespace quillane::test {

// Holds back whoever waits on it until it is opened; a volume that does not answer waits here.
class Gate {
  public:
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }
    void open() {
        const std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// Opens the gate when the test ends, so the threads left waiting on a silent volume finish. A
// fake that waits on it must hold the gate by a copy and read nothing of itself once it opens:
// the fake may be gone by then.
struct OpenAtEnd {
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    ~OpenAtEnd() { gate->open(); }
};

// While it lives, a volume is given the window's own time to answer rather than the long one the
// tests give real folders: a test of a volume that never answers waits that long for each look.
class ShortVolumeLimit {
  public:
    ShortVolumeLimit() { setVolumeAnswerLimit(kVolumeAnswerLimit); }
    ~ShortVolumeLimit() { setVolumeAnswerLimit(before_); }
    ShortVolumeLimit(const ShortVolumeLimit&) = delete;
    ShortVolumeLimit& operator=(const ShortVolumeLimit&) = delete;

  private:
    std::chrono::milliseconds before_ = volumeAnswerLimit();
};

}  // namespace quillane::test
