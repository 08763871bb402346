#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

#include "filesystem.h"
#include "form1.h"
#include "questionnaire.h"
#include "testdata.h"

namespace quillane::test {

// Writes q as a questionnaire file named name into dir and returns its path.
QString writeSnr(const QTemporaryDir& dir, const QString& name, const Questionnaire& q);

// The real file system with drives added that cannot be read, and a chosen folder as the
// process's current one. Without drive letters the one added is the volume "/media/nodisk",
// beside "/". On Windows they are drive A (a floppy drive without a disk, the one the panel
// names) and drive Q, beside the system's own drives. A test may put a disk in a drive (mount)
// and files that are not on the disk in a folder's listing (addFile).
class FakeFileSystem : public FileSystem {
  public:
    explicit FakeFileSystem(QString current) : current_(std::move(current)) {}
    static QStringList unreadableDrives();
    static QString unreadable() { return unreadableDrives().front(); }

    // Makes drive readable, one of the unreadable ones or a new one: it starts at folder, a real
    // folder, and every path under folder lies on it.
    void mount(const QString& drive, const QString& folder) { mounted_.insert(drive, folder); }
    // Lists a file named name in folder beside the files really there.
    void addFile(const QString& folder, const QString& name) { added_.append({folder, name}); }

    QStringList drives() const override;
    QString driveOf(const QString& path) const override;
    QString startFolder(const QString& drive) const override;
    bool readable(const QString& folder) const override;
    QStringList folders(const QString& folder) const override;
    QStringList files(const QString& folder, const QString& pattern) const override;
    QList<ListedFile> listFiles(const QString& folder, const QString& pattern) const override;
    QString currentFolder() const override { return current_; }

  private:
    QString mountedDriveOf(const QString& path) const;

    QString current_;
    QMap<QString, QString> mounted_;            // drive, folder
    QList<std::pair<QString, QString>> added_;  // folder, name
};

// A window over the fake file system, started in a temporary folder; message boxes are
// answered by the test and the end of the program is only recorded.
class FormTest : public ::testing::Test {
  public:
    FormTest();
    ~FormTest() override;

    template <typename T = QWidget>
    T* control(const char* name) {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    // The shown control of the window that a press at this pixel reaches.
    QWidget* controlAt(QPoint pixel);
    // A click with the left button at a pixel of the window, through the platform's window.
    void clickAt(QPoint pixel);
    void showWindow();
    // Loads q through the file chooser, as a double click on its file would.
    void loadThroughPanel(const Questionnaire& q, const QString& name = "test.snr");

    QTemporaryDir dir;
    std::unique_ptr<FakeFileSystem> fs;
    std::unique_ptr<Form1> form;
    int programEnds = 0;
};

}  // namespace quillane::test
