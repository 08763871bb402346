#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

#include "tests/support/gate.h"
#include "volumes/filesystem.h"

namespace quillane::test {

// A file system held in memory for the tests of the file lists and the window: drives,
// folders and the names of files, set by the test. Drives are folder paths ("/media/usb",
// "C:/") or drive texts whose folder is given in `roots` ("a:", a disk mounted elsewhere).
// A folder is readable when it is held in `subfolders` and neither it nor a folder above it is
// `locked`. A `silent` folder, and all below it, never answers until `gate` opens, nor does
// the drive listing while `silentDrives` is set. A `slow` folder, and all below it, answers
// only after its delay, as a floppy disk or a disk waking from sleep does; `meanwhile` is run
// (on the thread that reads) each time such a read is done and before the delay. With
// `onDisk`, what is not held here is listed from the real disk; a file's bytes always come
// from the real disk (after its folder's silence or delay), so a window test can open files it
// wrote. The window reads it on threads of its own: a test
// changes it only while no read is under way.
class FakeFileSystem final : public FileSystem {
  public:
    QStringList driveList;
    QMap<QString, QString> roots;  // drive, the folder it starts at where that is not the drive
    QString current;
    QMap<QString, QStringList> subfolders;
    QMap<QString, QStringList> fileNames;
    QSet<QString> locked;
    QSet<QString> silent;
    bool silentDrives = false;
    std::shared_ptr<Gate> gate;
    QMap<QString, std::chrono::milliseconds> slow;
    std::function<void()> meanwhile;
    bool onDisk = false;

    // Makes drive readable, one of the locked ones or a new one: it starts at folder, and
    // every path under folder lies on it.
    void mount(const QString& drive, const QString& folder);
    // Lists a file named name in folder, beside any others there.
    void addFile(const QString& folder, const QString& name) { fileNames[folder].append(name); }

    QStringList drives() const override;
    QString driveOf(const QString& path) const override;
    QString startFolder(const QString& drive) const override;
    bool readable(const QString& folder) const override;
    QStringList folders(const QString& folder) const override;
    QList<ListedFile> listFiles(const QString& folder) const override;
    QString currentFolder() const override { return current; }
    Result<std::string, FileError> fileBytes(const std::filesystem::path& path) const override;

  private:
    bool isSilent(const QString& folder) const;
    void holdBack() const;
    // Gives answer after the delay of the slow folder it lies in, if any.
    template <class T>
    T answerSlowly(const QString& folder, T answer) const;
};

}  // namespace quillane::test
