// The drive, folder and file lists of the file chooser panel: what they list, when they raise
// their events, and that a folder that cannot be read leaves them where they were.

#include "volumes/filelists.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>

#include "tests/support/fakefilesystem.h"
#include "volumes/filesystem.h"
#include "volumes/volumedoor.h"

namespace quillane {
namespace {

using test::FakeFileSystem;
using test::OpenAtEnd;
using test::ShortVolumeLimit;
using test::VolumeLimit;

// A path of the fake tree: as written on a system without drive letters, on drive C on Windows,
// where a path without a drive would be taken as one on the current drive.
QString at(const char* path) {
#ifdef Q_OS_WIN
    return QStringLiteral("C:") + QLatin1String(path);
#else
    return QLatin1String(path);
#endif
}

std::shared_ptr<FakeFileSystem> homeTree() {
    auto fs = std::make_shared<FakeFileSystem>();
    fs->driveList = {at("/"), at("/home/ann"), at("/media/usb"), at("/media/cd")};
    fs->current = at("/home/ann");
    fs->subfolders = {
        {at("/"), {"home", "media", "srv"}},
        {at("/home"), {"ann", "bob"}},
        {at("/home/ann"), {"docs", "Music"}},
        {at("/home/ann/docs"), {}},
        {at("/home/ann/Music"), {}},
        {at("/home/bob"), {}},
        {at("/media/usb"), {"forms"}},
        {at("/media/usb/forms"), {}},
        {at("/media/cd"), {}},
        {at("/srv/locked"), {}},
    };
    fs->locked = {at("/srv/locked"), at("/media/cd")};
    fs->fileNames = {{at("/home/ann"), {"intro.snr", "work.snr"}}};
    return fs;
}

// A door of its own for a list, as a panel shares one among its lists.
std::shared_ptr<VolumeDoor> doorTo(std::shared_ptr<const FileSystem> fs) {
    return std::make_shared<VolumeDoor>(std::move(fs));
}

// Saves an empty file named name in folder; whether it could.
bool saveEmpty(const QTemporaryDir& folder, const char* name) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly);
}

QStringList entryPaths(const QListWidget& list) {
    QStringList paths;
    for (int row = 0; row < list.count(); ++row)
        paths << list.item(row)->data(Qt::UserRole).toString();
    return paths;
}

QStringList entryTexts(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
    return texts;
}

QListWidgetItem* entryFor(const QListWidget& list, const QString& path) {
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->data(Qt::UserRole).toString() == path) return list.item(row);
    return nullptr;
}

void doubleClick(QListWidget& list, QListWidgetItem* item) {
    const QPoint centre = list.visualItemRect(item).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
}

TEST(DirListBox, ShowsTheFoldersAboveThenTheSubfolders) {
    const std::shared_ptr<FakeFileSystem> fs = homeTree();
    DirListBox dir(doorTo(fs));
    EXPECT_EQ(dir.path(), at("/home/ann"));
    EXPECT_EQ(entryPaths(dir), QStringList({at("/"), at("/home"), at("/home/ann"),
                                            at("/home/ann/docs"), at("/home/ann/Music")}));
    EXPECT_EQ(entryTexts(dir),
              QStringList({QDir::toNativeSeparators(at("/")), "home", "ann", "docs", "Music"}));
    QStringList spoken;
    for (int row = 0; row < dir.count(); ++row)
        spoken << dir.item(row)->data(Qt::AccessibleDescriptionRole).toString();
    EXPECT_EQ(spoken, QStringList({"folder above", "folder above", "current folder", "subfolder",
                                   "subfolder"}));
    ASSERT_NE(dir.currentItem(), nullptr);
    EXPECT_EQ(dir.currentItem()->data(Qt::UserRole).toString(), at("/home/ann"));
    EXPECT_EQ(dir.accessibleName(), "Folders");
}

