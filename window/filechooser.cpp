// The file chooser panel: the drive, folder and file lists, and Cancel. A double click on a
// questionnaire file loads it and shows its first question.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <filesystem>

#include "desktop/runtime.h"
#include "engine/reader.h"
#include "forms/formlabel.h"
#include "volumes/enginepath.h"
#include "volumes/filelists.h"
#include "volumes/filesystem.h"
#include "volumes/volumedoor.h"
#include "window/form1.h"

namespace quillane {
namespace {

// Tells why a file did not load, once the panel is back: the file it tried and the reason.
int reportLoadFailure(const QString& name, const QString& why, QWidget* parent) {
    const QString prompt = name + QStringLiteral(" could not be opened:\n") + why;
    return Runtime::msgBox(prompt, Buttons::Ok, QStringLiteral("Quillane - Problem"), parent);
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
    msgres =
        Runtime::msgBox("error reading drive " + drive, Buttons::Ok, QStringLiteral("Error"), this);
    Drive->setDrive(fallbackDrive());
}

void Form1::Dir_Change() {
    File->setPath(Dir->path());
}

// The file is opened by the name the system stores, which may not read in its encoding. The
// name is taken before the panel hides: shown again, the lists read their folder anew, and a
// file gone by then is no longer selected, though it is the one that was tried.
void Form1::File_dblClick() {
    // With no file chosen the path names the folder, and so does the message.
    const QString name =
        File->fileName().isEmpty() ? QDir::toNativeSeparators(Dir->path()) : File->fileName();
    loadFile(chosenFilePath(), name);
}

// The folder list's path, a separator and the selected name as stored: two separators at a
// root, and the bare folder with nothing selected.
std::filesystem::path Form1::chosenFilePath() const {
    std::filesystem::path path =
        enginePath(QDir::toNativeSeparators(Dir->path()) + QDir::separator());
    path += File->nativeName();
    return path;
}

// The player clears fileerr, loads the file and, when it loads, puts question 1 on show.
void Form1::loadFile(const std::filesystem::path& path, const QString& name) {
    showfl(false);
    // A volume that does not answer within the limit is a file that cannot be read.
    auto bytes = door_->fileBytes(path);
    const OpenResult opened = player_.open(readQuestionnaire(
        bytes ? std::move(*bytes)
              : Result<std::string, FileError>::failure({FileError::Problem::CannotRead, {}, {}})));
    if (!player_.fileerr()) {
        showqu(true);
        return;
    }
    showFailedLoad(name, QString::fromStdString(loadFailureSentence(opened.error)));
}

void Form1::showFailedLoad(const QString& name, const QString& why) {
    showfl(true);
    Label3->setCaption(QString());
    msgres = reportLoadFailure(name, why, this);
}

void Form1::Command2_Click() {
    showfl(false);
    showqu(player_.loaded());
}

}  // namespace quillane
