// The window's menus with the platform's shortcuts, and the procedures that are not about the
// draft's files: Try it, the chart's picture and About.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "dialogs.h"
#include "mainwindow.h"
#include "outcomechart.h"
#include "questionlist.h"
#include "recentfiles.h"
#include "runtime.h"

namespace writer {
namespace {

// Leaves the keys of Undo and Redo to the window's Edit menu wherever the focus is in it. A text
// field would keep them for its own typing, which the document holds as steps anyway, and an
// addition or a move made just before could then not be undone from the keyboard.
class DocumentUndoKeys final : public QObject {
  public:
    explicit DocumentUndoKeys(QWidget* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ignored, the override lets the shortcut through to the menu's action.
        return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
    }

  private:
    QWidget* window_;
};

}  // namespace

void MainWindow::createMenus() {
    createFileMenu();
    createEditMenu();
    createViewMenu();
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    QAction* tryAction = tools->addAction(tr("&Try It in the Player"), this, &MainWindow::tryIt);
    tryAction->setShortcut(Qt::Key_F5);
    tryAction->setStatusTip(tr("Open the questionnaire as it stands in the player"));
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About %1").arg(QCoreApplication::applicationName()), this, [this] {
        quillane::Runtime::msgBox(
            tr("%1 %2\nWrites questionnaires for the Quillane player.")
                .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()),
            quillane::Buttons::Ok, tr("About %1").arg(QCoreApplication::applicationName()), this);
    });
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
    file->addAction(tr("Save &As\u2026"), QKeySequence::SaveAs, this, &MainWindow::saveAs);
    // Not Ctrl+E: on X11 a text field takes that for the end of its line, so it would never
    // reach the menu while a writer types.
    file->addAction(tr("&Export\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), this,
                    &MainWindow::exportFile);
    file->addAction(tr("Save &Chart as PNG\u2026"), this, &MainWindow::saveChart);
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
    quit->setMenuRole(QAction::QuitRole);
}

void MainWindow::createEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = document_.undoStack().createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = document_.undoStack().createRedoAction(this, tr("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    new DocumentUndoKeys(this);
}

void MainWindow::createViewMenu() {
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("&Questions"), QKeySequence(Qt::CTRL | Qt::Key_1), this,
                    [this] { showQuestion(questionList_->currentRow()); });
    view->addAction(tr("&Results"), QKeySequence(Qt::CTRL | Qt::Key_2), this,
                    &MainWindow::showResults);
    view->addSeparator();
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        view->addAction(dock->toggleViewAction());
}

bool MainWindow::tryIt() {
    const auto tried = launcher_.tryIt(document_, stem());
    if (!tried.ok()) report(tried.error);
    return tried.ok();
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
