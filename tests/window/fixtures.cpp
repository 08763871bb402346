/*
 * Sets up window tests. Questionnaire files are written into the test's temporary folder, and the
 * fake file system is the real disk plus drives that cannot be read. FormTest clears the recorded
 * message boxes, counts program ends through a hook and builds the window over that file system;
 * teardown goes in the reverse order. loadThroughPanel drives the file chooser the way a person
 * would: open the panel, move the lists to the folder, select the file, double-click it.
 */
#include "tests/window/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>

#include "desktop/runtime.h"
#include "engine/writer.h"
#include "volumes/filelists.h"

namespace quillane::test {

QString writeSnr(const QTemporaryDir& dir, const QString& name, const Questionnaire& q) {
    const std::string bytes = fileBytes(q);
    const QString path = dir.filePath(name);
    QFile file(path);
    // EXPECT rather than ASSERT, so a failed open is reported but the path is still returned to
    // the caller.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    return path;
}

#ifdef Q_OS_WIN

QStringList unreadableDrives() {
    return {QStringLiteral("a:"), QStringLiteral("q:")};
}

#else

QStringList unreadableDrives() {
    return {QStringLiteral("/media/nodisk")};
}

#endif

std::shared_ptr<FakeFileSystem> diskWithUnreadableDrives(const QString& current) {
    auto fs = std::make_shared<FakeFileSystem>();
    fs->onDisk = true;
    fs->current = current;
#ifdef Q_OS_WIN
    // A drive letter starts at its root, "C:/", unless the current folder lies on it.
    for (const QString& drive : systemFileSystem()->drives())
        fs->roots.insert(drive, drive.toUpper() + QLatin1Char('/'));
    // The system's drives may include a: or q:, so the duplicates are removed and the list sorted
    // into one ordered drive list.
    fs->driveList = unreadableDrives() + systemFileSystem()->drives();
    fs->driveList.removeDuplicates();
    fs->driveList.sort();
#else
    fs->driveList = QStringList{QStringLiteral("/")} + unreadableDrives();
#endif
    // Marking each drive locked is what makes picking it fail.
    for (const QString& drive : unreadableDrives()) fs->locked.insert(drive);
    return fs;
}

FormTest::FormTest() {
    Runtime::clearMessages();
    Runtime::setEndProgramHook([this] { ++programEnds; });
    // The canonical path matches what the folder list reports, which the tests compare against.
    fs = diskWithUnreadableDrives(QDir(dir.path()).canonicalPath());
    form = std::make_unique<Form1>(fs);
}

FormTest::~FormTest() {
    // The window goes before the hook is cleared, so a program end during teardown still reaches
    // this fixture's counter.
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
