#include "fakefilesystem.h"

#include <QDir>

#include "enginepath.h"

namespace quillane::test {
namespace {

// Drive letters and the names of folders match in any letter case on Windows only.
constexpr Qt::CaseSensitivity kCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

// Whether path is folder or lies below it.
bool within(const QString& path, const QString& folder) {
    if (path.compare(folder, kCase) == 0) return true;
    return path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/', kCase);
}

}  // namespace

void FakeFileSystem::mount(const QString& drive, const QString& folder) {
    roots.insert(drive, folder);
    locked.remove(drive);
    if (!driveList.contains(drive)) driveList.append(drive);
}

QStringList FakeFileSystem::drives() const {
    if (silentDrives) return holdBack(), QStringList();
    return driveList;
}

// The drive whose folder holds path most closely; a drive text names its drive too.
QString FakeFileSystem::driveOf(const QString& path) const {
    QString best;
    qsizetype closest = -1;
    for (const QString& drive : driveList) {
        const QString root = roots.value(drive, drive);
        const bool on = within(path, root) || path.compare(drive, kCase) == 0;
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
        if (within(folder, closed)) return false;
    }
    if (subfolders.contains(folder)) return true;
    return onDisk && systemFileSystem().readable(folder);
}

QStringList FakeFileSystem::folders(const QString& folder) const {
    if (isSilent(folder)) return holdBack(), QStringList();
    if (subfolders.contains(folder)) return subfolders.value(folder);
    return onDisk ? systemFileSystem().folders(folder) : QStringList();
}

QStringList FakeFileSystem::files(const QString& folder, const QString& pattern) const {
    return shownNames(listFiles(folder, pattern));
}

QList<ListedFile> FakeFileSystem::listFiles(const QString& folder, const QString& pattern) const {
    QList<ListedFile> listed;
    if (onDisk) listed = systemFileSystem().listFiles(folder, pattern);
    for (const QString& name : fileNames.value(folder)) {
        if (QDir::match(pattern, name)) listed.append({name, enginePath(name)});
    }
    return listed;
}

bool FakeFileSystem::isSilent(const QString& folder) const {
    for (const QString& quiet : silent) {
        if (within(folder, quiet)) return true;
    }
    return false;
}

void FakeFileSystem::holdBack() const {
    const std::shared_ptr<Gate> held = gate;
    held->wait();
}

}  // namespace quillane::test
