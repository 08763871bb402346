#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

#include "engine/questionnaire.h"
#include "tests/support/fakefilesystem.h"
#include "tests/support/testdata.h"
#include "window/form1.h"

namespace quillane::test {

// Writes q as a questionnaire file named name into dir and returns its path.
QString writeSnr(const QTemporaryDir& dir, const QString& name, const Questionnaire& q);

// The drives a window test offers that cannot be read. Without drive letters it is the
// volume "/media/nodisk"; on Windows they are drive A (a floppy drive without a disk, the one
// the panel names) and drive Q.
QStringList unreadableDrives();
inline QString unreadableDrive() {
    return unreadableDrives().front();
}

// The file system of a window test: the real disk, with the unreadable drives beside the
// system's own, and a chosen folder as the process's current one. A test may put a disk in a
// drive (mount) and files that are not on the disk in a folder's listing (addFile).
std::shared_ptr<FakeFileSystem> diskWithUnreadableDrives(const QString& current);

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
    std::shared_ptr<FakeFileSystem> fs;
    std::unique_ptr<Form1> form;
    int programEnds = 0;
};

}  // namespace quillane::test
