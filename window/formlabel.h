#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QWidget>
#include <cstdint>

class QPainter;

namespace quillane {

// A colour value laid out as &H00BBGGRR, the way the window's colours are written down.
QColor colorFromBgr(std::uint32_t bgr);

// A caption with its access-key markers read: the text to draw, and which of its characters
// are underlined. "&" underlines the next character and is not drawn; "&&" draws one "&".
struct MarkedText {
    QString text;
    QList<int> underlined;  // indexes into text
};
MarkedText readMarkers(const QString& caption);

// One line of a caption as its label draws it: which characters of the drawn text it holds,
// where the whole line sits in the label, and the part of it that lies inside the label.
struct LaidLine {
    int start = 0;  // index into the drawn text
    int length = 0;
    QRectF place;    // the whole line, in the label's coordinates
    QRectF visible;  // the part inside the label; empty for a line wholly below the bottom edge
};

// A caption laid out in a label of a given size and font: access-key markers read, broken at
// word boundaries (and at line feeds) into lines placed one under the other, left-aligned or
// centred. Every line is placed; a line that runs past the bottom edge shows the part above it
// when that holds at least the upper half of its capitals, and otherwise nothing, like a line
// that starts below the edge; the first line is always drawn. A word wider than the label
// starts at its left edge and is cut at its right. It knows nothing
// of the widget: FormLabel paints through it, and tests read it.
class CaptionLayout {
  public:
    CaptionLayout(const QString& caption, const QFont& font, QSizeF size, Qt::Alignment alignment);
    CaptionLayout(const CaptionLayout&) = delete;
    CaptionLayout& operator=(const CaptionLayout&) = delete;

    QString text() const { return layout_.text(); }
    const QList<LaidLine>& lines() const { return lines_; }
    // Draws the lines that show in the pen's colour, nothing outside the label.
    void draw(QPainter& painter) const;

  private:
    QTextLayout layout_;
    QSizeF size_;
    QList<LaidLine> lines_;
};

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

    // How the caption fits the label, broken into lines as paintEvent breaks it (labelfit.cpp).
    struct Fit {
        QStringList lines;   // every line of the caption, as drawn
        int wholeLines = 0;  // the leading lines that show whole: inside the bottom edge
        int room = 0;        // how many lines of this font the label's height holds
        QString tooWide;     // the first line wider than the label, if any
        bool isCut() const { return wholeLines < lines.size() || !tooWide.isEmpty(); }
        QString visibleText() const;  // the whole lines, joined by blanks
    };
    Fit fit() const;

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
