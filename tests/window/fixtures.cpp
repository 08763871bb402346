#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>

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

QString FakeFileSystem::driveOf(const QString& path) const {
    return path.startsWith(unreadable()) ? unreadable() : QStringLiteral("/");
}

QString FakeFileSystem::startFolder(const QString& drive) const {
    return drive == unreadable() ? drive : current_;
}

bool FakeFileSystem::readable(const QString& folder) const {
    return !folder.startsWith(unreadable()) && systemFileSystem().readable(folder);
}

QStringList FakeFileSystem::folders(const QString& folder) const {
    return systemFileSystem().folders(folder);
}

QStringList FakeFileSystem::files(const QString& folder, const QString& pattern) const {
    return systemFileSystem().files(folder, pattern);
}

QList<ListedFile> FakeFileSystem::listFiles(const QString& folder, const QString& pattern) const {
    return systemFileSystem().listFiles(folder, pattern);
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
