#include "outcomechart.h"

#include <QEvent>
#include <QPainter>

#include "chartlayout.h"
#include "chartpainter.h"
#include "render.h"

namespace writer {

namespace {

const QString kUnreadable = QStringLiteral(
    "Nothing to chart: the questionnaire cannot be read as it stands. The findings say what to "
    "change.");
const QString kNoTotals = QStringLiteral(
    "Nothing to chart: a question has no answer a respondent can choose, so the questionnaire "
    "can never be submitted and no total is reached.");

}  // namespace

OutcomeChart::OutcomeChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Outcome chart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAnalysis(std::nullopt);
}

void OutcomeChart::setAnalysis(const std::optional<snr::Analysis>& analysis,
                               const QString& reason) {
    data_ = analysis ? std::optional(chartData(*analysis)) : std::nullopt;
    reason_ = reason;
    setAccessibleDescription(data_ && !data_->bars.empty()
                                 ? QString::fromStdString(describeChart(*data_))
                                 : emptyReason());
    updateGeometry();  // more bands or legend lines need more room
    update();
}

QString OutcomeChart::emptyReason() const {
    if (!data_) return reason_.isEmpty() ? kUnreadable : reason_;
    return data_->bars.empty() ? kNoTotals : QString();
}

QSize OutcomeChart::sizeHint() const {
    const QSize least = minimumSizeHint();
    return {2 * least.width(), least.height() + 10 * fontMetrics().height()};
}

QSize OutcomeChart::minimumSizeHint() const {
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
    paintChart(painter, *data_, layoutChart(*data_, size, QFontMetricsF(font())), palette());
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

QImage OutcomeChart::picture() const {
    const QSize logical = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    const qreal ratio = devicePixelRatioF();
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
