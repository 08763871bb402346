// Opening a file from outside the panel: a file dropped on the window, or named when the
// program starts. Both go the way of a double click in the file list, so a load that fails
// ends the same way; the file is opened by the path given, whether or not the list shows it,
// so a failure says why that file failed.

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include "volumes/enginepath.h"
#include "volumes/filelists.h"
#include "volumes/filesystem.h"
#include "window/form1.h"

namespace quillane {
namespace {

// The questionnaire file a drop carries: one local file named *.snr in any letter case, or
// nothing.
QString droppedQuestionnaire(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return Form1::offersName(path) ? path : QString();
}

// How a file name is found in the file list: Windows takes a name in any letter case for the
// file it names, so "QUIZ.SNR" opens quiz.snr there.
#ifdef Q_OS_WIN
constexpr Qt::MatchFlags kFileNameMatch = Qt::MatchFixedString;
#else
constexpr Qt::MatchFlags kFileNameMatch = Qt::MatchFixedString | Qt::MatchCaseSensitive;
#endif

}  // namespace

bool Form1::offersName(const QString& path) {
    return nameMatches(QFileInfo(path).fileName(), filePattern());
}

void Form1::openPath(const QString& path) {
    Label17_Click();
    showFolderOf(path);
    const QString name = QDir::toNativeSeparators(path);
    if (offersName(path)) {
        // The list's entry holds the name as the system stores it, which a path read from the
        // command line may not spell; a file the list does not show is tried by the path.
        const bool listed = !File->fileName().isEmpty();
        loadFile(listed ? chosenFilePath() : enginePath(QFileInfo(path).absoluteFilePath()), name);
        return;
    }
    player_.refuse();
    showFailedLoad(
        name, QCoreApplication::translate("Player",
                                          "the player opens only questionnaire files, whose names "
                                          "end in .snr."));
}

void Form1::showFolderOf(const QString& path) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    if (const std::optional<QString> drive = door_->driveOf(folder)) Drive->setDrive(*drive);
    File->clearSelection();
    if (!Dir->setPath(folder)) return;
    // The folder may be the one on show already, listed before the file was there.
    File->setPath(Dir->path());
    const auto found = File->findItems(file.fileName(), kFileNameMatch);
    if (!found.isEmpty()) File->setCurrentItem(found.front());
}

// Refusing the drag-enter is what makes the pointer say that the window takes no such drop.
void Form1::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedQuestionnaire(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
    const QString path = droppedQuestionnaire(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    openPath(path);
}

}  // namespace quillane
