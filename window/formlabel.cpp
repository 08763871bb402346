#include "formlabel.h"

#include <QAccessibleWidget>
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
    const MarkedText marked = readMarkers(caption_);
    QString text = marked.text;
    text.replace(u'\n', QChar::LineSeparator);

    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    for (int index : marked.underlined) {
        QTextLayout::FormatRange range;
        range.start = index;
        range.length = 1;
        range.format.setFontUnderline(true);
        formats.append(range);
    }
    layout.setFormats(formats);

    // Lines go in while they fit; the first one always does, cut at the bottom if need be.
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        if (y > 0 && y + line.height() > height()) {
            line.setNumColumns(0);
            break;
        }
        const qreal free = width() - line.naturalTextWidth();
        line.setPosition(QPointF(alignment_ & Qt::AlignHCenter ? free / 2 : 0, y));
        y += line.height();
    }
    layout.endLayout();

    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setPen(foreColor_);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.textLength() > 0) line.draw(&painter, QPointF(0, 0));
    }
}

void FormLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

void FormLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftPressed_) return;
    leftPressed_ = false;
    if (rect().contains(event->position().toPoint())) emit Click();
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
