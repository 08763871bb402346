#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "volumes/filesystem.h"

namespace quillane {

// The one way the file chooser panel reads the volumes: the drive list, where a path lies,
// whether a folder can be read, its subfolders and its files. Each question goes to a worker
// thread the door owns, and the window waits for the answer at most volumeAnswerLimit(). A
// question without an answer in time gives nothing (nullopt), and the lists take the volume
// for unreadable. What to ask, and what a list shows for an answer, is left to the lists.
//
// While the window waits it keeps painting, but no procedure of the window runs inside the
// one that asked, however the event that would start it arrives:
// - user input (mouse, keys, wheel) is held, by the event loop or by the door, and delivered
//   once the wait is over;
// - timers are held: a timer due during the wait fires at its next turn after it;
// - the lists' own procedures that may come in the middle, the folder watcher's news (a socket
//   notifier on Linux, which not every event dispatcher holds back, and a queued call on
//   Windows), go through whenFree(), which puts them off until the wait is over and then runs
//   each once, from the event loop.
// Other code's queued calls still run during the wait; the window makes none while the panel
// is open. A question asked during a wait, which none of those paths can start, is refused.
//
// A worker left waiting on a volume that never answers keeps its question; the next question
// goes to a new worker, unless it is about the folder the stuck one reads or a folder below it
// (the same dead share) or kMostStuck workers are stuck already: then it is refused at once.
// The door joins every worker that is not stuck when it goes. Joining a stuck one would hang
// the program's exit on the volume, so that one is detached instead; it holds the file system
// and its question by shared ownership, so nothing it touches can go before it does.
class VolumeDoor {
  public:
    // Stuck workers beyond which every question is refused until one of them answers.
    static constexpr int kMostStuck = 4;

    explicit VolumeDoor(std::shared_ptr<const FileSystem> fs);
    ~VolumeDoor();
    VolumeDoor(const VolumeDoor&) = delete;
    VolumeDoor& operator=(const VolumeDoor&) = delete;

    std::optional<QStringList> drives();
    std::optional<QString> driveOf(const QString& path);
    std::optional<QString> driveAmong(const QString& path, const QStringList& drives);
    std::optional<bool> readable(const QString& folder);
    std::optional<QStringList> folders(const QString& folder);
    // The files of a folder matching pattern (see nameMatches; matched here, on the window's
    // thread); an unreadable folder has none.
    std::optional<QList<ListedFile>> readableFiles(const QString& folder, const QString& pattern);
    // The bytes of the file at path, read under the same limit as any look at its folder.
    std::optional<Result<std::string, FileError>> fileBytes(const std::filesystem::path& path);
    // Asked of no volume: the process's folder when the program started.
    QString currentFolder() const;

    // Asks any question of the file system; where names the folder it reads (empty for the
    // drive list), so a question about a volume already stuck is refused at once.
    template <class T>
    std::optional<T> ask(const QString& where, std::function<T(const FileSystem&)> question) {
        auto answer = std::make_shared<std::optional<T>>();
        const bool answered = post(where, [answer, question = std::move(question)](
                                              const FileSystem& fs) { *answer = question(fs); });
        if (!answered) return std::nullopt;
        return *answer;
    }

    // Whether the window waits for a volume just now.
    static bool waiting();
    // Runs procedure now, or, while the window waits for a volume, once the wait is over, from
    // the event loop; a second procedure put off for the same context replaces the first, so
    // a burst of changes is read once. Nothing runs once context is gone.
    static void whenFree(QObject* context, std::function<void()> procedure);

  private:
    class Worker;

    // Hands a job to a worker and waits for it; whether it was done in time.
    bool post(const QString& where, std::function<void(const FileSystem&)> job);
    // Sets aside the worker that did not answer, and lets go of stuck ones that have answered.
    void settle();
    bool refused(const QString& where) const;

    std::shared_ptr<const FileSystem> fs_;
    std::unique_ptr<Worker> worker_;              // made at the first question
    std::vector<std::unique_ptr<Worker>> stuck_;  // still reading a volume that did not answer
};

}  // namespace quillane
