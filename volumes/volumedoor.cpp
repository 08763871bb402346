#include "volumes/volumedoor.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "volumes/enginepath.h"

namespace quillane {

namespace {

using Clock = std::chrono::steady_clock;

// How often the waiting window looks for the answer between rounds of painting.
constexpr std::chrono::milliseconds kSlice{10};

// User input stays with the event loop, and so do socket notifiers and timers where the event
// dispatcher leaves them there; HoldProcedures and whenFree see to the rest.
constexpr QEventLoop::ProcessEventsFlags kWaitFlags = QEventLoop::ExcludeUserInputEvents |
                                                      QEventLoop::ExcludeSocketNotifiers |
                                                      QEventLoop::X11ExcludeTimers;

// The procedures put off while the window waits, one for each context.
struct PutOff {
    QPointer<QObject> context;
    std::function<void()> procedure;
};
std::map<const QObject*, PutOff>& putOff() {
    static std::map<const QObject*, PutOff> procedures;
    return procedures;
}

// Whether the window waits for a volume. A wait never nests: the door refuses a question while
// one waits.
bool& waitingNow() {
    static bool waiting = false;
    return waiting;
}

// While it lives the window waits for a volume: user input that reaches the application is
// kept to be delivered afterwards, and timer events are dropped (the timer fires again at its
// next turn, so it is held, not lost). When it goes, the input is posted again in the order it
// came and the procedures put off are handed to the event loop.
class HoldProcedures final : public QObject {
  public:
    HoldProcedures() {
        waitingNow() = true;
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~HoldProcedures() override {
        waitingNow() = false;
        QCoreApplication::instance()->removeEventFilter(this);
        for (auto& [receiver, event] : held_) {
            if (receiver) QCoreApplication::postEvent(receiver, event.release());
        }
        std::map<const QObject*, PutOff> procedures;
        std::swap(procedures, putOff());
        for (auto& [key, later] : procedures) {
            if (!later.context) continue;
            QObject* context = later.context;
            QMetaObject::invokeMethod(
                context,
                [context, procedure = std::move(later.procedure)] {
                    VolumeDoor::whenFree(context, procedure);
                },
                Qt::QueuedConnection);
        }
    }
    HoldProcedures(const HoldProcedures&) = delete;
    HoldProcedures& operator=(const HoldProcedures&) = delete;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Timer) return true;
        if (!event->isInputEvent()) return false;
        held_.emplace_back(receiver, std::unique_ptr<QEvent>(event->clone()));
        return true;
    }

  private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

}  // namespace

// One thread that answers one job at a time. What the thread touches, the file system and the
// job with what it writes, lives in State, which the thread holds a share of: a thread left
// reading a volume that never answers may outlive the door.
class VolumeDoor::Worker {
  public:
    explicit Worker(std::shared_ptr<const FileSystem> fs)
        : state_(std::make_shared<State>(std::move(fs))),
          thread_([state = state_] { run(*state); }) {}

