#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <memory>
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
// names) and drive Q, beside the system's own drives.
class FakeFileSystem : public FileSystem {
  public:
    explicit FakeFileSystem(QString current) : current_(std::move(current)) {}
    static QStringList unreadableDrives();
    static QString unreadable() { return unreadableDrives().front(); }

    QStringList drives() const override;
    QString driveOf(const QString& path) const override;
    QString startFolder(const QString& drive) const override;
    bool readable(const QString& folder) const override;
    QStringList folders(const QString& folder) const override;
    QStringList files(const QString& folder, const QString& pattern) const override;
    QList<ListedFile> listFiles(const QString& folder, const QString& pattern) const override;
    QString currentFolder() const override { return current_; }

  private:
    QString current_;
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
