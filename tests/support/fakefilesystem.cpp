/*
 * Answers the FileSystem queries from the maps a test fills in, falling back to the real disk for
 * what they do not hold when onDisk is set. A silent folder, or the drive list while silentDrives
 * is set, waits on the gate and then gives an empty or failing answer; otherwise folder queries go
 * through answerSlowly, which waits out the delay of a slow folder the asked folder lies in. A
 * path belongs to the drive whose root holds it most closely.
 */
#include "tests/support/fakefilesystem.h"

#include <QDir>
#include <thread>

#include "volumes/enginepath.h"

namespace quillane::test {
namespace {

// Drive letters match in any letter case on Windows only.
constexpr Qt::CaseSensitivity kCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

}  // namespace

void FakeFileSystem::mount(const QString& drive, const QString& folder) {
    roots.insert(drive, folder);
    locked.remove(drive);
    if (!driveList.contains(drive)) driveList.append(drive);
}

QStringList FakeFileSystem::drives() const {
    // Waits for the gate to open, then returns no drives.
    if (silentDrives) return holdBack(), QStringList();
    return driveList;
}

// The drive whose folder holds path most closely; a drive text names its drive too.
QString FakeFileSystem::driveOf(const QString& path) const {
    QString best;
    qsizetype closest = -1;
    for (const QString& drive : driveList) {
        const QString root = roots.value(drive, drive);
        const bool on = liesWithin(path, root) || path.compare(drive, kCase) == 0;
        // Keeps the drive with the longest root the path lies within; closest starts at -1 so the
        // first match always beats none.
        if (on && root.size() > closest) {
            best = drive;
            closest = root.size();
        }
    }
    return best;
}

QString FakeFileSystem::startFolder(const QString& drive) const {
    if (driveOf(current) == drive) return current;
    return roots.value(drive, drive);
}

bool FakeFileSystem::readable(const QString& folder) const {
    if (isSilent(folder)) return holdBack(), false;
    for (const QString& closed : locked) {
        // Locks are checked before subfolders, so a held folder under a locked one is unreadable.
        if (liesWithin(folder, closed)) return false;
    }
    if (subfolders.contains(folder)) return answerSlowly(folder, true);
    return answerSlowly(folder, onDisk && systemFileSystem()->readable(folder));
}

QStringList FakeFileSystem::folders(const QString& folder) const {
    if (isSilent(folder)) return holdBack(), QStringList();
    if (subfolders.contains(folder)) return answerSlowly(folder, subfolders.value(folder));
    return answerSlowly(folder, onDisk ? systemFileSystem()->folders(folder) : QStringList());
}

QList<ListedFile> FakeFileSystem::listFiles(const QString& folder) const {
    QList<ListedFile> listed;
    if (onDisk) listed = systemFileSystem()->listFiles(folder);
    for (const QString& name : fileNames.value(folder)) listed.append({name, enginePath(name)});
    return answerSlowly(folder, listed);
}

Result<std::string, FileError> FakeFileSystem::fileBytes(const std::filesystem::path& path) const {
    const QString folder = folderOf(path);
    if (isSilent(folder)) {
        holdBack();
        return Result<std::string, FileError>::failure({FileError::Problem::CannotRead, {}, {}});
    }
    return answerSlowly(folder, readFileBytes(path));
}

bool FakeFileSystem::isSilent(const QString& folder) const {
    for (const QString& quiet : silent) {
        if (liesWithin(folder, quiet)) return true;
    }
    return false;
}

void FakeFileSystem::holdBack() const {
    gate->wait();
}

template <class T>
T FakeFileSystem::answerSlowly(const QString& folder, T answer) const {
    for (auto it = slow.begin(); it != slow.end(); ++it) {
        // Only the first slow folder in key order that holds folder applies; meanwhile runs before
        // the sleep.
        if (!liesWithin(folder, it.key())) continue;
        if (meanwhile) meanwhile();
        std::this_thread::sleep_for(it.value());
        break;
    }
    return answer;
}

}  // namespace quillane::test
