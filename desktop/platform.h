#pragma once

#include <QByteArray>
#include <QString>

namespace quillane {

// The Qt platform a program starts, chosen before the application object exists: once that
// object is made, a platform that cannot start ends the program with Qt's abort. A program that
// needs no screen (a preview drawn into files) draws offscreen whatever the environment asks;
// one that shows a window takes the platform the environment names (QT_QPA_PLATFORM, where a
// list is tried in turn) or Qt's own choice, and when every platform it could take needs an X11
// or Wayland display that the environment does not name, there is nothing to show it on. It
// starts nothing and prints nothing.
struct Platform {
    QByteArray name;    // for QT_QPA_PLATFORM; empty to leave the environment's or Qt's choice
    QString noDisplay;  // why there is no display to show the window on; empty when there is one
};

// The choice for a program that needs a screen or not, given QT_QPA_PLATFORM (empty when unset)
// and whether DISPLAY and WAYLAND_DISPLAY name a display.
Platform choosePlatform(bool needsScreen, const QByteArray& asked, bool x11, bool wayland);

// The same for this process and its environment. Only systems whose windows show through X11 or
// Wayland can lack a display; elsewhere only the platform of a program without a screen is
// chosen.
Platform platformForThisProcess(bool needsScreen);

}  // namespace quillane
