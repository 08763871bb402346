#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

#include "engine/result.h"
#include "tools/snr/analysis.h"
#include "tools/writer/chartdata.h"
#include "tools/writer/chartlayout.h"

namespace writer {

// The outcome chart of the writer's window: for the questionnaire being written, how many
// answer sets reach each total, the bands' ranges above them, and in plain sight the totals no
// band covers, the bands no total reaches and the totals two bands share. It draws what snr's
// analysis says and works nothing out itself; when there is no analysis it says why. Keeping
// the analysis up to date with the draft is the window's job.
//
// The arrows, Home and End move a current bar, outlined while the chart has the focus; a
// tooltip names the bar or band under the pointer. A screen reader reads the chart as a table
// of the bars, as chartaccessible.h offers it, with the current bar's row as its focus.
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

    // The bar the keys move, as an index into the data's bars. A new analysis keeps the same
    // total current while it is still reached, else the next one reached.
    int currentBar() const { return current_; }
    void setCurrentBar(int index);
    // Where a bar's slot is, in the widget, and the bar whose slot holds a point (-1 for none).
    QRect barArea(int index) const;
    int barUnder(const QPoint& at) const;
    // The tooltip at a point: a bar's total, answer sets and bands, or a band's whole label.
    QString toolTipAt(const QPoint& at) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int barCount() const { return data_ ? static_cast<int>(data_->bars.size()) : 0; }
    int barFrom(int total) const;
    ChartLayout layoutNow() const;
    void draw(QPainter& painter, const QSize& size) const;

    std::optional<ChartData> data_;
    QString reason_;
    int current_ = 0;
};

}  // namespace writer
