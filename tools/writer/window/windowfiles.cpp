// The window's files: New, Open, Reopen in Code Page, Save, Save As and Export, the prompt for
// unsaved changes before they go, a file dropped on the window, and closing. Reading and
// writing is the document's; here the window asks a person (through Dialogs) and shows what
// failed.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include "desktop/runtime.h"
#include "engine/systempage.h"
#include "tools/writer/window/dialogs.h"
#include "tools/writer/window/mainwindow.h"
#include "tools/writer/window/recentfiles.h"

namespace writer {
namespace {

// Whether a file is named as a source or a questionnaire file, for a drop to be taken; what it
// holds decides what it is (see Document::open).
bool namedAsOurs(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QStringLiteral("toml"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QStringLiteral("snr"), Qt::CaseInsensitive) == 0;
}

// The file a drop brings, when it brings one local source or questionnaire file.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QString path = data->urls().front().toLocalFile();
    return namedAsOurs(path) ? path : QString();
}

// The page a questionnaire file's texts are to be read in, asked with what each page makes of
// them and `first` chosen first; nothing when the person cancels. A file that holds no
// questionnaire file to show is not asked about: 0 lets Open say why, or read the source in it.
std::optional<int> chooseCodePage(const QString& path, int first, QWidget* parent) {
    const std::optional<quillane::Questionnaire> file = questionnaireAt(path);
    if (!file) return 0;
    return Dialogs::codePageFor(QDir::toNativeSeparators(path), codePageSamples(*file), first,
                                parent);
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
    // A source names its code page; a questionnaire file's texts are in one the person knows
    // when they see them, most likely the system's.
    const std::optional<int> page = chooseCodePage(path, quillane::systemCodePage(), this);
    if (!page || !openIn(path, *page)) return false;
    showQuestion(0);
    return true;
}

bool MainWindow::reopenInCodePage() {
    // Saving the changes names a source as the document's file: the questionnaire file is still
    // the one to read again.
    const QString path = document_.filePath();
    if (document_.fileKind() != snr::Kind::questionnaire || !maySetChangesAside()) return false;
    const std::optional<int> page = chooseCodePage(path, document_.draft().codePage, this);
    return page && openIn(path, *page);
}

void MainWindow::addReopenItem(QMenu& file) {
    QAction* reopen =
        file.addAction(tr("Reopen in Code &Page\u2026"), this, &MainWindow::reopenInCodePage);
    reopen->setStatusTip(tr("Read the questionnaire file again, its texts in another code page"));
    // Only a questionnaire file's texts are bytes to read again; a source holds its characters.
    const auto offer = [this, reopen] {
        reopen->setEnabled(document_.fileKind() == snr::Kind::questionnaire);
    };
    connect(&document_, &Document::fileStateChanged, reopen, offer);
    offer();
}

quillane::Result<std::monostate, QString> MainWindow::openWithoutAsking(const QString& path,
                                                                        int codePage) {
    auto opened = document_.open(path, codePage);
    if (opened.ok()) recent_->add(path);
    return opened;
}

bool MainWindow::openIn(const QString& path, int codePage) {
    const auto opened = openWithoutAsking(path, codePage);
    if (!opened.ok()) report(opened.error);
    return opened.ok();
}

bool MainWindow::save() {
    const QString path = document_.filePath();
    // A questionnaire file that was opened is exported, not saved over: its source needs a
    // name of its own.
    if (document_.fileKind() != snr::Kind::source) return saveAs();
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
