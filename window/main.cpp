// Starts the player: one window, no command line. Two environment variables serve the
// screenshot script: QUILLANE_OPEN names a questionnaire file to open as if picked from the
// file list, and QUILLANE_SCREENSHOT names a PNG file the window is saved to before it quits.

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "filelists.h"
#include "filesystem.h"
#include "firstframe.h"
#include "form1.h"

namespace {

// Opens the file the way a person would: folder list to its folder, file selected, double click.
void openForScreenshot(quillane::Form1& form, const QString& path) {
    const QFileInfo file(path);
    form.Label17_Click();
    auto* dir = form.findChild<quillane::DirListBox*>(QStringLiteral("Dir"));
    auto* list = form.findChild<quillane::FileListBox*>(QStringLiteral("File"));
    dir->setPath(file.absolutePath());
    const auto found = list->findItems(file.fileName(), Qt::MatchFixedString);
    if (!found.isEmpty()) list->setCurrentItem(found.first());
    emit list->dblClick();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillane"));
    quillane::Form1 form(quillane::systemFileSystem());
    quillane::watchFirstFrame(form);  // start-up benchmark only, see firstframe.h
    form.show();

    const QString open = qEnvironmentVariable("QUILLANE_OPEN");
    if (!open.isEmpty()) openForScreenshot(form, open);
    const QString shot = qEnvironmentVariable("QUILLANE_SCREENSHOT");
    if (!shot.isEmpty()) {
        QTimer::singleShot(800, &form, [&form, shot] {
            const int status = form.grab().save(shot, "PNG") ? 0 : 1;
            QApplication::exit(status);
        });
    }
    return app.exec();
}
