#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>

#include "enginepath.h"
#include "filelists.h"
#include "runtime.h"
#include "writer.h"

namespace quillane::test {

QString writeSnr(const QTemporaryDir& dir, const QString& name, const Questionnaire& q) {
    const std::string bytes = fileBytes(q);
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    return path;
}

namespace {

// The unreadable drive a path lies on, or an empty text.
QString unreadableDriveOf(const QString& path) {
    for (const QString& drive : FakeFileSystem::unreadableDrives()) {
        if (path.startsWith(drive, Qt::CaseInsensitive)) return drive;
    }
    return {};
}

}  // namespace

#ifdef Q_OS_WIN

QStringList FakeFileSystem::unreadableDrives() {
    return {QStringLiteral("a:"), QStringLiteral("q:")};
}

QStringList FakeFileSystem::drives() const {
    QStringList result = unreadableDrives() + systemFileSystem().drives() + mounted_.keys();
    result.removeDuplicates();
    result.sort();
    return result;
}

QString FakeFileSystem::driveOf(const QString& path) const {
    if (const QString mounted = mountedDriveOf(path); !mounted.isEmpty()) return mounted;
    const QString drive = unreadableDriveOf(path);
    return drive.isEmpty() ? systemFileSystem().driveOf(path) : drive;
}

QString FakeFileSystem::startFolder(const QString& drive) const {
    if (mounted_.contains(drive)) return mounted_.value(drive);
    if (driveOf(current_) == drive) return current_;
    return drive.toUpper() + QLatin1Char('/');
}

#else

QStringList FakeFileSystem::unreadableDrives() {
    return {QStringLiteral("/media/nodisk")};
}

QStringList FakeFileSystem::drives() const {
    QStringList result = QStringList{QStringLiteral("/"), unreadable()} + mounted_.keys();
    result.removeDuplicates();
    return result;
}

QString FakeFileSystem::driveOf(const QString& path) const {
    if (const QString mounted = mountedDriveOf(path); !mounted.isEmpty()) return mounted;
    const QString drive = unreadableDriveOf(path);
    return drive.isEmpty() ? QStringLiteral("/") : drive;
}

QString FakeFileSystem::startFolder(const QString& drive) const {
    if (mounted_.contains(drive)) return mounted_.value(drive);
    return drive == unreadable() ? drive : current_;
}

#endif

bool FakeFileSystem::readable(const QString& folder) const {
    return unreadableDriveOf(folder).isEmpty() && systemFileSystem().readable(folder);
}

QStringList FakeFileSystem::folders(const QString& folder) const {
    return systemFileSystem().folders(folder);
}

QStringList FakeFileSystem::files(const QString& folder, const QString& pattern) const {
    QStringList names;
    for (const ListedFile& file : listFiles(folder, pattern)) names << file.name;
    return names;
}

QList<ListedFile> FakeFileSystem::listFiles(const QString& folder, const QString& pattern) const {
    QList<ListedFile> listed = systemFileSystem().listFiles(folder, pattern);
    for (const auto& [where, name] : added_) {
        if (where == folder && QDir::match(pattern, name)) listed.append({name, enginePath(name)});
    }
    return listed;
}

// The drive a path names or lies on, among the mounted ones; an empty text for none.
QString FakeFileSystem::mountedDriveOf(const QString& path) const {
    for (auto at = mounted_.cbegin(); at != mounted_.cend(); ++at) {
        const QString& folder = at.value();
        if (path.compare(at.key(), Qt::CaseInsensitive) == 0 || path == folder ||
            path.startsWith(folder + QLatin1Char('/')))
            return at.key();
    }
    return {};
}

FormTest::FormTest() {
    Runtime::clearMessages();
    Runtime::setEndProgramHook([this] { ++programEnds; });
    fs = std::make_unique<FakeFileSystem>(QDir(dir.path()).canonicalPath());
    form = std::make_unique<Form1>(*fs);
}

FormTest::~FormTest() {
    form.reset();
    Runtime::setEndProgramHook({});
    Runtime::clearMessages();
}

QWidget* FormTest::controlAt(QPoint pixel) {
    QWidget* hit = form->childAt(pixel);
    while (hit && hit->parentWidget() != form.get()) hit = hit->parentWidget();
    return hit;
}

void FormTest::showWindow() {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void FormTest::clickAt(QPoint pixel) {
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, pixel);
}

void FormTest::loadThroughPanel(const Questionnaire& q, const QString& name) {
    writeSnr(dir, name, q);
    form->Label17_Click();
    auto* list = control<FileListBox>("File");
    ASSERT_TRUE(control<DirListBox>("Dir")->setPath(QDir(dir.path()).canonicalPath()));
    // The lists read a folder when they move to it; the file was written after that.
    list->setPath(control<DirListBox>("Dir")->path());
    const auto found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    list->setCurrentItem(found.first());
    form->File_dblClick();
}

}  // namespace quillane::test
