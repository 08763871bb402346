// The floor for the player's start-up: the least a Qt Widgets program does to show the same
// background picture in a frameless window of the same size, centred, and nothing else. It is
// measured the same way as the player (see desktop/firstframe.h).

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "desktop/firstframe.h"

namespace {

class BareWindow : public QWidget {
  public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setFixedSize(435, 411);
        background_.load(QStringLiteral(":/background.png"));
        if (QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, background_);
    }

  private:
    QPixmap background_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    quillane::watchFirstFrame(window);
    window.show();
    return app.exec();
}
