// The window's menus with the platform's shortcuts, and the procedures that are not about the
// draft's files: stepping between questions, Try it, the chart's picture, Help and About.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "desktop/runtime.h"
#include "tools/writer/outcomechart.h"
#include "tools/writer/papercontent.h"
#include "tools/writer/window/dialogs.h"
#include "tools/writer/window/helpfile.h"
#include "tools/writer/window/helpwindow.h"
#include "tools/writer/window/mainwindow.h"
#include "tools/writer/window/paperdialog.h"
#include "tools/writer/window/questionlist.h"
#include "tools/writer/window/recentfiles.h"
#include "tools/writer/window/redokeys.h"

namespace writer {
namespace {

// Leaves the keys of some of the menus' actions to the menus wherever the focus is in the
// window. A text field would keep Undo and Redo for its own typing, which the document holds as
// steps anyway, so an addition or a move made just before could not be undone from the keyboard;
// the page tabs and some fields take Ctrl+Page Up and Down for their own moves.
class MenuKeys final : public QObject {
  public:
    MenuKeys(QWidget* window, QList<QAction*> actions)
        : QObject(window), window_(window), actions_(std::move(actions)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(
            QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        // Ignored, the override lets the shortcut through to the menu's action.
        return std::any_of(actions_.begin(), actions_.end(), [&](const QAction* action) {
            return action->shortcuts().contains(pressed);
        });
    }

  private:
    QWidget* window_;
    QList<QAction*> actions_;
};

// Save As has no key of its own where the platform gives it none (Windows, or a desktop Qt has
// no scheme for); Ctrl+Shift+S is then the one programs there use.
QList<QKeySequence> saveAsKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (keys.isEmpty()) keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    return keys;
}

// Shows the question step places after the current one; past the first or the last nothing
// happens, as the player's own arrows do nothing there.
void stepQuestion(MainWindow& window, int step) {
    const int question = window.questionList().currentRow() + step;
    if (question >= 0 && question < window.questionList().count()) window.showQuestion(question);
}

// Shows the guide in the writer's own help window (one for the window, brought to the front
// when it is open already), or says where it was looked for.
void openHelp(QWidget* window) {
    const QStringList places = HelpFile::candidates(QCoreApplication::applicationDirPath());
    const QString help = HelpFile::find(places);
    if (help.isEmpty()) {
        quillane::Runtime::msgBox(
            QObject::tr("The help (writer.md) was not found. The writer looked in:\n%1")
                .arg(QDir::toNativeSeparators(places.join(u'\n'))),
            quillane::Buttons::Ok, QCoreApplication::applicationName(), window);
        return;
    }
    auto* shown = window->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!shown) shown = new HelpWindow(window);
    if (!shown->showGuide(help)) {
        quillane::Runtime::msgBox(
            QObject::tr("The help, %1, cannot be read.").arg(QDir::toNativeSeparators(help)),
            quillane::Buttons::Ok, QCoreApplication::applicationName(), window);
        return;
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void addHelpMenu(MainWindow& window) {
    QMenu* help = window.menuBar()->addMenu(QObject::tr("&Help"));
    const QString name = QCoreApplication::applicationName();
    QAction* contents = help->addAction(QObject::tr("%1 &Help").arg(name), &window,
                                        [&window] { openHelp(&window); });
    contents->setShortcut(Qt::Key_F1);
    contents->setStatusTip(QObject::tr("Show the writer's guide"));
    help->addAction(QObject::tr("&About %1").arg(name), &window, [&window, name] {
        quillane::Runtime::msgBox(
            QObject::tr("%1 %2\nWrites questionnaires for the Quillane player.")
                .arg(name, QCoreApplication::applicationVersion()),
            quillane::Buttons::Ok, QObject::tr("About %1").arg(name), &window);
    });
}

}  // namespace

void MainWindow::createMenus() {
    createFileMenu();
    createEditMenu();
    createViewMenu();
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    QAction* tryAction = tools->addAction(tr("&Try It in the Player"), this, &MainWindow::tryIt);
    tryAction->setShortcut(Qt::Key_F5);
    tryAction->setStatusTip(
        tr("Open the questionnaire as it stands in the player, at the question on show"));
    addHelpMenu(*this);
}

void MainWindow::createFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, this, &MainWindow::newFile);
    file->addAction(tr("&Open\u2026"), QKeySequence::Open, this, &MainWindow::openFile);
    QMenu* recentMenu = file->addMenu(tr("Open &Recent"));
    recent_ = new RecentFiles(*recentMenu, this);
    connect(recent_, &RecentFiles::chosen, this, [this](const QString& path) {
        if (maySetChangesAside()) openPath(path);
    });
    addReopenItem(*file);
    file->addSeparator();
    file->addAction(tr("&Save"), QKeySequence::Save, this, &MainWindow::save);
    QAction* saveAsAction = file->addAction(tr("Save &As\u2026"), this, &MainWindow::saveAs);
    saveAsAction->setShortcuts(saveAsKeys());
    new MenuKeys(this, {saveAsAction});
    // Not Ctrl+E: on X11 a text field takes that for the end of its line, so it would never
    // reach the menu while a writer types.
    file->addAction(tr("&Export\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), this,
                    &MainWindow::exportFile);
    file->addAction(tr("Save &Chart as PNG\u2026"), this, &MainWindow::saveChart);
    file->addSeparator();
    file->addAction(tr("&Print\u2026"), QKeySequence::Print, this, [this] { printPaper(); });
    file->addAction(tr("Export P&DF\u2026"), this, [this] { exportPdf(); });
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
    quit->setMenuRole(QAction::QuitRole);
}

void MainWindow::createEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = document_.undoStack().createUndoAction(this, tr("&Undo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = document_.undoStack().createRedoAction(this, tr("&Redo"));
    redo->setShortcuts(redoKeys());
    edit->addAction(undo);
    edit->addAction(redo);
    new MenuKeys(this, {undo, redo});
}

void MainWindow::createViewMenu() {
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("&Questions"), QKeySequence(Qt::CTRL | Qt::Key_1), this,
                    [this] { showQuestion(questionList_->currentRow()); });
    view->addAction(tr("&Results"), QKeySequence(Qt::CTRL | Qt::Key_2), this,
                    &MainWindow::showResults);
    view->addSeparator();
    QAction* next = view->addAction(tr("&Next Question"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                                    this, [this] { stepQuestion(*this, 1); });
    QAction* previous =
        view->addAction(tr("&Previous Question"), QKeySequence(Qt::CTRL | Qt::Key_PageUp), this,
                        [this] { stepQuestion(*this, -1); });
    new MenuKeys(this, {next, previous});
    view->addSeparator();
    view->addAction(previewAction_);
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        view->addAction(dock->toggleViewAction());
}

bool MainWindow::tryIt() {
    const auto tried = launcher_.tryIt(document_, stem(), std::max(0, questionList_->currentRow()));
    if (!tried.ok()) report(tried.error);
    return tried.ok();
}

bool MainWindow::printPaper() {
    return openPaper(PaperPurpose::print);
}

bool MainWindow::exportPdf() {
    return openPaper(PaperPurpose::pdf);
}

bool MainWindow::openPaper(PaperPurpose purpose) {
    // The verdict on show has analysed the questionnaire already.
    const quillane::Questionnaire q = document_.questionnaire();
    const std::optional<snr::Analysis> analysis = document_.analysis();
    const int page = document_.draft().codePage;
    PaperDialog dialog(analysis ? paperContent(q, page, *analysis) : paperContent(q, page), purpose,
                       stem(), this);
    return dialog.exec() == QDialog::Accepted;
}

bool MainWindow::saveChart() {
    const QString path =
        Dialogs::savePath(this, tr("Save the Chart"), stem() + QStringLiteral("-chart.png"),
                          tr("PNG pictures (*.png)"));
    if (path.isEmpty()) return false;
    const auto saved = chart_->savePicture(path);
    if (!saved.ok()) report(saved.error);
    return saved.ok();
}

}  // namespace writer
