#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quillane {

// The file-system services the file chooser panel needs, kept behind one small interface so
// tests can put a fake in its place (for instance a volume that cannot be read). It lists
// volumes, folders and files; it never opens a file.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The drive texts to offer, in the order the drive list shows them.
    virtual QStringList drives() const = 0;
    // The drive text of a path, and the folder a drive starts at (its root, or the process's
    // current folder when that lies on it).
    virtual QString driveOf(const QString& path) const = 0;
    virtual QString startFolder(const QString& drive) const = 0;
    // driveOf for a caller that has just read drives(): where the drives are mounted volumes,
    // reading them is the costly part, and this answers from the list instead of a second read.
    virtual QString driveAmong(const QString& path, const QStringList& /*drives*/) const {
        return driveOf(path);
    }
    // Whether a folder can be listed.
    virtual bool readable(const QString& folder) const = 0;
    // Sub-folder names of a folder, and the names of its files matching pattern in any letter
    // case; both in name order.
    virtual QStringList folders(const QString& folder) const = 0;
    virtual QStringList files(const QString& folder, const QString& pattern) const = 0;
    // The folder of the process when the program started.
    virtual QString currentFolder() const = 0;
};

// The real file system, read with synchronous directory listings.
FileSystem& systemFileSystem();

// One mounted file system as the system reports it: where it is mounted and its type.
struct MountedVolume {
    QString path;
    QString type;
};

// The drive texts offered where there are no drive letters: "/" first, then the home folder,
// then the other mounts a person would recognise in name order, without pseudo file systems
// (proc, sysfs, tmpfs, cgroup ...), snap images, system folders or repeats.
QStringList volumeDrives(const QList<MountedVolume>& volumes, const QString& home);

}  // namespace quillane