// One DirListBox walks through the rows in order; each row starts where the one before ended.
TEST(DirListBox, MovesOnlyToReadableFoldersAndRaisesChangeOncePerRealMove) {
    enum class Act { ReturnOn, DoubleClickOn, SetPath };
    struct Row {
        const char* proves;
        Act act;
        QString target;
        bool succeeds;
        QString pathAfter;
        bool changes;
    };
    const Row rows[] = {
        {"a double click on an ancestor moves up", Act::DoubleClickOn, at("/home/ann"), true,
         at("/home/ann"), true},
        {"Return on a subfolder opens it", Act::ReturnOn, at("/home/ann/docs"), true,
         at("/home/ann/docs"), true},
        {"Return on the current folder changes nothing", Act::ReturnOn, at("/home/ann/docs"), true,
         at("/home/ann/docs"), false},
        {"code sets another folder", Act::SetPath, at("/home"), true, at("/home"), true},
        {"code sets the same folder again", Act::SetPath, at("/home/"), true, at("/home"), false},
        {"a relative path is taken from the folder on show", Act::SetPath, "bob", true,
         at("/home/bob"), true},
        {"an unreadable folder fails and keeps the list", Act::SetPath, at("/srv/locked"), false,
         at("/home/bob"), false},
        {"a missing folder fails and keeps the list", Act::SetPath, at("/nowhere"), false,
         at("/home/bob"), false},
        {"a drive text moves to the drive's root", Act::SetPath, at("/media/usb"), true,
         at("/media/usb"), true},
        {"a drive that cannot be read fails", Act::SetPath, at("/media/cd"), false,
         at("/media/usb"), false},
        {"the current folder's drive moves to the current folder", Act::SetPath, at("/home/ann"),
         true, at("/home/ann/Music"), true},
    };
    const std::shared_ptr<FakeFileSystem> fs = homeTree();
    fs->current = at("/home/ann/Music");
    DirListBox dir(doorTo(fs));
    QSignalSpy changes(&dir, &DirListBox::Change);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        changes.clear();
        const QStringList before = entryPaths(dir);
        QString pathInChange;
        const auto seen =
            QObject::connect(&dir, &DirListBox::Change, [&] { pathInChange = dir.path(); });
        bool succeeded = true;
        if (row.act == Act::SetPath) {
            succeeded = dir.setPath(row.target);
        } else {
            QListWidgetItem* item = entryFor(dir, row.target);
            ASSERT_NE(item, nullptr);
            if (row.act == Act::ReturnOn) {
                dir.setCurrentItem(item);
                QTest::keyClick(&dir, Qt::Key_Return);
            } else {
                doubleClick(dir, item);
            }
        }
        QObject::disconnect(seen);
        EXPECT_EQ(succeeded, row.succeeds);
        EXPECT_EQ(dir.path(), row.pathAfter);
        EXPECT_EQ(changes.count(), row.changes ? 1 : 0);
        if (row.changes) {
            EXPECT_EQ(pathInChange, row.pathAfter) << "Change came before the move";
        }
        if (!row.succeeds) {
            EXPECT_EQ(entryPaths(dir), before);
        }
        ASSERT_NE(dir.currentItem(), nullptr);
        EXPECT_EQ(dir.currentItem()->data(Qt::UserRole).toString(), row.pathAfter);
        for (const QString& name : fs->subfolders.value(row.pathAfter))
            EXPECT_NE(entryFor(dir, row.pathAfter + "/" + name), nullptr) << name.toStdString();
    }
}

