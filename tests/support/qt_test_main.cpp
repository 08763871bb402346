// The main of the tests that need a Qt application: the window and its file lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <chrono>

#include "tests/support/gate.h"
#include "volumes/filesystem.h"

namespace {

// A modal dialog that no test answers would wait for a person forever, and the test run with
// it. One that is still up after a few seconds fails the test that opened it and is closed, so
// the run goes on and says which box it was.
void closeForgottenDialogs() {
    static QPointer<QWidget> seen;
    static int ticks = 0;
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != seen) {
            seen = modal;
            ticks = 0;
            return;
        }
        if (!modal || ++ticks < 5) return;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        ADD_FAILURE() << "a dialog nobody answered: \"" << qPrintable(modal->windowTitle()) << "\" "
                      << (box ? qPrintable(box->text()) : "");
        modal->close();
    });
    timer->start(1000);
}

}  // namespace

// The window tests run without a display; listing them (as CTest does) needs no application.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifndef Q_OS_WIN
    // The window shows texts in the code page of the locale; the tests expect the default one
    // whatever locale they run in, and a test of another page names its locale itself.
    qputenv("LC_ALL", "C.UTF-8");
#endif
    QApplication app(argc, argv);
    closeForgottenDialogs();
    // A real folder read slowly (a loaded machine, a sanitizer, Wine) is still a folder that
    // answers; the tests of a volume that never answers set the window's own limit themselves.
    quillane::test::windowsOwnVolumeLimit();
    quillane::setVolumeAnswerLimit(std::chrono::minutes(1));
    return RUN_ALL_TESTS();
}
