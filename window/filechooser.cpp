// The file chooser panel: the drive, folder and file lists, and Cancel. A double click on a
// questionnaire file loads it and shows its first question.

#include <QDir>
#include <QFile>
#include <filesystem>
#include <QPushButton>

#include "enginepath.h"
#include "filelists.h"
#include "form1.h"
#include "formlabel.h"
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
    msgres =
        Runtime::msgBox("error reading drive " + drive, Buttons::Ok, QStringLiteral("Error"), this);
    Drive->setDrive(kFallbackDrive);
}

void Form1::Dir_Change() {
    File->setPath(Dir->path());
}

// The player clears fileerr, loads the file and, when it loads, puts question 1 on show.
void Form1::File_dblClick() {
    showfl(false);
    const QString path =
        QDir::toNativeSeparators(Dir->path()) + QDir::separator() + File->fileName();
    player_.open(enginePath(path));
    if (!player_.fileerr()) {
        showqu(true);
    } else {
        showfl(true);
        Label3->setCaption(QString());
    }
}

void Form1::Command2_Click() {
    showfl(false);
    showqu(player_.loaded());
}

}  // namespace quillane
