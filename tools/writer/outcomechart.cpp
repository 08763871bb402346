/*
 * Shows the chart chartData builds from an analysis, or the sentence emptyReason picks, and keeps
 * a current bar index that keys, clicks and focus changes move. Layout is worked out again from
 * the widget's size and font on each paint or hit test rather than stored. Each change of data or
 * of the current bar is announced to assistive tools.
 */
#include "tools/writer/outcomechart.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "desktop/picture.h"
#include "tools/writer/chartaccessible.h"
#include "tools/writer/chartpainter.h"

namespace writer {

namespace {

// Translated where they are shown, in the language installed by then.
const char* const kUnreadable = QT_TRANSLATE_NOOP(
    "writer::OutcomeChart",
    "Nothing to chart: the questionnaire cannot be read as it stands. The findings say what to "
    "change.");
const char* const kNoTotals = QT_TRANSLATE_NOOP(
    "writer::OutcomeChart",
    "Nothing to chart: a question has no answer a respondent can choose, so the questionnaire "
    "can never be submitted and no total is reached.");

}  // namespace

OutcomeChart::OutcomeChart(QWidget* parent) : QWidget(parent) {
    installChartAccessible();
    setAccessibleName(tr("Outcome chart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    setAnalysis(std::nullopt);
}

void OutcomeChart::setAnalysis(const std::optional<snr::Analysis>& analysis,
                               const QString& reason) {
    // The current bar is remembered by its total, not its index, so the same total stays current
    // when bars appear or vanish around it.
    const std::optional<int> was =
        current_ < barCount() ? std::optional(data_->bars[current_].total) : std::nullopt;
    data_ = analysis ? std::optional(chartData(*analysis)) : std::nullopt;
    reason_ = reason;
    // With no bar before, the index resets to 0.
    current_ = was ? barFrom(*was) : 0;
    announceChartReset(*this);
    setAccessibleDescription(data_ && !data_->bars.empty()
                                 ? QString::fromStdString(describeChart(*data_))
                                 : emptyReason());
    updateGeometry();  // more bands or legend lines need more room
    update();
}

QString OutcomeChart::emptyReason() const {
    // With no data a given reason wins over the general sentence; with bars, the empty result
    // tells draw to paint the chart.
    if (!data_) return reason_.isEmpty() ? tr(kUnreadable) : reason_;
    return data_->bars.empty() ? tr(kNoTotals) : QString();
}

int OutcomeChart::barFrom(int total) const {
    if (barCount() == 0) return 0;
    // Needs the bars sorted by total. Example: totals 2, 5, 9 and a remembered 6 give index 2
    // (total 9); a remembered 12 lands past the end and is clamped to 2, the last bar.
    const auto next = std::lower_bound(data_->bars.begin(), data_->bars.end(), total,
                                       [](const ChartBar& bar, int t) { return bar.total < t; });
    return std::min(static_cast<int>(next - data_->bars.begin()), barCount() - 1);
}

void OutcomeChart::setCurrentBar(int index) {
    // With no bars the index is 0. Left on the first bar gives -1, clamped back to 0, so the early
    // return below skips the repaint and announcement.
    index = std::clamp(index, 0, std::max(barCount() - 1, 0));
    if (index == current_) return;
    current_ = index;
    update();
    announceCurrentBar(*this);
}

ChartLayout OutcomeChart::layoutNow() const {
    // Dereferences data_, so callers check barCount first.
    return layoutChart(*data_, size(), QFontMetricsF(font()));
}

QRect OutcomeChart::barArea(int index) const {
    if (index < 0 || index >= barCount()) return {};
    return slotRect(layoutNow(), data_->bars[index].total).toAlignedRect();
}

int OutcomeChart::barUnder(const QPoint& at) const {
    return barCount() > 0 ? barAt(layoutNow(), *data_, at) : -1;
}

QString OutcomeChart::toolTipAt(const QPoint& at) const {
    if (barCount() == 0) return {};
    const ChartLayout layout = layoutNow();
    // Bands are tested before bars, so a point on a band label shows its whole text.
    if (const int band = bandAt(layout, at); band >= 0) return layout.bands[band].full;
    const int bar = barAt(layout, *data_, at);
    return bar < 0 ? QString() : QString::fromStdString(barSentence(data_->bars[bar]));
}

QSize OutcomeChart::sizeHint() const {
    const QSize least = minimumSizeHint();
    // Twice the minimum width and ten text lines taller than the minimum.
    return {2 * least.width(), least.height() + 10 * fontMetrics().height()};
}

QSize OutcomeChart::minimumSizeHint() const {
    // With no data the minimum comes from an empty ChartData.
    return minimumChartSize(data_.value_or(ChartData{}), QFontMetricsF(font())).toSize();
}

void OutcomeChart::draw(QPainter& painter, const QSize& size) const {
    painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Base));
    const QString why = emptyReason();
    if (!why.isEmpty()) {
        const int margin = fontMetrics().height();
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(QPoint(0, 0), size).adjusted(margin, margin, -margin, -margin),
                         Qt::AlignCenter | Qt::TextWordWrap, why);
        return;
    }
    const ChartLayout layout = layoutChart(*data_, size, QFontMetricsF(font()));
    paintChart(painter, *data_, layout, palette());
    // current_ indexes a real bar here, because emptyReason is empty only when bars exist.
    if (hasFocus()) paintCurrentBar(painter, layout, data_->bars[current_].total, palette());
}

void OutcomeChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, size());
}

void OutcomeChart::changeEvent(QEvent* event) {
    // Colours and text sizes come from the palette and the font, so a change of either redraws.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) update();
    QWidget::changeEvent(event);
}

bool OutcomeChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = toolTipAt(help->pos());
    // An empty text hides any tooltip left open; returning true either way keeps QWidget's own
    // tooltip handling out.
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

void OutcomeChart::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            return setCurrentBar(current_ - 1);
        case Qt::Key_Right:
            return setCurrentBar(current_ + 1);
        case Qt::Key_Home:
            return setCurrentBar(0);
        case Qt::Key_End:
            // With no bars End asks for -1, which setCurrentBar clamps to 0.
            return setCurrentBar(barCount() - 1);
        default:
            QWidget::keyPressEvent(event);
    }
}

// A click on a bar makes it current, so that the keys go on from where the pointer is.
void OutcomeChart::mousePressEvent(QMouseEvent* event) {
    if (const int bar = barUnder(event->position().toPoint()); bar >= 0) setCurrentBar(bar);
    QWidget::mousePressEvent(event);
}

// The outline of the current bar shows where the keys act, so it comes and goes with the focus.
void OutcomeChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    announceCurrentBar(*this);
}

void OutcomeChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

QImage OutcomeChart::picture() const {
    // Before the widget is first resized its size is not meaningful, so the size hint is used.
    const QSize logical = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    const qreal ratio = devicePixelRatioF();
    // The image is the logical size times the pixel ratio and carries that ratio, so draw works in
    // logical units; the painter takes the widget's font so text is drawn in the font draw
    // measures with.
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(font());
    draw(painter, logical);
    return image;
}

quillane::Result<qint64, QString> OutcomeChart::savePicture(const QString& path) const {
    return quillane::savePicture(picture(), path);
}

}  // namespace writer
