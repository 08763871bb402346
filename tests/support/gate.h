#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "volumes/filesystem.h"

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

// Opens the gate when the test ends, so the threads left waiting on a silent volume finish.
struct OpenAtEnd {
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    ~OpenAtEnd() { gate->open(); }
};

// The limit the window gives a volume of its own accord, as the program starts (the tests' main
// reads it before it gives real folders longer).
inline std::chrono::milliseconds windowsOwnVolumeLimit() {
    static const std::chrono::milliseconds limit = volumeAnswerLimit();
    return limit;
}

// While it lives, a volume is given limit to answer rather than the long time the tests give
// real folders.
class VolumeLimit {
  public:
    explicit VolumeLimit(std::chrono::milliseconds limit) { setVolumeAnswerLimit(limit); }
    ~VolumeLimit() { setVolumeAnswerLimit(before_); }
    VolumeLimit(const VolumeLimit&) = delete;
    VolumeLimit& operator=(const VolumeLimit&) = delete;

  private:
    std::chrono::milliseconds before_ = volumeAnswerLimit();
};

// A test of a volume that never answers waits the limit out for each look: it gives the volume
// a second, not the window's five.
struct ShortVolumeLimit : VolumeLimit {
    ShortVolumeLimit() : VolumeLimit(std::chrono::seconds(1)) {}
};

}  // namespace quillane::test
