#include "volumes/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <system_error>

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
    QList<ListedFile> listFiles(const QString& folder) const override;
    QString currentFolder() const override {
        return current_;
    }
    Result<std::string, FileError> fileBytes(const std::filesystem::path& path) const override {
        return readFileBytes(path);
    }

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

#ifdef Q_OS_WIN

QList<ListedFile> SystemFileSystem::listFiles(const QString& folder) const {
    QList<ListedFile> listed;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        listed.append({name, std::filesystem::path(name.toStdWString())});
    return listed;
}

#else

// Read with the standard library, as Qt's own listing leaves out names that do not read in the
// system's encoding (a Latin-1 name from an old archive on a UTF-8 system). Hidden files and
// folders stay out; a link counts as a file unless it leads to a folder.
QList<ListedFile> SystemFileSystem::listFiles(const QString& folder) const {
    QList<ListedFile> found;
    std::error_code ec;
    const QByteArray where = QFile::encodeName(folder);
    std::filesystem::directory_iterator it(where.toStdString(), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::filesystem::directory_entry& entry = *it;
        const std::string stored = entry.path().filename().native();
        if (stored.empty() || stored.front() == '.') continue;
        std::error_code kindError;
        if (entry.is_directory(kindError)) continue;
        if (!entry.is_regular_file(kindError) && !entry.is_symlink(kindError)) continue;
        found.append(
            {QFile::decodeName(QByteArray::fromStdString(stored)), entry.path().filename()});
    }
    std::sort(found.begin(), found.end(), [](const ListedFile& a, const ListedFile& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return found;
}

#endif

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

namespace {

std::chrono::milliseconds& answerLimit() {
    static std::chrono::milliseconds limit = kVolumeAnswerLimit;
    return limit;
}

}  // namespace

std::chrono::milliseconds volumeAnswerLimit() {
    return answerLimit();
}

void setVolumeAnswerLimit(std::chrono::milliseconds limit) {
    answerLimit() = limit;
}

bool liesWithin(const QString& path, const QString& folder) {
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
    if (path.compare(folder, kCase) == 0) return true;
    return path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/', kCase);
}

namespace {

// A pattern's wildcards, each made a matcher once for all the names it is asked about.
QList<QRegularExpression> wildcardMatchers(const QString& pattern) {
    QList<QRegularExpression> matchers;
    for (const QString& wildcard : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        matchers << QRegularExpression(
            QRegularExpression::wildcardToRegularExpression(wildcard.trimmed()),
            QRegularExpression::CaseInsensitiveOption);
    }
    return matchers;
}

bool anyMatches(const QList<QRegularExpression>& matchers, const QString& name) {
    return std::any_of(matchers.begin(), matchers.end(), [&](const QRegularExpression& matcher) {
        return matcher.match(name).hasMatch();
    });
}

}  // namespace

bool nameMatches(const QString& name, const QString& pattern) {
    return anyMatches(wildcardMatchers(pattern), name);
}

QList<ListedFile> matchingFiles(const QList<ListedFile>& files, const QString& pattern) {
    const QList<QRegularExpression> matchers = wildcardMatchers(pattern);
    QList<ListedFile> matching;
    for (const ListedFile& file : files) {
        if (anyMatches(matchers, file.name)) matching.append(file);
    }
    return matching;
}

QString fallbackDrive() {
#ifdef Q_OS_WIN
    return QStringLiteral("c:");
#else
    return QStringLiteral("/");
#endif
}

std::shared_ptr<FileSystem> systemFileSystem() {
    static const std::shared_ptr<FileSystem> fileSystem = std::make_shared<SystemFileSystem>();
    return fileSystem;
}

}  // namespace quillane
