#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

#include "generated/version.h"

namespace quillane {

// Gives a program of the project its names and the project's version; called first, before
// anything reads them. The desktop file name is the name of the program's desktop entry
// (org.quillane.Quillane.desktop) and, on Wayland, the window's application id; on X11 the
// window's class is the application name, which the entry names as its StartupWMClass.
inline void setIdentity(const QString& applicationName, const QString& desktopFileName) {
    QCoreApplication::setApplicationName(applicationName);
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLANE_VERSION));
    QGuiApplication::setDesktopFileName(desktopFileName);
}

// The project's icon, as a window shows it in its frame and the taskbar.
inline QIcon programIcon() {
    return QIcon(QStringLiteral(":/icon-32.png"));
}

}  // namespace quillane
