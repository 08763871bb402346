/*
 * Runs one worker thread that waits for a pending draft, judges it with the mutex released, and
 * posts the verdict back as a queued judged signal; request overwrites the single pending slot,
 * and the destructor sets stopping_ and joins.
 */
#include "tools/writer/judge.h"

namespace writer {

// thread_ is declared after every field run reads, so those exist before it starts.
Judge::Judge(QObject* parent) : QObject(parent), thread_([this] { run(); }) {}

Judge::~Judge() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Judge::request(const snr::Draft& draft, quint64 generation) {
    {
        const std::lock_guard lock(mutex_);
        next_ = Request{draft, generation};
    }
    wake_.notify_one();
}

void Judge::run() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || next_; });
        if (stopping_) return;
        const Request request = std::move(*next_);
        next_.reset();
        lock.unlock();
        auto verdict = std::make_shared<const Verdict>(judge(request.draft));
        // Delivered by the owner's thread; a judge that goes first takes the delivery with it.
        QMetaObject::invokeMethod(
            this,
            [this, generation = request.generation, verdict] { emit judged(generation, verdict); },
            Qt::QueuedConnection);
    }
}

}  // namespace writer
