#include "filesystem.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>

namespace quillane {

namespace {

// File system types that hold no files of a person's own: kernel views, memory-backed scratch
// space, automounter stubs and read-only package images.
const QSet<QString>& pseudoTypes() {
    static const QSet<QString> types = {
        QStringLiteral("proc"),
        QStringLiteral("sysfs"),
        QStringLiteral("tmpfs"),
        QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),
        QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),
        QStringLiteral("securityfs"),
        QStringLiteral("pstore"),
        QStringLiteral("debugfs"),
        QStringLiteral("tracefs"),
        QStringLiteral("configfs"),
        QStringLiteral("fusectl"),
        QStringLiteral("mqueue"),
        QStringLiteral("hugetlbfs"),
        QStringLiteral("bpf"),
        QStringLiteral("binfmt_misc"),
        QStringLiteral("autofs"),
        QStringLiteral("efivarfs"),
        QStringLiteral("rpc_pipefs"),
        QStringLiteral("nsfs"),
        QStringLiteral("ramfs"),
        QStringLiteral("selinuxfs"),
        QStringLiteral("squashfs"),
        QStringLiteral("overlay"),
        QStringLiteral("nfsd"),
        QStringLiteral("fuse.lxcfs"),
        QStringLiteral("fuse.portal"),
        QStringLiteral("fuse.gvfsd-fuse"),
    };
    return types;
}

bool isUnder(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Folders the system keeps for itself; removable media mounted under /run/media stay visible.
bool isSystemFolder(const QString& path) {
    static const QStringList folders = {
        QStringLiteral("/proc"), QStringLiteral("/sys"),     QStringLiteral("/dev"),
        QStringLiteral("/run"),  QStringLiteral("/snap"),    QStringLiteral("/boot"),
        QStringLiteral("/etc"),  QStringLiteral("/var/lib"),
    };
    if (isUnder(path, QStringLiteral("/run/media"))) return false;
    return std::any_of(folders.begin(), folders.end(),
                       [&](const QString& folder) { return isUnder(path, folder); });
}

#ifndef Q_OS_WIN
// Whether path lies on drive: the drive's folder itself or anything below it.
bool liesOn(const QString& path, const QString& drive) {
    if (drive == QLatin1String("/")) return path.startsWith(QLatin1Char('/'));
    return isUnder(path, drive);
}
#endif

class SystemFileSystem final : public FileSystem {
public:
    SystemFileSystem() : current_(QDir::cleanPath(QDir::currentPath())) {}

    QStringList drives() const override;
    QString driveOf(const QString& path) const override;
    QString startFolder(const QString& drive) const override;
#ifndef Q_OS_WIN
    QString driveAmong(const QString& path, const QStringList& drives) const override;
#endif
    bool readable(const QString& folder) const override;
    QStringList folders(const QString& folder) const override;
    QStringList files(const QString& folder, const QString& pattern) const override;
    QString currentFolder() const override { return current_; }

private:
    QString current_;
};

#ifdef Q_OS_WIN

// Drive letters read "c:"; a drive's root folder is "C:/".
QStringList SystemFileSystem::drives() const {
    QStringList result;
    for (const QFileInfo& root : QDir::drives()) result << root.path().left(2).toLower();
    return result;
}

QString SystemFileSystem::driveOf(const QString& path) const {
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':')) return path.left(2).toLower();
    return {};
}

QString SystemFileSystem::startFolder(const QString& drive) const {
    if (driveOf(current_) == drive.toLower()) return current_;
    return drive.left(2).toUpper() + QLatin1Char('/');
}

#else

// Without drive letters the drives are mounted volumes, plus the home folder.
QStringList SystemFileSystem::drives() const {
    QList<MountedVolume> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Single files can be mounted too (containers do it with /etc/hosts); only folders count.
        if (!QFileInfo(volume.rootPath()).isDir()) continue;
        volumes.append({volume.rootPath(), QString::fromUtf8(volume.fileSystemType())});
    }
    return volumeDrives(volumes, QDir::homePath());
}

QString SystemFileSystem::driveOf(const QString& path) const {
    return driveAmong(path, drives());
}

// The volume a path lies on is the deepest one holding it.
QString SystemFileSystem::driveAmong(const QString& path, const QStringList& drives) const {
    const QString clean = QDir::cleanPath(path);
    QString best;
    for (const QString& drive : drives) {
        if (liesOn(clean, drive) && drive.size() > best.size()) best = drive;
    }
    return best;
}

QString SystemFileSystem::startFolder(const QString& drive) const {
    return driveOf(current_) == drive ? current_ : drive;
}

#endif

bool SystemFileSystem::readable(const QString& folder) const {
    const QFileInfo info(folder);
#ifdef Q_OS_WIN
    return info.isDir() && QDir(folder).isReadable();
#else
    // Listing names needs read permission; reading what is inside needs search permission.
    return info.isDir() && info.isReadable() && info.isExecutable();
#endif
}

// A link is listed by its own name; only one that leads to a folder is a folder to open.
QStringList SystemFileSystem::folders(const QString& folder) const {
    QStringList names;
    const auto entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) names << entry.fileName();
    }
    return names;
}

// Without QDir::CaseSensitive the name filters match in any letter case. A pattern may hold
// several wildcards separated by semicolons ("*.snr;*.txt").
QStringList SystemFileSystem::files(const QString& folder, const QString& pattern) const {
    QStringList filters;
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        filters << part.trimmed();
    if (filters.isEmpty()) return {};
    return QDir(folder).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

QStringList volumeDrives(const QList<MountedVolume>& volumes, const QString& home) {
    const QString cleanHome = home.isEmpty() ? QString() : QDir::cleanPath(home);
    QStringList rest;
    for (const MountedVolume& volume : volumes) {
        const QString path = QDir::cleanPath(volume.path);
        if (!path.startsWith(QLatin1Char('/')) || path == QLatin1String("/")) continue;
        if (path == cleanHome || pseudoTypes().contains(volume.type)) continue;
        if (isSystemFolder(path) || rest.contains(path)) continue;
        rest << path;
    }
    rest.sort(Qt::CaseInsensitive);
    QStringList result{QStringLiteral("/")};
    if (cleanHome.startsWith(QLatin1Char('/')) && cleanHome != QLatin1String("/"))
        result << cleanHome;
    return result + rest;
}

FileSystem& systemFileSystem() {
    static SystemFileSystem fileSystem;
    return fileSystem;
}

}  // namespace quillane
