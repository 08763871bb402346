// The file chooser panel: the drive, folder and file lists, and Cancel. A double click on a
// questionnaire file loads it and shows its first question.

#include <QDir>
#include <QPushButton>
#include <filesystem>

#include "filelists.h"
#include "form1.h"
#include "formlabel.h"
#include "reader.h"
#include "runtime.h"

namespace quillane {
namespace {

// Where a volume cannot be read, the drive list goes back to this one. Windows has drive
// letters and goes back to C; elsewhere every volume hangs under the root folder.
#ifdef Q_OS_WIN
const QString kFallbackDrive = QStringLiteral("c:");
#else
const QString kFallbackDrive = QStringLiteral("/");
#endif

// The path as the engine opens it. Windows names files in UTF-16, so there the path is made
// from the UTF-16 text itself: through the ANSI code page, a name with a character outside it
// could not be opened. Elsewhere names are bytes, UTF-8 by convention.
std::filesystem::path enginePath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(path.toStdString());
#endif
}

}  // namespace

// The lists and Cancel are built the first time they are shown; until then there is nothing of
// them to hide.
void Form1::showfl(bool show) {
    if (show && !Drive) createPanel();
    if (Drive) {
        Drive->setVisible(show);
        Dir->setVisible(show);
        File->setVisible(show);
        Command2->setVisible(show);
    }
    Label4->setVisible(show);
}

void Form1::Label17_Click() {
    showqu(false);
    showfl(true);
}

// Moving the folder list raises Dir_Change, which moves the file list. An unreadable volume
// is named in a message and the lists go back to the fallback drive; on Windows only drive A
// is named, as a floppy drive without a disk is the one case worth a word there.
void Form1::Drive_Change() {
    const QString drive = Drive->drive();
    if (Dir->setPath(drive)) return;
#ifdef Q_OS_WIN
    if (drive != QLatin1String("a:")) return;
#endif
    player_.msgres =
        Runtime::msgBox("error reading drive " + drive, Buttons::Ok, QStringLiteral("Error"), this);
    Drive->setDrive(kFallbackDrive);
}

void Form1::Dir_Change() {
    File->setPath(Dir->path());
}

void Form1::File_dblClick() {
    showfl(false);
    player_.fileerr = false;
    const QString path =
        QDir::toNativeSeparators(Dir->path()) + QDir::separator() + File->fileName();
    openfile(player_, enginePath(path));
    if (!player_.fileerr) {
        player_.qnum = 0;
        showqu(true);
    } else {
        showfl(true);
        Label3->setCaption(QString());
    }
}

void Form1::Command2_Click() {
    showfl(false);
    showqu(player_.loaded);
}

}  // namespace quillane
