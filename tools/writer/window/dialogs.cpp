/*
 * Puts each question to a person through a static Dialogs function that first records the
 * question, then gives a queued test answer if one waits, and shows the real dialog only when none
 * does. The queues live in one function-local Answers, so they last from test to test until
 * clear() swaps in empty ones. openPath and savePath draw on the same path queue, so queued paths
 * are taken in the order those questions are asked, whichever of the two asks.
 */
#include "tools/writer/window/dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QQueue>

#include "tools/writer/window/codepagechooser.h"

namespace writer {
namespace {

// One queue per kind of question, filled by the setNext functions and taken from the front; asked
// keeps every question in the order it came.
struct Answers {
    QQueue<Dialogs::Unsaved> unsaved;
    QQueue<QString> paths;
    QQueue<std::optional<int>> codePages;
    QQueue<bool> prints;
    QStringList asked;
};

// Made on first use, so the queues exist before any test puts an answer in them.
Answers& answers() {
    static Answers all;
    return all;
}

Dialogs::Unsaved runUnsaved(const QString& name, QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    QObject::tr("Save the changes to %1?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QObject::tr("Changes you do not save are lost."));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save:
            return Dialogs::Unsaved::save;
        case QMessageBox::Discard:
            return Dialogs::Unsaved::discard;
        // Any result but Save or Discard, the Cancel button among them, counts as Cancel.
        default:
            return Dialogs::Unsaved::cancel;
    }
}

std::optional<int> runCodePage(const QString& path, const std::vector<CodePageSample>& samples,
                               int first, QWidget* parent) {
    CodePageChooser chooser(path, samples, first, parent);
    // A rejected chooser gives nothing; an accepted one gives the current row's page, and choose()
    // has set a current row whenever the list has rows.
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    return chooser.chosenPage();
}

}  // namespace

Dialogs::Unsaved Dialogs::askUnsaved(const QString& name, QWidget* parent) {
    // Recorded before it is answered, so asked() also lists the questions a queued answer took and
    // that no person saw.
    answers().asked << QStringLiteral("unsaved ") + name;
    if (!answers().unsaved.isEmpty()) return answers().unsaved.dequeue();
    return runUnsaved(name, parent);
}

QString Dialogs::openPath(QWidget* parent, const QString& caption, const QString& filters) {
    answers().asked << QStringLiteral("open ") + caption;
    if (!answers().paths.isEmpty()) return answers().paths.dequeue();
    return QFileDialog::getOpenFileName(parent, caption, QString(), filters);
}

QString Dialogs::savePath(QWidget* parent, const QString& caption, const QString& suggested,
                          const QString& filters) {
    answers().asked << QStringLiteral("save ") + caption;
    if (!answers().paths.isEmpty()) return answers().paths.dequeue();
    return QFileDialog::getSaveFileName(parent, caption, suggested, filters);
}

std::optional<int> Dialogs::codePageFor(const QString& path,
                                        const std::vector<CodePageSample>& samples, int first,
                                        QWidget* parent) {
    answers().asked << QStringLiteral("codepage ") + path;
    if (!answers().codePages.isEmpty()) return answers().codePages.dequeue();
    return runCodePage(path, samples, first, parent);
}

bool Dialogs::askPrint(QPrinter& printer, QWidget* parent) {
    answers().asked << QStringLiteral("print ") + printer.docName();
    if (!answers().prints.isEmpty()) return answers().prints.dequeue();
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void Dialogs::setNextUnsaved(Unsaved answer) {
    answers().unsaved.enqueue(answer);
}

void Dialogs::setNextPath(const QString& path) {
    answers().paths.enqueue(path);
}

void Dialogs::setNextCodePage(std::optional<int> page) {
    answers().codePages.enqueue(page);
}

void Dialogs::setNextPrint(bool print) {
    answers().prints.enqueue(print);
}

const QStringList& Dialogs::asked() {
    return answers().asked;
}

void Dialogs::clear() {
    answers() = Answers{};
}

QString withSuffix(const QString& path, const QString& suffix) {
    // Only a name without a suffix gets one: "notes" with "pdf" becomes "notes.pdf", while
    // "notes.txt" stays as it is.
    return QFileInfo(path).suffix().isEmpty() ? path + u'.' + suffix : path;
}

}  // namespace writer
