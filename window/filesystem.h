#pragma once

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

}  // namespace quillane
