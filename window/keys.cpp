// The keyboard: each key stands for one hot spot of the window (or the panel's Cancel) and
// does what a click on it does, but only while it shows, so a key never reaches a procedure the
// mouse could not. Tab and Return in the panel are the lists' own. Closing the window by the
// platform's own means (Alt+F4 on most desktops) is the platform's, and asks nothing.

#include <QKeyEvent>
#include <QPushButton>

#include "forms/formlabel.h"
#include "window/form1.h"

namespace quillane {

Form1::KeyTarget Form1::keyTarget(QKeyCombination key) {
    const auto spot = [this](FormLabel* label, void (Form1::*procedure)()) {
        return KeyTarget{label, [this, procedure] { (this->*procedure)(); }};
    };
    // Keys of the number pad count as the same keys elsewhere.
    const Qt::KeyboardModifiers mods = key.keyboardModifiers() & ~Qt::KeypadModifier;
    const Qt::Key k = key.key();
    if (mods == Qt::NoModifier) {
        if (k == Qt::Key_Left || k == Qt::Key_PageUp) return spot(Label7, &Form1::Label7_Click);
        if (k == Qt::Key_Right || k == Qt::Key_PageDown) return spot(Label8, &Form1::Label8_Click);
        if (k == Qt::Key_F1) return spot(Label1, &Form1::Label1_Click);
        if (k == Qt::Key_Escape) return {Command2, [this] { Command2_Click(); }};
        if (k >= Qt::Key_1 && k < Qt::Key_1 + kShownAnswers) {
            const int index = k - Qt::Key_1;
            return {answ[index], [this, index] { answ_Click(index); }};
        }
    }
    if (mods == Qt::ControlModifier) {
        if (k == Qt::Key_Return || k == Qt::Key_Enter) return spot(Label2, &Form1::Label2_Click);
        if (k == Qt::Key_O) return spot(Label17, &Form1::Label17_Click);
        if (k == Qt::Key_Q) return spot(Label13, &Form1::Label13_Click);
    }
    return {};
}

void Form1::keyPressEvent(QKeyEvent* event) {
    const KeyTarget target = keyTarget(event->keyCombination());
    if (!target.control || !target.control->isVisibleTo(this)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    target.click();
}

}  // namespace quillane