    // An idle worker is joined; a stuck one is let go (see the class comment).
    ~Worker() {
        bool stuck = false;
        {
            const std::lock_guard<std::mutex> lock(state_->mutex);
            state_->closing = true;
            stuck = state_->busy;
        }
        state_->changed.notify_all();
        if (stuck) {
            thread_.detach();
        } else {
            thread_.join();
        }
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    bool busy() const {
        const std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->busy;
    }
    QString reading() const {
        const std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->where;
    }

    void start(const QString& where, std::function<void(const FileSystem&)> job) {
        {
            const std::lock_guard<std::mutex> lock(state_->mutex);
            state_->job = std::move(job);
            state_->where = where;
            state_->busy = true;
        }
        state_->changed.notify_all();
    }

    // Waits at most a while for the job started last; whether it is done.
    bool doneWithin(std::chrono::milliseconds wait) const {
        std::unique_lock<std::mutex> lock(state_->mutex);
        return state_->changed.wait_for(lock, wait, [&] { return !state_->busy; });
    }

  private:
    struct State {
        explicit State(std::shared_ptr<const FileSystem> from) : fs(std::move(from)) {}
        const std::shared_ptr<const FileSystem> fs;
        std::mutex mutex;
        std::condition_variable changed;
        std::function<void(const FileSystem&)> job;
        QString where;
        bool busy = false;
        bool closing = false;
    };

    // A job that throws has no answer, as one that never returns.
    static void run(State& state) {
        for (;;) {
            std::function<void(const FileSystem&)> job;
            {
                std::unique_lock<std::mutex> lock(state.mutex);
                state.changed.wait(lock, [&] { return state.closing || state.job; });
                if (!state.job) return;
                job = std::move(state.job);
                state.job = nullptr;
            }
            try {
                job(*state.fs);
            } catch (...) {
            }
            {
                const std::lock_guard<std::mutex> lock(state.mutex);
                state.busy = false;
                state.where.clear();
            }
            state.changed.notify_all();
        }
    }

    std::shared_ptr<State> state_;
    std::thread thread_;
};

VolumeDoor::VolumeDoor(std::shared_ptr<const FileSystem> fs) : fs_(std::move(fs)) {}

VolumeDoor::~VolumeDoor() = default;

std::optional<QStringList> VolumeDoor::drives() {
    return ask<QStringList>({}, [](const FileSystem& fs) { return fs.drives(); });
}

std::optional<QString> VolumeDoor::driveOf(const QString& path) {
    return ask<QString>(path, [path](const FileSystem& fs) { return fs.driveOf(path); });
}

std::optional<QString> VolumeDoor::driveAmong(const QString& path, const QStringList& drives) {
    return ask<QString>(
        path, [path, drives](const FileSystem& fs) { return fs.driveAmong(path, drives); });
}

std::optional<bool> VolumeDoor::readable(const QString& folder) {
    return ask<bool>(folder, [folder](const FileSystem& fs) { return fs.readable(folder); });
}

std::optional<Result<std::string, FileError>> VolumeDoor::fileBytes(
    const std::filesystem::path& path) {
    return ask<Result<std::string, FileError>>(
        folderOf(path), [path](const FileSystem& fs) { return fs.fileBytes(path); });
}

std::optional<QStringList> VolumeDoor::folders(const QString& folder) {
    return ask<QStringList>(folder, [folder](const FileSystem& fs) { return fs.folders(folder); });
}

std::optional<QList<ListedFile>> VolumeDoor::readableFiles(const QString& folder,
                                                           const QString& pattern) {
    const std::optional<QList<ListedFile>> files =
        ask<QList<ListedFile>>(folder, [folder](const FileSystem& fs) {
            return fs.readable(folder) ? fs.listFiles(folder) : QList<ListedFile>();
        });
    if (!files) return std::nullopt;
    return matchingFiles(*files, pattern);
}

QString VolumeDoor::currentFolder() const {
    return fs_->currentFolder();
}

bool VolumeDoor::post(const QString& where, std::function<void(const FileSystem&)> job) {
    if (waiting()) return false;
    settle();
    const QString folder = where.isEmpty() ? where : QDir::cleanPath(where);
    if (refused(folder)) return false;
    if (!worker_) worker_ = std::make_unique<Worker>(fs_);
    worker_->start(folder, std::move(job));
    const Clock::time_point deadline = Clock::now() + volumeAnswerLimit();
    const HoldProcedures hold;
    while (!worker_->doneWithin(kSlice)) {
        if (Clock::now() >= deadline) return false;
        QCoreApplication::processEvents(kWaitFlags, int(kSlice.count()));
    }
    return true;
}

void VolumeDoor::settle() {
    std::erase_if(stuck_, [](const std::unique_ptr<Worker>& worker) { return !worker->busy(); });
    if (worker_ && worker_->busy()) stuck_.push_back(std::move(worker_));
}

// The drive list (asked with no folder) is refused while a drive listing is stuck; a folder
// while a worker is stuck on it or on a folder above it.
bool VolumeDoor::refused(const QString& folder) const {
    if (int(stuck_.size()) >= kMostStuck) return true;
    for (const std::unique_ptr<Worker>& worker : stuck_) {
        const QString stuckOn = worker->reading();
        const bool same =
            stuckOn.isEmpty() ? folder.isEmpty() : !folder.isEmpty() && liesWithin(folder, stuckOn);
        if (same) return true;
    }
    return false;
}

bool VolumeDoor::waiting() {
    return waitingNow();
}

void VolumeDoor::whenFree(QObject* context, std::function<void()> procedure) {
    if (!waiting()) {
        procedure();
        return;
    }
    putOff()[context] = PutOff{context, std::move(procedure)};
}

}  // namespace quillane
