// Fitting the window to the screen it opens on, and remembering how a person arranged it: the
// window's size and place, the docks, the splitters of both pages and whether the preview shows.
#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "tools/writer/outcomechart.h"
#include "tools/writer/window/bandeditor.h"
#include "tools/writer/window/mainwindow.h"
#include "tools/writer/window/previewpane.h"
#include "tools/writer/window/writersettings.h"

namespace writer {
namespace {

// The size the window opens at where the screen has room for it.
constexpr QSize kRoomySize{1240, 820};
// Room for the title bar and borders a window manager puts round the window, before it is shown
// and its frame is known.
constexpr QSize kFrameAllowance{16, 64};
// Narrower than this, the question's editor and the preview do not both fit beside the list.
constexpr int kWidthForPreview = 1180;

const QString kGeometry = QStringLiteral("window/geometry");
const QString kState = QStringLiteral("window/state");
const QString kQuestionsSplit = QStringLiteral("window/questionsSplit");
const QString kResultsSplit = QStringLiteral("window/resultsSplit");
const QString kPreview = QStringLiteral("window/preview");

}  // namespace

// The size the window opens at on a fresh start: as roomy as the screen allows, centred in it.
void MainWindow::fitToScreen() {
    const QRect free = freeArea();
    const QSize size = kRoomySize.boundedTo(free.size() - frameSize());
    arrangeResults(size.width());
    resize(size);
    move(free.center() -
         QPoint(size.width() + frameSize().width(), size.height() + frameSize().height()) / 2);
    keepWithin(free);
    previewAction_->setChecked(free.width() >= kWidthForPreview);
}

// The free area of the screen the window is on: the screen less its panels and task bar.
QRect MainWindow::freeArea() const {
    const QScreen* on = screen();
    return on ? on->availableGeometry() : QRect(QPoint(), kRoomySize + kFrameAllowance);
}

// The title bar and borders the window manager puts round the window: known once the window is
// shown, an allowance for them before.
QSize MainWindow::frameSize() const {
    const QSize frame = frameGeometry().size() - size();
    return frame.width() > 0 && frame.height() > 0 ? frame : kFrameAllowance;
}

// The window, frame and all, within the free area: no larger than it, and moved in where it
// lies outside, as an arrangement kept from a larger screen would.
void MainWindow::keepWithin(const QRect& free) {
    const QSize frame = frameSize();
    resize(size().boundedTo(free.size() - frame));
    // The window may be larger than asked for (its fields' least size): it keeps its top left
    // corner on the screen, and what does not fit goes past the right and the bottom.
    const QSize outer = size() + frame;
    const auto within = [](int at, int first, int last) {
        return std::max(first, std::min(at, last));
    };
    move(within(x(), free.left(), free.right() + 1 - outer.width()),
         within(y(), free.top(), free.bottom() + 1 - outer.height()));
}

// The frame the window manager puts round the window is known once the window is shown: the
// window is fitted again with it, as the allowance made for it may have been short.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (std::exchange(shown_, true)) return;
    QTimer::singleShot(0, this, [this] { keepWithin(freeArea()); });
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
        keepWithin(freeArea());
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
