#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/filebytes.h"
#include "engine/result.h"

namespace quillane {

// A file as a list shows it and as it opens: its name with any bytes the system's encoding
// cannot read shown as replacement marks, and its name as the file system stores it.
struct ListedFile {
    QString name;
    std::filesystem::path native;
};

// The file-system services the file chooser panel needs, kept behind one small interface so
// tests can put a fake in its place (for instance a volume that cannot be read). It lists
// volumes, folders and files, and reads the file a person chose.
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
    // Sub-folder names of a folder, in name order.
    virtual QStringList folders(const QString& folder) const = 0;
    // Every file of a folder, hidden ones left out, in name order. Which of them a list shows is
    // for matchingFiles() to say, on the window's thread.
    virtual QList<ListedFile> listFiles(const QString& folder) const = 0;
    // The folder of the process when the program started.
    virtual QString currentFolder() const = 0;
    // The whole of a file (see readFileBytes).
    virtual Result<std::string, FileError> fileBytes(const std::filesystem::path& path) const = 0;
};

// Whether path is folder or lies below it, names matched as the system matches them: in any
// letter case on Windows only.
bool liesWithin(const QString& path, const QString& folder);

// Whether a file name matches pattern, in any letter case. A pattern holds wildcards separated
// by semicolons ("*.snr;*.txt"); an empty one matches nothing.
// The match is a regular expression's, and the window runs it on its own thread alone: on
// Windows a thread that has run one can crash as it ends, since the runtime lets go of the
// thread's own storage before the matcher lets go of what it keeps there.
bool nameMatches(const QString& name, const QString& pattern);
// The files among files whose names match pattern, in the order given.
QList<ListedFile> matchingFiles(const QList<ListedFile>& files, const QString& pattern);

// How long the window waits for a volume to answer before it counts as unreadable: a network
// share whose server has gone can keep a single look at it waiting for minutes, while a floppy
// disk or a disk waking from sleep takes a few seconds to answer and is still readable.
inline constexpr std::chrono::milliseconds kVolumeAnswerLimit{5000};

// The limit in force, kVolumeAnswerLimit unless changed. Tests give it far longer, so that a real
// folder read slowly (under a sanitizer or Wine) still counts as readable, and a short one where
// a volume must never answer. Read and set on the window's thread alone.
std::chrono::milliseconds volumeAnswerLimit();
void setVolumeAnswerLimit(std::chrono::milliseconds limit);

// The drive the lists go back to when a volume cannot be read: drive C on Windows, elsewhere the
// root folder, under which every volume hangs.
QString fallbackDrive();

// The real file system, read with synchronous directory listings. Shared, so that a thread left
// reading a volume that never answers keeps it alive (see VolumeDoor).
std::shared_ptr<FileSystem> systemFileSystem();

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
