#include "forms/formlabel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include "forms/twips.h"

namespace quillane {

QColor colorFromBgr(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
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

CaptionLayout FormLabel::captionLayout(std::optional<qreal> pixelRatio) const {
    return CaptionLayout(caption_, font(), size(), alignment_, std::nullopt,
                         pixelRatio.value_or(devicePixelRatioF()));
}

void FormLabel::paintEvent(QPaintEvent*) {
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    // Measured on what is painted: a picture of the window (render.h) has a pixel ratio of its
    // own, which the painter's device, the label, does not know.
    const CaptionLayout layout =
        captionLayout(painter.paintEngine()->paintDevice()->devicePixelRatioF());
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
