// The window frame: start-up, dragging by the title band, minimising, the exit confirmation
// and the help and about messages.

#include <QGuiApplication>
#include <QWindow>

#include "desktop/runtime.h"
#include "forms/twips.h"
#include "window/about.h"
#include "window/form1.h"

namespace quillane {

// The player starts with nothing loaded; both pages start hidden.
void Form1::Form_Load() {
    showqu(false);
    showfl(false);
}

// The anchor is taken while no button is held; with the left button alone every movement then
// shifts the window by the pointer's offset from it, Top first, then Left.
void Form1::move_MouseMove(int Button, int /*Shift*/, float X, float Y) {
    if (Button == 0) {
        mx = X;
        my = Y;
    } else if (Button == 1) {
        // Where windows may not place themselves (Wayland), the compositor drags instead.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            if (windowHandle()) windowHandle()->startSystemMove();
            return;
        }
        setTop(float(toTwips(y()) + Y) - my);
        setLeft(float(toTwips(x()) + X) - mx);
    }
}

void Form1::setTop(float twips) {
    move(x(), qRound(twips / kTwipsPerPixel));
}

void Form1::setLeft(float twips) {
    move(qRound(twips / kTwipsPerPixel), y());
}

void Form1::Label14_Click() {
    setWindowState(windowState() | Qt::WindowMinimized);
}

void Form1::Label13_Click() {
    msgres = Runtime::msgBox(QStringLiteral("    Are you sure you want to exit?"), Buttons::YesNo,
                             QStringLiteral("Quillane"), this);
    if (msgres == kYes) Runtime::endProgram();
}

void Form1::Label1_Click() {
    const QString prompt = QStringLiteral("For help go to ") + about::kHelpPage + "  ";
    msgres = Runtime::msgBox(prompt, Buttons::Ok, QStringLiteral("Help"), this);
}

void Form1::Label16_Click() {
    const QStringList lines = {
        QString(10, u' ') + about::kVersionLine,
        QString(10, u' ') + "Visit Us At " + about::kSite + QString(5, u' '),
        QString(14, u' ') + "E-mail: " + about::kEmail,
        QString(),
        QString(17, u' ') + about::kAuthors,
    };
    msgres = Runtime::msgBox(lines.join(u'\n'), Buttons::Ok, QStringLiteral("About"), this);
}

}  // namespace quillane
