// The window's files: New, Open, Save, Save As and Export, the prompt for unsaved changes before
// they go, a file dropped on the window, and closing. Reading and writing is the document's;
// here the window asks a person (through Dialogs) and shows what failed.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include "dialogs.h"
#include "mainwindow.h"
#include "recentfiles.h"
#include "runtime.h"

namespace writer {
namespace {

bool isSource(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("toml"), Qt::CaseInsensitive) == 0;
}

bool isQuestionnaireFile(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("snr"), Qt::CaseInsensitive) == 0;
}

// The path with the suffix given when it has none.
QString withSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().isEmpty() ? path + u'.' + suffix : path;
}

// The file a drop brings, when it brings one local source or questionnaire file.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QString path = data->urls().front().toLocalFile();
    return isSource(path) || isQuestionnaireFile(path) ? path : QString();
}

}  // namespace

void MainWindow::report(const QString& text) {
    quillane::Runtime::msgBox(text, quillane::Buttons::Ok, QCoreApplication::applicationName(),
                              this);
}

bool MainWindow::maySetChangesAside() {
    if (!document_.isModified()) return true;
    switch (Dialogs::askUnsaved(displayName(), this)) {
        case Dialogs::Unsaved::save:
            return save();
        case Dialogs::Unsaved::discard:
            return true;
        case Dialogs::Unsaved::cancel:
            break;
    }
    return false;
}

void MainWindow::newFile() {
    if (!maySetChangesAside()) return;
    document_.newDraft();
    showQuestion(0);
}

bool MainWindow::openFile() {
    if (!maySetChangesAside()) return false;
    const QString path = Dialogs::openPath(
        this, tr("Open a Questionnaire"),
        tr("Questionnaires (*.toml *.snr);;Sources (*.toml);;Questionnaire files (*.snr);;"
           "All files (*)"));
    return !path.isEmpty() && openPath(path);
}

bool MainWindow::openPath(const QString& path) {
    int codePage = 0;
    // A source names its code page; a questionnaire file's texts are in one the person knows.
    if (!isSource(path)) {
        const std::optional<int> page = Dialogs::codePageFor(QDir::toNativeSeparators(path), this);
        if (!page) return false;
        codePage = *page;
    }
    const auto opened = document_.open(path, codePage);
    if (!opened.ok()) {
        report(opened.error);
        return false;
    }
    recent_->add(path);
    showQuestion(0);
    return true;
}

bool MainWindow::save() {
    const QString path = document_.filePath();
    // A questionnaire file that was opened is exported, not saved over: its source needs a
    // name of its own.
    if (path.isEmpty() || !isSource(path)) return saveAs();
    return saveTo(path);
}

bool MainWindow::saveAs() {
    const QString folder = QFileInfo(document_.filePath()).absolutePath();
    const QString suggested = document_.filePath().isEmpty()
                                  ? stem() + QStringLiteral(".toml")
                                  : QDir(folder).filePath(stem() + QStringLiteral(".toml"));
    const QString path = Dialogs::savePath(this, tr("Save the Source"), suggested,
                                           tr("Questionnaire sources (*.toml)"));
    return !path.isEmpty() && saveTo(withSuffix(path, QStringLiteral("toml")));
}

bool MainWindow::saveTo(const QString& path) {
    const auto saved = document_.save(path);
    if (!saved.ok()) {
        report(saved.error);
        return false;
    }
    recent_->add(path);
    return true;
}

bool MainWindow::exportFile() {
    // Asking for a name would be in vain: say straight away what stops the export.
    if (const auto bytes = document_.packed(); !bytes.ok()) {
        report(tr("The questionnaire cannot be exported while snr finds errors in it:\n") +
               bytes.error);
        return false;
    }
    QString path =
        Dialogs::savePath(this, tr("Export the Questionnaire File"),
                          stem() + QStringLiteral(".snr"), tr("Questionnaire files (*.snr)"));
    if (path.isEmpty()) return false;
    path = withSuffix(path, QStringLiteral("snr"));
    const auto exported = document_.exportTo(path);
    if (!exported.ok()) report(exported.error);
    return exported.ok();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (maySetChangesAside())
        event->accept();
    else
        event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    if (maySetChangesAside()) openPath(path);
}

}  // namespace writer