TEST(DriveListBox, RaisesChangeOnlyWhenTheDriveDiffers) {
    enum class Act { KeyDown, KeyUp, SetDrive, OpenList };
    struct Row {
        const char* proves;
        Act act;
        QString drive;
        QString driveAfter;
        bool changes;
    };
    const Row rows[] = {
        {"the user picks the next drive", Act::KeyDown, {}, at("/media/usb"), true},
        {"code sets another drive", Act::SetDrive, at("/"), at("/"), true},
        {"code sets the drive on show", Act::SetDrive, at("/"), at("/"), false},
        {"the user picks the next drive again", Act::KeyDown, {}, at("/home/ann"), true},
        {"the list read afresh keeps the drive and raises nothing",
         Act::OpenList,
         {},
         at("/home/ann"),
         false},
        {"code sets a drive the list lacks", Act::SetDrive, at("/mnt/new"), at("/mnt/new"), true},
        {"the user moves back up", Act::KeyUp, {}, at("/media/cd"), true},
    };
    const std::shared_ptr<FakeFileSystem> fs = homeTree();
    fs->current = at("/home/ann/docs");
    DriveListBox drive(doorTo(fs));
    EXPECT_EQ(drive.drive(), at("/home/ann"));
    EXPECT_EQ(drive.accessibleName(), "Drives");
    QSignalSpy changes(&drive, &DriveListBox::Change);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        changes.clear();
        switch (row.act) {
            case Act::KeyDown:
                QTest::keyClick(&drive, Qt::Key_Down);
                break;
            case Act::KeyUp:
                QTest::keyClick(&drive, Qt::Key_Up);
                break;
            case Act::SetDrive:
                drive.setDrive(row.drive);
                break;
            case Act::OpenList:
                drive.showPopup();
                drive.hidePopup();
                break;
        }
        EXPECT_EQ(drive.drive(), row.driveAfter);
        EXPECT_EQ(drive.currentText(), row.driveAfter);
        EXPECT_EQ(changes.count(), row.changes ? 1 : 0);
    }
}

// The panel answers an unreadable pick by setting another drive from within Change, so the
// second change runs nested inside the first and must still leave one consistent drive.
TEST(DriveListBox, AChangeHandlerMaySetAnotherDrive) {
    const std::shared_ptr<FakeFileSystem> fs = homeTree();
    DriveListBox drive(doorTo(fs));
    QStringList seen;
    QObject::connect(&drive, &DriveListBox::Change, [&] {
        seen << drive.drive();
        if (drive.drive() == at("/media/usb")) drive.setDrive(at("/"));
    });
    QTest::keyClick(&drive, Qt::Key_Down);
    EXPECT_EQ(seen, QStringList({at("/media/usb"), at("/")}));
    EXPECT_EQ(drive.drive(), at("/"));
    EXPECT_EQ(drive.currentText(), at("/"));
}

// The file list against real files: the pattern matches in any letter case, folders and hidden
// files never show, and the names come in name order regardless of case.
TEST(FileListBox, ListsTheMatchingFilesOfARealFolderInNameOrder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"c.Snr", "B.SNR", "a.snr", "d.txt", "e.snr.bak", ".hidden.snr"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir("x.snr"));

    FileListBox files(doorTo(systemFileSystem()));
    EXPECT_EQ(files.accessibleName(), "Questionnaire files");
    ASSERT_TRUE(files.setPath(folder.path()));
    struct Row {
        const char* proves;
        QString pattern;
        QStringList listed;
    };
    const Row rows[] = {
        {"every file, hidden ones and folders left out",
         "*",
         {"a.snr", "B.SNR", "c.Snr", "d.txt", "e.snr.bak"}},
        {"an upper-case pattern matches any case", "*.SNR", {"a.snr", "B.SNR", "c.Snr"}},
        {"a lower-case pattern matches any case", "*.snr", {"a.snr", "B.SNR", "c.Snr"}},
        {"patterns separated by semicolons add up",
         "*.txt;*.SNR",
         {"a.snr", "B.SNR", "c.Snr", "d.txt"}},
        {"an empty pattern lists nothing", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        files.setPattern(row.pattern);
        EXPECT_EQ(entryTexts(files), row.listed);
    }
}

