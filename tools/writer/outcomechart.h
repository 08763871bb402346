#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

#include "analysis.h"
#include "chartdata.h"
#include "result.h"

namespace writer {

// The outcome chart of the writer's window: for the questionnaire being written, how many
// answer sets reach each total, the bands' ranges above them, and in plain sight the totals no
// band covers, the bands no total reaches and the totals two bands share. It draws what snr's
// analysis says and works nothing out itself; when there is no analysis it says why. Keeping
// the analysis up to date with the draft is the window's job.
class OutcomeChart : public QWidget {
    Q_OBJECT
  public:
    explicit OutcomeChart(QWidget* parent = nullptr);

    // Nothing (no analysis) means the questionnaire cannot be read as it stands; `reason`, when
    // given, says why in the writer's words instead of the general sentence.
    void setAnalysis(const std::optional<snr::Analysis>& analysis, const QString& reason = {});

    const std::optional<ChartData>& data() const { return data_; }
    // The sentence shown instead of the chart when there is nothing to draw; empty otherwise.
    QString emptyReason() const;

    // The chart as it is drawn now, at the widget's size (its preferred size while it has
    // never been laid out) and the screen's pixel density.
    QImage picture() const;
    // That picture as a PNG file; the error names the path and why it could not be written.
    quillane::Result<qint64, QString> savePicture(const QString& path) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void draw(QPainter& painter, const QSize& size) const;

    std::optional<ChartData> data_;
    QString reason_;
};

}  // namespace writer
