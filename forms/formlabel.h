#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "forms/captionlayout.h"

class QPainter;

namespace quillane {

// A colour value laid out as &H00BBGGRR, the way the window's colours are written down.
QColor colorFromBgr(std::uint32_t bgr);

// A label of the window: a transparent rectangle that draws its caption, if it has one, in
// its font and text colour, broken at word boundaries, cut at the bottom edge, left-aligned or
// centred (see CaptionLayout). It takes clicks and pointer movements over its whole rectangle and
// reports them; what they do is the window's business. A label without a caption draws nothing, so
// the window's hot spots are labels too; they carry an accessible name of their own.
class FormLabel : public QWidget {
    Q_OBJECT
  public:
    explicit FormLabel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    // Also sets the accessible name: the caption without its access-key markers.
    void setCaption(const QString& caption);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    // Makes the label a hot spot: assistive tools see a button named for what it does, which
    // they can press, instead of a piece of text.
    void setHotSpot(const QString& accessibleName);
    bool isHotSpot() const { return hotSpot_; }

    // The caption laid out as the label paints it on its screen, or at pixelRatio of a
    // device's pixels to each of its own.
    CaptionLayout captionLayout(std::optional<qreal> pixelRatio = std::nullopt) const;

  signals:
    // A left-button press and release inside the label.
    void Click();
    // The second press and release of a double click, which is not a second Click.
    void DblClick();
    // Every pointer movement the label receives: Button (1 left, 2 right, 4 middle, summed),
    // Shift (1 shift, 2 ctrl, 4 alt, summed), X and Y in twips from the label's top-left.
    void MouseMove(int button, int shift, float x, float y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QString caption_;
    QColor foreColor_ = Qt::black;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool leftPressed_ = false;
    bool secondPress_ = false;  // the press held is the second of a double click
    bool hotSpot_ = false;
};

// The straight line under the title: one pixel wide, drawn in its colour, deaf to the mouse.
class FormLine : public QWidget {
    Q_OBJECT
  public:
    FormLine(const QColor& color, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor color_;
};

}  // namespace quillane