TEST(FileListBox, AFolderThatCannotBeReadKeepsTheList) {
    const std::shared_ptr<FakeFileSystem> fs = homeTree();
    FileListBox files(doorTo(fs));
    EXPECT_EQ(files.path(), at("/home/ann"));
    const QStringList before = entryTexts(files);
    ASSERT_EQ(before, QStringList({"intro.snr", "work.snr"}));
    for (const QString& path : {at("/srv/locked"), at("/nowhere"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(files.setPath(path));
        EXPECT_EQ(files.path(), at("/home/ann"));
        EXPECT_EQ(entryTexts(files), before);
    }
    EXPECT_TRUE(files.setPath(at("/home/bob")));
    EXPECT_TRUE(entryTexts(files).isEmpty());
}

TEST(FileListBox, ReturnOrADoubleClickOnTheSelectedFileRaisesDblClick) {
    const std::shared_ptr<FakeFileSystem> fs = homeTree();
    FileListBox files(doorTo(fs));
    QSignalSpy dblClicks(&files, &FileListBox::dblClick);

    EXPECT_EQ(files.fileName(), "") << "nothing is selected after listing";
    QTest::keyClick(&files, Qt::Key_Return);
    EXPECT_EQ(dblClicks.count(), 0) << "Return without a selection";

    files.item(1)->setSelected(true);
    EXPECT_EQ(files.fileName(), "work.snr");
    QTest::keyClick(&files, Qt::Key_Return);
    EXPECT_EQ(dblClicks.count(), 1) << "Return on the selected file";

    doubleClick(files, files.item(0));
    EXPECT_EQ(dblClicks.count(), 2) << "double click";
    EXPECT_EQ(files.fileName(), "intro.snr");

    ASSERT_TRUE(files.setPath(at("/home/bob")));
    EXPECT_EQ(files.fileName(), "") << "a new listing drops the selection";
}

TEST(VolumeDrives, OffersTheVolumesAPersonWouldRecognise) {
    struct Row {
        const char* proves;
        QList<MountedVolume> volumes;
        QString home;
        QStringList drives;
    };
    const Row rows[] = {
        {"pseudo file systems are left out",
         {{"/", "ext4"},
          {"/proc", "proc"},
          {"/sys", "sysfs"},
          {"/dev", "devtmpfs"},
          {"/dev/pts", "devpts"},
          {"/tmp", "tmpfs"},
          {"/sys/fs/cgroup/unified", "cgroup2"},
          {"/srv/cg", "cgroup"}},
         "/root",
         {"/", "/root"}},
        {"root first, then home, then the rest in name order",
         {{"/media/usb", "vfat"}, {"/data", "ext4"}, {"/", "ext4"}, {"/Backup", "ext4"}},
         "/home/ann",
         {"/", "/home/ann", "/Backup", "/data", "/media/usb"}},
        {"an overlay root stays as / and mounted single files go",
         {{"/", "overlay"}, {"/etc/hosts", "ext4"}, {"/etc/resolv.conf", "ext4"}},
         "/root",
         {"/", "/root"}},
        {"repeats and trailing slashes appear once",
         {{"/media/usb/", "vfat"},
          {"/media/usb", "vfat"},
          {"/home/ann", "ext4"},
          {"/", "ext4"},
          {"/", "ext4"}},
         "/home/ann/",
         {"/", "/home/ann", "/media/usb"}},
        {"snaps and system folders go, removable media under /run/media stay",
         {{"/snap/core/1", "squashfs"},
          {"/boot/efi", "vfat"},
          {"/run/user/1000", "tmpfs"},
          {"/run/lock", "ext4"},
          {"/var/lib/docker", "ext4"},
          {"/run/media/ann/USB", "vfat"},
          {"/mnt/nas", "nfs4"}},
         "/home/ann",
         {"/", "/home/ann", "/mnt/nas", "/run/media/ann/USB"}},
        {"a home at the root is not repeated", {{"/", "ext4"}}, "/", {"/"}},
        {"no home and no mounts still offers the root", {}, "", {"/"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        EXPECT_EQ(volumeDrives(row.volumes, row.home), row.drives);
    }
}

// The real file system offers the drive of the current folder and starts that drive there.
TEST(SystemFileSystem, TheCurrentFolderLiesOnAnOfferedDrive) {
    const std::shared_ptr<FileSystem> fs = systemFileSystem();
    const QString current = fs->currentFolder();
    const QString drive = fs->driveOf(current);
    EXPECT_TRUE(fs->drives().contains(drive)) << drive.toStdString();
    EXPECT_EQ(fs->driveAmong(current, fs->drives()), drive);
    EXPECT_EQ(fs->startFolder(drive), current);
    EXPECT_TRUE(fs->readable(current));
    EXPECT_FALSE(fs->readable(current + "/no such folder here"));
}

#ifndef Q_OS_WIN
// Given the drives just read, the real file system names a path's drive from them alone: the
// deepest drive holding it, whatever the volumes mounted on this machine. (Drive letters need
// no list.)
TEST(SystemFileSystem, DriveAmongGivenDrivesIsTheDeepestHoldingThePath) {
    struct Row {
        const char* proves;
        QStringList drives;
        QString path;
        QString drive;
    } rows[] = {
        {"a path below a volume lies on it",
         {"/", "/media/usb", "/media/usb2"},
         "/media/usb/forms",
         "/media/usb"},
        {"a volume's own folder lies on it",
         {"/", "/media/usb", "/media/usb2"},
         "/media/usb2",
         "/media/usb2"},
        {"a name that only starts like a volume lies on the root",
         {"/", "/media/usb"},
         "/media/usbx/forms",
         "/"},
        {"the path is cleaned first",
         {"/", "/media/usb", "/media/usb2"},
         "/media/usb/../usb2/forms/",
         "/media/usb2"},
        {"the order of the list does not matter",
         {"/home/ann", "/", "/home"},
         "/home/ann/docs",
         "/home/ann"},
        {"a path on none of the drives has none", {"/home/ann"}, "/srv/forms", ""},
    };
    const std::shared_ptr<const FileSystem> fs = systemFileSystem();
    for (const Row& row : rows)
        EXPECT_EQ(fs->driveAmong(row.path, row.drives), row.drive) << row.proves;
}
#endif

// A volume that does not answer (a network share whose server has gone) counts as unreadable
// once the limit has passed; a folder below it is refused at once, as the worker asked first is
// still stuck there, while a folder elsewhere still opens.
TEST(DirListBox, AVolumeThatDoesNotAnswerCountsAsUnreadableWithoutFreezing) {
    const std::shared_ptr<FakeFileSystem> fs = homeTree();
    const OpenAtEnd sleeping;
    const ShortVolumeLimit limit;
    fs->gate = sleeping.gate;
    fs->silent = {at("/media/usb"), at("/media/usb/forms")};
    DirListBox dirs(doorTo(fs));
    QSignalSpy changes(&dirs, &DirListBox::Change);
    for (const QString& path : {at("/media/usb"), at("/media/usb/forms")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(dirs.setPath(path));
        EXPECT_EQ(dirs.path(), at("/home/ann"));
    }
    EXPECT_EQ(changes.count(), 0);
    {
        const VolumeLimit patient(std::chrono::hours(1));  // however loaded the machine
        EXPECT_TRUE(dirs.setPath(at("/home/bob"))) << "a volume that answers still opens";
    }

    // The volume goes silent while the list is hidden: shown again, it keeps what it showed.
    dirs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dirs));
    dirs.hide();
    fs->silent.insert(at("/home/bob"));
    const QStringList before = entryPaths(dirs);
    dirs.show();
    EXPECT_EQ(entryPaths(dirs), before);
}

// A drive that takes longer than a second to answer (a floppy disk, a disk waking from sleep)
// is readable within the window's own limit: the folder list opens it with its subfolders and
// the file list lists its files. One that takes longer than the limit counts as unreadable.
TEST(DirListBox, ASlowDriveIsReadableWithinTheWindowsLimitAndNotAfterIt) {
    const VolumeLimit limit(test::windowsOwnVolumeLimit());
    for (const auto& [late, readable] : {std::pair{1200, true}, std::pair{7000, false}}) {
        SCOPED_TRACE(late);
        const std::shared_ptr<FakeFileSystem> fs = homeTree();
        fs->slow = {{at("/media/usb"), std::chrono::milliseconds(late)}};
        fs->addFile(at("/media/usb"), "quiz.snr");
        const std::shared_ptr<VolumeDoor> door = doorTo(fs);
        DirListBox dirs(door);
        FileListBox files(door);
        ASSERT_EQ(dirs.setPath(at("/media/usb")), readable);
        if (!readable) {
            EXPECT_EQ(dirs.path(), at("/home/ann"));
            continue;
        }
        EXPECT_EQ(dirs.path(), at("/media/usb"));
        EXPECT_NE(entryFor(dirs, at("/media/usb/forms")), nullptr) << "its subfolder is listed";
        ASSERT_TRUE(files.setPath(dirs.path()));
        EXPECT_EQ(entryTexts(files), QStringList({"quiz.snr"}));
    }
}

// A file saved in the folder one list shows while the window waits for another, slow, folder
// is read by that list once the wait is over: the watcher's news is held, not lost, and not
// read in the middle of the wait.
TEST(FileListBox, AChangeSeenWhileAVolumeIsAskedIsReadAfterwards) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto save = [&](const char* name) { return saveEmpty(folder, name); };
    ASSERT_TRUE(save("b.snr"));
    const auto fs = std::make_shared<FakeFileSystem>();
    fs->onDisk = true;
    fs->current = folder.path();
    fs->subfolders = {{at("/slow"), {}}};
    const std::shared_ptr<VolumeDoor> door = doorTo(fs);
    FileListBox files(door, nullptr, "*.snr");
    DirListBox dirs(door);
    files.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&files));
    ASSERT_EQ(entryTexts(files), QStringList({"b.snr"}));

    fs->slow = {{at("/slow"), std::chrono::milliseconds(300)}};
    bool saved = false;
    fs->meanwhile = [&] { saved = saved || save("a.snr"); };
    ASSERT_TRUE(dirs.setPath(at("/slow")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(entryTexts(files), QStringList({"b.snr"})) << "nothing was read during the wait";
    EXPECT_TRUE(QTest::qWaitFor([&] { return files.count() == 2; })) << "read after it";
    EXPECT_EQ(entryTexts(files), QStringList({"a.snr", "b.snr"}));
}

TEST(DriveListBox, ADriveListingThatDoesNotAnswerKeepsWhatTheListOffered) {
    const std::shared_ptr<FakeFileSystem> fs = homeTree();
    const OpenAtEnd sleeping;
    const ShortVolumeLimit limit;
    fs->gate = sleeping.gate;
    DriveListBox drives(doorTo(fs));
    const auto items = [&] {
        QStringList texts;
        for (int i = 0; i < drives.count(); ++i) texts << drives.itemText(i);
        return texts;
    };
    const QStringList offered = items();
    fs->silentDrives = true;
    drives.setDrive(at("/media/usb"));
    drives.showPopup();
    drives.hidePopup();
    EXPECT_EQ(drives.drive(), at("/media/usb"));
    EXPECT_EQ(items(), offered) << "the list offers what it had";
}

#ifndef Q_OS_WIN
// A name whose bytes are not valid in the system's encoding (Latin-1 "café" on a UTF-8 system)
// is listed with a replacement mark, and its stored bytes are kept to open it by.
TEST(FileListBox, ListsANameTheSystemEncodingCannotReadAndKeepsItsBytes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string latin1 = "caf\xe9.snr";
    const std::filesystem::path stored =
        std::filesystem::path(folder.path().toStdString()) / latin1;
    std::ofstream(stored) << "x";
    ASSERT_TRUE(std::filesystem::exists(stored));
    QFile plain(folder.filePath("plain.snr"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));

    FileListBox files(doorTo(systemFileSystem()), nullptr, "*.SNR");
    ASSERT_TRUE(files.setPath(folder.path()));
    ASSERT_EQ(files.count(), 2);
    EXPECT_EQ(files.item(0)->text(), QString("caf") + QChar::ReplacementCharacter + ".snr");
    EXPECT_EQ(files.item(1)->text(), "plain.snr");
    files.setCurrentRow(0);
    EXPECT_EQ(files.nativeName().native(), latin1);
    files.setCurrentRow(1);
    EXPECT_EQ(files.nativeName().native(), "plain.snr");
}
#endif

// Shown, the file list follows its folder: a file saved appears and a deleted one goes, the
// selection staying on its file. Hidden, it watches nothing: a file saved then is still missing
// a second later, far longer than one saved while it showed took to appear. Shown again it reads
// the folder.
TEST(FileListBox, FollowsItsFolderWhileShownAndReadsItAgainWhenShown) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto save = [&](const char* name) { return saveEmpty(folder, name); };
    ASSERT_TRUE(save("b.snr"));
    FileListBox files(doorTo(systemFileSystem()), nullptr, "*.snr");
    ASSERT_TRUE(files.setPath(folder.path()));
    const auto* watcher = files.findChild<QFileSystemWatcher*>();
    ASSERT_NE(watcher, nullptr);
    files.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&files));
    files.setCurrentRow(0);
    EXPECT_EQ(watcher->directories(), QStringList({folder.path()}));

    ASSERT_TRUE(save("a.snr"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return files.count() == 2; })) << "a saved file appears";
    EXPECT_EQ(entryTexts(files), QStringList({"a.snr", "b.snr"}));
    EXPECT_EQ(files.fileName(), "b.snr") << "the selection stays on its file";

    ASSERT_TRUE(QFile::remove(folder.filePath("a.snr")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return files.count() == 1; })) << "a deleted file goes";

    files.hide();
    EXPECT_TRUE(watcher->directories().isEmpty()) << "nothing is watched while hidden";
    ASSERT_TRUE(save("c.snr"));
    EXPECT_FALSE(QTest::qWaitFor([&] { return files.count() != 1; }, 1000))
        << "a file saved while hidden appeared";
    EXPECT_EQ(entryTexts(files), QStringList({"b.snr"}));
    files.show();
    EXPECT_EQ(entryTexts(files), QStringList({"b.snr", "c.snr"})) << "shown again, read again";
}

TEST(DirListBox, ReadsItsFolderAgainWhenShownAgain) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DirListBox dirs(doorTo(systemFileSystem()));
    ASSERT_TRUE(dirs.setPath(folder.path()));
    dirs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dirs));
    dirs.hide();
    ASSERT_TRUE(QDir(folder.path()).mkdir("made"));
    dirs.show();
    EXPECT_EQ(dirs.item(dirs.count() - 1)->text(), "made");
}
}  // namespace
}  // namespace quillane

#ifndef Q_OS_WIN
// A link that leads to a device, however it is named, is no folder to open; a link to a folder
// is one.
TEST(SystemFileSystem, FoldersAreOnlyWhatLeadsToAFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    ASSERT_TRUE(QFile::link("/dev/null", dir.filePath("zero.snr")));
    ASSERT_TRUE(QFile::link(dir.filePath("real"), dir.filePath("alias")));
    EXPECT_EQ(quillane::systemFileSystem()->folders(dir.path()), (QStringList{"alias", "real"}));
}
#endif
