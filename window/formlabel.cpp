#include "formlabel.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include "twips.h"

namespace quillane {

QColor colorFromBgr(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

MarkedText readMarkers(const QString& caption) {
    MarkedText out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            out.text += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            out.text += u'&';
            ++i;
        } else if (i + 1 < caption.size()) {
            out.underlined.append(int(out.text.size()));
        }
    }
    return out;
}

namespace {

QList<QTextLayout::FormatRange> underlines(const QList<int>& indexes) {
    QList<QTextLayout::FormatRange> formats;
    for (int index : indexes) {
        QTextLayout::FormatRange range;
        range.start = index;
        range.length = 1;
        range.format.setFontUnderline(true);
        formats.append(range);
    }
    return formats;
}

}  // namespace

CaptionLayout::CaptionLayout(const QString& caption, const QFont& font, QSizeF size,
                             Qt::Alignment alignment)
    : size_(size) {
    const MarkedText marked = readMarkers(caption);
    QString text = marked.text;
    text.replace(u'\n', QChar::LineSeparator);
    layout_.setText(text);
    layout_.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    layout_.setFormats(underlines(marked.underlined));
    if (text.isEmpty()) return;  // no lines, so nothing is drawn

    const QRectF label(QPointF(0, 0), size);
    // How far into a line its capitals reach half their height: a line cut by the bottom edge
    // shows only if that much of it lies above the edge, since less shows only specks of its
    // tallest letters (over the text of the label below, in the answer list).
    const qreal halfCapitals = QFontMetricsF(font).capHeight() / 2;
    layout_.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(size.width());
        const qreal free = size.width() - line.naturalTextWidth();
        const qreal x = (alignment & Qt::AlignHCenter) && free > 0 ? free / 2 : 0;
        line.setPosition(QPointF(x, y));
        const QRectF place(x, y, line.naturalTextWidth(), line.height());
        const bool shows = lines_.isEmpty() || y + line.ascent() - halfCapitals <= size.height();
        lines_.append({line.textStart(), line.textLength(), place,
                       shows ? place.intersected(label) : QRectF()});
        y += line.height();
    }
    layout_.endLayout();
}

void CaptionLayout::draw(QPainter& painter) const {
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), size_));
    for (int i = 0; i < lines_.size(); ++i) {
        if (!lines_[i].visible.isEmpty()) layout_.lineAt(i).draw(&painter, QPointF(0, 0));
    }
    painter.restore();
}

namespace {

// What assistive tools see of a label: static text, or for a hot spot a button whose press
// action is a click.
class FormLabelAccessible : public QAccessibleWidget {
  public:
    explicit FormLabelAccessible(FormLabel* label)
        : QAccessibleWidget(label,
                            label->isHotSpot() ? QAccessible::Button : QAccessible::StaticText) {}

    QStringList actionNames() const override {
        return label()->isHotSpot() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& actionName) override {
        // A hidden hot spot cannot be pressed, by a person or by an assistive tool.
        if (!label()->isVisibleTo(label()->window())) return;
        if (label()->isHotSpot() && actionName == pressAction()) emit label()->Click();
    }

  private:
    FormLabel* label() const { return static_cast<FormLabel*>(widget()); }
};

QAccessibleInterface* formLabelAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("quillane::FormLabel") || !object->isWidgetType())
        return nullptr;
    return new FormLabelAccessible(static_cast<FormLabel*>(object));
}

}  // namespace

FormLabel::FormLabel(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(formLabelAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void FormLabel::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(readMarkers(caption).text);
    update();
}

void FormLabel::setHotSpot(const QString& accessibleName) {
    hotSpot_ = true;
    setAccessibleName(accessibleName);
}

void FormLabel::setForeColor(const QColor& color) {
    if (color == foreColor_) return;
    foreColor_ = color;
    update();
}

void FormLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void FormLabel::paintEvent(QPaintEvent*) {
    if (caption_.isEmpty()) return;
    const CaptionLayout layout(caption_, font(), size(), alignment_);
    QPainter painter(this);
    painter.setPen(foreColor_);
    layout.draw(painter);
}

void FormLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    leftPressed_ = true;
    secondPress_ = false;
}

// The second press of a double click comes here, after a plain press or in its place; the
// release that follows it is a DblClick, never a second Click.
void FormLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    leftPressed_ = true;
    secondPress_ = true;
}

void FormLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftPressed_) return;
    leftPressed_ = false;
    if (!rect().contains(event->position().toPoint())) return;
    if (secondPress_) {
        emit DblClick();
    } else {
        emit Click();
    }
}

void FormLabel::mouseMoveEvent(QMouseEvent* event) {
    const Qt::MouseButtons held = event->buttons();
    const int button = (held & Qt::LeftButton ? 1 : 0) | (held & Qt::RightButton ? 2 : 0) |
                       (held & Qt::MiddleButton ? 4 : 0);
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int shift = (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
                      (mods & Qt::AltModifier ? 4 : 0);
    const QPointF at = event->position();
    emit MouseMove(button, shift, toTwips(at.x()), toTwips(at.y()));
}

FormLine::FormLine(const QColor& color, QWidget* parent) : QWidget(parent), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(color_, 1));
    painter.drawLine(0, 0, width() - 1, 0);
}

}  // namespace quillane
