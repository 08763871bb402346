// Fitting the window to the screen it opens on, and remembering how a person arranged it: the
// window's size and place, the docks, the splitters of both pages and whether the preview shows.
#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

#include "tools/writer/outcomechart.h"
#include "tools/writer/window/bandeditor.h"
#include "tools/writer/window/mainwindow.h"
#include "tools/writer/window/previewpane.h"
#include "tools/writer/window/writersettings.h"

namespace writer {
namespace {

// The size the window opens at where the screen has room for it.
constexpr QSize kRoomySize{1240, 820};
// Narrower than this, the question's editor and the preview do not both fit beside the list.
constexpr int kWidthForPreview = 1180;

const QString kGeometry = QStringLiteral("window/geometry");
const QString kState = QStringLiteral("window/state");
const QString kQuestionsSplit = QStringLiteral("window/questionsSplit");
const QString kResultsSplit = QStringLiteral("window/resultsSplit");
const QString kPreview = QStringLiteral("window/preview");

}  // namespace

// Within the screen's free area, less room for the window's frame.
void MainWindow::fitToScreen() {
    const QScreen* on = screen();
    const QRect free = on ? on->availableGeometry() : QRect(QPoint(), kRoomySize);
    const QSize size = kRoomySize.boundedTo(free.size() - QSize(16, 48));
    arrangeResults(size.width());
    resize(size);
    move(free.center() - QPoint(size.width() / 2, size.height() / 2));
    previewAction_->setChecked(free.width() >= kWidthForPreview);
}

// The splitters first, then the window's size; the bands and the chart are arranged for the
// width restored, as a splitter's state would otherwise hold the window to its old arrangement.
void MainWindow::restoreLayout() {
    QSettings settings = writerSettings();
    if (settings.contains(kQuestionsSplit))
        questionsSplit_->restoreState(settings.value(kQuestionsSplit).toByteArray());
    if (settings.contains(kResultsSplit))
        resultsSplit_->restoreState(settings.value(kResultsSplit).toByteArray());
    if (settings.contains(kPreview)) previewAction_->setChecked(settings.value(kPreview).toBool());
    if (settings.contains(kGeometry)) {
        const QByteArray geometry = settings.value(kGeometry).toByteArray();
        resultsSplit_->setOrientation(Qt::Vertical);
        restoreGeometry(geometry);
        arrangeResults(width());
    }
    if (settings.contains(kState)) restoreState(settings.value(kState).toByteArray());
}

void MainWindow::saveLayout() const {
    QSettings settings = writerSettings();
    settings.setValue(kGeometry, saveGeometry());
    settings.setValue(kState, saveState());
    settings.setValue(kQuestionsSplit, questionsSplit_->saveState());
    settings.setValue(kResultsSplit, resultsSplit_->saveState());
    settings.setValue(kPreview, previewAction_->isChecked());
}

// The bands and the chart stand side by side where the window is wide enough for both, and
// the chart goes under the bands where it is not, so a narrow screen still shows every column.
void MainWindow::arrangeResults(int width) {
    const int sideBySide = bandEditor_->minimumSizeHint().width() +
                           chart_->minimumSizeHint().width() + resultsSplit_->handleWidth() + 48;
    const auto orientation = width >= sideBySide ? Qt::Horizontal : Qt::Vertical;
    if (resultsSplit_->orientation() != orientation) resultsSplit_->setOrientation(orientation);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    arrangeResults(width());
}

// The preview can be put away where the screen is narrow, and the fields take its room.
void MainWindow::createPreviewAction() {
    previewAction_ = new QAction(tr("Show the &Preview"), this);
    previewAction_->setCheckable(true);
    previewAction_->setChecked(true);
    previewAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));
    previewAction_->setStatusTip(tr("Show the question as the player shows it, beside its fields"));
    connect(previewAction_, &QAction::toggled, preview_, &QWidget::setVisible);
}

}  // namespace writer
